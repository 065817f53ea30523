#pragma once

#include <array>

#include <glm/vec2.hpp>

namespace Plumwick::Levels {

// A digit key of a pad laid out as on a phone: 1 to 9 in three rows, 0 below the middle.
struct PhoneKey {
    int value;
    int column;
    int row;
};

inline constexpr std::array<PhoneKey, 10> PHONE_KEYPAD = {{{1, 0, 0},
                                                           {2, 1, 0},
                                                           {3, 2, 0},
                                                           {4, 0, 1},
                                                           {5, 1, 1},
                                                           {6, 2, 1},
                                                           {7, 0, 2},
                                                           {8, 1, 2},
                                                           {9, 2, 2},
                                                           {0, 1, 3}}};

// Where a key of the pad stands: the middle column on x = 0, the top row at `topRowY`, keys `step`
// apart (world units).
inline glm::vec2 PhoneKeyPosition(int column, int row, float step, float topRowY) {
    return {step * static_cast<float>(column - 1), topRowY - step * static_cast<float>(row)};
}

}  // namespace Plumwick::Levels
