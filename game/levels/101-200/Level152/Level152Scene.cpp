/*
 * Builds the playable scene for the grid puzzle from the constant tables at the top.
 * BuildLevel152Scene creates the camera, question text, sounds and level component, then fills the
 * level's lists with the cells, shapes and rules that the helpers produce. Each helper creates
 * scene objects and hands back a record of references into them, so the puzzle data and the
 * visible objects come from the same table entry. List order matters: cells and shapes refer to
 * each other by index, and the solution noted beside the table uses shape indices.
 */
#include "game/levels/BuiltLevels.h"

#include <iterator>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/101-200/Level152/Level152.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using ShapeType = Level152::ShapeType;
using ShapeColor = Level152::ShapeColor;

// Each name is used twice below, once to register the sound and once as the level's sound field,
// so both uses have to share one constant.
constexpr const char* PLACE_SFX = "152_Place";
constexpr const char* RETURN_SFX = "152_Return";

const Engine::Color BOARD{0.227f, 0.247f, 0.333f, 1.0f};

// Cells are 0.8 wide on a 0.9 step, which leaves a gap of 0.1 between neighbours. Changing ROWS or
// COLUMNS also means changing the rule tables and the number of shapes, since a full grid needs
// one shape per cell.
constexpr int ROWS = 4;
constexpr int COLUMNS = 3;
constexpr float CELL_STEP = 0.9f;
constexpr float CELL_SIZE = 0.8f;
constexpr float GRID_X = -0.35f;
constexpr float GRID_TOP_Y = 1.35f;
constexpr float RULE_SIZE = 5.0f;

constexpr float SHAPE_SIZE = 0.5f;
constexpr float TRAY_STEP = 0.88f;
// One height per tray row. With TRAY_COLUMNS at 6 the two entries cover slots 0 to 11, so a slot
// of 12 or more would read past the array.
constexpr float TRAY_Y[] = {-3.0f, -3.9f};
constexpr int TRAY_COLUMNS = 6;

// One entry of the shape table. Its position in the table is the shape's index, while the tray
// slot merely decides where it waits, so slots can be reshuffled without touching the solution.
struct ShapeLayout {
    ShapeType type;
    ShapeColor color;
    // Where it waits beside the grid: row-major in the two tray rows.
    int traySlot;
};

// Four of each colour. One solution, by shape index and row by row: 0 5 11 / 4 2 3 / 8 7 1 / 10 6 9.
constexpr ShapeLayout SHAPES[] = {
    {ShapeType::Square, ShapeColor::Pink, 3},    {ShapeType::Square, ShapeColor::Pink, 8},
    {ShapeType::Triangle, ShapeColor::Pink, 1},  {ShapeType::Circle, ShapeColor::Pink, 10},
    {ShapeType::Square, ShapeColor::Blue, 5},    {ShapeType::Triangle, ShapeColor::Blue, 0},
    {ShapeType::Triangle, ShapeColor::Blue, 11}, {ShapeType::Circle, ShapeColor::Blue, 6},
    {ShapeType::Square, ShapeColor::White, 2},   {ShapeType::Square, ShapeColor::White, 9},
    {ShapeType::Triangle, ShapeColor::White, 4}, {ShapeType::Circle, ShapeColor::White, 7},
};

// Checked against the solution: the last row holds shapes 10, 6 and 9, a white triangle, a blue
// triangle and a white square, so its white total is 3 + 4 = 7.
const Level152::RowConstraint ROW_RULES[] = {
    {0, ShapeColor::Pink, 4}, {1, ShapeColor::Blue, 4}, {2, ShapeColor::White, 4}, {3, ShapeColor::White, 7}};
// The middle column of the solution holds shapes 5, 2, 7 and 6. Its blue ones are two triangles
// and a circle, 3 + 0 + 3 = 6, and the pink triangle does not count.
const Level152::ColumnConstraint COLUMN_RULES[] = {
    {0, ShapeColor::White, 7}, {1, ShapeColor::Blue, 6}, {2, ShapeColor::Pink, 4}};

// Shapes and rule numbers both take their colour from here, which is what lets the player match a
// number to the shapes it counts.
const Engine::Color& ColorOf(ShapeColor color) {
    switch (color) {
        case ShapeColor::Pink:
            return Palette::PINK;
        case ShapeColor::Blue:
            return Palette::BLUE;
        default:
            return Palette::WHITE;
    }
}

