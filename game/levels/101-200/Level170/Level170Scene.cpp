/*
 * Lays out a board of six coloured balls inside screen walls and hands their touchers to the level
 * component. Each ball is a solid, tilt-driven body that leaves a fading trace, with child objects
 * for its contact trigger and pulse ring, and a burst tied to its transform. The level reaches the
 * balls through ballTouchers, so nothing here decides what a tap or a contact does.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "game/levels/101-200/Level170/Level170.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/readers/GyroBasedMovement.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr const char* BALL_TAG = "CustomTag1";
// The top row at 1.5 with a ball radius of 0.35 leaves 0.75 below the upper wall; the bottom row
// at -2.5 leaves 1.75 above the lower one.
constexpr float PLAY_TOP = 2.6f;
constexpr float PLAY_BOTTOM = -4.6f;
constexpr float BALL_SIZE = 0.7f;
// The trigger reaches a little past the ball, so the contact stops both before they push.
constexpr float TRIGGER_RADIUS = 0.56f;
constexpr float TILT_FORCE = 6.0f;
constexpr float DAMPING = 1.5f;

// Numbered from 1, the table pairs Ball1 with Ball6 (red), Ball2 with Ball4 (blue) and Ball3 with
// Ball5 (yellow), so no ball has its partner straight across from it.
struct BallPlace {
    glm::vec2 at;
    Engine::Color color;
};
// Two rows of three; every pair sits apart, each ball's partner in the other row.
const BallPlace BALLS[] = {
    {{-1.8f, 1.5f}, Palette::RED},   {{0.0f, 1.5f}, Palette::BLUE},    {{1.8f, 1.5f}, Palette::YELLOW},
    {{-1.8f, -2.5f}, Palette::BLUE}, {{0.0f, -2.5f}, Palette::YELLOW}, {{1.8f, -2.5f}, Palette::RED},
};

// Names count from 1 while index counts from 0, so index 0 builds "Ball1". The tests look the
// balls up by these names.
Tools::Toucher& BuildBall(int index, const BallPlace& place) {
    const std::string name = "Ball" + std::to_string(index + 1);
    SceneBuilder ball =
        SceneBuilder::Object(name)
            .At(place.at.x, place.at.y)
            .Scale(BALL_SIZE, BALL_SIZE)
            .Shape(Engine::SpriteShape::Circle, place.color)
            .Order(3)
            .CircleCollider(0.5f)
            .Body(Engine::RigidbodyType2D::Dynamic, 0.0f)
            .With<::GyroBasedMovement>([](::GyroBasedMovement& m) { m.forceMultiplier = TILT_FORCE; })
            .With<Tools::TraceMaker>([](Tools::TraceMaker& trace) {
                trace.traceSprite = Engine::Sprite::Shape(Engine::SpriteShape::Circle);
                trace.traceInitialFade = 0.3f;
                trace.traceSpawningDistance = 0.25f;
                trace.stopTracesWhenNotMoving = true;
                trace.traceOutParams = {Kit::FadeOut(0.4f)};
            })
            .With<Tools::Toucher>();
    // Damping wears the speed down once the tilt force stops, so a released ball doesn't coast on.
    Engine::Rigidbody2D& body = ball.Get<Engine::Rigidbody2D>();
    body.SetLinearDamping(DAMPING);
    body.SetFreezeRotation(true);
    // The contact trigger is a child, so the tag and the wider radius (0.56 against the body's
    // 0.5) stay off the solid collider.
    ball.Child(name + "Trigger")
        .Tag(BALL_TAG)
        .CircleCollider(TRIGGER_RADIUS, true)
        .With<Tools::TriggerEmitter>();
    // The ring starts fully faded and stays unseen until its animation is triggered.
    ball.Child(name + "Pulse")
        .Shape(Engine::SpriteShape::Ring, Palette::Faded(place.color, 0.0f), {.innerRatio = 0.8f})
        .Order(2)
        .With<AnimationTrigger>(
            [](AnimationTrigger& trigger) { trigger.animationParams = Kit::SwellAndFade(1.7f, 0.35f); });
    Kit::BuildBurst(name + "Burst", &ball.Object().GetTransform(), place.color, 0.2f);
    return ball.Get<Tools::Toucher>();
}

}  // namespace

// Six balls in three colours between walls along the screen's edges.
void BuildLevel170Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::ScreenWalls(PLAY_TOP, PLAY_BOTTOM);

    Level170& level = SceneBuilder::Object("Level170").With<Level170>().Get<Level170>();
    for (int i = 0; i < static_cast<int>(std::size(BALLS)); ++i) {
        // The touchers are added in table order, after the component itself exists, so the list is
        // still empty while Level170 is being constructed.
        level.ballTouchers.emplace_back(&BuildBall(i, BALLS[i]));
    }
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
