/*
 * Builds a ten out of two separate digits on a circle, with a stop button below, then hands the
 * pieces to a Level32 component that runs the play. The objects come first and the level last,
 * because its fields take pointers to components that must already exist. The circle, its rim and
 * the units digit carry the animation triggers the level receives for the countdown, while the
 * tens digit is the piece that can be dragged. Digits, points and circle take their positions from
 * the same constants, so they share one centre line.
 */
#include "game/levels/BuiltLevels.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/TextRenderer.h"
#include "game/levels/001-100/Level32/Level32.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float CIRCLE_Y = 0.0f;
constexpr float CIRCLE_DIAMETER = 3.4f;
constexpr float DIGIT_FONT_SIZE = 16.0f;
// Half the distance between the digits: they stand at x -0.5 and 0.5, and TensPoint and UnitsPoint
// use the same values, so a digit sent back to its point lands where it began.
constexpr float DIGIT_OFFSET = 0.5f;
constexpr float BUTTON_Y = -3.3f;

// Marks a place without drawing anything. The reference is to the scene object's transform, not to
// the temporary builder, so it can be kept after the return.
Engine::Transform& Point(const char* name, float x) {
    return SceneBuilder::Object(name).At(x, CIRCLE_Y).Object().GetTransform();
}

}  // namespace

void BuildLevel32Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("32_Countdown_Hit",
                        {Engine::SoundSynthesizer::Tone(880.0f, 0.06f, Engine::Waveform::Sine)});

    // The collider radius is in the circle's own unscaled space: 0.5 times the scale of 3.4 gives
    // 1.7, which matches the drawn edge. Change the diameter and both follow.
    SceneBuilder circle =
        SceneBuilder::Object("Circle")
            .At(0.0f, CIRCLE_Y)
            .Scale(CIRCLE_DIAMETER, CIRCLE_DIAMETER)
            .Shape(Engine::SpriteShape::Circle, Palette::INK)
            .Order(1)
            .CircleCollider(0.5f, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); })
            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                tween.startColor = Palette::INK;
                tween.targetColor = Palette::GREEN;
            })
            .With<AnimationTrigger>(
                [](AnimationTrigger& t) { t.animationParams = {Kit::ScaleYoyo(0.12f, 0.12f)}; });
    // The ring is 3.9 across and its hole 0.9 of that, 3.51, so a thin gap stays between it and
    // the 3.4 circle while both are at rest.
    SceneBuilder rim =
        SceneBuilder::Object("CircleRim")
            .At(0.0f, CIRCLE_Y)
            .Scale(CIRCLE_DIAMETER + 0.5f, CIRCLE_DIAMETER + 0.5f)
            .Shape(Engine::SpriteShape::Ring, Palette::RED, Engine::ShapeOptions{.innerRatio = 0.9f})
            .Order(0)
            .With<AnimationTrigger>(
                [](AnimationTrigger& t) { t.animationParams = {Kit::ScaleYoyo(0.3f, 0.2f)}; });

    Engine::Transform& tensPoint = Point("TensPoint", -DIGIT_OFFSET);
    Engine::Transform& unitsPoint = Point("UnitsPoint", DIGIT_OFFSET);
    Engine::Transform& onePoint = Point("OneDigitPoint", 0.0f);

    SceneBuilder units = SceneBuilder::Object("UnitsDigit")
                             .At(DIGIT_OFFSET, CIRCLE_Y)
                             .Text("0", DIGIT_FONT_SIZE, Palette::WHITE)
                             .Order(5)
                             .With<AnimationTrigger>([](AnimationTrigger& t) {
                                 t.animationParams = {Kit::ScaleYoyo(0.15f, 0.1f)};
                             });
    SceneBuilder tens = SceneBuilder::Object("TensDigit")
                            .At(-DIGIT_OFFSET, CIRCLE_Y)
                            .Tag(Level32::TENS_DIGIT_TAG)
                            .Text("1", DIGIT_FONT_SIZE, Palette::WHITE)
                            .Order(6)
                            .BoxCollider({0.8f, 1.4f})
                            .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                                // With the automatic reset off, releasing the digit leaves it
                                // where it was dropped, and putting it back on TensPoint is up to
                                // the level.
                                dragger.autoResetPositionOnRelease = false;
                                dragger.SetUpComponents();
                            });

    // The root keeps a scale of 1 and carries the collider, while the face and icon are scaled
    // children. That keeps the 0.4 icon square instead of stretching it by the face's 2.2 by 0.95;
    // the collider repeats the face's size and must change with it.
    SceneBuilder button = SceneBuilder::Object("StopButton")
                              .At(0.0f, BUTTON_Y)
                              .BoxCollider({2.2f, 0.95f}, true)
                              .With<Tools::Toucher>([](Tools::Toucher& toucher) {
                                  toucher.bounceOnClick = true;
                                  toucher.bounceAmount = {0.1f, 0.1f};
                                  toucher.SetUpCollider();
                              });
    button.Child("StopButtonFace")
        .Scale(2.2f, 0.95f)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::RED, Engine::ShapeOptions{.cornerRadius = 0.3f})
        .Order(2);
    button.Child("StopIcon").Scale(0.4f, 0.4f).Shape(Engine::SpriteShape::Rect, Palette::WHITE).Order(3);

    Level32& level = SceneBuilder::Object("Level32").With<Level32>().Get<Level32>();
    level.firstDigitText = &tens.Get<Engine::TextRenderer>();
    level.secondDigitText = &units.Get<Engine::TextRenderer>();
    level.oneDigitPoint = &onePoint;
    // Tens first, then units, the same order as firstDigitText and secondDigitText.
    level.twoDigitPoints = {&tensPoint, &unitsPoint};
    level.circleTE = &circle.Get<Tools::TriggerEmitter>();
    level.firstDigitDragger = &tens.Get<Tools::Dragger>();
    level.buttonToucher = &button.Get<Tools::Toucher>();
    level.countDownAnimationTrigger = &units.Get<AnimationTrigger>();
    level.countDownAnimationTrigger2 = &circle.Get<AnimationTrigger>();
    level.countDownAnimationTrigger3 = &rim.Get<AnimationTrigger>();
    // Must match the name the tone is registered under at the top of this function.
    level.hitSFX = "32_Countdown_Hit";
    level.AddColorItemOnSuccess(&circle.Get<Tools::AutoColorTween>());
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