Engine::SpriteShape SpriteOf(ShapeType type) {
    switch (type) {
        case ShapeType::Square:
            return Engine::SpriteShape::Rect;
        case ShapeType::Triangle:
            return Engine::SpriteShape::Triangle;
        default:
            return Engine::SpriteShape::Circle;
    }
}

// The halving is done in integers, (3 - 1) / 2 = 1, so columns 0, 1 and 2 land at -1.25, -0.35 and
// 0.55. The middle one sits on GRID_X exactly because the column count is odd.
float ColumnX(int column) {
    return GRID_X + CELL_STEP * static_cast<float>(column - (COLUMNS - 1) / 2);
}

// Rows run downwards from the top: 1.35, 0.45, -0.45 and -1.35.
float RowY(int row) {
    return GRID_TOP_Y - CELL_STEP * static_cast<float>(row);
}

// The outline is a child of its own, so it can be hidden under a placed shape while the root stays
// active as the cell's position.
Level152::GridCell BuildCell(int row, int column) {
    const std::string name = "Cell" + std::to_string(row) + std::to_string(column);
    SceneBuilder cell = SceneBuilder::Object(name).At(ColumnX(column), RowY(row));
    SceneBuilder outline = cell.Child(name + "Outline")
                               .At(0.0f, 0.0f, 0.2f)
                               .Scale(CELL_SIZE, CELL_SIZE)
                               .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::WHITE, 0.14f),
                                      Engine::ShapeOptions{.cornerRadius = 0.15f})
                               .Order(1);
    // isOccupied and currentShape keep their defaults, so the cell starts out free.
    Level152::GridCell data;
    data.cellRoot = &cell.Object().GetTransform();
    data.outlineRenderer = &outline.Get<Engine::SpriteRenderer>();
    data.rowIndex = row;
    data.columnIndex = column;
    return data;
}

// The index has to be below the size of SHAPES. The root carries the collider, dragger and
// toucher, and the three pictures are children, so they follow it when it is moved or scaled.
Level152::Shape BuildShape(size_t index) {
    const ShapeLayout& layout = SHAPES[index];
    const Engine::Color& color = ColorOf(layout.color);
    // Centres the six slots of a tray row on x = 0. Slot 8 gives 8 % 6 = 2 and x = 0.88 * (2 -
    // 2.5) = -0.44, and 8 / 6 = 1 puts it in the lower row. The product with 0.5f keeps the half
    // that an integer division would drop.
    const float x =
        TRAY_STEP * (static_cast<float>(layout.traySlot % TRAY_COLUMNS) - 0.5f * (TRAY_COLUMNS - 1));
    const float y = TRAY_Y[layout.traySlot / TRAY_COLUMNS];
    // The collider is 0.75 wide, larger than the 0.5 body for easier grabbing, yet still narrower
    // than the 0.88 tray step, so neighbours in the tray do not overlap.
    SceneBuilder root = SceneBuilder::Object("Shape" + std::to_string(index))
                            .At(x, y)
                            .BoxCollider({SHAPE_SIZE * 1.5f, SHAPE_SIZE * 1.5f}, true)
                            .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); })
                            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    SceneBuilder body =
        root.Child("Body").Scale(SHAPE_SIZE, SHAPE_SIZE).Shape(SpriteOf(layout.type), color).Order(6);
    // Drawn one order below the body, so the ring shows around the shape and not across it.
    SceneBuilder ring = root.Child("Ring")
                            .Scale(SHAPE_SIZE * 1.55f, SHAPE_SIZE * 1.55f)
                            .Shape(Engine::SpriteShape::Ring, Palette::Faded(color, 0.5f),
                                   Engine::ShapeOptions{.innerRatio = 0.88f})
                            .Order(5);
    // The flash rests clear; it swells out of the shape on a snap and at the win.
    SceneBuilder flash = root.Child("Flash")
                             .Scale(SHAPE_SIZE * 1.2f, SHAPE_SIZE * 1.2f)
                             .Shape(Engine::SpriteShape::Ring, Palette::Faded(color, 0.0f),
                                    Engine::ShapeOptions{.innerRatio = 0.8f})
                             .Order(7)
                             .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                 trigger.animationParams = Kit::SwellAndFade(SHAPE_SIZE * 2.0f, 0.35f);
                             });
    // edgeCount, initialPosition and initialScale are not filled in here and stay at their
    // defaults in the returned record.
    Level152::Shape shape;
    shape.shapeRoot = &root.Object().GetTransform();
    shape.shapeRenderer = &body.Get<Engine::SpriteRenderer>();
    shape.ringShapeRenderer = &ring.Get<Engine::SpriteRenderer>();
    shape.dragger = &root.Get<Tools::Dragger>();
    shape.toucher = &root.Get<Tools::Toucher>();
    shape.ringAnimation = &flash.Get<AnimationTrigger>();
    shape.shapeType = layout.type;
    shape.shapeColor = layout.color;
    return shape;
}

