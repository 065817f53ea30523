/*
 * Builds a square box with three coloured walls and a plain top one, the ball and its effects, and
 * the legend, then wires them to Level40. ORDER feeds both the legend dots and the level's order,
 * and a Colour gives a wall both its look and its type, so what is shown agrees with what is
 * checked. The ball object holds physics and input, while its children hold the face and rings,
 * which can be scaled and faded without touching its collider. The level is made last, since it
 * needs references to the finished parts.
 */
#include "game/levels/BuiltLevels.h"

#include <memory>
#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/001-100/Level40/Level40.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/framework/ToucherScalerOnClick.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/readers/GyroBasedMovement.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using ColorType = Level40::ColorType;

// The box the ball rolls in.
constexpr float LEFT = -2.4f;
constexpr float RIGHT = 2.4f;
constexpr float BOTTOM = -3.6f;
constexpr float TOP = 1.2f;
constexpr float WALL = 0.3f;
constexpr float BALL_DIAMETER = 0.8f;
// The middle of the box, (-3.6 + 1.2) / 2, so the ball starts equally far from the four walls.
constexpr float BALL_START_Y = -1.2f;
constexpr float LEGEND_Y = 1.85f;
constexpr float LEGEND_SPACING = 0.8f;
constexpr float LEGEND_DOT = 0.45f;

struct Colour {
    ColorType type;
    Engine::Color color;
};
const Colour RED{ColorType::Red, Palette::RED};
const Colour BLUE{ColorType::Blue, Palette::BLUE};
const Colour GREEN{ColorType::Green, Palette::GREEN};
// The colours to record, shown left to right over the box.
const Colour ORDER[] = {BLUE, GREEN, RED};

// x and y are the wall's middle. The unit collider is stretched by the object's scale to the drawn
// size.
Level40::Wall BuildWall(const std::string& name, float x, float y, float width, float height,
                        const Colour& colour) {
    SceneBuilder wall = SceneBuilder::Object(name)
                            .At(x, y)
                            .Scale(width, height)
                            .Shape(Engine::SpriteShape::Rect, colour.color)
                            .Order(2)
                            .BoxCollider({1.0f, 1.0f})
                            .With<Tools::TriggerEmitter>();
    return {&wall.Get<Tools::TriggerEmitter>(), colour.color, colour.type};
}

// The scale is absolute, so the effect depends on the caller: the rings grow to 1.8 and 2.4 times
// the ball's diameter, and the trail ends at 0.1.
std::vector<TweenAnimationParams> Spread(float scale) {
    TweenAnimationParams grow;
    grow.AnimationTypo = AnimationType::Scale;
    grow.IsUniformScale = true;
    grow.IsRelative = false;
    grow.uniformValue = scale;
    grow.Duration = 0.35f;
    grow.EaseType = Engine::Ease::OutQuad;
    TweenAnimationParams fade;
    fade.AnimationTypo = AnimationType::Fade;
    fade.IsRelative = false;
    fade.fadeValue = 0.0f;
    fade.Duration = 0.35f;
    fade.EaseType = Engine::Ease::Linear;
    return {grow, fade};
}

// A ring around the ball, shown only while it spreads out.
SceneBuilder Ring(SceneBuilder& ball, const std::string& name, float spread, float innerRatio) {
    // The ball object is given no scale, so the child's scale is its size: 0.8 at first, and 1.44
    // at the end of a spread of 1.8.
    return ball.Child(name)
        .Scale(BALL_DIAMETER, BALL_DIAMETER)
        .Shape(Engine::SpriteShape::Ring, Palette::INK, Engine::ShapeOptions{.innerRatio = innerRatio})
        .Order(6)
        .With<AnimationTrigger>(
            [spread](AnimationTrigger& t) { t.animationParams = Spread(spread * BALL_DIAMETER); })
        .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
            tween.startColor = Palette::INK;
            tween.targetColor = Palette::INK;
        })
        .Active(false);
}

}  // namespace

