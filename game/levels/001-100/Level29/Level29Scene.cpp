/*
 * Builds the walking level: a dotted vertical path, a ball at its foot, a ring at its top and a
 * hidden second ring for the finish. The root object carries the step counter and the Level29
 * component, which is then given references to the counter, ball, target and finish ring. Dots and
 * level share one step count, so the marks agree with the ball's stops.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "game/levels/001-100/Level29/Level29.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/readers/StepCounter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float START_Y = -3.3f;
constexpr float TARGET_Y = 1.5f;
constexpr float BALL_DIAMETER = 0.8f;
constexpr float TARGET_DIAMETER = 1.3f;
constexpr int STEPS_REQUIRED = 10;

}  // namespace

// A ball at the foot of a dotted path and a ring at its top; only walking with the phone moves it.
void BuildLevel29Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    // A dot where the ball stops after each step, short of the ring.
    for (int step = 1; step < STEPS_REQUIRED - 1; ++step) {
        // The same fraction Level29 uses for its goals. Step 1 lies at -3.3 + 4.8 * 0.1 = -2.82
        // and the last dot, step 8, at 0.54; step 9 would fall at 1.02, inside the ring, whose
        // lower edge is at 1.5 - 0.65 = 0.85.
        const float y = START_Y + (TARGET_Y - START_Y) * static_cast<float>(step) / STEPS_REQUIRED;
        SceneBuilder::Object("PathDot" + std::to_string(step))
            .At(0.0f, y)
            .Scale(0.16f, 0.16f)
            .Shape(Engine::SpriteShape::Circle, Palette::INK_SOFT)
            .Order(0);
    }
    SceneBuilder target =
        SceneBuilder::Object("Target")
            .At(0.0f, TARGET_Y)
            .Scale(TARGET_DIAMETER, TARGET_DIAMETER)
            .Shape(Engine::SpriteShape::Ring, Palette::INK, Engine::ShapeOptions{.innerRatio = 0.78f})
            .Order(1)
            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                tween.startColor = Palette::INK;
                tween.targetColor = Palette::GREEN;
            });
    // Starts hidden around the target; Level29 activates it when the ball has finished shrinking.
    SceneBuilder endCircle =
        SceneBuilder::Object("EndCircle")
            .At(0.0f, TARGET_Y)
            .Scale(TARGET_DIAMETER * 1.5f, TARGET_DIAMETER * 1.5f)
            .Shape(Engine::SpriteShape::Ring, Palette::GREEN, Engine::ShapeOptions{.innerRatio = 0.9f})
            .Order(1)
            .Active(false);
    // The highest order in the scene's shapes, so the ball rolls over the dots and the ring.
    SceneBuilder ball = SceneBuilder::Object("Ball")
                            .At(0.0f, START_Y)
                            .Scale(BALL_DIAMETER, BALL_DIAMETER)
                            .Shape(Engine::SpriteShape::Circle, Palette::RED)
                            .Order(3);

    SceneBuilder root = SceneBuilder::Object("Level29");
    root.With<::StepCounter>([](::StepCounter& counter) {
        // A step is a short, moderate jolt of the phone in the hand.
        counter.minimumThreshold = 0.08f;
        counter.maximumThreshold = 0.4f;
    });
    Level29& level = root.With<Level29>().Get<Level29>();
    // Without this reference Level29::Update returns at once and credits no steps.
    level.stepCounter = &root.Get<::StepCounter>();
    level.ballTransform = &ball.Object().GetTransform();
    level.targetTransform = &target.Object().GetTransform();
    level.endCircleAnimation = &endCircle.Object();
    level.stepsRequired = STEPS_REQUIRED;
    level.AddColorItemOnSuccess(&target.Get<Tools::AutoColorTween>());
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
