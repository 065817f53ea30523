#pragma once

#include <string>
#include <vector>

#include "core/Animations/TweenAnimationParams.h"
#include "engine/math/Color.h"
#include "game/levels/kit/SceneBuilder.h"

class LevelText;

namespace Plumwick::Tools {
class TriggerEmitter;
}

namespace Plumwick::Levels {

class TiltBallIntoBoxLevel;

// The stage of the tilt-the-ball levels: a ledge with the ball above it, the box at one end of the
// ledge, the open drop at the other and the fall zone below the screen.
struct TiltBallStage {
    enum class BoxSide { Left, Right };

    static constexpr float WALL = 0.2f;
    static constexpr float FLOOR_TOP = -2.0f;
    static constexpr float BOX_BOTTOM = -3.7f;
    // The box's inner edge and its outer wall, on the side it stands.
    static constexpr float BOX_INNER_X = 1.15f;
    static constexpr float BOX_OUTER_X = 2.45f;

    Kit::SceneBuilder ball;
    std::vector<Kit::SceneBuilder> boxPieces;
    Tools::TriggerEmitter* boxZone = nullptr;
    Tools::TriggerEmitter* fallingZone = nullptr;
    float boxLeft = 0.0f;
    float boxRight = 0.0f;

    static TiltBallStage Build(BoxSide side, const Engine::Color& boxColor,
                               std::vector<TweenAnimationParams> traceOut);
    // Gives the level its ball, zones and question, and turns the box and the ball green at the win.
    void Wire(TiltBallIntoBoxLevel& level, ::LevelText& question, std::string hitSFX,
              const Engine::Color& boxColor);
};

}  // namespace Plumwick::Levels
