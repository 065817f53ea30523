/*
 * Builds a round button out of a base, a cap and a shine, and wires it to an object that holds the
 * timer and the level logic. The parent object takes the taps and the breathing, while its
 * children carry the visible shapes, so the whole button scales as one and the cap can still move
 * alone. The level is set up last, because its lambda takes pointers to components that must exist
 * by then.
 */
#include "game/levels/BuiltLevels.h"

#include "core/Animations/AnimationTrigger.h"
#include "game/levels/001-100/Level22/Level22.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/TimerBehaviour.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float BUTTON_Y = -0.6f;
// With the base 0.1 below the button's centre and the cap 0.05 above it, the base shows 0.45 below
// the cap (-1.55 to -1.10) but just 0.15 above it (1.20 to 1.35), which gives the button its
// depth.
constexpr float BASE_DIAMETER = 2.9f;
constexpr float CAP_DIAMETER = 2.3f;

// A slow breath of the whole button, for ever, begging for a tap.
TweenAnimationParams Breath() {
    TweenAnimationParams breath;
    breath.AnimationTypo = AnimationType::Scale;
    // x and y change by the same amount, so the round button stays round.
    breath.endValueV3 = {0.08f, 0.08f, 0.0f};
    // The time of one leg. Yoyo plays the next leg backwards, so a full breath takes 1.2 s.
    breath.Duration = 0.6f;
    breath.loops = -1;
    breath.loopType = Engine::LoopType::Yoyo;
    breath.EaseType = Engine::Ease::InOutSine;
    return breath;
}

// The cap pressed down and let up again; the level lets it run one cycle.
TweenAnimationParams Press() {
    TweenAnimationParams press;
    press.AnimationTypo = AnimationType::LocalMove;
    press.endValueV3 = {0.0f, -0.12f, 0.0f};
    press.Duration = 0.15f;
    // Endless by its own settings; Level22::OnTimeUp triggers it and stops it from the callback.
    // Down and up together take 0.3 s.
    press.loops = -1;
    press.loopType = Engine::LoopType::Yoyo;
    press.EaseType = Engine::Ease::OutQuad;
    return press;
}

}  // namespace

void BuildLevel22Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    ::LevelText& question = SceneBuilder::Question(Palette::INK);
    // The first text shows without help from the level, which steps in later to switch to text 1
    // after an early tap.
    question.initializeOnStart = true;

    // The collider takes a radius, hence half the diameter: 2.9 * 0.5 = 1.45. It sits on the
    // parent with the one Toucher, so the cap and the shine need none of their own.
    SceneBuilder button = SceneBuilder::Object("Button")
                              .At(0.0f, BUTTON_Y)
                              .CircleCollider(BASE_DIAMETER * 0.5f, true)
                              .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
                              .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                  trigger.animationParams = {Breath()};
                                  trigger.autoPlayOnStart = true;
                              });
    SceneBuilder base = button.Child("ButtonBase")
                            .At(0.0f, -0.1f)
                            .Scale(BASE_DIAMETER, BASE_DIAMETER)
                            .Shape(Engine::SpriteShape::Circle, Palette::INK)
                            .Order(1);
    base.With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
        // Repeats the colour the shape is drawn in, so that the tween starts without a jump; the
        // cap below does the same with red.
        tween.startColor = Palette::INK;
        tween.targetColor = Palette::INK_SOFT;
        tween.duration = 0.3f;
    });
    // Unlike the parent's breath, the cap's trigger is not told to play on start: it waits for the
    // level to set it off.
    SceneBuilder cap =
        button.Child("ButtonCap")
            .At(0.0f, 0.05f)
            .Scale(CAP_DIAMETER, CAP_DIAMETER)
            .Shape(Engine::SpriteShape::Circle, Palette::RED)
            .Order(2)
            .With<AnimationTrigger>([](AnimationTrigger& trigger) { trigger.animationParams = {Press()}; })
            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                tween.startColor = Palette::RED;
                tween.targetColor = Palette::GREEN;
                tween.duration = 0.3f;
            });
    // A shine on the cap.
    cap.Child("ButtonShine")
        .At(-0.18f, 0.2f)
        .Scale(0.3f, 0.18f)
        .Shape(Engine::SpriteShape::Circle, Engine::Color{1.0f, 1.0f, 1.0f, 0.45f})
        .Order(3);

    SceneBuilder levelObject = SceneBuilder::Object("Level22").With<Tools::TimerBehaviour>();
    // Added in a statement of its own, after the timer, because the lambda reads the timer back
    // from levelObject.
    levelObject.With<Level22>([&](Level22& level) {
        level.timerBehaviour = &levelObject.Get<Tools::TimerBehaviour>();
        level.buttonToucher = &button.Get<Tools::Toucher>();
        // The idle trigger scales the parent and the click trigger moves the cap, so stopping one
        // while starting the other does not make them fight over a transform.
        level.buttonIdleAnimationTriggers = {&button.Get<AnimationTrigger>()};
        level.buttonClickAnimationTriggers = {&cap.Get<AnimationTrigger>()};
        level.hitSFX = "15_Counter_Hit";
        level.levelText = &question;
        level.AddColorItemOnSuccess(&cap.Get<Tools::AutoColorTween>());
        level.AddColorItemOnSuccess(&base.Get<Tools::AutoColorTween>());
        level.SetLevelTextColor(Palette::INK);
        // The end colours ran when the wait was over.
        level.autoTriggerLevelEndColorChangerOnSuccess = false;
    });
}

}  // namespace Plumwick::Levels
