#pragma once

#include <optional>

namespace Engine {

// The system's step count (the kit's StepCounter counts its own steps from the accelerometer).
class Pedometer final {
public:
    static std::optional<int> Steps();
};

}  // namespace Engine
