/*
 * Holds one process-wide keyboard record in s_keyboard, which the static methods read and write.
 * Open marks it visible; Done, Cancel and Close go through Hide, which records how it ended.
 * Hiding leaves the text and type in place, so they can still be read afterwards.
 */
#include "engine/ui/TouchScreenKeyboard.h"

#include <algorithm>
#include <utility>

#include "engine/render/Screen.h"

namespace Engine {
namespace {

struct KeyboardState {
    bool visible = false;
    TouchScreenKeyboard::Status status = TouchScreenKeyboard::Status::LostFocus;
    TouchScreenKeyboardType type = TouchScreenKeyboardType::Default;
    std::string text;
    float heightFraction = TouchScreenKeyboard::DEFAULT_HEIGHT_FRACTION;
};

KeyboardState s_keyboard;

void Hide(TouchScreenKeyboard::Status status) {
    // Only the first close counts: after Done, a Close that follows leaves the status at Done.
    if (s_keyboard.visible) {
        s_keyboard.visible = false;
        s_keyboard.status = status;
    }
}

}  // namespace

void TouchScreenKeyboard::Open(std::string text, TouchScreenKeyboardType type) {
    // heightFraction is not touched here, so a height set earlier carries over to the newly opened
    // keyboard.
    s_keyboard.visible = true;
    s_keyboard.status = Status::Visible;
    s_keyboard.type = type;
    s_keyboard.text = std::move(text);
}

bool TouchScreenKeyboard::IsVisible() {
    return s_keyboard.visible;
}

TouchScreenKeyboard::Status TouchScreenKeyboard::GetStatus() {
    return s_keyboard.status;
}

TouchScreenKeyboardType TouchScreenKeyboard::Type() {
    return s_keyboard.type;
}

const std::string& TouchScreenKeyboard::Text() {
    return s_keyboard.text;
}

void TouchScreenKeyboard::SetText(std::string text) {
    s_keyboard.text = std::move(text);
}

void TouchScreenKeyboard::Done() {
    Hide(Status::Done);
}

void TouchScreenKeyboard::Cancel() {
    Hide(Status::Canceled);
}

void TouchScreenKeyboard::Close() {
    Hide(Status::LostFocus);
}

float TouchScreenKeyboard::HeightPixels() {
    // With the default fraction of 0.4 and a screen 1000 pixels high this gives 400.
    return s_keyboard.visible ? s_keyboard.heightFraction * static_cast<float>(Screen::Height()) : 0.0f;
}

float TouchScreenKeyboard::HeightFraction() {
    return s_keyboard.heightFraction;
}

void TouchScreenKeyboard::SetHeightFraction(float fraction) {
    s_keyboard.heightFraction = std::clamp(fraction, 0.0f, 1.0f);
}

void TouchScreenKeyboard::Reset() {
    s_keyboard = KeyboardState{};
}

}  // namespace Engine
