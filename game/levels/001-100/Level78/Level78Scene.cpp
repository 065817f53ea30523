/*
 * Builds the scene for the four-ball swipe level. BuildBall turns each row of a layout table into
 * a box, a ball and its outline, and returns the references the level needs to move, colour and
 * animate them. The scene function lays out the dots, stores the four results in the level and
 * hangs a grab collider and a trace on the green ball. Positions are in world units on a
 * whole-number grid, matching the level's default unit step of 1.
 */
#include "engine/scene/Transform.h"
#include "game/levels/BuiltLevels.h"

#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/001-100/Level78/Level78.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/trace/TraceMaker.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Shows the whole width of the play area (-3.5 to 3.5) on a 9:16 screen.
constexpr float CAMERA_HALF_HEIGHT = 6.5f;
constexpr float BALL_DIAMETER = 0.8f;
constexpr float BOX_SIZE = 1.0f;

// Blends linearly, alpha included: t = 0 gives a and t = 1 gives b. With t = 0.55 a box is
// slightly closer to the paper colour than to its ball's.
Engine::Color Mix(const Engine::Color& a, const Engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The start and box positions must suit the level's offset table, since a ball is home only when
// its steps bring it close to the box. Red at (0, 1) needs one step of (0, 1) to reach (0, 2).
struct BallLayout {
    const char* name;
    Engine::Color color;
    float startX;
    float startY;
    float boxX;
    float boxY;
};

// Green sits right above its box: the first swipe down sends it home too early.
const BallLayout BALLS[] = {
    {"Green", Palette::GREEN, -1.0f, -3.0f, -1.0f, -4.0f},
    {"Blue", Palette::BLUE, 3.0f, 0.0f, 1.0f, -4.0f},
    {"Red", Palette::RED, 0.0f, 1.0f, 0.0f, 2.0f},
    {"Yellow", Palette::YELLOW, -2.0f, -3.0f, -2.0f, 1.0f},
};

// Both parts last 0.3 s, so a trace dot reaches its smallest size just as it becomes fully
// transparent.
std::vector<TweenAnimationParams> TraceOut() {
    TweenAnimationParams shrink;
    shrink.AnimationTypo = AnimationType::Scale;
    shrink.IsRelative = false;
    shrink.endValueV3 = {0.1f, 0.1f, 1.0f};
    shrink.Duration = 0.3f;
    shrink.EaseType = Engine::Ease::InQuad;
    TweenAnimationParams fade;
    fade.AnimationTypo = AnimationType::Fade;
    fade.IsRelative = false;
    fade.fadeValue = 0.0f;
    fade.Duration = 0.3f;
    fade.EaseType = Engine::Ease::Linear;
    return {shrink, fade};
}

// Also appends the box's trigger to rings, so calling it once per ball fills the level's shared
// list.
Level78::ColorBall BuildBall(const BallLayout& layout, std::vector<Engine::Ref<AnimationTrigger>>& rings) {
    const std::string name(layout.name);
    SceneBuilder box = SceneBuilder::Object(name + "Box")
                           .At(layout.boxX, layout.boxY)
                           .Scale(BOX_SIZE, BOX_SIZE)
                           .Shape(Engine::SpriteShape::RoundedRect, Mix(layout.color, Palette::PAPER, 0.55f))
                           .Order(1)
                           .With<AnimationTrigger>([](AnimationTrigger& t) {
                               t.animationParams = {Kit::ScaleYoyo(0.2f, 0.15f, 2)};
                           });
    SceneBuilder ball = SceneBuilder::Object(name + "Ball")
                            .At(layout.startX, layout.startY)
                            .Shape(Engine::SpriteShape::Circle, layout.color)
                            .Order(4)
                            .With<Tools::AutoColorTween>([&layout](Tools::AutoColorTween& tween) {
                                tween.startColor = layout.color;
                                tween.targetColor = Mix(layout.color, Palette::WHITE, 0.45f);
                                tween.duration = 0.3f;
                            })
                            .With<AnimationTrigger>([](AnimationTrigger& t) {
                                t.animationParams = {Kit::ScaleYoyo(0.25f, 0.12f, 2)};
                            });
    // The ball's scale stays 1 (the reset sets it): its look is sized on the children.
    ball.Get<Engine::SpriteRenderer>().SetDrawMode(Engine::SpriteDrawMode::Sliced);
    ball.Get<Engine::SpriteRenderer>().SetSize({BALL_DIAMETER, BALL_DIAMETER});
    // As a child, the outline follows the ball and shares its scale animations. At 0.8 + 0.16 =
    // 0.96 across, it extends 0.08 beyond the ball on each side.
    SceneBuilder outline =
        ball.Child(name + "Outline")
            .Scale(BALL_DIAMETER + 0.16f, BALL_DIAMETER + 0.16f)
            .Shape(Engine::SpriteShape::Ring, layout.color, Engine::ShapeOptions{.innerRatio = 0.8f})
            .Order(5)
            .With<Tools::AutoColorTween>([&layout](Tools::AutoColorTween& tween) {
                tween.startColor = layout.color;
                tween.targetColor = Palette::INK;
                tween.duration = 0.3f;
            });
    Level78::ColorBall entry;
    entry.BallRoot = &ball.Object().GetTransform();
    entry.TargetBox = &box.Object().GetTransform();
    entry.BallColorTween = &ball.Get<Tools::AutoColorTween>();
    entry.BallOutlineColorTween = &outline.Get<Tools::AutoColorTween>();
    entry.BallTriggerAnimation = &ball.Get<AnimationTrigger>();
    entry.SolvedRingAnimation = &box.Get<AnimationTrigger>();
    // Matches the start colour of both tweens, so a reset returns ball and outline to the look
    // they began with.
    entry.defaultBallColor = layout.color;
    entry.defaultBoxColor = Mix(layout.color, Palette::PAPER, 0.55f);
    // The same trigger has two uses: LandOnBox plays it for its own ball, and CheckWin plays the
    // whole list at the win.
    rings.push_back(&box.Get<AnimationTrigger>());
    return entry;
}

}  // namespace

