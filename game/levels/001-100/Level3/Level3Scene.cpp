/*
 * Builds the light switch level: two full-screen versions of the scene, a switch made of track,
 * knob and two end points, the circle to tap and two hidden success shapes. Sounds are registered
 * first under names the level later plays them by. Components are attached to the objects as they
 * are built, and at the end Level3 receives references to them. The dark version is the visible
 * one at the start, and the knob, track colour and inactive light version must agree with that.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level3/Level3.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/CircleButtonOnSprite.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Each name is used twice, to register the sound and to tell the level what to play, so the
// constants keep the two in step.
constexpr const char* SWITCH_SFX = "3_Switch_Toggle";
constexpr const char* FIRST_CLICK_SFX = "3_Circle_Tap_1";
constexpr const char* SECOND_CLICK_SFX = "3_Circle_Tap_2";
constexpr const char* THIRD_CLICK_SFX = "3_Circle_Tap_3";

constexpr float TRACK_WIDTH = 0.52f;
constexpr float TRACK_HEIGHT = 0.3f;
constexpr float KNOB_SIZE = 0.24f;
// Distance of each end point from the track's centre. The knob's edge reaches 0.12 + 0.12 = 0.24,
// just inside the track's half width of 0.26.
constexpr float KNOB_TRAVEL = 0.12f;
// The parent stands in the shell's top bar, between the level number and the hint button; the
// switch hangs just below the bar there, clear of both, above the question.
constexpr float SWITCH_OFFSET_X = -0.1f;
// In a 5.6 x 10 view centred on the origin the parent stands at about (1.57, 4.2), which puts the
// switch at about (1.47, 3.52).
constexpr float SWITCH_OFFSET_Y = -0.68f;
constexpr float CIRCLE_Y = -1.0f;
constexpr float CIRCLE_DIAMETER = 2.4f;
// Larger than the 5.6 x 10 world the camera shows.
constexpr float BACKGROUND_WIDTH = 7.0f;
// Leaves 0.7 units to spare at each side and 0.5 at the top and bottom.
constexpr float BACKGROUND_HEIGHT = 11.0f;

const Engine::Color NIGHT_TRACK{0.290f, 0.318f, 0.420f, 1.0f};
const Engine::Color DAY_TRACK{0.855f, 0.851f, 0.808f, 1.0f};
const Engine::Color DAY_SKY{1.0f, 0.992f, 0.965f, 1.0f};
const Engine::Color CLOUD{0.800f, 0.867f, 0.937f, 1.0f};

// Position and size of one shape within its version of the scene. Stars use the size for both
// axes, clouds as their width.
struct Decor {
    float x;
    float y;
    float size;
};

constexpr Decor STARS[] = {
    {-2.0f, 1.6f, 0.30f},  {1.9f, 1.3f, 0.22f},  {0.9f, 2.0f, 0.16f},
    {-1.5f, -3.9f, 0.24f}, {2.1f, -3.3f, 0.30f},
};
constexpr Decor CLOUDS[] = {
    {1.6f, 1.5f, 0.9f},
    {-1.9f, -3.6f, 0.7f},
};

void AddSounds() {
    Engine::SynthSound click = Engine::SoundSynthesizer::Tone(1400.0f, 0.05f, Engine::Waveform::Square);
    click.gain = 0.2f;
    click.decayPerSecond = 40.0f;
    SceneBuilder::Sound(SWITCH_SFX, {click});
    // The taps climb in pitch: 523.25 Hz, then 659.25 Hz, then a chord that starts at 783.99 Hz.
    const auto pluck = [](float frequency) {
        Engine::SynthSound note =
            Engine::SoundSynthesizer::Tone(frequency, 0.25f, Engine::Waveform::Triangle);
        note.decayPerSecond = 8.0f;
        return note;
    };
    SceneBuilder::Sound(FIRST_CLICK_SFX, {pluck(523.25f)});
    SceneBuilder::Sound(SECOND_CLICK_SFX, {pluck(659.25f)});
    Engine::SynthSound chord = Engine::SoundSynthesizer::Chord({783.99f, 1046.5f, 1318.5f}, 0.5f);
    chord.decayPerSecond = 4.0f;
    SceneBuilder::Sound(THIRD_CLICK_SFX, {chord});
}

// The two versions of the scene: a background that fills the screen and a few shapes on it.
SceneBuilder BuildVersion(const std::string& name, const Engine::Color& sky, bool dark) {
    SceneBuilder version = SceneBuilder::Object(name);
    // Must stay the first child: BuildLevel3Scene fetches the background's renderer with
    // GetChild(0), and that is the one Level3 fades.
    version.Child(name + "Background")
        .Scale(BACKGROUND_WIDTH, BACKGROUND_HEIGHT)
        .Shape(Engine::SpriteShape::Rect, sky)
        .Order(-20);
    // Makes the child names distinct, from Star1 to Star5 or Cloud1 to Cloud2.
    int number = 1;
    if (dark) {
        for (const Decor& star : STARS) {
            version.Child("Star" + std::to_string(number++))
                .At(star.x, star.y)
                .Scale(star.size, star.size)
                .Shape(Engine::SpriteShape::Star, Palette::YELLOW)
                .Order(-10);
        }
        // A crescent: the sky covers most of a full moon.
        version.Child("Moon")
            .At(-1.8f, 0.6f)
            .Scale(0.6f, 0.6f)
            .Shape(Engine::SpriteShape::Circle, Palette::WHITE)
            .Order(-10);
        // Must have the background's colour and lie one order above the moon. Its centre is about
        // 0.21 from the moon's, so with radii of 0.26 and 0.3 it leaves a crescent about 0.25
        // thick at the lower left.
        version.Child("MoonShadow")
            .At(-1.62f, 0.7f)
            .Scale(0.52f, 0.52f)
            .Shape(Engine::SpriteShape::Circle, sky)
            .Order(-9);
    } else {
        // Flattened to 0.45 of the width: the cloud of size 0.9 is about 0.41 high.
        for (const Decor& cloud : CLOUDS) {
            version.Child("Cloud" + std::to_string(number++))
                .At(cloud.x, cloud.y)
                .Scale(cloud.size, cloud.size * 0.45f)
                .Shape(Engine::SpriteShape::RoundedRect, CLOUD, Engine::ShapeOptions{.cornerRadius = 0.5f})
                .Order(-10);
        }
        version.Child("Sun")
            .At(-1.8f, 0.9f)
            .Scale(0.7f, 0.7f)
            .Shape(Engine::SpriteShape::Circle, Palette::ORANGE)
            .Order(-10);
    }
    return version;
}

// Fills in what the animations here have in common. The caller adds the end value for its type,
// and the remaining fields keep their defaults.
TweenAnimationParams Step(AnimationType type, float seconds, Engine::Ease ease) {
    TweenAnimationParams step;
    step.AnimationTypo = type;
    step.Duration = seconds;
    step.EaseType = ease;
    return step;
}

}  // namespace

void BuildLevel3Scene(Engine::Scene&) {
    AddSounds();
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK_SOFT).initializeOnStart = true;

    SceneBuilder dark = BuildVersion("DarkMode", Palette::NIGHT, true);
    SceneBuilder light = BuildVersion("LightMode", DAY_SKY, false);
    // The level starts in dark mode without raising a switch event, so nothing else would hide
    // this version before the first tap.
    light.Active(false);

    // Gets no position here, because Level3 places it by the camera on Start. The parts below are
    // offsets from it.
    SceneBuilder switchParent = SceneBuilder::Object("SwitchParent");
    // The collider is given in the object's own units, so the track's scale makes it 0.52 x 0.3.
    // It comes before the Toucher, whose setup works on the collider.
    SceneBuilder track =
        switchParent.Child("SwitchTrack")
            .At(SWITCH_OFFSET_X, SWITCH_OFFSET_Y)
            .Scale(TRACK_WIDTH, TRACK_HEIGHT)
            .Shape(Engine::SpriteShape::RoundedRect, NIGHT_TRACK, Engine::ShapeOptions{.cornerRadius = 0.5f})
            .Order(30)
            .BoxCollider({1.0f, 1.0f}, true)
            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    // The end points are bare positions with no shape. Dark is on the right at x = 0.02 and light
    // on the left at x = -0.22, both relative to the parent.
    SceneBuilder darkPoint =
        switchParent.Child("SwitchDarkPoint").At(SWITCH_OFFSET_X + KNOB_TRAVEL, SWITCH_OFFSET_Y);
    SceneBuilder lightPoint =
        switchParent.Child("SwitchLightPoint").At(SWITCH_OFFSET_X - KNOB_TRAVEL, SWITCH_OFFSET_Y);
    // Starts at the dark point, where Initialize puts it too, so it does not jump. It has no
    // collider of its own; the track beneath takes the taps.
    SceneBuilder knob = switchParent.Child("SwitchKnob")
                            .At(SWITCH_OFFSET_X + KNOB_TRAVEL, SWITCH_OFFSET_Y)
                            .Scale(KNOB_SIZE, KNOB_SIZE)
                            .Shape(Engine::SpriteShape::Circle, Palette::YELLOW)
                            .Order(31);

    // The collider's radius of 0.5 is scaled by the diameter, so the touch area matches the drawn
    // circle's radius of 1.2.
    SceneBuilder circle = SceneBuilder::Object("CircleButton")
                              .At(0.0f, CIRCLE_Y)
                              .Scale(CIRCLE_DIAMETER, CIRCLE_DIAMETER)
                              .Shape(Engine::SpriteShape::Circle, Palette::RED)
                              .Order(5)
                              .CircleCollider(0.5f, true)
                              .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
                              .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                  // The same red as the shape, so the change to green on success
                                  // begins without a jump.
                                  tween.startColor = Palette::RED;
                                  tween.targetColor = Palette::GREEN;
                                  tween.duration = 0.4f;
                              });
    // A separate statement because the lambda reads circle, which is not yet initialized inside
    // its own building chain, and because the Toucher must exist before the button can point to
    // it.
    circle.With<Tools::CircleButtonOnSprite>(
        [&circle](Tools::CircleButtonOnSprite& button) { button.toucher = &circle.Get<Tools::Toucher>(); });

    // Shown at the third tap: a ring that spreads out and a star that pops up in the circle.
    SceneBuilder ring =
        SceneBuilder::Object("SuccessRing")
            .At(0.0f, CIRCLE_Y)
            .Scale(CIRCLE_DIAMETER, CIRCLE_DIAMETER)
            .Shape(Engine::SpriteShape::Ring, Palette::GREEN, Engine::ShapeOptions{.innerRatio = 0.9f})
            .Order(4);
    // Starts at the circle's size and one order behind it, then grows and fades to nothing, both
    // over 0.6 seconds.
    ring.With<AnimationTrigger>([](AnimationTrigger& trigger) {
        TweenAnimationParams grow = Step(AnimationType::Scale, 0.6f, Engine::Ease::OutQuad);
        grow.endValueV3 = {1.2f, 1.2f, 0.0f};
        TweenAnimationParams fade = Step(AnimationType::Fade, 0.6f, Engine::Ease::InQuad);
        fade.fadeValue = 0.0f;
        trigger.animationParams = {grow, fade};
    });
    // Stays hidden until the third tap, when Level3 activates it and triggers its animation.
    ring.Active(false);
    SceneBuilder star = SceneBuilder::Object("SuccessStar")
                            .At(0.0f, CIRCLE_Y)
                            .Scale(1.1f, 1.1f)
                            .Shape(Engine::SpriteShape::Star, Palette::WHITE)
                            .Order(6);
    star.With<AnimationTrigger>([](AnimationTrigger& trigger) {
        // Runs from the given value, so the star grows from 0 to the scale of 1.1 it was built
        // with. OutBack carries it a little past that before it settles.
        TweenAnimationParams pop = Step(AnimationType::Scale, 0.4f, Engine::Ease::OutBack);
        pop.IsUniformScale = true;
        pop.uniformValue = 0.0f;
        pop.IsFrom = true;
        pop.IsRelative = false;
        trigger.animationParams = {pop};
    });
    star.Active(false);

    Level3& level = SceneBuilder::Object("Level3").With<Level3>().Get<Level3>();
    Level3::SwitchButton& button = level.switchButton;
    button.switchToucher = &track.Get<Tools::Toucher>();
    button.switchHandle = &knob.Object().GetTransform();
    button.switchHandleDarkPoint = &darkPoint.Object().GetTransform();
    button.switchHandleLightPoint = &lightPoint.Object().GetTransform();
    button.switchHandleSpriteRenderer = &knob.Get<Engine::SpriteRenderer>();
    button.switchBackgroundSpriteRenderer = &track.Get<Engine::SpriteRenderer>();
    // These replace the plain black and white defaults and must be set before Start, which applies
    // the dark pair. That pair equals the colours the track and knob were built with, so nothing
    // changes visibly on the first frame.
    button.darkModeBackgroundColor = NIGHT_TRACK;
    button.darkModeToggleColor = Palette::YELLOW;
    button.lightModeBackgroundColor = DAY_TRACK;
    button.lightModeToggleColor = Palette::ORANGE;

    level.switchButtonParentTransform = &switchParent.Object().GetTransform();
    level.darkModeTransform = &dark.Object().GetTransform();
    level.lightModeTransform = &light.Object().GetTransform();
    // Child 0 is the background BuildVersion adds first. Only it fades in after a switch; the
    // stars, moon, clouds and sun appear at once with their version.
    level.darkModeSpriteRenderer =
        dark.Object().GetTransform().GetChild(0).GetSceneObject().GetComponent<Engine::SpriteRenderer>();
    level.lightModeSpriteRenderer =
        light.Object().GetTransform().GetChild(0).GetSceneObject().GetComponent<Engine::SpriteRenderer>();
    level.circleButton = &circle.Get<Tools::CircleButtonOnSprite>();
    // Triggered in this order on the winning tap.
    level.buttonSuccessAnimations = {&ring.Get<AnimationTrigger>(), &star.Get<AnimationTrigger>()};
    level.switchSFX = SWITCH_SFX;
    level.firstClickSFX = FIRST_CLICK_SFX;
    level.secondClickSFX = SECOND_CLICK_SFX;
    level.thirdClickSFX = THIRD_CLICK_SFX;
    // Hands the circle's colour change to the level, to be played on success.
    level.AddColorItemOnSuccess(&circle.Get<Tools::AutoColorTween>());
    level.SetLevelTextColor(Palette::INK_SOFT);
}

}  // namespace Plumwick::Levels
