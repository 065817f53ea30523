#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Plumwick::Tools {
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

class Level80_Ball;

// One box of level 80: the distinct balls inside it against the number it must hold.
class Level80_Box final : public Engine::Component {
public:
    Engine::Ref<Tools::TriggerEmitter> BoxTriggerEmitter;
    int CorrectHoldingBallCount = 0;

    int HoldingBallCount() const { return static_cast<int>(_holdingBalls.size()); }
    const std::vector<Engine::Ref<Level80_Ball>>& HoldingBalls() const { return _holdingBalls; }
    // Adds the ball unless it is already held.
    void IncrementHoldingBallCount(Level80_Ball& enteringBall);
    // Removes the ball when it is held.
    void DecrementHoldingBallCount(const Level80_Ball& exitingBall);
    bool HasCorrectAmountBall() const { return HoldingBallCount() == CorrectHoldingBallCount; }
    bool Holds(const Level80_Ball& ball) const;

private:
    std::vector<Engine::Ref<Level80_Ball>> _holdingBalls;
};

}  // namespace Plumwick::Levels
