#include "game/levels/BuiltLevels.h"

#include "game/levels/201-300/Level234/Level234.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/answer/FieldAnswerScene.h"
#include "game/levels/kit/answer/FramedAnswerField.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// World units.
constexpr float BOARD_Y = 1.0f;
constexpr float BOARD_WIDTH = 4.4f;
constexpr float BOARD_HEIGHT = 1.3f;
constexpr float SUM_FONT_SIZE = 4.6f;

// The sum on a small board.
void BuildBoard() {
    SceneBuilder board = SceneBuilder::Object("SumBoard").At(0.0f, BOARD_Y);
    board.Child("SumBoardFace")
        .Scale(BOARD_WIDTH, BOARD_HEIGHT)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::NIGHT, Engine::ShapeOptions{.cornerRadius = 0.12f})
        .Order(1);
    board.Child("SumText").Text("3 + 3 × 3 = ?", SUM_FONT_SIZE, Palette::WHITE).Order(2);
}

}  // namespace

// The board with the sum above the field, and the level component.
void BuildLevel234Scene(Engine::Scene&) {
    Level234& level = SceneBuilder::Object("Level234").With<Level234>().Get<Level234>();
    BuildFieldAnswerScene(level);
    BuildBoard();
}

}  // namespace Plumwick::Levels
