/*
 * Starts child programs for the window tests and gives them a virtual X display to draw on.
 * `Spawn` builds the child's environment and arguments, and `WaitFor` collects its exit code
 * within a time limit. `VirtualDisplay` uses `Spawn` to run Xvfb and learns the display number
 * through a pipe. A test passes that number to `WindowEnvironment` and hands the result to `Spawn`
 * for the game itself.
 */
#include "tests/app/WindowProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <future>

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

namespace Plumwick::Testing {

std::filesystem::path PlumwickPath() {
    // Resolves the link to the running test binary and climbs two levels: /b/tests/runner gives
    // /b, and so /b/app/plumwick. The working directory plays no part.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "plumwick";
}

pid_t Spawn(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
            const std::optional<std::filesystem::path>& stderrFile,
            posix_spawn_file_actions_t* extraActions) {
    std::map<std::string, std::string> merged;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const auto equals = text.find('=');
        // Splitting at the first equals sign keeps later ones in the value: "A=b=c" becomes A with
        // "b=c".
        if (equals != std::string::npos) {
            merged[text.substr(0, equals)] = text.substr(equals + 1);
        }
    }
    for (const auto& [name, value] : env) {
        if (value.empty()) {
            merged.erase(name);
        } else {
            merged[name] = value;
        }
    }
    std::vector<std::string> envText;
    for (const auto& [name, value] : merged) {
        envText.push_back(name + "=" + value);
    }
    // These pointers reach into the strings of `envText`, so that vector must be complete before
    // this loop and stay alive until the spawn.
    std::vector<char*> envp;
    for (auto& entry : envText) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    std::vector<std::string> argText = args;
    std::vector<char*> argv;
    for (auto& arg : argText) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t ownActions;
    posix_spawn_file_actions_t* actions = extraActions;
    // Actions from the caller get the stderr redirection added but remain the caller's to destroy;
    // just the local set is destroyed below.
    if (actions == nullptr) {
        posix_spawn_file_actions_init(&ownActions);
        actions = &ownActions;
    }
    if (stderrFile) {
        posix_spawn_file_actions_addopen(actions, STDERR_FILENO, stderrFile->c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    pid_t pid = -1;
    // `posix_spawn` does no PATH search, so the first argument must be a usable path and `args`
    // must not be empty.
    if (posix_spawn(&pid, argv[0], actions, nullptr, argv.data(), envp.data()) != 0) {
        pid = -1;
    }
    if (actions == &ownActions) {
        posix_spawn_file_actions_destroy(&ownActions);
    }
    return pid;
}

int WaitFor(pid_t pid, std::chrono::seconds timeout) {
    // `waitpid` has no timeout of its own, so it blocks on a second thread while this one waits on
    // the future.
    auto status = std::async(std::launch::async, [pid] {
        int raw = 0;
        return waitpid(pid, &raw, 0) == pid ? raw : -1;
    });
    if (status.wait_for(timeout) != std::future_status::ready) {
        // Killing the child also makes the blocked `waitpid` return; without it `status.get()`
        // below would hang. A child ended by a signal has no exit code and gives -1.
        kill(pid, SIGKILL);
        ADD_FAILURE() << "the program did not finish in time";
    }
    const int raw = status.get();
    return raw >= 0 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

VirtualDisplay::VirtualDisplay(const Options& options) {
    int ready[2];
    if (pipe(ready) != 0) {
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args{
        XVFB.string(),
        "-displayfd",
        std::to_string(ready[1]),
        "-nolisten",
        "tcp",
        "-screen",
        "0",
        std::to_string(options.width) + "x" + std::to_string(options.height) + "x24"};
    if (options.screenFolder) {
        args.insert(args.end(), {"-fbdir", options.screenFolder->string()});
    }
    _pid = Spawn(args, {}, std::nullopt, &actions);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy of the write end closed, `read` returns 0 as soon as Xvfb exits.
    // Otherwise the loop would run on to the deadline.
    close(ready[1]);
    std::string number;
    pollfd poller{ready[0], POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + GENEROUS;
    while (_pid > 0 && number.find('\n') == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        // Waking at least once a second lets the loop check the deadline again.
        if (poll(&poller, 1, 1000) <= 0) {
            continue;
        }
        char buffer[16];
        const ssize_t n = read(ready[0], buffer, sizeof(buffer));
        if (n <= 0) {
            break;  // Xvfb quit without a display
        }
        number.append(buffer, static_cast<size_t>(n));
    }
    close(ready[0]);
    // The number counts once its newline has come, since it may arrive in pieces: "9" and then
    // "9\n" give ":99".
    if (number.find('\n') != std::string::npos) {
        _display = ":" + number.substr(0, number.find('\n'));
    }
}

VirtualDisplay::~VirtualDisplay() {
    if (_pid > 0) {
        kill(_pid, SIGTERM);
        int status = 0;
        // Reaping the server leaves no zombie and makes sure it has ended before the test goes on.
        waitpid(_pid, &status, 0);
    }
}

std::map<std::string, std::string> WindowEnvironment(const std::string& display) {
    // The empty values make `Spawn` remove those variables, so a Wayland session or a forced video
    // driver of the host does not reach the child.
    return {{"DISPLAY", display},
            {"SDL_VIDEODRIVER", ""},
            {"WAYLAND_DISPLAY", ""},
            {"XDG_RUNTIME_DIR", ""},
            {"SDL_AUDIODRIVER", "dummy"}};
}

}  // namespace Plumwick::Testing
