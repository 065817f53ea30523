/*
 * Builds the three-by-three grid for Level291: a translucent cell and a separate tappable X at
 * each place, with the target numbers along the right and bottom edges. The same target arrays
 * feed both the level's rules and the printed numbers, so the two agree. References to the built
 * components are stored in the level's lists, which have to be filled before its Start reads them.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level291/Level291.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using Synth = Engine::SoundSynthesizer;

constexpr int SIDE = 3;
constexpr float CELL = 1.3f;
// Centre of the middle cell; the other cells, the frame and the numbers are all placed from it.
constexpr float GRID_X = -0.4f;
constexpr float GRID_Y = -0.6f;
constexpr float MARK_FONT_SIZE = 8.0f;
constexpr float NUMBER_FONT_SIZE = 7.0f;
// Taking the four edge middles away leaves a ring of corners and the centre: 2, 1, 2 both ways.
constexpr std::array<int, SIDE> TARGET_ROWS = {2, 1, 2};
// Rows and columns must add up to the same number of remaining marks, here 5 of 9. The edge
// middles are not the only answer: removing Mark12, Mark21, Mark22 and Mark33 also leaves 2, 1, 2
// both ways.
constexpr std::array<int, SIDE> TARGET_COLS = {2, 1, 2};

// Column 1 sits on GRID_X, so the columns land at -1.7, -0.4 and 0.9. The fixed 1 is the middle
// index only while SIDE is 3.
float CellX(int col) {
    return GRID_X + CELL * static_cast<float>(col - 1);
}

// Subtracts because y points up while rows count downwards: row 0 is at 0.7, row 2 at -1.9.
float CellY(int row) {
    return GRID_Y - CELL * static_cast<float>(row - 1);
}

}  // namespace

// A three-by-three grid full of X marks, each row's number on its right and each column's below.
void BuildLevel291Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The sound names have to match the defaults of _clearSFX and _failSFX in Level291, which
    // plays them by name.
    SceneBuilder::Sound("254_Pool_Cue_Hit", {Synth::Tone(320.0f, 0.08f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound("286_Wrong_Long", {Synth::Sweep(300.0f, 90.0f, 0.7f, Engine::Waveform::Saw)});

    Level291& level = SceneBuilder::Object("Level291").With<Level291>().Get<Level291>();
    level.targetRowCounts.assign(TARGET_ROWS.begin(), TARGET_ROWS.end());
    level.targetColCounts.assign(TARGET_COLS.begin(), TARGET_COLS.end());

    // The frame starts with alpha 0, so it is not seen during play; Level291 triggers its
    // animation once the grid is solved. Its side is 1.3 * 3 + 0.2 = 4.1, a little more than the
    // three cells.
    SceneBuilder frame = SceneBuilder::Object("GridFrame")
                             .At(GRID_X, GRID_Y)
                             .Scale(CELL * SIDE + 0.2f, CELL * SIDE + 0.2f)
                             .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::INK_SOFT, 0.0f))
                             .Order(0)
                             .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                 trigger.animationParams = Kit::SwellAndFade(1.1f, 0.4f);
                             });
    level._outlineAnimation = &frame.Get<AnimationTrigger>();

    for (int row = 0; row < SIDE; ++row) {
        for (int col = 0; col < SIDE; ++col) {
            // Names count from 1 while Row and Col count from 0: Mark12 is row 0, column 1.
            const std::string name = "Mark" + std::to_string(row + 1) + std::to_string(col + 1);
            // The cell is an object of its own, so it stays in place and can be tinted while the
            // mark above it falls.
            SceneBuilder cell =
                SceneBuilder::Object(name + "Cell")
                    .At(CellX(col), CellY(row))
                    .Scale(CELL - 0.1f, CELL - 0.1f)
                    .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::BLUE, 0.25f))
                    .Order(1);
            level.gridRenderers.emplace_back(&cell.Get<Engine::SpriteRenderer>());
            SceneBuilder mark = SceneBuilder::Object(name)
                                    .At(CellX(col), CellY(row))
                                    .BoxCollider({CELL - 0.1f, CELL - 0.1f}, true)
                                    .With<Tools::Toucher>()
                                    .Text("X", MARK_FONT_SIZE, Palette::INK)
                                    .Order(3);
            Level291::TouchableObject data;
            data.Toucher = &mark.Get<Tools::Toucher>();
            data.Row = row;
            data.Col = col;
            data.Label = &mark.Get<Engine::TextRenderer>();
            data.Transform = &mark.Object().GetTransform();
            // Marks are stored row by row, so the index is row * 3 + col; the last one, row 2 and
            // column 2, is at 8. This order also sets the stagger when the marks drop.
            level.touchableObjects.push_back(data);
        }
    }
    // One cell beyond the grid: row numbers stand at x = 0.9 + 1.3 = 2.2, column numbers at y =
    // -1.9 - 1.3 = -3.2.
    for (int i = 0; i < SIDE; ++i) {
        SceneBuilder::Object("RowNumber" + std::to_string(i + 1))
            .At(CellX(SIDE - 1) + CELL, CellY(i))
            .Text(std::to_string(TARGET_ROWS[static_cast<size_t>(i)]), NUMBER_FONT_SIZE, Palette::RED)
            .Order(3);
        SceneBuilder::Object("ColNumber" + std::to_string(i + 1))
            .At(CellX(i), CellY(SIDE - 1) - CELL)
            .Text(std::to_string(TARGET_COLS[static_cast<size_t>(i)]), NUMBER_FONT_SIZE, Palette::RED)
            .Order(3);
    }
}

}  // namespace Plumwick::Levels
