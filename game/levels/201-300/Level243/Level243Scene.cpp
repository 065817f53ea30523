/*
 * Builds the whole scene in code: camera, question, sounds, the level component, the grid's board
 * and lines, and one tappable object per number. The builders hand references to their sprites,
 * touchers and labels to the level's public fields, which the level reads when it starts. Board
 * and lines hang under the Grid object, while the cells are objects of their own placed over it,
 * so both sides have to agree on the cell size and the grid's height.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <optional>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/201-300/Level243/Level243.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr int COLUMNS = 5;
constexpr int ROWS = 5;
// Row 2, column 3, which holds a 4. It indexes NUMBERS and the level's cell list alike, so it has
// to move if the table is rearranged.
constexpr int START = 13;
// Row by row from the top; 0 is a blank cell. The one path of nineteen cells from the lit 4 runs
// 4 3 4 3 4 3 4 5 6 7 6 7 6 7 8 9 8 9 8 and leaves out the 1, the two upper 9s, the 8 under them
// and the 3 beside it.
constexpr std::array<int, COLUMNS* ROWS> NUMBERS = {
    1, 9, 9, 4, 5,  //
    8, 3, 4, 3, 6,  //
    8, 3, 3, 4, 7,  //
    9, 4, 9, 6, 7,  //
    0, 8, 8, 7, 6,  //
};
constexpr float CELL = 1.0f;
constexpr float GRID_Y = -1.3f;
constexpr float LINE_WIDTH = 0.04f;
constexpr float HIGHLIGHT_SIZE = 0.86f;
constexpr float LABEL_SIZE = 5.0f;
constexpr float WIN_SWELL = 0.06f;
constexpr float WIN_SECONDS = 0.18f;

// Used for the board sprite and again as the start of its success tween, so the two agree when the
// tween begins.
const Engine::Color BOARD = Palette::Faded(Palette::INK_SOFT, 0.16f);
const Engine::Color LINE = Palette::Faded(Palette::INK_SOFT, 0.45f);

// Turns a row-by-row index into a position in the scene, with row 0 at the top. Index 13 is row 2,
// column 3, which gives x = 3 - 2 = 1 and y = -1.3 + 2 - 2 = -1.3; index 0 gives (-2, 0.7).
glm::vec2 CellCentre(int index) {
    const int row = index / COLUMNS;
    const int column = index % COLUMNS;
    return {CELL * (static_cast<float>(column) - (COLUMNS - 1) / 2.0f),
            GRID_Y + CELL * ((ROWS - 1) / 2.0f - static_cast<float>(row))};
}

void BuildGridSprites(Level243& level, const SceneBuilder& grid) {
    SceneBuilder board = grid.Child("GridBoard")
                             .Scale(CELL * COLUMNS, CELL * ROWS)
                             .Shape(Engine::SpriteShape::RoundedRect, BOARD, {.cornerRadius = 0.04f})
                             .Order(0);
    // The board goes in first, ahead of the lines, and the tests read its colour from the front of
    // the list.
    level._gridSprites.push_back(&board.Get<Engine::SpriteRenderer>());
    auto& boardTween = board.Object().AddComponent<Tools::AutoColorTween>();
    boardTween.startColor = BOARD;
    boardTween.targetColor = Palette::Faded(Palette::GREEN, 0.35f);
    level.AddColorItemOnSuccess(&boardTween);
    for (int i = 1; i < COLUMNS; ++i) {
        SceneBuilder line = grid.Child("GridColumnLine" + std::to_string(i))
                                .At(CELL * (static_cast<float>(i) - COLUMNS / 2.0f), 0.0f)
                                .Scale(LINE_WIDTH, CELL * ROWS)
                                .Shape(Engine::SpriteShape::Rect, LINE)
                                .Order(1);
        level._gridSprites.push_back(&line.Get<Engine::SpriteRenderer>());
    }
    for (int i = 1; i < ROWS; ++i) {
        SceneBuilder line = grid.Child("GridRowLine" + std::to_string(i))
                                .At(0.0f, CELL * (static_cast<float>(i) - ROWS / 2.0f))
                                .Scale(CELL * COLUMNS, LINE_WIDTH)
                                .Shape(Engine::SpriteShape::Rect, LINE)
                                .Order(1);
        level._gridSprites.push_back(&line.Get<Engine::SpriteRenderer>());
    }
}

// Layers one cell from back to front: the highlight at order 2 lies above the board and lines, and
// the label at 3 stays readable on top of it. The object name matters too, as the tests tap cells
// by it.
Level243::Cell BuildCell(int index) {
    const std::string name = "Cell" + std::to_string(index);
    const glm::vec2 at = CellCentre(index);
    SceneBuilder cell = SceneBuilder::Object(name)
                            .At(at.x, at.y)
                            .BoxCollider({CELL, CELL}, true)
                            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    SceneBuilder highlight =
        cell.Child(name + "Highlight")
            .Scale(HIGHLIGHT_SIZE, HIGHLIGHT_SIZE)
            .Shape(Engine::SpriteShape::RoundedRect, Palette::WHITE, {.cornerRadius = 0.18f})
            .Order(2);
    // Only numbers above zero are written out. Cell 20, whose entry is 0, still gets its object
    // and its place in the list, so the later indexes keep matching their rows and columns.
    const int number = NUMBERS[static_cast<size_t>(index)];
    SceneBuilder label =
        cell.Child(name + "Label").Text(number > 0 ? std::to_string(number) : "", LABEL_SIZE, Palette::INK);
    label.Order(3);
    Level243::Cell entry;
    entry.toucher = &cell.Get<Tools::Toucher>();
    entry.sprite = &highlight.Get<Engine::SpriteRenderer>();
    entry.text = &label.Get<Engine::TextRenderer>();
    return entry;
}

}  // namespace

// The question above a five by five grid of numbered cells, the middle right one lit.
void BuildLevel243Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // These names have to match the strings in the level's piano and wrong fields, which is how a
    // sound is picked at play time.
    SceneBuilder::Sound("3_Piano_Hit_Bold", {Engine::SoundSynthesizer::Tone(523.25f, 0.25f)});
    SceneBuilder::Sound("2_Piano_Hit", {Engine::SoundSynthesizer::Tone(659.25f, 0.25f)});
    SceneBuilder::Sound("3_Piano_High", {Engine::SoundSynthesizer::Tone(783.99f, 0.25f)});
    SceneBuilder::Sound("24_Wrong_Shake", {Engine::SoundSynthesizer::Sweep(220.0f, 110.0f, 0.3f)});

    Level243& level = SceneBuilder::Object("Level243").With<Level243>().Get<Level243>();
    level.SetLevelTextColor(Palette::INK);
    level._columns = COLUMNS;
    level._startSelectedIndex = START;
    // The win animation swells this object and the board and lines under it; the cells are not its
    // children.
    SceneBuilder grid =
        SceneBuilder::Object("Grid").At(0.0f, GRID_Y).With<AnimationTrigger>([](AnimationTrigger& trigger) {
            trigger.animationParams = {Kit::ScaleYoyo(WIN_SWELL, WIN_SECONDS)};
        });
    BuildGridSprites(level, grid);
    level._winAnim = &grid.Get<AnimationTrigger>();
    // The level starts out with 25 empty cells. Without the clear, the real ones would land at 25
    // to 49 and the start index would point at an empty one.
    level._cells.clear();
    for (int i = 0; i < COLUMNS * ROWS; ++i) {
        level._cells.push_back(BuildCell(i));
    }
}

}  // namespace Plumwick::Levels