// Order 3 draws the number above the board and the cell outlines but below the shapes.
void BuildRule(const std::string& name, float x, float y, ShapeColor color, int total) {
    SceneBuilder::Object(name).At(x, y).Text(std::to_string(total), RULE_SIZE, ColorOf(color)).Order(3);
}

}  // namespace

// A board of four rows and three columns with a coloured number beside each row and under each column,
// and twelve shapes in two rows below it.
void BuildLevel152Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::NIGHT);
    SceneBuilder::Question(Palette::WHITE).initializeOnStart = true;
    // The two sweeps mirror each other: placing rises from 300 to 520, returning falls from 520 to
    // 300.
    SceneBuilder::Sound(PLACE_SFX, {Engine::SoundSynthesizer::Sweep(300.0f, 520.0f, 0.08f)});
    SceneBuilder::Sound(RETURN_SFX, {Engine::SoundSynthesizer::Sweep(520.0f, 300.0f, 0.1f)});

    Level152& level = SceneBuilder::Object("Level152").With<Level152>().Get<Level152>();
    level.SetLevelTextColor(Palette::WHITE);
    level.placeSfx = PLACE_SFX;
    level.returnSfx = RETURN_SFX;

    // The board turns green at the win.
    const float boardWidth = CELL_STEP * COLUMNS + 0.2f;
    // Both sizes add a rim of 0.1 on each side of the cell steps: 2.9 by 3.8. The board's centre
    // lies midway between the first and last row, 1.35 - 0.5 * 0.9 * 3 = 0.
    const float boardHeight = CELL_STEP * ROWS + 0.2f;
    SceneBuilder board =
        SceneBuilder::Object("Board")
            .At(GRID_X, GRID_TOP_Y - 0.5f * CELL_STEP * (ROWS - 1), 0.4f)
            .Scale(boardWidth, boardHeight)
            .Shape(Engine::SpriteShape::RoundedRect, BOARD, Engine::ShapeOptions{.cornerRadius = 0.06f})
            .Order(0)
            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                // The start colour repeats the sprite's own, so the tween begins without a jump.
                tween.startColor = BOARD;
                tween.targetColor = Palette::GREEN;
            });
    level.AddColorItemOnSuccess(&board.Get<Tools::AutoColorTween>());

    // Row by row, so the cell at a row and column has index row * COLUMNS + column.
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            level.gridCells.push_back(BuildCell(row, column));
        }
    }
    // Pushed in table order, so a shape's index in the level equals its index in SHAPES.
    for (size_t i = 0; i < std::size(SHAPES); ++i) {
        level.shapes.push_back(BuildShape(i));
    }
    // One step right of the last column, 0.55 + 0.9 = 1.45, which is clear of the board's right
    // edge at 1.1.
    const float rowRuleX = ColumnX(COLUMNS - 1) + CELL_STEP;
    for (const Level152::RowConstraint& rule : ROW_RULES) {
        level.rowConstraints.push_back(rule);
        BuildRule("RowRule" + std::to_string(rule.rowIndex), rowRuleX, RowY(rule.rowIndex),
                  rule.requiredColor, rule.requiredTotal);
    }
    // The numbers sit at -1.35 - 0.765 = -2.115, between the board's lower edge at -1.9 and the
    // first tray row at -3.
    const float columnRuleY = RowY(ROWS - 1) - CELL_STEP * 0.85f;
    for (const Level152::ColumnConstraint& rule : COLUMN_RULES) {
        level.columnConstraints.push_back(rule);
        BuildRule("ColumnRule" + std::to_string(rule.columnIndex), ColumnX(rule.columnIndex), columnRuleY,
                  rule.requiredColor, rule.requiredTotal);
    }
}

}  // namespace Plumwick::Levels
