#pragma once

#include <string>

namespace Engine {

enum class TouchScreenKeyboardType {
    Default,
    ASCIICapable,
    NumbersAndPunctuation,
    URL,
    NumberPad,
    PhonePad,
    NamePhonePad,
    EmailAddress,
    Social,
    Search,
    DecimalPad
};

// The on-screen keyboard the input fields open while focused. The desktop has none, so this stands
// in for it: it only records what a phone keyboard would report (visible, its height, how it
// closed). Typing still arrives through Input. One keyboard for the run; main thread only.
class TouchScreenKeyboard final {
public:
    enum class Status { Visible, Done, Canceled, LostFocus };

    static constexpr float DEFAULT_HEIGHT_FRACTION = 0.4f;

    // Shows the keyboard for `text`; an open one is replaced.
    static void Open(std::string text, TouchScreenKeyboardType type = TouchScreenKeyboardType::Default);
    static bool IsVisible();
    // Visible while open; afterwards how it closed (LostFocus before the first Open too).
    static Status GetStatus();
    static TouchScreenKeyboardType Type();
    static const std::string& Text();
    static void SetText(std::string text);

    // The player pressed the keyboard's done key.
    static void Done();
    // The player dismissed the keyboard (back key).
    static void Cancel();
    // The app closed it (the field lost focus).
    static void Close();

    // The keyboard's height in screen pixels: 0 while hidden, else the stand-in fraction of the
    // screen height.
    static float HeightPixels();
    static float HeightFraction();
    // Clamped to 0..1.
    static void SetHeightFraction(float fraction);

    // Hidden, status LostFocus, default height (engine boot and tests).
    static void Reset();
};

}  // namespace Engine
