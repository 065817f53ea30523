/*
 * Checks `KeyCodeFromSdl` against a table that holds both ends of the letter, digit and function
 * key ranges, plus single keys.
 */
#include "app/SdlKeyMap.h"

#include <gtest/gtest.h>

#include <SDL.h>

namespace {

using Engine::KeyCode;
using Plumwick::App::KeyCodeFromSdl;

TEST(SdlKeyMap, MapsTheKeysTheGameReads) {
    // Two SDL keys share Escape, the back key being one of them, while Return and the keypad's
    // Enter stay apart. Keys without a counterpart, such as Caps Lock and F13, must give `None`.
    const std::pair<SDL_Keycode, KeyCode> cases[] = {
        {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},
        {SDLK_F1, KeyCode::F1},
        {SDLK_F12, KeyCode::F12},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_AC_BACK, KeyCode::Escape},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_KP_ENTER, KeyCode::KeypadEnter},
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_LCTRL, KeyCode::LeftControl},
        {SDLK_RCTRL, KeyCode::RightControl},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_CAPSLOCK, KeyCode::None},
        {SDLK_F13, KeyCode::None},
    };
    for (const auto& [sdl, key] : cases) {
        EXPECT_EQ(KeyCodeFromSdl(sdl), key) << SDL_GetKeyName(sdl);
    }
}

}  // namespace
