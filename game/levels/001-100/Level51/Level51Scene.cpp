/*
 * Builds the objects of level 51 and wires them into its Level51 component: a light meter, a drawn
 * lamp, an overlay above it and a button with a ring that plays on a click. The parts that the
 * level fades in are created with alpha 0, and the ring waits on an inactive object. Each object
 * is built before the level is, since the level's references are taken from the finished objects
 * at the end.
 */
#include "game/levels/BuiltLevels.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIText.h"
#include "game/levels/001-100/Level51/Level51.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/readers/LightMeterReader.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float BUTTON_Y = -2.2f;
constexpr float BUTTON_DIAMETER = 1.8f;

// The alpha is blended along with the color: half-way between the two overlays it is (0.78 + 0.7)
// / 2 = 0.74.
const Engine::Color DARK_OVERLAY{0.05f, 0.06f, 0.10f, 0.78f};
const Engine::Color BRIGHT_OVERLAY{1.0f, 0.93f, 0.62f, 0.7f};
const Engine::Color CLEAR{1.0f, 1.0f, 1.0f, 0.0f};

// Keeps the color channels and drops only the alpha, so a later fade changes opacity without
// shifting the hue.
Engine::Color Transparent(const Engine::Color& color) {
    return {color.r, color.g, color.b, 0.0f};
}

}  // namespace

void BuildLevel51Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    ::LevelText& question = SceneBuilder::Question(Palette::INK);
    SceneBuilder::Sound("51_Sub_Bass", {Engine::SoundSynthesizer::Tone(55.0f, 0.6f, Engine::Waveform::Sine)});

    SceneBuilder meter = SceneBuilder::Object("LightMeter").With<LightMeterReader>();

    // A lamp in the middle of the page: the overlay dims or lights the whole scene over it.
    SceneBuilder::Object("LampGlass")
        .At(0.0f, 0.9f)
        .Scale(2.0f, 2.0f)
        .Shape(Engine::SpriteShape::Circle, Palette::YELLOW)
        .Order(1);
    SceneBuilder::Object("LampBase")
        .At(0.0f, -0.35f)
        .Scale(0.9f, 0.6f)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT)
        .Order(2);
    // Order 10 lies between the lamp's 1 and 2 and the button's 19 to 21, so the overlay tints the
    // lamp but not the button. The dark color is only a start; calibration sets the one that fits
    // the light.
    SceneBuilder overlay = SceneBuilder::Object("LightEffect")
                               .At(0.0f, 0.0f, -1.0f)
                               .Scale(12.0f, 20.0f)
                               .Shape(Engine::SpriteShape::Rect, Transparent(DARK_OVERLAY))
                               .Order(10);

    // The collider takes a radius, so the diameter is halved: 0.9 matches the edge of the drawn
    // face.
    SceneBuilder button = SceneBuilder::Object("LightButton")
                              .At(0.0f, BUTTON_Y)
                              .CircleCollider(BUTTON_DIAMETER * 0.5f, true)
                              .With<Tools::Toucher>([](Tools::Toucher& toucher) {
                                  toucher.bounceOnClick = true;
                                  toucher.SetUpCollider();
                              });
    // Face and icon stay invisible until Level51::OpenButton fades their sprites to alpha 1.
    SceneBuilder face = button.Child("LightButtonFace")
                            .Scale(BUTTON_DIAMETER, BUTTON_DIAMETER)
                            .Shape(Engine::SpriteShape::Circle, Transparent(Palette::BLUE))
                            .Order(20);
    SceneBuilder icon = button.Child("LightButtonIcon")
                            .Scale(BUTTON_DIAMETER * 0.45f, BUTTON_DIAMETER * 0.45f)
                            .Shape(Engine::SpriteShape::Star, CLEAR)
                            .Order(21);
    // Declared outside the builder chain because the lambda below captures it by reference.
    TweenAnimationParams pulse;
    pulse.AnimationTypo = AnimationType::Scale;
    pulse.endValueV3 = {0.5f, 0.5f, 0.0f};
    pulse.Duration = 0.3f;
    pulse.EaseType = Engine::Ease::OutQuad;
    // The level only activates this object on a click; autoPlayOnStart then plays the pulse
    // without a separate trigger call.
    SceneBuilder click =
        button.Child("LightButtonClick")
            .Scale(BUTTON_DIAMETER, BUTTON_DIAMETER)
            .Shape(Engine::SpriteShape::Ring, Palette::GREEN, Engine::ShapeOptions{.innerRatio = 0.85f})
            .Order(19)
            .Active(false)
            .With<AnimationTrigger>([&pulse](AnimationTrigger& t) {
                t.animationParams = {pulse};
                t.autoPlayOnStart = true;
            });

    // Sits on the question's own text object. INK is its start color until calibration hands it
    // the text color of the chosen mode.
    Tools::AutoColorTween& textTween = question.text->GetSceneObject().AddComponent<Tools::AutoColorTween>();
    textTween.startColor = Palette::INK;
    textTween.targetColor = Palette::GREEN;

    // Level51::Start reads buttonToucher and lightEffect, so the fields below have to be set
    // before it runs.
    Level51& level = SceneBuilder::Object("Level51").With<Level51>().Get<Level51>();
    level.lightMeter = &meter.Get<LightMeterReader>();
    level.levelText = &question;
    level.darkColorText = Palette::WHITE;
    level.darkColorBackground = DARK_OVERLAY;
    level.brightColorText = Palette::INK;
    level.brightColorBackground = BRIGHT_OVERLAY;
    level.levelTextColorTween = &textTween;
    // The click ring is left out: it is built opaque and hidden through its inactive object, so it
    // needs no fade.
    level.buttonSprites = {&face.Get<Engine::SpriteRenderer>(), &icon.Get<Engine::SpriteRenderer>()};
    level.buttonToucher = &button.Get<Tools::Toucher>();
    level.lightEffect = &overlay.Get<Engine::SpriteRenderer>();
    level.buttonClickEffect = &click.Get<AnimationTrigger>();
    // Has to match the name the sound was registered under above.
    level.subBassSFX = "51_Sub_Bass";
    Tools::AutoColorTween& faceTween = face.Object().AddComponent<Tools::AutoColorTween>();
    // Starts from the same transparent blue the face was built with.
    faceTween.startColor = Transparent(Palette::BLUE);
    faceTween.overrideGradientStartColor = false;
    faceTween.targetColor = Palette::GREEN;
    level.AddColorItemOnSuccess(&faceTween);
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
