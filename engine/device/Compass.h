#pragma once

#include <optional>

namespace Engine {

// Heading in degrees from true north, 0..360; read only while enabled.
class Compass final {
public:
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    static std::optional<float> TrueHeading();
};

}  // namespace Engine
