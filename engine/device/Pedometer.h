#pragma once

#include <optional>

namespace Engine {

// The system's step count since the app started; the kit's StepCounter follows it while it reports.
class Pedometer final {
public:
    static std::optional<int> Steps();
};

}  // namespace Engine
