/*
 * Gives the screen brightness as an optional, so callers must handle a missing reading.
 */
#pragma once

#include <optional>

namespace Engine {

class ScreenBrightness final {
public:
    // 0..1.
    static std::optional<float> Brightness();
};

}  // namespace Engine
