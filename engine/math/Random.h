#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <stdexcept>
#include <vector>

namespace Engine {

// The engine's shared random generator (xorshift128). Deterministic for a seed; seeded from the
// system at start-up otherwise. Main thread only.
class Random final {
public:
    static void InitState(uint32_t seed);

    // [min, max) over the whole 32-bit range; max <= min gives min.
    static int Range(int min, int max);
    // [a, b], both ends included.
    static float Range(float a, float b);
    // [0, 1], both ends included.
    static float Value();
    // A point inside (or on) the unit circle, uniform over its area.
    static glm::vec2 InsideUnitCircle();

    // Throws std::invalid_argument for an empty list.
    template <typename T>
    static const T& PickFrom(std::span<const T> items) {
        if (items.empty()) {
            throw std::invalid_argument("items: nothing to pick from");
        }
        return items[static_cast<size_t>(Range(0, static_cast<int>(items.size())))];
    }
    template <typename T>
    static const T& PickFrom(const std::vector<T>& items) {
        return PickFrom(std::span<const T>(items));
    }

    static uint32_t NextUInt();
};

}  // namespace Engine
