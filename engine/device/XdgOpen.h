#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace Engine {

// Hands a URL to the desktop's opener: `xdg-open URL` found on PATH and started with an argument
// vector, never through a shell, so nothing in the URL is interpreted.
class XdgOpen final {
public:
    static constexpr const char* PROGRAM = "xdg-open";

    // The child's id; nothing when it could not be started. The caller reaps it.
    static std::optional<pid_t> Spawn(const std::string& url);
    // Spawn, with the child reaped in the background; false when it could not be started.
    static bool Launch(const std::string& url);
};

}  // namespace Engine
