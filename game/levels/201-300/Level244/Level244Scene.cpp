/*
 * Puts the whole level together in code: camera, question, two sounds, the level component,
 * sixteen cells and sixteen pieces. BuildLevel244Scene makes the level object first, because
 * BuildCells registers each cell's colour tween on it. BuildPiece then makes one tray piece per
 * shape and colour pair, and the dragger it returns is appended to the level's list, so the loop
 * order fixes the piece indices. Tags on a piece, its outline and its burst tell shapes and
 * effects apart.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/201-300/Level244/Level244.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr const char* WHOOSH_SFX = "147_Move_Whoosh_Short";
constexpr const char* POOF_SFX = "244_Space_Explosion_Poof";
// Centre to centre; with cells 0.92 wide a gap of 0.08 stays between neighbours.
constexpr float CELL = 1.0f;
constexpr float CELL_SIZE = 0.92f;
// Of the cell's size.
constexpr float CELL_TRIGGER = 0.65f;
// Centre of the top row. Rows step down by CELL, to 1.3, 0.3, -0.7 and -1.7, which keeps the
// lowest clear of the tray's first row at -3.0.
constexpr float BOARD_TOP_Y = 1.3f;
constexpr float PIECE_SIZE = 0.62f;
// Small, so a piece over the board overlaps one cell at a time.
constexpr float PIECE_GRAB = 0.5f;
// Slightly more than PIECE_SIZE, so tray neighbours stand 0.06 apart; eight columns reach from x =
// -2.38 to 2.38.
constexpr float TRAY_STEP = 0.68f;
constexpr std::array<float, 2> TRAY_ROWS_Y = {-3.0f, -3.85f};
constexpr int TRAY_COLUMNS = 8;
constexpr float OUTLINE_SWELL = 0.35f;
constexpr float OUTLINE_SECONDS = 0.15f;

// The tag goes onto the piece's object, while the name becomes the second half of the object's
// name, as in "RedCircle".
struct ShapeKind {
    const char* tag;
    const char* name;
    Engine::SpriteShape shape;
};
// The order matters: with the order of COLORS it decides which TRAY_PLACE entry and which dragger
// index a piece gets.
const std::array<ShapeKind, 4> SHAPES = {{
    {Level244::CircleTag, "Circle", Engine::SpriteShape::Circle},
    {Level244::TriangleTag, "Triangle", Engine::SpriteShape::Triangle},
    {Level244::SquareTag, "Square", Engine::SpriteShape::Rect},
    {Level244::StarTag, "Star", Engine::SpriteShape::Star},
}};
struct ColorKind {
    const char* name;
    Engine::Color color;
};
const std::array<ColorKind, 4> COLORS = {{
    {"Red", Palette::RED},
    {"Blue", Palette::BLUE},
    {"Green", Palette::GREEN},
    {"Yellow", Palette::YELLOW},
}};
// Tray places of the sixteen pieces, shape by shape and colour by colour: mixed, so the tray gives
// no row of the answer away.
constexpr std::array<int, 16> TRAY_PLACE = {5, 12, 2, 9, 14, 0, 11, 6, 3, 8, 15, 4, 10, 7, 1, 13};

// Cells are numbered row by row from the top left: cell 6 is row 1, column 2, and its centre lies
// at (0.5, 0.3).
void BuildCells(Level244& level, const SceneBuilder& grid) {
    for (int i = 0; i < Level244::GridSize * Level244::GridSize; ++i) {
        const int row = i / Level244::GridSize;
        const int column = i % Level244::GridSize;
        SceneBuilder cell = grid.Child("Cell" + std::to_string(i));
        // 1.5 is the middle of the column numbers 0 to 3 and centres the board on x = 0; it has to
        // change along with GridSize.
        cell.At(CELL * (static_cast<float>(column) - 1.5f), BOARD_TOP_Y - CELL * static_cast<float>(row))
            .Scale(CELL_SIZE, CELL_SIZE)
            .Shape(Engine::SpriteShape::RoundedRect,
                   Palette::Faded(Palette::INK, Level244::NormalCellOpacity), {.cornerRadius = 0.12f})
            .Order(0)
            // Well inside the cell, so a piece near a cell's middle touches that cell alone.
            .BoxCollider({CELL_TRIGGER, CELL_TRIGGER}, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); })
            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                // The same colour the cell's shape is given above, so the tween sets out from what
                // a resting cell shows.
                tween.startColor = Palette::Faded(Palette::INK, Level244::NormalCellOpacity);
                tween.targetColor = Palette::Faded(Palette::GREEN, 0.45f);
            });
        level.AddColorItemOnSuccess(&cell.Get<Tools::AutoColorTween>());
    }
}

// `place` counts along the upper tray row first. Place 12 is column 4 of the lower row: x = 0.68 *
// (4 - 3.5) = 0.34, y = -3.85.
Tools::Dragger& BuildPiece(const ShapeKind& shape, const ColorKind& color, int place) {
    const std::string name = std::string(color.name) + shape.name;
    const float x = TRAY_STEP * (static_cast<float>(place % TRAY_COLUMNS) - (TRAY_COLUMNS - 1) / 2.0f);
    // A place of 16 or more would index past the two rows.
    const float y = TRAY_ROWS_Y[static_cast<size_t>(place / TRAY_COLUMNS)];
    SceneBuilder piece = SceneBuilder::Object(name)
                             .At(x, y)
                             .Scale(PIECE_SIZE, PIECE_SIZE)
                             .Tag(shape.tag)
                             .Shape(shape.shape, color.color, {.innerRatio = 0.45f})
                             .Order(0)
                             .BoxCollider({PIECE_GRAB, PIECE_GRAB}, true)
                             .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                                 dragger.SetUpComponents();
                                 dragger.isBoundDrag = false;
                             })
                             .With<Tools::TraceMaker>([](Tools::TraceMaker& trace) {
                                 trace.traceSprite = Engine::Sprite::Shape(Engine::SpriteShape::Circle);
                                 trace.traceInitialFade = 0.25f;
                                 trace.traceSpawningDistance = 0.25f;
                                 trace.traceOutParams = {Kit::FadeOut(0.3f)};
                             });
    // Starts disabled, so a piece resting in the tray leaves no trail.
    piece.Get<Tools::TraceMaker>().SetEnabled(false);
    // The ring has zero opacity at rest and lies unseen on the piece until its animation runs.
    piece.Child(name + "Outline")
        .Tag(Level244::OuterlineAnimTag)
        .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::INK, 0.0f), {.innerRatio = 0.85f})
        .Order(0)
        .With<AnimationTrigger>([](AnimationTrigger& trigger) {
            // Swells to 1.35 times its size; the doubled duration comes to 0.3 seconds.
            trigger.animationParams = Kit::SwellAndFade(1.0f + OUTLINE_SWELL, OUTLINE_SECONDS * 2.0f);
        });
    // Parented to the piece, so the burst goes off wherever the piece lies, and in the piece's own
    // colour.
    Engine::ParticleSystem& burst =
        Kit::BuildBurst(name + "Burst", &piece.Object().GetTransform(), color.color);
    burst.GetSceneObject().SetTag(Level244::ExplosionAnimTag);
    return piece.Get<Tools::Dragger>();
}

}  // namespace

// The question, a four by four board and, below it, a tray of sixteen pieces: four shapes in four
// colours.
void BuildLevel244Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // Registered under the same constants that the level's sound fields receive below, so the
    // names cannot drift apart.
    SceneBuilder::Sound(WHOOSH_SFX, {Engine::SoundSynthesizer::Sweep(300.0f, 600.0f, 0.12f)});
    SceneBuilder::Sound(POOF_SFX, {Engine::SoundSynthesizer::Noise(0.4f, 8.0f)});

    Level244& level = SceneBuilder::Object("Level244").With<Level244>().Get<Level244>();
    level.SetLevelTextColor(Palette::INK);
    level.moveWhooshShortSfx = WHOOSH_SFX;
    level.spaceExplosionPoofSfx = POOF_SFX;
    SceneBuilder grid = SceneBuilder::Object("Grid");
    BuildCells(level, grid);
    level.gridParent = &grid.Object();
    for (size_t s = 0; s < SHAPES.size(); ++s) {
        for (size_t c = 0; c < COLORS.size(); ++c) {
            // With s = 2 and c = 1 the index is 9: the blue square takes place 8, the left end of
            // the lower row, and becomes dragger 9.
            level.draggers.emplace_back(&BuildPiece(SHAPES[s], COLORS[c], TRAY_PLACE[s * COLORS.size() + c]));
        }
    }
}

}  // namespace Plumwick::Levels
