/*
 * Builds the scene for level 19: the question, a drawing of a phone and a play button that starts
 * out inactive. The level component sits on an object of its own, so it can run its wait while the
 * button is inactive and then activate it. The button's parts are handed to the level before the
 * button is hidden.
 */
#include "game/levels/BuiltLevels.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/001-100/Level19/Level19.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float PHONE_Y = 0.0f;
// The phone is 3 high around y = 0 and ends at -1.5; the button, 1.5 across, reaches up to -2.25,
// which leaves a gap of 0.75.
constexpr float BUTTON_Y = -3.0f;
constexpr float BUTTON_SIZE = 1.5f;

// A sleeping phone: a dark body with a moon on its screen.
void BuildPhone() {
    SceneBuilder phone = SceneBuilder::Object("Phone");
    phone.At(0.0f, PHONE_Y);
    phone.Child("Body")
        .Scale(1.7f, 3.0f)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::INK, Engine::ShapeOptions{.cornerRadius = 0.1f})
        .Order(1);
    // Smaller than the body, so a dark rim remains: (1.7 - 1.45) / 2 = 0.125 at the sides and (3.0
    // - 2.55) / 2 = 0.225 above and below.
    phone.Child("Screen")
        .Scale(1.45f, 2.55f)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::NIGHT, Engine::ShapeOptions{.cornerRadius = 0.05f})
        .Order(2);
    phone.Child("Moon")
        .At(0.0f, 0.35f)
        .Scale(0.8f, 0.8f)
        .Shape(Engine::SpriteShape::Circle, Palette::YELLOW)
        .Order(3);
    // In the screen's colour and drawn over the moon, shifted right and up, so that only a
    // crescent at the lower left stays visible. It must keep the same colour as the screen or it
    // would show as a disc.
    phone.Child("MoonShade")
        .At(0.22f, 0.5f)
        .Scale(0.72f, 0.72f)
        .Shape(Engine::SpriteShape::Circle, Palette::NIGHT)
        .Order(4);
    phone.Child("Snore").At(0.25f, -0.65f).Text("z z z", 3.0f, Palette::PAPER).Order(5);
}

}  // namespace

// The phone drawing in the middle and, below it, the play button that waits for the rest.
void BuildLevel19Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    ::LevelText& question = SceneBuilder::Question();
    // The same text object goes to the level below, which moves it on to its second text after the
    // rest.
    question.initializeOnStart = true;
    BuildPhone();

    SceneBuilder button = SceneBuilder::Object("PlayButton");
    button.At(0.0f, BUTTON_Y)
        .Scale(BUTTON_SIZE, BUTTON_SIZE)
        .Shape(Engine::SpriteShape::Circle, Palette::BLUE)
        .Order(6)
        .CircleCollider(0.5f, true)
        .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.bounceOnClick = true; })
        .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
            tween.startColor = Palette::BLUE;
            tween.targetColor = Palette::GREEN;
        });
    button.Child("Arrow")
        .At(0.06f, 0.0f)
        .Rotation(-90.0f)
        .Scale(0.42f, 0.42f)
        .Shape(Engine::SpriteShape::Triangle, Palette::WHITE)
        .Order(7);

    Level19& level = SceneBuilder::Object("Level19").With<Level19>().Get<Level19>();
    level.playButtonOnSprite = &button.Object();
    level.playButtonToucher = &button.Get<Tools::Toucher>();
    level.levelText = &question;
    level.AddColorItemOnSuccess(&button.Get<Tools::AutoColorTween>());
    // Level19::Update activates the button again once the phone has rested.
    button.Active(false);
}

}  // namespace Plumwick::Levels
