/*
 * Keeps the set of balls inside one box as a list without duplicates, so repeated trigger events
 * for the same ball cannot inflate the count.
 */
#include "game/levels/001-100/Level80/Level80_Box.h"

#include <algorithm>

#include "game/levels/001-100/Level80/Level80_Ball.h"

namespace Plumwick::Levels {

// Compares by address, so two balls with equal settings still count separately.
bool Level80_Box::Holds(const Level80_Ball& ball) const {
    return std::any_of(_holdingBalls.begin(), _holdingBalls.end(),
                       [&ball](const Engine::Ref<Level80_Ball>& held) { return held.Get() == &ball; });
}

void Level80_Box::IncrementHoldingBallCount(Level80_Ball& enteringBall) {
    if (!Holds(enteringBall)) {
        _holdingBalls.emplace_back(&enteringBall);
    }
}

void Level80_Box::DecrementHoldingBallCount(const Level80_Ball& exitingBall) {
    // Removing a ball that isn't held leaves the list unchanged.
    std::erase_if(_holdingBalls, [&exitingBall](const Engine::Ref<Level80_Ball>& held) {
        return held.Get() == &exitingBall;
    });
}

}  // namespace Plumwick::Levels
