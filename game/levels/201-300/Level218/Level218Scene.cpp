/*
 * Builds the level's scene in code: camera, question text, sound, a chequered board and nine
 * pieces. The PIECES table drives BuildPiece, which makes a draggable root with a picture and an
 * outline as children and returns the record of references that the level keeps. CELL and ORIGIN
 * place the drawn cells and the pieces and are also copied into the level, so that its grid
 * conversions agree with what is on screen.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/201-300/Level218/Level218.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/ChangeOrderInLayerWhenDragging.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using Type = Level218::ObjectType;

constexpr const char* PLACE_SFX = "218_Chess_Piece_Place";
// Counts the drawn cells only. The level keeps its own gridWidth and gridHeight, left here at
// their default of 5, so a board of another size needs all three changed.
constexpr int SIDE = 5;
// Replaces the level's default of 1.5. From ORIGIN the cell centres run from -2 to 2 across and
// from -3 to 1 upwards.
constexpr float CELL = 1.0f;
// Cell (0, 0) is the lower left one; the board sits a little below the middle, under the question.
constexpr glm::vec3 ORIGIN{-2.0f, -3.0f, 0.0f};
constexpr float PIECE_SIZE = 0.7f;
// Wider than the picture for an easier grip, yet smaller than a cell, so the grab areas of pieces
// on adjacent cells stay 0.1 apart.
constexpr float GRAB_SIZE = 0.9f;
constexpr float OUTLINE_SIZE = 0.95f;
// Each way.
constexpr float OUTLINE_SECONDS = 0.2f;

struct PieceLayout {
    // Names the root object and, with a suffix, its two children; the tests look pieces up by it.
    const char* name;
    Type type;
    glm::ivec2 cell;
};

// The square in the middle, the balls in the middle of the edges, and a triangle on the diagonal
// cell of every corner: cornering the square takes at least five moves.
constexpr std::array<PieceLayout, 9> PIECES = {{
    {"Square", Type::Square, {2, 2}},
    {"Ball1", Type::Ball, {2, 0}},
    {"Ball2", Type::Ball, {0, 2}},
    {"Ball3", Type::Ball, {4, 2}},
    {"Ball4", Type::Ball, {2, 4}},
    {"Triangle1", Type::Triangle, {1, 1}},
    {"Triangle2", Type::Triangle, {3, 1}},
    {"Triangle3", Type::Triangle, {1, 3}},
    {"Triangle4", Type::Triangle, {3, 3}},
}};

// Must stay the same mapping as Level218::GridToWorld, or Start would shift the pieces off the
// drawn cells.
glm::vec3 WorldOf(glm::ivec2 cell) {
    return ORIGIN + glm::vec3(CELL * static_cast<float>(cell.x), CELL * static_cast<float>(cell.y), 0.0f);
}

Engine::SpriteShape ShapeOf(Type type) {
    switch (type) {
        case Type::Square:
            return Engine::SpriteShape::RoundedRect;
        case Type::Ball:
            return Engine::SpriteShape::Circle;
        case Type::Triangle:
            return Engine::SpriteShape::Triangle;
    }
    // Reached only by a value outside the three enumerators; the switch returns for each of those.
    return Engine::SpriteShape::Circle;
}

Engine::Color ColorOf(Type type) {
    switch (type) {
        case Type::Square:
            return Palette::BLUE;
        case Type::Ball:
            return Palette::ORANGE;
        case Type::Triangle:
            return Palette::PURPLE;
    }
    return Palette::INK;
}

Level218::DraggableObject BuildPiece(Level218& level, const PieceLayout& layout) {
    const glm::vec3 at = WorldOf(layout.cell);
    SceneBuilder root = SceneBuilder::Object(layout.name)
                            .At(at.x, at.y)
                            .BoxCollider({GRAB_SIZE, GRAB_SIZE}, true)
                            .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                                dragger.SetUpComponents();
                                // Off the board is a drop the level sends back.
                                dragger.isBoundDrag = false;
                            });
    SceneBuilder picture = root.Child(std::string(layout.name) + "Picture")
                               .Scale(PIECE_SIZE, PIECE_SIZE)
                               .Shape(ShapeOf(layout.type), ColorOf(layout.type), {.cornerRadius = 0.15f})
                               .Order(3);
    // Grows from nothing and back, so a flash started again halfway still ends hidden.
    SceneBuilder outline = root.Child(std::string(layout.name) + "Outline")
                               .Scale(0.0f, 0.0f)
                               .Shape(Engine::SpriteShape::Ring, Palette::GREEN, {.innerRatio = 0.85f})
                               .Order(2)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   // One flash grows for 0.2 seconds and shrinks for another 0.2.
                                   trigger.animationParams = {Kit::ScaleYoyo(OUTLINE_SIZE, OUTLINE_SECONDS)};
                               });
    // Only the square turns green on a win; the tween has to be added before its address can be
    // handed to the level.
    if (layout.type == Type::Square) {
        picture.With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
            tween.startColor = Palette::BLUE;
            tween.targetColor = Palette::GREEN;
        });
        level.AddColorItemOnSuccess(&picture.Get<Tools::AutoColorTween>());
    }
    // Drawn over the others while it is carried.
    root.With<Tools::ChangeOrderInLayerWhenDragging>();
    // GridPosition stays at its default (0, 0) here, because Level218::Start works it out from the
    // node's position.
    Level218::DraggableObject piece;
    piece.Dragger = &root.Get<Tools::Dragger>();
    piece.SceneNode = &root.Object();
    piece.Picture = &picture.Get<Engine::SpriteRenderer>();
    piece.Type = layout.type;
    piece.OutlineAnimation = &outline.Get<AnimationTrigger>();
    return piece;
}

}  // namespace

// A five by five board of faint cells with one square, four balls and four triangles on it.
void BuildLevel218Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(PLACE_SFX,
                        {Engine::SoundSynthesizer::Tone(420.0f, 0.08f, Engine::Waveform::Triangle)});

    Level218& level = SceneBuilder::Object("Level218").With<Level218>().Get<Level218>();
    level.SetLevelTextColor(Palette::INK);
    // The same constant registers the sound above, so the name the level plays is one that exists.
    level.placeSFX = PLACE_SFX;
    level.cellSize = {CELL, CELL};
    level.gridOrigin = ORIGIN;
    // The parity of x + y picks the shade: (0, 0) gets 0.26 and (1, 0) gets 0.14. Scaling to 0.94
    // leaves a thin gap between cells, and order 0 keeps them beneath the outlines at 2 and the
    // pictures at 3.
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            const glm::vec3 at = WorldOf({x, y});
            SceneBuilder::Object("Cell" + std::to_string(x) + std::to_string(y))
                .At(at.x, at.y)
                .Scale(CELL * 0.94f, CELL * 0.94f)
                .Shape(Engine::SpriteShape::RoundedRect,
                       Palette::Faded(Palette::INK_SOFT, (x + y) % 2 == 0 ? 0.26f : 0.14f),
                       {.cornerRadius = 0.1f})
                .Order(0);
        }
    }
    // All pieces must be in the list before the level's Start runs, since it subscribes to the
    // draggers it finds there and keeps references to the elements.
    for (const PieceLayout& layout : PIECES) {
        level._draggableObjects.push_back(BuildPiece(level, layout));
    }
}

}  // namespace Plumwick::Levels
