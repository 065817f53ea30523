#pragma once

#include <cstdint>

#include "engine/input/KeyCode.h"

namespace Plumwick::App {

// The engine's key for an SDL key symbol (SDL_Keycode); KeyCode::None for keys the game never reads.
Engine::KeyCode KeyCodeFromSdl(int32_t sdlKey);

}  // namespace Plumwick::App
