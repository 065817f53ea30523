#pragma once

#include <optional>
#include <string>

#include "engine/math/Color.h"

namespace KerboStudio::Core::Utilities {

// The system's one diagnostic line: "Script --> Method() --> message", optionally wrapped in the
// log console's colour markup. It writes nothing itself; callers log its text or raise it.
class LogInfo final {
public:
    LogInfo(std::string scriptName, std::string methodName, std::string message,
            std::optional<Engine::Color> color = std::nullopt);

    std::string ToString() const;

    // Red, green and blue as "RRGGBB": each component times 255, rounded half to even, limited to
    // 0..255 (a component that is not finite gives 0); alpha is not written.
    static std::string ToHex(const Engine::Color& color);

private:
    std::string _scriptName;
    std::string _methodName;
    std::string _message;
    std::optional<Engine::Color> _color;
};

}  // namespace KerboStudio::Core::Utilities
