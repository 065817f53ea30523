/*
 * Builds the scene of level 11 in code: a row of dim lamps, each inside a ring, and two round
 * buttons in opposite corners. The lamps and buttons are made first because the Level11 component,
 * added last, is given references to them. The lamps' starting look and the put-out animation
 * share the same alpha and scale, so a cleared lamp looks as it did at the start.
 */
#include "game/levels/BuiltLevels.h"

#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "game/levels/001-100/Level11/Level11.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/MultiToucherScalerOnClick.h"
#include "game/levels/framework/ToucherMultiTouch.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {

namespace {

using Kit::SceneBuilder;
using Kit::Palette::BLUE;
using Kit::Palette::INK_SOFT;
using Kit::Palette::RED;
using Kit::Palette::YELLOW;

// Also the number of taps needed to win, since each lamp becomes one entry of tapAnimations.
constexpr int LAMP_COUNT = 4;
constexpr float LAMP_SPACING = 1.2f;
constexpr float LAMP_Y = 0.0f;
// Used for the lamps at the start and for the put-out fade.
constexpr float DARK_ALPHA = 0.15f;
// The buttons lie opposite each other through the screen's centre, where the desktop's second
// finger (Ctrl) lands while the mouse holds the first button.
constexpr float BUTTON_X = 1.35f;
constexpr float BUTTON_Y = 1.5f;
constexpr float BUTTON_SIZE = 1.3f;

// The alpha is a target and not a change, so playing the fade again from any state ends at the
// same value.
TweenAnimationParams Fade(float alpha, float seconds) {
    TweenAnimationParams fade;
    fade.AnimationTypo = AnimationType::Fade;
    fade.IsRelative = false;
    fade.fadeValue = alpha;
    fade.Duration = seconds;
    fade.EaseType = Engine::Ease::OutQuad;
    return fade;
}

// Takes the colour by value, so the palette's own constant keeps its alpha.
Engine::Color Dimmed(Engine::Color color) {
    color.a = DARK_ALPHA;
    return color;
}

// A round button: a darker rim under a coloured face that takes the touches.
Tools::ToucherMultiTouch& Button(const std::string& name, float x, float y, const Engine::Color& face) {
    // Only the colour channels are darkened; the rim stays opaque whatever the face's alpha.
    const Engine::Color rim{face.r * 0.7f, face.g * 0.7f, face.b * 0.7f, 1.0f};
    // The rim is slightly larger than the face and sits 0.07 lower, so it shows mostly along the
    // bottom edge. It is an object of its own without a collider, so only the face takes touches.
    SceneBuilder::Object(name + "Rim")
        .At(x, y - 0.07f, 0.1f)
        .Scale(BUTTON_SIZE + 0.1f, BUTTON_SIZE + 0.1f)
        .Shape(Engine::SpriteShape::Circle, rim)
        .Order(0);
    SceneBuilder button = SceneBuilder::Object(name)
                              .At(x, y)
                              .Scale(BUTTON_SIZE, BUTTON_SIZE)
                              .Shape(Engine::SpriteShape::Circle, face)
                              .Order(1)
                              .CircleCollider(0.5f, true)
                              .With<Tools::ToucherMultiTouch>()
                              .With<MultiToucherScalerOnClick>(
                                  [](MultiToucherScalerOnClick& scaler) { scaler.scaleFactor = 0.9f; });
    return button.Get<Tools::ToucherMultiTouch>();
}

}  // namespace

void BuildLevel11Scene(Engine::Scene&) {
    SceneBuilder::Camera(Kit::Palette::PAPER);
    SceneBuilder::Question().initializeOnStart = true;

    SceneBuilder::Sound("11_Button_Tap",
                        {Engine::SoundSynthesizer::Tone(660.0f, 0.08f, Engine::Waveform::Triangle),
                         Engine::SoundSynthesizer::Tone(700.0f, 0.08f, Engine::Waveform::Triangle)});

    std::vector<Engine::Ref<AnimationTrigger>> lamps;
    for (int i = 0; i < LAMP_COUNT; ++i) {
        // Centres the row on x = 0. With four lamps the middle index is 1.5, so the lamps stand at
        // -1.8, -0.6, 0.6 and 1.8. The divisor must be a float: whole-number division would give 1
        // and shift the row to the right.
        const float x = (static_cast<float>(i) - (LAMP_COUNT - 1) / 2.0f) * LAMP_SPACING;
        const std::string index = std::to_string(i + 1);
        SceneBuilder::Object("LampRing" + index)
            .At(x, LAMP_Y, 0.1f)
            .Scale(1.0f, 1.0f)
            .Shape(Engine::SpriteShape::Ring, INK_SOFT, Engine::ShapeOptions{.innerRatio = 0.85f})
            .Order(0);
        SceneBuilder lamp = SceneBuilder::Object("Lamp" + index)
                                .At(x, LAMP_Y)
                                .Scale(0.6f, 0.6f)
                                .Shape(Engine::SpriteShape::Circle, Dimmed(YELLOW))
                                .Order(1)
                                .With<AnimationTrigger>();
        // Added from left to right, which is the order in which Level11 lights them.
        lamps.emplace_back(&lamp.Get<AnimationTrigger>());
    }

    Tools::ToucherMultiTouch& hold = Button("HoldButton", -BUTTON_X, -BUTTON_Y, BLUE);
    Tools::ToucherMultiTouch& tap = Button("TapButton", BUTTON_X, BUTTON_Y, RED);

    SceneBuilder::Object("Level11").With<Level11>([&](Level11& level) {
        level.holdButtonToucher = &hold;
        level.tapButton = &tap;
        level.tapAnimations = lamps;
        // A lit lamp grows from 0.6 to 0.8 as it brightens; the put-out list below takes both
        // values back.
        level.tappedAnimation = {Fade(1.0f, 0.2f), Kit::ScaleTo(0.8f, 0.25f, Engine::Ease::OutBack)};
        level.unTappedAnimation = {Fade(DARK_ALPHA, 0.3f), Kit::ScaleTo(0.6f, 0.3f, Engine::Ease::OutQuad)};
        level.holdSFX = "11_Hold_Sub_Bass";
        level.buttonSFX = "11_Button_Tap";
    });
}

}  // namespace Plumwick::Levels
