/*
 * Builds the board, its holes and the heap of pieces, and puts the references Level279 works with
 * into its public lists. The level object comes before the pieces because BuildPiece reads its
 * _requiredTag and registers each piece's color tween with it. Each hole becomes one entry in
 * _slots, row by row, and each entry of PIECES one in _dragItems. The stones are built like the
 * orange pieces, apart from their color and the missing tag.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level279/Level279.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr int COLUMNS = 4;
constexpr int ROWS = 3;
constexpr float CELL = 0.7f;
constexpr float BOARD_X = 0.0f;
constexpr float BOARD_Y = 0.6f;
constexpr float HOLE_SIZE = 0.3f;
// A piece covers a hole when it lies over the hole's middle.
constexpr float HOLE_TRIGGER_RADIUS = 0.1f;
constexpr float FIELD_TOP = 2.4f;
constexpr float FIELD_BOTTOM = -4.6f;
const Engine::Color WOOD{0.824f, 0.561f, 0.302f, 1.0f};
const Engine::Color BOARD{0.388f, 0.275f, 0.196f, 1.0f};

struct PieceSpot {
    const char* name;
    // Cells wide and high.
    int width;
    int height;
    float x;
    float y;
    float rotation;
    // The orange pieces count in a hole; the grey stones never do.
    bool counts;
};

// The orange pieces measure 4 + 4 + 2 + 2 = 12 cells, which matches the 4 by 3 holes. The order
// here is the order of _dragItems, so BigPieceA is item 0.
const PieceSpot PIECES[] = {
    {"BigPieceA", 2, 2, -1.85f, -1.7f, 8.0f, true},   {"Stone", 2, 2, -0.25f, -1.75f, -6.0f, false},
    {"BigPieceB", 2, 2, 1.45f, -1.65f, -10.0f, true}, {"BarPieceA", 2, 1, -1.7f, -3.45f, 5.0f, true},
    {"StoneBar", 2, 1, 0.1f, -3.35f, -4.0f, false},   {"BarPieceB", 2, 1, 1.8f, -3.5f, 0.0f, true},
};

Level279::DragItem BuildPiece(Level279& level, const PieceSpot& spot) {
    const Engine::Color color = spot.counts ? WOOD : Palette::INK_SOFT;
    // A little under the cells it covers, so neighbours on the board do not shove each other.
    const float width = CELL * static_cast<float>(spot.width) - 0.16f;
    // A two-cell side comes to 0.7 * 2 - 0.16 = 1.24 and a one-cell side to 0.54.
    const float height = CELL * static_cast<float>(spot.height) - 0.16f;
    SceneBuilder piece = SceneBuilder::Object(spot.name)
                             .At(spot.x, spot.y)
                             .Rotation(spot.rotation)
                             .Scale(width, height)
                             .Shape(Engine::SpriteShape::RoundedRect, color, {.cornerRadius = 0.1f})
                             .Order(5)
                             .BoxCollider({1.0f, 1.0f})
                             .Body(Engine::RigidbodyType2D::Dynamic, 0.0f)
                             .With<Tools::DraggerWithPhysics>(
                                 [](Tools::DraggerWithPhysics& dragger) { dragger.SetUpComponents(); })
                             .With<Tools::TriggerEmitter>()
                             .With<Tools::AutoColorTween>([color](Tools::AutoColorTween& tween) {
                                 tween.startColor = color;
                                 tween.targetColor = Palette::GREEN;
                             });
    // HandleTriggerEnter compares this same tag, so it is taken from the level instead of being
    // written out again. The stones stay untagged and are ignored there.
    if (spot.counts) {
        piece.Tag(level._requiredTag);
    }
    // The bump every collision plays.
    piece.Child(std::string(spot.name) + "Shine")
        .Scale(0.8f, 0.8f)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::WHITE, 0.25f),
               {.cornerRadius = 0.1f})
        .Order(6)
        .With<AnimationTrigger>(
            [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.12f, 0.08f)}; });
    level.AddColorItemOnSuccess(&piece.Get<Tools::AutoColorTween>());
    // The order must follow the fields of DragItem: root, dragger, rb, triggerEmitter.
    // TriggerAnimationOnChild0 looks for the shine at child index 0, so no other child may go
    // before it.
    return {&piece.Object().GetTransform(), &piece.Get<Tools::DraggerWithPhysics>(),
            &piece.Get<Engine::Rigidbody2D>(), &piece.Get<Tools::TriggerEmitter>()};
}

}  // namespace

// A board of twelve holes above a heap of orange pieces and grey stones.
void BuildLevel279Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::ScreenWalls(FIELD_TOP, FIELD_BOTTOM);
    SceneBuilder::Sound("218_Chess_Piece_Place",
                        {Engine::SoundSynthesizer::Tone(900.0f, 0.05f, Engine::Waveform::Triangle)});

    Level279& level = SceneBuilder::Object("Level279").With<Level279>().Get<Level279>();
    // The grid is 2.8 by 2.1, and the extra 0.3 leaves a rim of 0.15 on every side.
    SceneBuilder::Object("Board")
        .At(BOARD_X, BOARD_Y)
        .Scale(CELL * COLUMNS + 0.3f, CELL * ROWS + 0.3f)
        .Shape(Engine::SpriteShape::RoundedRect, BOARD, {.cornerRadius = 0.08f})
        .Order(1);
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            // Subtracting half of the last index centres the grid: the columns lie at -1.05,
            // -0.35, 0.35 and 1.05.
            const float x = BOARD_X + CELL * (static_cast<float>(column) - (COLUMNS - 1) * 0.5f);
            // Row 0 is the top one, at 0.6 + 0.7 * 1 = 1.3; the next two lie at 0.6 and -0.1.
            const float y = BOARD_Y + CELL * ((ROWS - 1) * 0.5f - static_cast<float>(row));
            // Names count from 1, so row 1, column 2 is Hole7. The trigger radius is divided by
            // the hole's scale, 0.1 / 0.3, because that scale multiplies it back to 0.1.
            SceneBuilder hole = SceneBuilder::Object("Hole" + std::to_string(row * COLUMNS + column + 1))
                                    .At(x, y)
                                    .Scale(HOLE_SIZE, HOLE_SIZE)
                                    .Shape(Engine::SpriteShape::Circle, Palette::NIGHT)
                                    .Order(2)
                                    .CircleCollider(HOLE_TRIGGER_RADIUS / HOLE_SIZE, true)
                                    .With<Tools::TriggerEmitter>();
            // Hole number n becomes _slots[n - 1], and its set starts empty.
            level._slots.push_back({&hole.Get<Tools::TriggerEmitter>(), {}});
        }
    }
    for (const PieceSpot& spot : PIECES) {
        level._dragItems.push_back(BuildPiece(level, spot));
    }
}

}  // namespace Plumwick::Levels
