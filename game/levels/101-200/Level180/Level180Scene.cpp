/*
 * Builds the board and wires it to the Level180 component. Pieces, tiles and walls are placed
 * through CellAt, and the same origin and cell size are handed to the component, whose own
 * conversion has to agree for moves to line up with the picture. Walls are scene objects that the
 * level finds by line casts, not data it is given. Pieces are handed over as references to their
 * transform and outline animation, without their cells, which the level works out from the
 * positions when it starts.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level180/Level180.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/gesture/Swiper.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr const char* GRAVITY_SFX = "112_Sub_Bass_Transition_Short";
constexpr const char* MOVE_SFX = "147_Move_Whoosh_Short";
constexpr const char* WIN_SFX = "131_Warp_Teleport_Flare";

// The walls live on a layer of their own, which only the level's line casts look at.
constexpr int WALL_LAYER = 8;
constexpr int GRID = 5;
constexpr float CELL = 0.95f;
// This is the centre of cell (0, 0). Two cells of 0.95 make 1.9, so column 2 stands at x = 0 and
// the board is centred across.
constexpr glm::vec3 ORIGIN{-1.9f, -3.1f, 0.0f};
constexpr float PIECE_SIZE = 0.7f;
constexpr float TILE_SIZE = 0.88f;
constexpr float WALL_THICKNESS = 0.1f;
constexpr float SWIPE_LENGTH = 0.3f;

// A wall is stored once, on the cell to its left or below it: {2, 4} with above false stands
// between columns 2 and 3 in the top row.
struct WallLayout {
    glm::ivec2 cell;
    // The neighbour on the wall's other side: to the right or above.
    bool above;
};

// The exit cell is shut from the left and from below, so the ball comes in from the right; the
// pentagons block that way until they are tipped out of it.
constexpr std::array<WallLayout, 3> WALLS = {{{{0, 2}, true}, {{2, 4}, false}, {{3, 3}, true}}};
// This order carries over to the level's pentagons list and to the names Pentagon1 to Pentagon4.
// No two pieces may start on one cell, since the move rules hold one piece to a cell.
constexpr std::array<glm::ivec2, 4> PENTAGONS = {{{4, 3}, {4, 0}, {3, 4}, {3, 2}}};
constexpr glm::ivec2 BALL{2, 1};

// Must match Level180::GridToWorld. Row 5 is a valid argument too and gives the exit's place above
// the grid.
glm::vec3 CellAt(glm::ivec2 cell) {
    return ORIGIN + glm::vec3(static_cast<float>(cell.x) * CELL, static_cast<float>(cell.y) * CELL, 0.0f);
}

void Wall(const WallLayout& layout, int index) {
    const glm::vec3 from = CellAt(layout.cell);
    // Half a cell from the centre is the border itself. For {2, 4} x goes from 0 to 0.475, so a
    // cast from x = 0 to the next centre at 0.95 crosses the wall.
    const glm::vec3 at =
        from + (layout.above ? glm::vec3(0.0f, CELL * 0.5f, 0.0f) : glm::vec3(CELL * 0.5f, 0.0f, 0.0f));
    // The length is one thickness more than a cell, so the wall reaches past both corners by half
    // its thickness.
    const glm::vec2 size = layout.above ? glm::vec2(CELL + WALL_THICKNESS, WALL_THICKNESS)
                                        : glm::vec2(WALL_THICKNESS, CELL + WALL_THICKNESS);
    SceneBuilder wall = SceneBuilder::Object("Wall" + std::to_string(index + 1))
                            .At(at.x, at.y)
                            .Scale(size.x, size.y)
                            .Shape(Engine::SpriteShape::Rect, Palette::INK)
                            .Order(2)
                            .BoxCollider({1.0f, 1.0f});
    // The level's casts look at this layer alone; a wall left off it would be drawn but would stop
    // nothing.
    wall.Object().SetLayer(WALL_LAYER);
}

// The level moves the unscaled root, and the body and outline are children that travel with it.
// GridPosition keeps its default here until the level starts.
Level180::Piece Piece(const std::string& name, glm::ivec2 cell, Engine::SpriteShape shape,
                      const Engine::Color& color) {
    const glm::vec3 at = CellAt(cell);
    SceneBuilder piece = SceneBuilder::Object(name).At(at.x, at.y);
    piece.Child(name + "Body").Scale(PIECE_SIZE, PIECE_SIZE).Shape(shape, color, {.sides = 5}).Order(4);
    // At 1.15 times the body, 0.805 against 0.7, the outline shows as a rim and at rest still fits
    // the 0.88 tile. It lies one order below, so the body covers its middle.
    SceneBuilder outline = piece.Child(name + "Outline")
                               .Scale(PIECE_SIZE * 1.15f, PIECE_SIZE * 1.15f)
                               .Shape(shape, Palette::Faded(color, 0.35f), {.sides = 5})
                               .Order(3)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = {Kit::ScaleYoyo(0.15f, 0.1f)};
                               });
    Level180::Piece result;
    result.Object = &piece.Object().GetTransform();
    result.OutlineAnimation = &outline.Get<AnimationTrigger>();
    return result;
}

}  // namespace

// A 5 by 5 board of tiles with three walls, four pentagons and the ball; the gap above the fourth
// column is the way out.
void BuildLevel180Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The three sounds are registered under the same names that the level is given at the end of
    // this function.
    SceneBuilder::Sound(GRAVITY_SFX, {Engine::SoundSynthesizer::Sweep(160.0f, 60.0f, 0.35f)});
    SceneBuilder::Sound(MOVE_SFX, {Engine::SoundSynthesizer::Sweep(600.0f, 900.0f, 0.12f)});
    SceneBuilder::Sound(WIN_SFX, {Engine::SoundSynthesizer::Sweep(300.0f, 1400.0f, 0.5f)});

    Level180& level = SceneBuilder::Object("Level180").With<Level180>().Get<Level180>();
    // The board's frame turns green at the win.
    const glm::vec3 middle = CellAt({GRID / 2, GRID / 2});
    // The grid is 4.75 wide and the board 4.95, which leaves a rim of 0.1 around it as the frame.
    const SceneBuilder board =
        SceneBuilder::Object("Board")
            .At(middle.x, middle.y)
            .Scale(CELL * GRID + 0.2f, CELL * GRID + 0.2f)
            .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT, {.cornerRadius = 0.04f})
            .Order(0)
            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                tween.startColor = Palette::INK_SOFT;
                tween.targetColor = Palette::GREEN;
            });
    level.AddColorItemOnSuccess(&board.Get<Tools::AutoColorTween>());
    for (int column = 0; column < GRID; ++column) {
        for (int row = 0; row < GRID; ++row) {
            const glm::vec3 at = CellAt({column, row});
            SceneBuilder::Object("Tile" + std::to_string(column) + std::to_string(row))
                .At(at.x, at.y)
                .Scale(TILE_SIZE, TILE_SIZE)
                .Shape(Engine::SpriteShape::Rect, Palette::WHITE)
                .Order(1);
        }
    }
    // Row 5 puts this at (0.95, 1.65). The gap strip sits half a cell lower at y = 1.175, where
    // its height of 0.3 covers the frame's top edge at 1.275.
    const glm::vec3 exit = CellAt({Level180::EXIT_COLUMN, GRID});
    // The frame opens above the exit's column.
    SceneBuilder::Object("ExitGap")
        .At(exit.x, exit.y - CELL * 0.5f)
        .Scale(TILE_SIZE, 0.3f)
        .Shape(Engine::SpriteShape::Rect, Palette::WHITE)
        .Order(1);
    SceneBuilder::Object("Exit")
        .At(exit.x, exit.y + 0.05f)
        .Scale(TILE_SIZE, TILE_SIZE * 0.7f)
        .Shape(Engine::SpriteShape::Arrow, Palette::GREEN)
        .Rotation(90.0f)
        .Order(1);
    for (size_t i = 0; i < WALLS.size(); ++i) {
        Wall(WALLS[i], static_cast<int>(i));
    }

    const SceneBuilder swipeArea = SceneBuilder::Object("SwipeArea")
                                       .At(middle.x, middle.y)
                                       .BoxCollider({CELL * GRID, CELL * GRID}, true)
                                       .With<Tools::Swiper>([](Tools::Swiper& swiper) {
                                           swiper.dragSize = SWIPE_LENGTH;
                                           // Right, up, left, down: Level180::Start pairs these
                                           // with its directions by index, so the order must stay.
                                           // The four ranges of 90 degrees together close the
                                           // circle.
                                           swiper.swipeOptions = {{-45.0f, 45.0f, SWIPE_LENGTH},
                                                                  {45.0f, 135.0f, SWIPE_LENGTH},
                                                                  {135.0f, 225.0f, SWIPE_LENGTH},
                                                                  {-135.0f, -45.0f, SWIPE_LENGTH}};
                                           swiper.SetUpCollider();
                                       });

    level._swiper = &swipeArea.Get<Tools::Swiper>();
    level.gridWidth = GRID;
    level.gridHeight = GRID;
    // Cell size and origin replace the component's defaults and must be the values CellAt uses.
    // With the default size of 1.5, the start would read wrong cells and snap the pieces off their
    // tiles.
    level.cellSize = CELL;
    level.gridOrigin = ORIGIN;
    // This is a mask and not a layer number: layer 8 gives 1 << 8 = 256. It keeps the swipe area's
    // collider, which covers the whole board, out of the wall casts.
    level.obstacleLayer = 1u << WALL_LAYER;
    for (size_t i = 0; i < PENTAGONS.size(); ++i) {
        level.pentagons.push_back(Piece("Pentagon" + std::to_string(i + 1), PENTAGONS[i],
                                        Engine::SpriteShape::Polygon, Palette::PURPLE));
    }
    level.playerBall = Piece("Ball", BALL, Engine::SpriteShape::Circle, Palette::ORANGE);
    level.gravitySFX = GRAVITY_SFX;
    level.moveSFX = MOVE_SFX;
    level.winSFX = WIN_SFX;
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
