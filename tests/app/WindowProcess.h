#pragma once

#include <spawn.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Plumwick::Testing {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLUMWICK_WINDOW_TEST_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define PLUMWICK_WINDOW_TEST_SANITIZED 1
#endif

// X11 and its drivers are not built with the sanitizers, so window runs are skipped there.
#ifdef PLUMWICK_WINDOW_TEST_SANITIZED
inline constexpr bool WINDOW_TEST_SANITIZED = true;
#else
inline constexpr bool WINDOW_TEST_SANITIZED = false;
#endif

inline const std::filesystem::path XVFB = "/usr/bin/Xvfb";
inline constexpr auto GENEROUS = std::chrono::seconds(60);

// The game program of this build: the tests run from <build>/tests, the game is <build>/app/plumwick.
std::filesystem::path PlumwickPath();

// Starts `args[0]` with this process's environment changed by `env` (an empty value removes the
// variable); stderr to `stderrFile` when given. The child's pid, or -1.
pid_t Spawn(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
            const std::optional<std::filesystem::path>& stderrFile = std::nullopt,
            posix_spawn_file_actions_t* extraActions = nullptr);

// Waits for the child up to the timeout; kills it when it overstays (a test failure). Its exit code,
// or -1.
int WaitFor(pid_t pid, std::chrono::seconds timeout);

// Xvfb on a display number it picks itself among the free ones (it writes the number when it is
// ready to take clients); stopped when this goes out of scope, whatever the test did.
class VirtualDisplay final {
public:
    struct Options {
        int width = 1280;
        int height = 1024;
        // When set, the server keeps its screen in this folder as an XWD file ("Xvfb_screen0"),
        // so a test can read what is shown at any moment.
        std::optional<std::filesystem::path> screenFolder;
    };

    VirtualDisplay() : VirtualDisplay(Options{}) {}
    explicit VirtualDisplay(const Options& options);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Empty when the server did not come up.
    const std::string& Display() const { return _display; }

private:
    pid_t _pid = -1;
    std::string _display;
};

// The environment of a window run on `display`: the display only; sound and device hardware stay
// out of it.
std::map<std::string, std::string> WindowEnvironment(const std::string& display);

}  // namespace Plumwick::Testing
