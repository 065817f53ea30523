/*
 * Builds the playable board of level 57 from the text map and wires it to the Level57 component.
 * The cells come first, and a local map from grid coordinates to cells then serves the hidden wall
 * and the circles, which look up their cells in it. Level57 receives the cells, the circles, the
 * wall and the sound names; it does the moving and judging afterwards.
 */
#include "game/levels/BuiltLevels.h"

#include <map>
#include <string>
#include <utility>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/001-100/Level57/Level57.h"
#include "game/levels/001-100/Level57/Level57_CirclePosition.h"
#include "game/levels/001-100/Level57/Level57_MovingCircles.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Distance between neighbouring cell centres. Circles of diameter 0.56 in cells of 0.72 leave a
// gap of 0.16 between two neighbours.
constexpr float CELL = 0.72f;
constexpr float TOP_ROW_Y = 1.8f;
constexpr float CIRCLE_DIAMETER = 0.56f;

// The board, row 0 on top: '#' a wall, 'o' a target, '.' a free cell. The middle row keeps two
// ways down; the walls beside the start block hold the middle column's circles above the ways.
// Every swipe sequence leaves the board solvable, and solving it needs the hidden wall.
const char* const BOARD[] = {
    ".#...#.", ".#...#.", ".#...#.", "##.#.##", ".......", "..ooo..", "..ooo..", "..ooo..",
};
// COLUMNS and ROWS must match BOARD, because the build loop indexes the strings by them without a
// check.
constexpr int COLUMNS = 7;
constexpr int ROWS = 8;
// The hidden wall: shown after a downward swipe that leaves six circles in the lower part.
constexpr glm::ivec2 EXTRA_WALL{4, 4};
// The circles start as a block, listed column by column from the left, each from the top.
constexpr glm::ivec2 START_CORNER{2, 0};

// Centres the columns on x = 0 and turns the grid's downward y into the world's upward y. Column 3
// lands on x = 0 and column 0 on -3 * 0.72 = -2.16; row 4 lands on 1.8 - 2.88 = -1.08.
glm::vec3 WorldOf(glm::ivec2 cell) {
    return {(static_cast<float>(cell.x) - (COLUMNS - 1) * 0.5f) * CELL,
            TOP_ROW_Y - static_cast<float>(cell.y) * CELL, 0.0f};
}

TweenAnimationParams Bump() {
    TweenAnimationParams bump;
    bump.AnimationTypo = AnimationType::Scale;
    bump.endValueV3 = {0.25f, 0.25f, 0.0f};
    bump.Duration = 0.1f;
    bump.loops = 2;
    bump.loopType = Engine::LoopType::Yoyo;
    bump.EaseType = Engine::Ease::OutQuad;
    return bump;
}

}  // namespace