// Four balls over a faint grid, each with its pale box.
void BuildLevel78Scene(Engine::Scene&) {
    // On a 9:16 screen half the width is 6.5 * 9 / 16 = 3.66 units, a little more than the 3.5 at
    // which balls wrap.
    SceneBuilder::Camera(Palette::PAPER, CAMERA_HALF_HEIGHT);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("78_Move", {Engine::SoundSynthesizer::Sweep(300.0f, 500.0f, 0.12f)});
    SceneBuilder::Sound("78_Solve", {Engine::SoundSynthesizer::Arpeggio({523.3f, 784.0f}, 0.1f)});

    // Seven columns by nine rows make 63 dots, which cover all start and box positions.
    for (int x = -3; x <= 3; ++x) {
        for (int y = -5; y <= 3; ++y) {
            SceneBuilder::Object("Dot")
                .At(static_cast<float>(x), static_cast<float>(y))
                .Scale(0.1f, 0.1f)
                .Shape(Engine::SpriteShape::Circle, Palette::INK_SOFT)
                .Order(0);
        }
    }

    Level78& level = SceneBuilder::Object("Level78").With<Level78>().Get<Level78>();
    // The strings must equal the names given to the sounds above, as nothing else links them.
    level.moveSFX = "78_Move";
    level.solveSFX = "78_Solve";
    // The table is read by index, so its rows must stay in the order green, blue, red, yellow. The
    // roots must be set before the level's Start, which takes the start positions from them.
    level.greenBall = BuildBall(BALLS[0], level.allSolvedRingAnimations);
    level.blueBall = BuildBall(BALLS[1], level.allSolvedRingAnimations);
    level.redBall = BuildBall(BALLS[2], level.allSolvedRingAnimations);
    level.yellowBall = BuildBall(BALLS[3], level.allSolvedRingAnimations);

    Engine::SceneObject& green = level.greenBall.BallRoot->GetSceneObject();
    // Placed under the green ball's transform so that the grab area travels with it. It is given
    // 0.55, more than the ball's own radius of 0.4, which makes the ball easier to catch.
    SceneBuilder grab = SceneBuilder::Object("GreenGrab", &green.GetTransform()).CircleCollider(0.55f, true);
    level.movableBallCollider = &grab.Get<Engine::CircleCollider2D>();
    Tools::TraceMaker& trace = green.AddComponent<Tools::TraceMaker>();
    trace.traceSprite = Engine::Sprite::Shape(Engine::SpriteShape::Circle);
    trace.traceInitialFade = 0.3f;
    trace.traceSpawningDistance = 0.2f;
    trace.stopTracesWhenNotMoving = true;
    trace.traceOutParams = TraceOut();
    // Stays off until the level's Start switches it on.
    trace.SetEnabled(false);
    level.movableBallTrace = &trace;
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
