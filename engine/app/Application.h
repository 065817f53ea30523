#pragma once

#include <string>

namespace Engine {

// Facts about the running application and its run state.
class Application final {
public:
    static constexpr const char* PRODUCT_NAME = "Plumwick";
    static constexpr const char* VERSION = "0.1.0";
    static constexpr const char* IDENTIFIER = "com.kerbostudio.plumwick";
    // The game is written for the phone build; the desktop and headless runs report it too, so
    // platform-keyed values (remote-config "_android" keys) read the same everywhere.
    static constexpr const char* PLATFORM = "Android";

    // True from boot until the quit sequence has finished.
    static bool IsPlaying();
    static bool IsQuitting();
    // Asks the runner to quit cleanly at the end of the current frame.
    static void Quit();
    static bool QuitRequested();

    static bool IsPaused();
    static bool IsFocused();
    // Sends the pause notice to every enabled component and saves the preferences on pause, as the
    // phone does when the app goes to the background.
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);

    // The screen never sleeps while the game runs when set (the desktop keeps the display awake).
    static bool NeverSleep();
    static void SetNeverSleep(bool neverSleep);
};

namespace detail {
struct ApplicationControl final {
    static void SetPlaying(bool playing);
    static void SetQuitting(bool quitting);
    static void Reset();
};
}  // namespace detail

}  // namespace Engine
