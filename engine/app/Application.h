#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Facts about the running application and its run state.
class Application final {
public:
    static constexpr const char* PRODUCT_NAME = "Plumwick";
    static constexpr const char* VERSION = "0.1.0";
    // The package identifier (store links, share targets): the setting PACKAGE_ID, which the
    // publisher sets for a real build.
    static constexpr const char* IDENTIFIER_SETTING = "PACKAGE_ID";
    static constexpr const char* DEFAULT_IDENTIFIER = "com.example.plumwick";
    // The game is written for the phone build; the desktop and headless runs report it too, so
    // platform-keyed values (remote-config "_android" keys) read the same everywhere.
    static constexpr const char* PLATFORM = "Android";

    // The setting's value; registers it on first use (harmless when registered already).
    static std::string Identifier();
    static void RegisterSettings();
    // Letters, digits and underscores in dot-separated parts, at least two; nothing when fine.
    static std::optional<std::string> IdentifierProblem(std::string_view value);

    // True from boot until the quit sequence has finished.
    static bool IsPlaying();
    static bool IsQuitting();
    // Asks the runner to quit cleanly at the end of the current frame.
    static void Quit();
    // As Quit, with the exit code the process ends with (a usage error found late is 2).
    static void Quit(int exitCode);
    static bool QuitRequested();
    // 0 unless a quit asked for another.
    static int RequestedExitCode();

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
