/*
 * Builds the level's scene from code: camera, question, brush sound, nine cells, the circular mask
 * and finally the Level266 component that refers to them. The cells are created in index order
 * under one parent, because the level finds them by child position. Sizes, marks and groups are
 * constants here and have to agree with each other, since the level sees just the groups and never
 * the marks.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level266/Level266.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float GRID_Y = -0.5f;
constexpr float CELL = 1.4f;
// Leaves a gap of 0.15 between neighbouring cells that are 1.4 wide.
constexpr float CELL_STEP = 1.55f;
constexpr float MARK_SIZE = 0.42f;
// A circle mask this wide covers a whole cell from any of its corners.
constexpr float SPREAD_MAX_SCALE = 2.9f * CELL;
// Not a palette entry: a cell starts at index 0 but looks blank until its first tap.
const Engine::Color BLANK{0.86f, 0.87f, 0.89f, 1.0f};
const Engine::Color MARK = Palette::Faded(Palette::WHITE, 0.9f);

// Cells sharing a mark form a group: the diagonal of circles, the triangles at the top right and
// the stars at the bottom left.
constexpr std::array<Engine::SpriteShape, Level266::SquareCount> MARKS = {
    Engine::SpriteShape::Circle, Engine::SpriteShape::Triangle, Engine::SpriteShape::Triangle,
    Engine::SpriteShape::Star,   Engine::SpriteShape::Circle,   Engine::SpriteShape::Triangle,
    Engine::SpriteShape::Star,   Engine::SpriteShape::Star,     Engine::SpriteShape::Circle,
};
// Cell numbers are column + 3 x row from the top left. They must follow MARKS, or the marks would
// show the player a different grouping from the one that is tested.
const std::vector<Level266CellGroup> GROUPS = {{{0, 4, 8}}, {{1, 2, 5}}, {{3, 6, 7}}};

// Index 5 gives column 2 and row 1, hence x = 1.55 and y = 0; row 0 is the top one because y falls
// as the row grows. Sorting orders 1, 2 and 3 put the background under the paint and the mark
// above it.
void BuildCell(Engine::Transform& parent, int index) {
    const std::string name = "Cell" + std::to_string(index);
    const int column = index % 3;
    const int row = index / 3;
    SceneBuilder cell =
        SceneBuilder::Object(name, &parent)
            .At(CELL_STEP * static_cast<float>(column - 1), CELL_STEP * static_cast<float>(1 - row))
            .Scale(CELL, CELL)
            .Shape(Engine::SpriteShape::Rect, BLANK)
            .Order(2)
            .BoxCollider({1.0f, 1.0f}, true)
            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    // The first child keeps the last colour under the spreading paint.
    cell.Child(name + "Background").Shape(Engine::SpriteShape::Rect, BLANK).Order(1);
    // Has to come after the background, since the level treats child 0 as the background.
    cell.Child(name + "Mark")
        .Scale(MARK_SIZE, MARK_SIZE)
        .Shape(MARKS[static_cast<size_t>(index)], MARK)
        .Order(3);
}

}  // namespace

// The question over the three-by-three grid of marked cells, and the mask the paint spreads under.
void BuildLevel266Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("266_Paint_Brush", {Engine::SoundSynthesizer::Noise(0.18f, 14.0f)});

    SceneBuilder squares = SceneBuilder::Object("Squares")
                               .At(0.0f, GRID_Y)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = {Kit::ScaleYoyo(0.08f, 0.15f)};
                               });
    for (int i = 0; i < Level266::SquareCount; ++i) {
        BuildCell(squares.Object().GetTransform(), i);
    }
    // Kept out of Squares, whose children are taken as cells.
    SceneBuilder mask = SceneBuilder::Object("SpreadMask");
    Engine::SpriteMask& spreadMask = mask.Object().AddComponent<Engine::SpriteMask>();
    spreadMask.SetSprite(Engine::Sprite::Shape(Engine::SpriteShape::Circle));

    Level266& level = SceneBuilder::Object("Level266").With<Level266>().Get<Level266>();
    level.squaresParent = &squares.Object().GetTransform();
    level.spreadMask = &spreadMask;
    // Taps step through blue, yellow, green and then red, as the first tap moves to index 1. Three
    // groups need at least three entries here to be solvable.
    level.colors = {Palette::RED, Palette::BLUE, Palette::YELLOW, Palette::GREEN};
    level.groups = GROUPS;
    level.winAnimationTrigger = &squares.Get<AnimationTrigger>();
    // Must equal the scale of the cells, so that the spread starts exactly on a corner.
    level.cellSize = {CELL, CELL};
    // 2.9 x 1.4 gives a width of 4.06 and a radius of 2.03, just over the cell's diagonal of about
    // 1.98.
    level.spreadMaxScale = SPREAD_MAX_SCALE;
    level.paintBrushSfx = "266_Paint_Brush";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