// A box with a red, a blue and a green wall, the ball in it and the colours to record above it.
void BuildLevel40Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("40_Ball_Hit",
                        {Engine::SoundSynthesizer::Tone(260.0f, 0.08f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound("40_Morph", {Engine::SoundSynthesizer::Sweep(400.0f, 900.0f, 0.25f)});

    const float middleY = 0.5f * (BOTTOM + TOP);
    // The side walls are longer than the inside by a wall at each end, 4.8 + 0.6 = 5.4, and so
    // close the corners; the other two fit between them.
    const float height = TOP - BOTTOM + 2.0f * WALL;
    // Half a wall further out puts the inner face exactly at LEFT: middle at -2.55, from -2.7 to
    // -2.4. The other sides are placed in the same way.
    Level40::Wall left = BuildWall("LeftWall", LEFT - 0.5f * WALL, middleY, WALL, height, RED);
    Level40::Wall right = BuildWall("RightWall", RIGHT + 0.5f * WALL, middleY, WALL, height, BLUE);
    Level40::Wall bottom = BuildWall("BottomWall", 0.0f, BOTTOM - 0.5f * WALL, RIGHT - LEFT, WALL, GREEN);
    // There is no TriggerEmitter here: this wall holds the ball in, but touching it changes no
    // colour and plays no hit sound.
    SceneBuilder::Object("TopWall")
        .At(0.0f, TOP + 0.5f * WALL)
        .Scale(RIGHT - LEFT, WALL)
        .Shape(Engine::SpriteShape::Rect, Palette::INK)
        .Order(2)
        .BoxCollider({1.0f, 1.0f});

    // Indices 0, 1 and 2 give x = -0.8, 0 and 0.8. The 1.0 taken off centres exactly three dots,
    // so another length of ORDER needs another offset.
    for (size_t i = 0; i < std::size(ORDER); ++i) {
        SceneBuilder::Object("OrderDot" + std::to_string(i + 1))
            .At(LEGEND_SPACING * (static_cast<float>(i) - 1.0f), LEGEND_Y)
            .Scale(LEGEND_DOT, LEGEND_DOT)
            .Shape(Engine::SpriteShape::Circle, ORDER[i].color)
            .Order(2);
    }

    auto bounce = std::make_shared<Engine::PhysicsMaterial2D>("BallBounce", 0.2f, 0.4f);
    SceneBuilder ball =
        SceneBuilder::Object("Ball")
            .At(0.0f, BALL_START_Y)
            .Tag(Level40::BALL_TAG)
            .CircleCollider(0.5f * BALL_DIAMETER)
            .Body(Engine::RigidbodyType2D::Dynamic, 0.0f)
            .With<::GyroBasedMovement>([](::GyroBasedMovement& movement) { movement.forceMultiplier = 6.0f; })
            .With<Tools::Toucher>()
            .With<Tools::TraceMaker>([](Tools::TraceMaker& trace) {
                trace.traceSprite = Engine::Sprite::Shape(Engine::SpriteShape::Circle);
                trace.traceInitialFade = 0.25f;
                trace.traceSpawningDistance = 0.3f;
                trace.stopTracesWhenNotMoving = true;
                trace.traceOutParams = Spread(0.1f);
            });
    ball.Get<Engine::CircleCollider2D>().SetSharedMaterial(bounce);
    Engine::Rigidbody2D& body = ball.Get<Engine::Rigidbody2D>();
    body.SetLinearDamping(0.6f);
    // Without this the face and rings, being children, would turn with the ball.
    body.SetFreezeRotation(true);
    SceneBuilder face = ball.Child("BallFace")
                            .Scale(BALL_DIAMETER, BALL_DIAMETER)
                            .Shape(Engine::SpriteShape::Circle, Palette::INK)
                            .Order(5)
                            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                tween.startColor = Palette::INK;
                                tween.targetColor = Palette::INK;
                                tween.duration = 0.3f;
                            });
    // Added once the face exists, as it scales the face. The collider is on the ball, so pressing
    // does not shrink what the walls meet.
    ball.With<::ToucherScalerOnClick>([&face](::ToucherScalerOnClick& scaler) {
        scaler.scalingTransform = &face.Object().GetTransform();
        scaler.scaleFactor = 0.85f;
    });
    // The first ring plays at each wall hit, the second at each right tap.
    SceneBuilder pulse = Ring(ball, "BallRingPulse", 1.8f, 0.85f);
    SceneBuilder pressed = Ring(ball, "BallRingPressed", 2.4f, 0.7f);

    Level40& level = SceneBuilder::Object("Level40").With<Level40>().Get<Level40>();
    // Level40::Start reads the walls' emitters, so they have to be in place before it runs.
    level.leftWall = left;
    level.rightWall = right;
    level.bottomWall = bottom;
    level.ballColorTween = &face.Get<Tools::AutoColorTween>();
    level.ballRingColorTweens = {&pulse.Get<Tools::AutoColorTween>(), &pressed.Get<Tools::AutoColorTween>()};
    level.ballRingAnimationTrigger = &pulse.Get<AnimationTrigger>();
    level.ballRingPressedAnimationTriggers = {&pressed.Get<AnimationTrigger>()};
    // None matches no entry of the order, so a tap before the first coloured wall is hit resets
    // the ball.
    level.currentBallColorType = ColorType::None;
    // Blue, green, red: the ball has to be taken to the right, the bottom and the left wall, with
    // a tap after each.
    for (const Colour& colour : ORDER) {
        level.correctBallColorTypeOrder.push_back(colour.type);
    }
    level.ballToucher = &ball.Get<Tools::Toucher>();
    level.ballTransformParent = &ball.Object().GetTransform();
    // The face's renderer is the one ResetBall fades; the rings have their own.
    level.ballSpriteRenderer = &face.Get<Engine::SpriteRenderer>();
    level.ballMovement = &ball.Get<::GyroBasedMovement>();
    level.ballRigidbody2D = &body;
    level.ballTraceMaker = &ball.Get<Tools::TraceMaker>();
    level.ballToucherScalerOnClick = &ball.Get<::ToucherScalerOnClick>();
    level.ballBounceSFX = "14_Ball_Bounce";
    // This name and the next must match those given to SceneBuilder::Sound above.
    level.ballHitSFX = "40_Ball_Hit";
    level.morphSFX = "40_Morph";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
