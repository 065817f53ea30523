#include "game/levels/BuiltLevels.h"

#include <string>

#include "game/levels/201-300/Level241/Level241.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/answer/FieldAnswerScene.h"
#include "game/levels/kit/answer/FramedAnswerField.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// World units.
constexpr float ROW_Y = 1.0f;
constexpr float STEP_X = 1.1f;
constexpr float TILE_SIZE = 0.96f;
constexpr float LETTER_FONT_SIZE = 5.2f;

// WORD on four alike tiles: which letter to change is the player's to find.
void BuildWord() {
    const char* const letters[] = {"W", "O", "R", "D"};
    constexpr int COUNT = 4;
    for (int i = 0; i < COUNT; ++i) {
        const std::string name = "Letter" + std::to_string(i + 1);
        SceneBuilder tile = SceneBuilder::Object(name).At((static_cast<float>(i) - 1.5f) * STEP_X, ROW_Y);
        tile.Child(name + "Tile")
            .Scale(TILE_SIZE, TILE_SIZE)
            .Shape(Engine::SpriteShape::RoundedRect, Palette::NIGHT,
                   Engine::ShapeOptions{.cornerRadius = 0.12f})
            .Order(1);
        tile.Child(name + "Text").Text(letters[i], LETTER_FONT_SIZE, Palette::WHITE).Order(2);
    }
}

}  // namespace

// The word's tiles above the field, and the level component.
void BuildLevel241Scene(Engine::Scene&) {
    Level241& level = SceneBuilder::Object("Level241").With<Level241>().Get<Level241>();
    BuildFieldAnswerScene(level);
    BuildWord();
}

}  // namespace Plumwick::Levels
