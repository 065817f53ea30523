/*
 * Lays out three pieces, their pale twins and two pegs, and fills the level's list of draggable
 * objects. BuildPiece makes one piece with its twin and outline and returns the record the level
 * works with; BuildLevel284Scene appends these in the order of PIECES. The pegs carry the tag that
 * the level's collision listener looks for, which is how a bump plays a piece's outline.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include <glm/vec2.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/201-300/Level284/Level284.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using Synth = Engine::SoundSynthesizer;

constexpr float PIECE_SIZE = 1.0f;

// The name is also the stem for the twin and the ring: "Circle" gives "CircleTarget" and
// "CircleOutline". The target is used twice, to place the twin and as the position the level
// measures against.
struct PieceLayout {
    const char* name;
    Engine::SpriteShape shape;
    Engine::Color color;
    glm::vec2 start;
    glm::vec2 target;
};

// Each piece waits in the bottom row; its pale twin above shows where it belongs.
const std::array<PieceLayout, 3> PIECES = {{
    {"Circle", Engine::SpriteShape::Circle, Palette::RED, {-1.6f, -3.0f}, {1.3f, 1.4f}},
    {"Square", Engine::SpriteShape::RoundedRect, Palette::BLUE, {0.0f, -3.0f}, {-1.3f, 1.4f}},
    {"Triangle", Engine::SpriteShape::Triangle, Palette::GREEN, {1.6f, -3.0f}, {0.0f, -0.4f}},
}};
// Beside the way up from the bottom row at -3 to the targets at 1.4 and -0.4, clear of the targets
// themselves.
const std::array<glm::vec2, 2> BUMPERS = {{{-2.2f, -1.3f}, {2.2f, -1.3f}}};

// The twin is a picture without a collider, so it cannot block the piece that belongs on it.
Level284::DraggableObject BuildPiece(const PieceLayout& layout) {
    const std::string name = layout.name;
    SceneBuilder::Object(name + "Target")
        .At(layout.target.x, layout.target.y)
        .Scale(PIECE_SIZE, PIECE_SIZE)
        .Shape(layout.shape, Palette::Faded(layout.color, 0.25f))
        .Order(1);
    SceneBuilder piece = SceneBuilder::Object(name)
                             .At(layout.start.x, layout.start.y)
                             .Scale(PIECE_SIZE, PIECE_SIZE)
                             .Shape(layout.shape, layout.color)
                             .Order(5);
    // The triangle shares the square's box collider, so its corners bump as a square's would. At
    // 0.9 the box is a little smaller than the shape drawn.
    if (layout.shape == Engine::SpriteShape::Circle) {
        piece.CircleCollider(0.5f);
    } else {
        piece.BoxCollider({0.9f, 0.9f});
    }
    // The collider and body are in place before the dragger's setup runs.
    piece.Body(Engine::RigidbodyType2D::Dynamic, 0.0f)
        .With<Tools::DraggerWithPhysics>(
            [](Tools::DraggerWithPhysics& dragger) { dragger.SetUpComponents(); });
    // A child, so it follows the piece; transparent and one order below it, so it stays unseen
    // until triggered.
    SceneBuilder outline = piece.Child(name + "Outline")
                               .Scale(1.0f, 1.0f)
                               .Shape(layout.shape, Palette::Faded(layout.color, 0.0f))
                               .Order(4)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = Kit::SwellAndFade(1.5f, 0.3f);
                               });
    Level284::DraggableObject data;
    data.Rigidbody = &piece.Get<Engine::Rigidbody2D>();
    data.Dragger = &piece.Get<Tools::DraggerWithPhysics>();
    // The z is written out because Level284::Reached measures depth too.
    data.TargetPosition = {layout.target.x, layout.target.y, 0.0f};
    data.OutlineAnimations.emplace_back(&outline.Get<AnimationTrigger>());
    return data;
}

}  // namespace

// Three pieces in the bottom row, their pale twins above, and two pegs at the sides to bump into.
void BuildLevel284Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::ScreenWalls();
    // The name has to match Level284::_placeSFX, which the level plays when a piece lands.
    SceneBuilder::Sound("218_Chess_Piece_Place", {Synth::Tone(180.0f, 0.12f, Engine::Waveform::Triangle)});

    Level284& level = SceneBuilder::Object("Level284").With<Level284>().Get<Level284>();
    // Names count from one: Peg1 and Peg2. Unlike the pieces, the pegs get no body and no dragger.
    for (size_t i = 0; i < BUMPERS.size(); ++i) {
        SceneBuilder::Object("Peg" + std::to_string(i + 1))
            .At(BUMPERS[i].x, BUMPERS[i].y)
            .Tag(Level284::BUMPER_TAG)
            .Scale(0.4f, 0.4f)
            .Shape(Engine::SpriteShape::Circle, Palette::INK_SOFT)
            .Order(2)
            .CircleCollider(0.5f);
    }
    for (const PieceLayout& layout : PIECES) {
        // The list must be complete before Level284::Start runs, because Start keeps references to
        // its elements and growing the vector can move them.
        level._draggableObjects.push_back(BuildPiece(layout));
    }
}

}  // namespace Plumwick::Levels
