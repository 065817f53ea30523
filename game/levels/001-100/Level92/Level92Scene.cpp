/*
 * Builds the level's objects in code and wires them into a Level92 component. Order matters: the
 * bounds exist before the red ball because its dragger takes their collider, and the red ball
 * exists before the pulses because they are its children. The level component comes after the
 * balls and receives pointers to their parts. The sizes and positions derive from the constants at
 * the top, so the board, drag area, colliders and camera limits change together.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/001-100/Level92/Level92.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/QuestionTurningGreen.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The board is about two screens wide and two high; the camera sees a 5.6 x 10 slice of it.
constexpr float BOARD_HALF_WIDTH = 5.5f;
constexpr float BOARD_HALF_HEIGHT = 9.0f;
// Sets the red ball's scale, the green trigger's radius and the margin of the drag area, so all
// three stay in step.
constexpr float BALL_DIAMETER = 0.9f;
// The green ball lies 3.6 across and 9.3 up from here, about 9.97 away. That is beyond the default
// maxDistance of 7, so the level opens with the coldest pulse.
const glm::vec2 RED_START{0.0f, -2.5f};
// Far from the start, off the first screen, so it has to be searched for.
const glm::vec2 GREEN_AT{3.6f, 6.8f};
constexpr float DOT_SPACING = 1.5f;

// One row of the pulse table: BuildPulse turns it into a ring whose scale swings by `swell` over
// `seconds`.
struct Pulse {
    const char* name;
    Engine::Color color;
    // Cold pulses are slow and small, hot ones quick and wide.
    float seconds;
    float swell;
};

// Ordered from coldest to hottest. BuildLevel92Scene pairs these rows with the level's presets by
// index, so both lists must keep the same order.
const Pulse PULSES[] = {{"PulseVeryLow", Palette::BLUE, 0.9f, 0.25f},
                        {"PulseLow", Palette::PURPLE, 0.7f, 0.4f},
                        {"PulseMid", Palette::YELLOW, 0.5f, 0.55f},
                        {"PulseHigh", Palette::ORANGE, 0.35f, 0.7f},
                        {"PulseVeryHigh", Palette::RED, 0.2f, 0.9f}};

// Makes the ring a child of the red ball so that it travels with it. It starts inactive, and
// Level92 switches on the one that fits the distance. Order 4 puts it above the board and dots but
// below the ball's 6.
Level92::PulsePreset BuildPulse(const SceneBuilder& red, const Pulse& pulse) {
    SceneBuilder ring = red.Child(pulse.name)
                            .Scale(1.6f, 1.6f)
                            .Shape(Engine::SpriteShape::Ring, pulse.color, {.innerRatio = 0.8f})
                            .Order(4)
                            .Active(false)
                            .With<AnimationTrigger>([&pulse](AnimationTrigger& trigger) {
                                trigger.animationParams = {Kit::ScaleYoyo(pulse.swell, pulse.seconds, -1)};
                                // Level92 only switches the ring's object on and off and never
                                // triggers this animation, so it has to start by itself.
                                trigger.autoPlayOnStart = true;
                            });
    return {&ring.Object()};
}

void BuildBoard() {
    SceneBuilder::Object("Board")
        .Scale(2.0f * BOARD_HALF_WIDTH, 2.0f * BOARD_HALF_HEIGHT)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::WHITE, {.cornerRadius = 0.04f})
        .Order(0);
    // Dots over the board show it moving under the camera.
    int number = 0;
    // Starting half a spacing in from the edge gives 12 rows, from -8.25 to 8.25, and the inner
    // loop gives 7 columns, from -4.75 to 4.25: 84 dots in all.
    for (float y = -BOARD_HALF_HEIGHT + 0.75f; y < BOARD_HALF_HEIGHT; y += DOT_SPACING) {
        for (float x = -BOARD_HALF_WIDTH + 0.75f; x < BOARD_HALF_WIDTH; x += DOT_SPACING) {
            SceneBuilder::Object("BoardDot" + std::to_string(++number))
                .At(x, y)
                .Scale(0.12f, 0.12f)
                .Shape(Engine::SpriteShape::Circle, Palette::INK_SOFT)
                .Order(1);
        }
    }
}

}  // namespace

// A dotted board larger than the screen, the red ball on it, the green one hidden far up it.
void BuildLevel92Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    // The name must match slide_set_SFX below, which Reveal plays.
    SceneBuilder::Sound("92_Slide_Set", {Engine::SoundSynthesizer::Chord({392.0f, 523.3f, 659.3f}, 0.45f)});

    BuildBoard();
    // One ball diameter smaller than the board, 10.1 by 17.1. A ball whose centre stays inside
    // then stops with its rim on the board's edge: 5.05 + 0.45 = 5.5.
    SceneBuilder bounds =
        SceneBuilder::Object("RedBounds")
            .BoxCollider({2.0f * BOARD_HALF_WIDTH - BALL_DIAMETER, 2.0f * BOARD_HALF_HEIGHT - BALL_DIAMETER},
                         true);

    // Has a collider but no shape, so nothing is drawn here; the green ball the player finally
    // sees is TargetBall.
    SceneBuilder green =
        SceneBuilder::Object("GreenBall")
            .At(GREEN_AT.x, GREEN_AT.y)
            .CircleCollider(0.5f * BALL_DIAMETER, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });
    // Scale zero keeps it out of sight until Reveal moves it onto the red ball and triggers the
    // growth. It ends at 1.08 across and is ordered above the red ball's 0.9, so it covers it.
    SceneBuilder targetBall =
        SceneBuilder::Object("TargetBall")
            .At(GREEN_AT.x, GREEN_AT.y)
            .Scale(0.0f, 0.0f)
            .Shape(Engine::SpriteShape::Circle, Palette::GREEN)
            .Order(7)
            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                trigger.animationParams = {Kit::ScaleTo(BALL_DIAMETER * 1.2f, 0.35f, Engine::Ease::OutBack)};
            });
    SceneBuilder targetRing =
        targetBall.Child("TargetBallRing")
            .Scale(0.0f, 0.0f)
            .Shape(Engine::SpriteShape::Ring, Palette::GREEN, {.innerRatio = 0.85f})
            .Order(7)
            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                // Fades the ring to fully transparent while it widens, so it needs no hiding
                // afterwards.
                TweenAnimationParams fade;
                fade.AnimationTypo = AnimationType::Fade;
                fade.IsRelative = false;
                fade.fadeValue = 0.0f;
                fade.Duration = 0.6f;
                fade.Delay = 0.1f;
                trigger.animationParams = {Kit::ScaleTo(3.0f, 0.7f, Engine::Ease::OutQuad, 0.1f), fade};
            });

    SceneBuilder red = SceneBuilder::Object("RedBall")
                           .At(RED_START.x, RED_START.y)
                           .Shape(Engine::SpriteShape::Circle, Palette::RED)
                           .Order(6)
                           .CircleCollider(0.5f, true)
                           .With<Tools::Dragger>([&bounds](Tools::Dragger& dragger) {
                               dragger.SetUpComponents();
                               dragger.dragBoundsCollider = &bounds.Get<Engine::BoxCollider2D>();
                           })
                           .With<Tools::TraceMaker>([](Tools::TraceMaker& trace) {
                               trace.traceSprite = Engine::Sprite::Shape(Engine::SpriteShape::Circle);
                               trace.traceInitialFade = 0.3f;
                               trace.traceSpawningDistance = 0.25f;
                               trace.stopTracesWhenNotMoving = true;
                               trace.traceOutParams = {Kit::ScaleTo(0.1f, 0.6f)};
                           });
    // Scales the circle and its collider radius of 0.5 down to 0.45, the same as the green
    // trigger. The two therefore touch at a centre distance of 0.9, well inside the hottest band,
    // which starts at 1.5.
    red.Object().GetTransform().SetLocalScale({BALL_DIAMETER, BALL_DIAMETER, 1.0f});

    Level92& level = SceneBuilder::Object("Level92").With<Level92>().Get<Level92>();
    Tools::AutoColorTween& questionTween = Kit::QuestionTurningGreen(level);
    // The question lies on the screen overlay, not in the world: it keeps its band under the top bar.
    level.levelTextColorTween = &questionTween;
    level.redRoot = &red.Object().GetTransform();
    level.redDragger = &red.Get<Tools::Dragger>();
    level.redTrace = &red.Get<Tools::TraceMaker>();
    level.greenRoot = &green.Object().GetTransform();
    level.greenTriggerEmitter = &green.Get<Tools::TriggerEmitter>();
    level.TargetBallAnimationTrigger = &targetBall.Get<AnimationTrigger>();
    level.TargetBallRingAnimationTrigger = &targetRing.Get<AnimationTrigger>();
    Level92::PulsePreset* presets[] = {&level.veryLow, &level.low, &level.mid, &level.high, &level.veryHigh};
    // The count must match the length of both `presets` and PULSES.
    for (int i = 0; i < 5; ++i) {
        *presets[i] = BuildPulse(red, PULSES[i]);
    }
    // Past the board's edges there is nothing to see.
    level.clampCamera = true;
    // Gives x from -2.7 to 2.7, where a view 5.6 wide ends exactly at the board's side, and y from
    // -5 to 6. With the ball at the green one's place (3.6, 6.8) the camera stops at (2.7, 6),
    // which still has it in view.
    level.clampMin = {-BOARD_HALF_WIDTH + 2.8f, -BOARD_HALF_HEIGHT + 4.0f};
    level.clampMax = {BOARD_HALF_WIDTH - 2.8f, BOARD_HALF_HEIGHT - 3.0f};
    level.slide_set_SFX = "92_Slide_Set";
}

}  // namespace Plumwick::Levels
