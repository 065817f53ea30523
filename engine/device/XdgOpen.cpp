#include "engine/device/XdgOpen.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>
#include <vector>

extern char** environ;

namespace Engine {

std::optional<pid_t> XdgOpen::Spawn(const std::string& url) {
    std::string program = PROGRAM;
    std::string argument = url;
    std::vector<char*> argv = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, PROGRAM, nullptr, nullptr, argv.data(), environ) != 0) {
        return std::nullopt;
    }
    return pid;
}

bool XdgOpen::Launch(const std::string& url) {
    const auto pid = Spawn(url);
    if (!pid) {
        return false;
    }
    // The opener returns once the browser or mail client has the URL; nobody waits for it.
    std::thread([child = *pid] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

}  // namespace Engine
