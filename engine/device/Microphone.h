#pragma once

#include <optional>

namespace Engine {

// Input level of the microphone in dBFS (0 is full scale), measured only while monitoring.
class Microphone final {
public:
    static void StartMonitoring();
    static void StopMonitoring();
    static bool IsMonitoring();
    static std::optional<float> LevelDbfs();
};

}  // namespace Engine
