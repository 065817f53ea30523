/*
 * Builds the scene of level 137: camera, question text, a grid of numbered buttons and the level
 * component that judges them. The level is made before the buttons, because the loop hands it
 * every button's colour tween for the success colours. Once the grid stands, the level gets the
 * buttons' parent, the two colours and the indices that must be on.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "game/levels/101-200/Level137/Level137.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr int COLUMNS = 3;
constexpr int BUTTON_COUNT = 9;
constexpr float BUTTON_SIZE = 1.3f;
// Centre to centre, so neighbours are 1.55 - 1.3 = 0.25 apart.
constexpr float BUTTON_SPACING = 1.55f;
constexpr float GRID_Y = -0.7f;
// Points of the number at the button's own scale of one unit.
constexpr float NUMBER_FONT_SIZE = 6.0f / BUTTON_SIZE;
const Engine::Color OFF{1.0f, 1.0f, 1.0f, 1.0f};
const Engine::Color ON = Palette::YELLOW;

}  // namespace

// Nine numbered buttons, 1 to 9, in a three by three grid; the primes among them are to be on.
void BuildLevel137Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    Level137& level = SceneBuilder::Object("Level137").With<Level137>().Get<Level137>();
    SceneBuilder buttons = SceneBuilder::Object("Buttons").At(0.0f, GRID_Y);
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        const std::string name = "Button" + std::to_string(i + 1);
        // Column and row are shifted by one to centre the grid on its parent, with row 0 at the
        // top. For i = 5 the column is 2 and the row 1, which gives x = 1.55 and y = 0.
        const float x = BUTTON_SPACING * static_cast<float>(i % COLUMNS - 1);
        const float y = BUTTON_SPACING * static_cast<float>(1 - i / COLUMNS);
        SceneBuilder button =
            buttons.Child(name)
                .At(x, y)
                .Scale(BUTTON_SIZE, BUTTON_SIZE)
                .Shape(Engine::SpriteShape::RoundedRect, OFF, Engine::ShapeOptions{.cornerRadius = 0.18f})
                .Order(1)
                .BoxCollider({1.0f, 1.0f}, true)
                .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
                .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) { tween.startColor = OFF; });
        // Has to be the button's first child, as the level looks for the AnimationTrigger there.
        // It also inherits the button's scale, which NUMBER_FONT_SIZE divides out.
        button.Child(name + "Number")
            .Text(std::to_string(i + 1), NUMBER_FONT_SIZE, Palette::INK)
            .Order(2)
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.25f, 0.1f)}; });
        level.AddColorItemOnSuccess(&button.Get<Tools::AutoColorTween>());
    }
    // Indices follow the order in which the loop added the children, counted from 0, so "Button7"
    // is index 6.
    level.touchersParent = &buttons.Object().GetTransform();
    level.originalColor = OFF;
    level.clickedColor = ON;
    // 2, 3, 5 and 7.
    level.requiredIndices = {1, 2, 4, 6};
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
