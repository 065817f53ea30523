/*
 * Builds the level's scene in code: camera, question, sounds, the level component, the faint cells
 * and then the pieces. Pieces are handed over through _gridObjects, which the level's Start reads
 * to snap them and to listen for taps, so the list has to be filled before Start runs. The cell
 * size and origin given to the level are the ones used to place the pieces; if they differed,
 * snapping would shift the pieces to other cells.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/201-300/Level238/Level238.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using Dir = Level238::MoveDir;

// Has to agree with the level's gridWidth and gridHeight, which keep their default of 5 because
// this scene does not set them.
constexpr int SIDE = 5;
constexpr float CELL = 1.0f;
// The centre of cell (0, 0), not a corner. With a cell size of 1 the centres run from -2 to 2
// across and from -3 to 1 upward.
constexpr glm::vec3 ORIGIN{-2.0f, -3.0f, 0.0f};
constexpr float PIECE_SIZE = 0.62f;

struct TriangleLayout {
    int x;
    int y;
    Dir direction;
};

// The right-pointing triangle must fly first: the upward one crosses its cell, and hitting it
// leaves the middle row's balls behind.
constexpr std::array<TriangleLayout, 3> TRIANGLES = {
    {{0, 2, Dir::Right}, {0, 0, Dir::Up}, {4, 4, Dir::Left}}};
// Each ball's cell and how far off the cell's middle it stands (the level snaps it).
constexpr std::array<glm::vec2, 6> BALLS = {
    {{1.0f, 2.0f}, {3.1f, 2.0f}, {0.0f, 0.9f}, {0.0f, 3.2f}, {2.9f, 4.0f}, {1.0f, 4.1f}}};

// Degrees about the picture's centre, counterclockwise when positive. The triangle shape points up
// unturned, so Left is a quarter turn of 90 and Right is -90.
float RotationOf(Dir direction) {
    switch (direction) {
        case Dir::Up:
            return 0.0f;
        case Dir::Down:
            return 180.0f;
        case Dir::Left:
            return 90.0f;
        case Dir::Right:
            return -90.0f;
    }
    return 0.0f;
}

// Takes fractions of a cell, so a ball can be set off its middle. For whole numbers it gives the
// same point as the level's GridToWorld.
glm::vec3 WorldOf(float x, float y) {
    return ORIGIN + glm::vec3(CELL * x, CELL * y, 0.0f);
}

// The root carries position and scale, which the level tweens, while the child picture carries the
// rotation and colour. Hiding the picture after an exit therefore leaves the root active. Balls
// get no Toucher and no outline; those references keep their defaults, and the level tests them
// before use.
Level238::GridObject BuildObject(const std::string& name, float x, float y, bool triangle, Dir direction) {
    const glm::vec3 at = WorldOf(x, y);
    const Engine::Color color = triangle ? Palette::PURPLE : Palette::BLUE;
    SceneBuilder root = SceneBuilder::Object(name).At(at.x, at.y).Scale(PIECE_SIZE, PIECE_SIZE);
    SceneBuilder picture =
        root.Child(name + "Picture")
            .Rotation(triangle ? RotationOf(direction) : 0.0f)
            .Shape(triangle ? Engine::SpriteShape::Triangle : Engine::SpriteShape::Circle, color)
            .Order(3);
    Level238::GridObject object;
    object.SceneNode = &root.Object();
    object.Picture = &picture.Get<Engine::SpriteRenderer>();
    object.Type = triangle ? Level238::ObjectType::Triangle : Level238::ObjectType::Ball;
    object.FacingDirection = direction;
    // The template has the piece's own colour, so a normal burst matches what it came from.
    object.ExplodeParticle = &Kit::BuildBurst(name + "Burst", nullptr, color, 0.25f, 16);
    if (triangle) {
        root.BoxCollider({1.3f, 1.3f}, true).With<Tools::Toucher>([](Tools::Toucher& toucher) {
            toucher.SetUpCollider();
        });
        object.Toucher = &root.Get<Tools::Toucher>();
        // The ring is built with zero opacity and one order below the picture. It shows when its
        // trigger fires, which the level does on a win for the triangles that were not used.
        SceneBuilder ring = root.Child(name + "Outline")
                                .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::GREEN, 0.0f))
                                .Order(2)
                                .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                    trigger.animationParams = Kit::SwellAndFade(1.8f, 0.5f);
                                });
        object.OutlineAnimation = &ring.Get<AnimationTrigger>();
    }
    return object;
}

}  // namespace

// A five by five grid of faint cells with three triangles and six balls on it.
void BuildLevel238Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The three sound names must equal the level's _triangleMoveSFX, _breakSFX and _failSFX, by
    // which it plays them.
    SceneBuilder::Sound("26_Static_Wrong",
                        {Engine::SoundSynthesizer::Tone(680.0f, 0.1f, Engine::Waveform::Square)});
    SceneBuilder::Sound("60_Break_Scifi_Hit", {Engine::SoundSynthesizer::Noise(0.15f, 0.4f)});
    SceneBuilder::Sound("14_Wrong", {Engine::SoundSynthesizer::Tone(160.0f, 0.35f, Engine::Waveform::Saw)});

    Level238& level = SceneBuilder::Object("Level238").With<Level238>().Get<Level238>();
    // Replaces the level's default spacing of 1.5 with the spacing used here.
    level.cellSize = {CELL, CELL};
    level.gridOrigin = ORIGIN;
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            const glm::vec3 at = WorldOf(static_cast<float>(x), static_cast<float>(y));
            SceneBuilder::Object("Cell" + std::to_string(x) + std::to_string(y))
                .At(at.x, at.y)
                .Scale(CELL * 0.92f, CELL * 0.92f)
                .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::INK_SOFT, 0.18f))
                .Order(0);
        }
    }
    // Triangles go in before balls, so they hold indices 0 to 2 while their names count from 1.
    // Fired in list order they clear two balls each: (1, 2) and (3, 2), then (0, 1) and (0, 3),
    // then (3, 4) and (1, 4).
    for (size_t t = 0; t < TRIANGLES.size(); ++t) {
        const TriangleLayout& layout = TRIANGLES[t];
        level._gridObjects.push_back(BuildObject("Triangle" + std::to_string(t + 1),
                                                 static_cast<float>(layout.x), static_cast<float>(layout.y),
                                                 true, layout.direction));
    }
    for (size_t b = 0; b < BALLS.size(); ++b) {
        // The direction is a filler for balls: they are not rotated, and FireTriangle reads it for
        // a fired triangle alone.
        level._gridObjects.push_back(
            BuildObject("Ball" + std::to_string(b + 1), BALLS[b].x, BALLS[b].y, false, Dir::Up));
    }
}

}  // namespace Plumwick::Levels
