/*
 * Gives the ambient light in lux, or none without a reading.
 */
#pragma once

#include <optional>

namespace Engine {

class AmbientLight final {
public:
    static std::optional<float> Lux();
};

}  // namespace Engine
