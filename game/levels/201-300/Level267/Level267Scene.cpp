/*
 * Lays out level 267 as a four by four grid of draggable shapes, each over its own slot, together
 * with the camera, the question and a synthesised whoosh. BuildItem turns one cell number into a
 * slot and an item, and the builder stores the returned dragger under that same number, so item n
 * begins in cell n. The origin and cell size that placed the items are afterwards handed to the
 * level, which must measure drops on the same grid as the one drawn.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "game/levels/201-300/Level267/Level267.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float CELL = 1.3f;
constexpr float ITEM_SIZE = 0.9f;
// Cell (0, 0) is the lower left one; the grid's middle sits just below the screen's.
constexpr float ORIGIN_X = -1.5f * CELL;
// The rows run from -2.65 up to 1.25, which centres the grid on y = -0.7.
constexpr float ORIGIN_Y = -0.7f - 1.5f * CELL;

struct Kind {
    Engine::SpriteShape shape;
    Engine::Color color;
};
// Indexed by the kind numbers in START, so the order here decides which shape and colour each
// number gets.
const std::array<Kind, Level267::CategoriesCount> KINDS = {{
    {Engine::SpriteShape::Circle, Palette::RED},
    {Engine::SpriteShape::Rect, Palette::BLUE},
    {Engine::SpriteShape::Triangle, Palette::YELLOW},
    {Engine::SpriteShape::Star, Palette::GREEN},
}};

// The kind (0 to 3) in each cell, column + 4 x row from the lower left: three swaps from four
// rows of one kind each.
constexpr std::array<int, Level267::CellCount> START = {
    0, 1, 0, 0,  //
    1, 0, 1, 2,  //
    2, 2, 3, 1,  //
    3, 3, 2, 3,  //
};

Engine::Ref<Tools::Dragger> BuildItem(int cell) {
    const int kind = START[static_cast<size_t>(cell)];
    const std::string name = "Item" + std::to_string(cell);
    // The remainder gives the column and the quotient the row: cell 6 is column 2, row 1, at x =
    // -1.95 + 2.6 = 0.65 and y = -2.65 + 1.3 = -1.35.
    const float x = ORIGIN_X + CELL * static_cast<float>(cell % Level267::GridSize);
    const float y = ORIGIN_Y + CELL * static_cast<float>(cell / Level267::GridSize);
    // The slot is an object of its own rather than a child of the item, so it stays put while the
    // item is dragged away.
    SceneBuilder::Object(name + "Slot")
        .At(x, y, 0.1f)
        .Scale(CELL - 0.1f, CELL - 0.1f)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::INK_SOFT, 0.15f),
               Engine::ShapeOptions{.cornerRadius = 0.2f})
        .Order(-1);
    // Tags count from 1 while kinds count from 0, so kind 0 carries the prefix followed by 1.
    SceneBuilder item = SceneBuilder::Object(name)
                            .At(x, y)
                            .Tag(std::string(Level267::TagPrefix) + std::to_string(kind + 1))
                            .BoxCollider({ITEM_SIZE, ITEM_SIZE}, true)
                            .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); })
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = {Kit::ScaleYoyo(0.15f, 0.1f)};
                            });
    const Kind& look = KINDS[static_cast<size_t>(kind)];
    item.Child(name + "Picture").Scale(ITEM_SIZE, ITEM_SIZE).Shape(look.shape, look.color).Order(0);
    return &item.Get<Tools::Dragger>();
}

}  // namespace

// The question over sixteen draggable items of four kinds on their grid of slots.
void BuildLevel267Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The level finds the sound by this name, so it must match moveWhooshShortSfx below.
    SceneBuilder::Sound("147_Move_Whoosh_Short", {Engine::SoundSynthesizer::Noise(0.15f, 18.0f)});

    Level267& level = SceneBuilder::Object("Level267").With<Level267>().Get<Level267>();
    for (int cell = 0; cell < Level267::CellCount; ++cell) {
        level.items[static_cast<size_t>(cell)] = BuildItem(cell);
    }
    level.gridOrigin = {ORIGIN_X, ORIGIN_Y, 0.0f};
    level.cellSize = {CELL, CELL};
    level.snapDuration = 0.2f;
    level.moveWhooshShortSfx = "147_Move_Whoosh_Short";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
