/*
 * Builds the scene of level 290: a round badge with a number on it and a ring that stays invisible
 * until it is triggered. The parts are children of one Counter object, and the level component
 * receives references to the number, the ring's animation and the badge's colour tween.
 */
#include "game/levels/BuiltLevels.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/TextRenderer.h"
#include "game/levels/201-300/Level290/Level290.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// World units.
constexpr float COUNTER_Y = 0.0f;
constexpr float BADGE_SIZE = 2.6f;
constexpr float COUNTER_FONT_SIZE = 12.0f;
// Larger than BADGE_SIZE, so the ring ends up outside the badge it starts from.
constexpr float OUTLINE_SIZE = 3.4f;
constexpr float OUTLINE_SECONDS = 0.3f;

}  // namespace

// A round counter at 0 in the middle, and nothing else to touch.
void BuildLevel290Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The name has to match the level's default _checkSFX.
    SceneBuilder::Sound("43_Heartrate_Monitor_Beep",
                        {Engine::SoundSynthesizer::Tone(1000.0f, 0.12f, Engine::Waveform::Sine)});

    Level290& level = SceneBuilder::Object("Level290").With<Level290>().Get<Level290>();
    level.SetLevelTextColor(Palette::INK);
    // The parent carries no scale of its own, so the badge's 2.6 does not enlarge the number.
    SceneBuilder counter = SceneBuilder::Object("Counter").At(0.0f, COUNTER_Y);
    SceneBuilder badge = counter.Child("CounterBadge")
                             .Scale(BADGE_SIZE, BADGE_SIZE)
                             .Shape(Engine::SpriteShape::Circle, Palette::NIGHT)
                             .Order(1)
                             .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                 // Starts from the colour the badge is drawn in, so the change to
                                 // green begins without a jump.
                                 tween.startColor = Palette::NIGHT;
                                 tween.targetColor = Palette::GREEN;
                             });
    level.AddColorItemOnSuccess(&badge.Get<Tools::AutoColorTween>());
    // Shows "0" to match the level's starting progress, which writes to this text only when a
    // setting counts. Order 3 puts it over the ring at 2 and the badge at 1.
    SceneBuilder progress =
        counter.Child("ProgressText").Text("0", COUNTER_FONT_SIZE, Palette::WHITE).Order(3);
    // Swells out of the badge and fades: the counter is full.
    SceneBuilder outline =
        counter.Child("CounterOutline")
            .Scale(BADGE_SIZE, BADGE_SIZE)
            .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::GREEN, 0.0f), {.innerRatio = 0.9f})
            .Order(2)
            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                // The ring begins at the badge's size with an alpha of 0, so nothing of it shows
                // before the level triggers this animation.
                trigger.animationParams = Kit::SwellAndFade(OUTLINE_SIZE, OUTLINE_SECONDS);
            });
    level._progressText = &progress.Get<Engine::TextRenderer>();
    level._outlineAnimation = &outline.Get<AnimationTrigger>();
}

}  // namespace Plumwick::Levels
