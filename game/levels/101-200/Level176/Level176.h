#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class SpriteMask;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Levels {

class Level176_Ball;
class Level176_Line;

// Tap a ball and it hops to another line: which one depends on how often it has hopped before.
// Each centre wants its lines to hold a number of balls; all centres right at once wins.
class Level176 final : public MainLevelBase {
public:
    struct CenterOfLines {
        std::vector<Engine::Ref<Level176_Line>> Lines;
        int TargetTotalValue = 0;
        Engine::Ref<Engine::SpriteRenderer> FillerRenderer;
        Engine::Ref<Engine::SpriteMask> FillMask;
        Engine::Ref<AnimationTrigger> OutlineTrigger;

        bool IsComplete() const;
    };

    static constexpr float PULSE_SECONDS = 0.1f;
    static constexpr float PULSE_SQUEEZE = 1.2f;
    static constexpr float MOVE_SECONDS = 0.4f;
    static constexpr int PATH_RESOLUTION = 10;

    std::vector<CenterOfLines> _centerOfLines;
    std::vector<Engine::Ref<Level176_Line>> _allLines;
    std::vector<Engine::Ref<Level176_Ball>> _allBalls;
    std::string moveSFX = "147_Move_Whoosh_Short";

    int CycleLength() const { return _cycleLength; }
    // The line a tap sends the ball to now; none without a route for its travel index.
    Level176_Line* GetTargetLineForBall(const Level176_Ball& ball) const;

protected:
    void Start() override;

private:
    void CalculateCycleLength();
    void SetupBalls();
    void OnBallClicked(Level176_Ball& ball);
    void MoveAlong(Level176_Ball& ball, const std::vector<glm::vec3>& route);
    void CheckWinCondition();
    void LevelComplete();

    int _cycleLength = 0;
    bool _completed = false;
};

}  // namespace Plumwick::Levels
