#include "engine/math/Random.h"

#include <cmath>
#include <random>

#include "engine/math/Mathf.h"

namespace Engine {
namespace {

struct State {
    uint32_t x = 0, y = 0, z = 0, w = 0;
    bool seeded = false;
};

State s_state;

void Seed(uint32_t seed) {
    // Spread one word over the four state words; xorshift must not start all-zero.
    s_state.x = seed;
    s_state.y = s_state.x * 1812433253u + 1u;
    s_state.z = s_state.y * 1812433253u + 1u;
    s_state.w = s_state.z * 1812433253u + 1u;
    if ((s_state.x | s_state.y | s_state.z | s_state.w) == 0) {
        s_state.w = 1;
    }
    s_state.seeded = true;
}

}  // namespace

void Random::InitState(uint32_t seed) {
    Seed(seed);
}

uint32_t Random::NextUInt() {
    if (!s_state.seeded) {
        Seed(std::random_device{}());
    }
    const uint32_t t = s_state.x ^ (s_state.x << 11);
    s_state.x = s_state.y;
    s_state.y = s_state.z;
    s_state.z = s_state.w;
    s_state.w = s_state.w ^ (s_state.w >> 19) ^ t ^ (t >> 8);
    return s_state.w;
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Rejection keeps every value equally likely when span does not divide 2^32.
    const uint64_t limit = (uint64_t{1} << 32) / span * span;
    uint64_t draw = 0;
    do {
        draw = NextUInt();
    } while (draw >= limit);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % span));
}

float Random::Value() {
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

float Random::Range(float a, float b) {
    return a + (b - a) * Value();
}

glm::vec2 Random::InsideUnitCircle() {
    const float angle = Value() * 2.0f * Mathf::PI;
    // sqrt keeps the points uniform over the area rather than bunched at the centre.
    const float radius = std::sqrt(Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace Engine
