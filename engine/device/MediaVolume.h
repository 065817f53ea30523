#pragma once

#include <optional>

namespace Engine {

// The media output volume, 0..1.
class MediaVolume final {
public:
    static constexpr float MISSING_VOLUME = 0.5f;
    static std::optional<float> Reading();
    // MISSING_VOLUME while there is no reading.
    static float Volume();
};

}  // namespace Engine