void BuildLevel57Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The three sounds are registered under names that must equal the ones given to the level at
    // the end of this function.
    SceneBuilder::Sound("57_Start_Sequence",
                        {Engine::SoundSynthesizer::Tone(440.0f, 0.4f, Engine::Waveform::Sine)});
    SceneBuilder::Sound("57_Morph",
                        {Engine::SoundSynthesizer::Tone(220.0f, 0.6f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound("57_Move", {Engine::SoundSynthesizer::Tone(520.0f, 0.08f, Engine::Waveform::Sine)});

    Level57& level = SceneBuilder::Object("Level57").With<Level57>().Get<Level57>();
    const Engine::Color cellColor{0.90f, 0.89f, 0.85f, 1.0f};
    std::map<std::pair<int, int>, Level57_CirclePosition*> cells;
    for (int y = 0; y < ROWS; ++y) {
        for (int x = 0; x < COLUMNS; ++x) {
            const char kind = BOARD[y][x];
            const glm::vec3 at = WorldOf({x, y});
            const std::string name = "Cell" + std::to_string(x) + "_" + std::to_string(y);
            SceneBuilder cell = SceneBuilder::Object(name).At(at.x, at.y, 0.1f);
            // The tile is a child, so its scale does not touch the cell object itself. The factor
            // 0.94 leaves a thin line of about 0.04 between tiles.
            cell.Child(name + "Tile")
                .Scale(CELL * 0.94f, CELL * 0.94f)
                .Shape(Engine::SpriteShape::RoundedRect, kind == '#' ? Palette::INK : cellColor,
                       Engine::ShapeOptions{.cornerRadius = 0.18f})
                .Order(0);
            Level57_CirclePosition& position = cell.Get<Level57_CirclePosition>();
            // Grid coordinates, not world ones: Level57 works out lines and distances from these.
            position.Position = {x, y};
            position.isWall = kind == '#';
            position.isTargetPlace = kind == 'o';
            // Only target cells get a ring; on the others circlePositionView stays unset, which
            // SetHoldingCircle checks for.
            if (position.isTargetPlace) {
                SceneBuilder marker = cell.Child(name + "Target")
                                          .Scale(CIRCLE_DIAMETER, CIRCLE_DIAMETER)
                                          .Shape(Engine::SpriteShape::Ring, Palette::INK_SOFT,
                                                 Engine::ShapeOptions{.innerRatio = 0.8f})
                                          .Order(1);
                position.circlePositionView = &marker.Object();
            }
            // Walls are listed too, since the slide search stops only at cells it can find in this
            // list.
            level.CirclePositions.emplace_back(&position);
            cells[{x, y}] = &position;
        }
    }
    const glm::vec3 wallAt = WorldOf(EXTRA_WALL);
    // Alpha starts at 0 and Level57 fades it to 1, so until then the cell looks free, as it is in
    // BOARD. The drawing orders run 0 for tiles, 1 for target rings, 2 for this wall, 3 for
    // outlines and 4 for circles.
    SceneBuilder extraWall = SceneBuilder::Object("ExtraWall")
                                 .At(wallAt.x, wallAt.y, 0.05f)
                                 .Scale(CELL * 0.94f, CELL * 0.94f)
                                 .Shape(Engine::SpriteShape::RoundedRect,
                                        Engine::Color{Palette::INK.r, Palette::INK.g, Palette::INK.b, 0.0f},
                                        Engine::ShapeOptions{.cornerRadius = 0.18f})
                                 .Order(2);
    // The sprite is only the look; this cell is what blocks slides once the wall has appeared.
    // Both are taken from EXTRA_WALL so that they stay on the same spot.
    level.extraWallPosition = {cells.at({EXTRA_WALL.x, EXTRA_WALL.y})};
    level.extraWallSpriteRenderer = &extraWall.Get<Engine::SpriteRenderer>();

    // Columns must stay the outer loop, because Level57::MoveOrder relies on index = column * 3 +
    // row. Column 1, row 2 gives circle 5, which starts at (3, 2), right above the wall at (3, 3).
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            const glm::ivec2 start = START_CORNER + glm::ivec2(column, row);
            const glm::vec3 at = WorldOf(start);
            const std::string name = "MovingCircle" + std::to_string(column * 3 + row);
            SceneBuilder circle = SceneBuilder::Object(name).At(at.x, at.y, -0.1f);
            // Sprite and outline are children of the circle object, so the win pulse on the
            // parent's transform scales both together. The sprite starts at alpha 0 for the intro
            // to fade in.
            SceneBuilder sprite =
                circle.Child(name + "Sprite")
                    .Scale(CIRCLE_DIAMETER, CIRCLE_DIAMETER)
                    .Shape(Engine::SpriteShape::Circle,
                           Engine::Color{Palette::BLUE.r, Palette::BLUE.g, Palette::BLUE.b, 0.0f})
                    .Order(4)
                    .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                        tween.startColor =
                            Engine::Color{Palette::BLUE.r, Palette::BLUE.g, Palette::BLUE.b, 0.0f};
                        tween.overrideGradientStartColor = false;
                        tween.targetColor = Palette::GREEN;
                    });
            // At 0.68 across, the ring reaches past the circle yet stays inside its 0.72 cell.
            SceneBuilder outline =
                circle.Child(name + "Outline")
                    .Scale(CIRCLE_DIAMETER + 0.12f, CIRCLE_DIAMETER + 0.12f)
                    .Shape(Engine::SpriteShape::Ring, Palette::BLUE,
                           Engine::ShapeOptions{.innerRatio = 0.82f})
                    .Order(3)
                    .Active(false)
                    .With<AnimationTrigger>([](AnimationTrigger& t) { t.animationParams = {Bump()}; });
            Level57_MovingCircles& moving = circle.Get<Level57_MovingCircles>();
            moving.CurrentPosition = start;
            // Circle and cell are linked in both directions, here and through holdingCircle below,
            // and the two must agree. The field is set directly, as no start cell is a target and
            // nothing needs to be marked as placed.
            moving.CurrentCirclePosition = cells.at({start.x, start.y});
            moving.SpriteRenderer = &sprite.Get<Engine::SpriteRenderer>();
            moving.outerAnimation = &outline.Get<AnimationTrigger>();
            cells.at({start.x, start.y})->holdingCircle = &moving;
            level.MovingCircles.emplace_back(&moving);
            level.AddColorItemOnSuccess(&sprite.Get<Tools::AutoColorTween>());
        }
    }
    level.startSequenceSFX = "57_Start_Sequence";
    level.morphSFX = "57_Morph";
    level.moveSFX = "57_Move";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
