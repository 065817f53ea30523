/*
 * Builds the scene for the voice-driven ball: the mic reader, the track, the ball with its catch
 * trigger and ring, the level component and the circles. The reader, ball and trigger are made
 * first and then linked through the level's fields, which have to be filled before its Start reads
 * them. The circles join the level's list as they are made, so the layout table also sets the
 * order in which they are released.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/101-200/Level175/Level175.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/TurningGreen.h"
#include "game/levels/kit/readers/MicLevelReader.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Both ends serve the drawn track and the level's range, so the ball's centre travels exactly the
// visible length.
constexpr float Y_MIN = -3.0f;
constexpr float Y_MAX = 2.0f;
constexpr float BALL_SIZE = 1.0f;
// Of the ball's own size: a circle is caught well inside the ball's outline.
constexpr float INNER_RADIUS = 0.35f;
constexpr float TRACK_WIDTH = 0.08f;
const Engine::Color TRACK_COLOR = Palette::Faded(Palette::INK_SOFT, 0.35f);
// Just beyond the screen's edge (2.8), inside the miss bound.
constexpr float START_X = 3.2f;

// Each circle's side and height: every one asks for another loudness.
struct CircleLayout {
    float x;
    float y;
};
// Sides alternate in spawn order. On this track the heights call for about -32, -14, -42.8 and
// -8.6 dB, all above the -45 dB at which the ball starts to move.
constexpr std::array<CircleLayout, 4> CIRCLES = {
    {{START_X, -1.0f}, {-START_X, 1.0f}, {START_X, -2.2f}, {-START_X, 1.6f}}};

}  // namespace

// A vertical track in the middle with the ball at its foot; the circles wait off both edges.
void BuildLevel175Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    SceneBuilder mic = SceneBuilder::Object("MicLevelReader").With<::MicLevelReader>();

    // Centred at -0.5 and 5 units tall, so it runs from Y_MIN to Y_MAX.
    SceneBuilder track = SceneBuilder::Object("Track")
                             .At(0.0f, (Y_MIN + Y_MAX) * 0.5f)
                             .Scale(TRACK_WIDTH, Y_MAX - Y_MIN)
                             .Shape(Engine::SpriteShape::RoundedRect, TRACK_COLOR)
                             .Order(1);

    SceneBuilder ball = SceneBuilder::Object("Ball")
                            .At(0.0f, Y_MIN)
                            .Scale(BALL_SIZE, BALL_SIZE)
                            .Shape(Engine::SpriteShape::Circle, Palette::BLUE)
                            .Order(5)
                            .Body(Engine::RigidbodyType2D::Kinematic, 0.0f);
    // As a child of the ball the trigger moves and scales with it, so the catch area grows with
    // each circle eaten.
    SceneBuilder inner =
        ball.Child("BallInner").CircleCollider(INNER_RADIUS, true).With<Tools::TriggerEmitter>();
    // The catch animation: a ring swelling off the ball.
    ball.Child("BallRing")
        .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::BLUE, 0.0f))
        .Order(4)
        .With<AnimationTrigger>(
            [](AnimationTrigger& trigger) { trigger.animationParams = Kit::SwellAndFade(1.8f, 0.35f); });

    Level175& level = SceneBuilder::Object("Level175").With<Level175>().Get<Level175>();
    level.ball = &ball.Object();
    level.micLevelReader = &mic.Get<::MicLevelReader>();
    level.ballInnerTrigger = &inner.Get<Tools::TriggerEmitter>();
    // The level's default yMax is 2.5, which would send the ball past the top of this track.
    level.yMin = Y_MIN;
    level.yMax = Y_MAX;
    int number = 1;
    for (const CircleLayout& layout : CIRCLES) {
        // The same scale a reset puts back, so a restored circle has the size it began with.
        const glm::vec3 scale = Level175::smallCirclesInitialScale;
        // Names count from 1, while the level's list counts from 0.
        SceneBuilder circle = SceneBuilder::Object("SmallCircle" + std::to_string(number++))
                                  .At(layout.x, layout.y)
                                  .Scale(scale.x, scale.y)
                                  .Shape(Engine::SpriteShape::Circle, Palette::ORANGE)
                                  .Order(3)
                                  .Tag(Level175::SmallCircleTag)
                                  .Body(Engine::RigidbodyType2D::Kinematic, 0.0f)
                                  .CircleCollider(0.5f, true);
        level.smallCircles.emplace_back(&circle.Object());
    }
    Kit::TurningGreen(level, ball, Palette::BLUE);
    Kit::TurningGreen(level, track, TRACK_COLOR);
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
