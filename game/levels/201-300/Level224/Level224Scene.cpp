/*
 * Builds the objects of a sneaking puzzle and hands them to one Level224 component through its
 * public fields: the target ring, two walls, two casters with their bursts, two draggable boxes
 * and the player piece. What can block or be found by a line is settled here, since walls, boxes
 * and player share one layer and the level gets the matching mask. Small helpers turn a built
 * piece into the record the level keeps, and the order in which casters and boxes are pushed
 * becomes their index there.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include <glm/vec2.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level224/Level224.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Both names must equal the values of explodeSFX and reachTargetSFX in Level224, so that the
// sounds registered here are the ones the level names.
constexpr const char* BURST_SFX = "45_Poof_Explosion_Pop";
constexpr const char* REACH_SFX = "177_Holy_Explosion";
// The layer of everything a caster's line can meet: the player piece, the boxes and the walls.
constexpr int SIGHT_LAYER = 8;

constexpr float PLAYER_RADIUS = 0.3f;
const glm::vec2 PLAYER_START{0.0f, -3.4f};
const glm::vec2 TARGET_AT{0.0f, 1.5f};
constexpr float BOX_SIZE = 0.9f;
constexpr float CASTER_SIZE = 0.5f;

// The casters look in from both sides; the two walls hide the player piece at its start, so only
// a piece leaving the corridor can be seen. A box moved against a caster hides everything from it.
constexpr std::array<glm::vec2, 2> CASTERS = {{{-2.3f, 0.8f}, {2.3f, 0.8f}}};
// At 0.9 wide, the left box ends at x -1.35 while the left wall's outer face is at -0.825, so the
// boxes start clear of the walls.
constexpr std::array<glm::vec2, 2> BOXES = {{{-1.8f, -3.3f}, {1.8f, -3.3f}}};
constexpr std::array<glm::vec2, 2> WALLS = {{{-0.7f, -2.9f}, {0.7f, -2.9f}}};
const glm::vec2 WALL_SIZE{0.25f, 2.2f};

// The piece must already carry its SpriteRenderer, which is fetched here. Rb, OutlineAnimation and
// the initial values keep their defaults in the returned record.
Level224::DraggableObject Draggable(SceneBuilder& piece) {
    piece.Object().SetLayer(SIGHT_LAYER);
    piece.With<Tools::DraggerWithPhysics>([](Tools::DraggerWithPhysics& dragger) {
        dragger.SetUpComponents();
        dragger.useBounds = dragger.UsePageDragBounds();
    });
    Level224::DraggableObject object;
    object.SceneNode = &piece.Object();
    object.Picture = &piece.Get<Engine::SpriteRenderer>();
    object.Dragger = &piece.Get<Tools::DraggerWithPhysics>();
    return object;
}

// Adds a ring or other shape as a child of the piece and returns the trigger on it. The child is
// drawn with zero alpha, so it stays invisible until its animation raises it.
Engine::Ref<AnimationTrigger> Outline(SceneBuilder& piece, Engine::SpriteShape shape,
                                      const Engine::Color& color, float size) {
    SceneBuilder ring = piece.Child(piece.Object().Name() + "Outline")
                            .Shape(shape, Palette::Faded(color, 0.0f), {.innerRatio = 0.8f})
                            .Order(1)
                            .With<AnimationTrigger>([size](AnimationTrigger& trigger) {
                                trigger.animationParams = Kit::SwellAndFade(size, 0.5f);
                            });
    return &ring.Get<AnimationTrigger>();
}

}  // namespace

// Two red eyes on the sides, a green piece in a walled corridor at the bottom, two boxes beside it
// and the ring of the target at the top.
void BuildLevel224Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(BURST_SFX, {Engine::SoundSynthesizer::Noise(0.2f, 0.3f)});
    SceneBuilder::Sound(REACH_SFX, {Engine::SoundSynthesizer::Chord({523.3f, 784.0f, 1046.5f}, 0.5f)});

    // Comes before the pieces in the build order, as Draggable calls UsePageDragBounds while each
    // one is made. The area runs from -2.4 to 2.4 in x and from -4.2 to 3.0 in y.
    SceneBuilder::Object(Tools::DraggerWithPhysics::PAGE_DRAG_BOUNDS_NAME)
        .At(0.0f, -0.6f)
        .Scale(4.8f, 7.2f)
        .BoxCollider({1.0f, 1.0f}, true);

    Level224& level = SceneBuilder::Object("Level224").With<Level224>().Get<Level224>();
    // A mask has one bit per layer, so layer 8 becomes 256. Passing the bare layer number would
    // select bit 3 instead.
    level._raycastMask = 1u << SIGHT_LAYER;
    level._failColor = Palette::RED;
    level._sideColor = Palette::YELLOW;

    // The target gets neither a collider nor the sight layer, so it does not hide a piece standing
    // on it.
    SceneBuilder target = SceneBuilder::Object("Target")
                              .At(TARGET_AT.x, TARGET_AT.y)
                              .Scale(0.9f, 0.9f)
                              .Shape(Engine::SpriteShape::Ring, Palette::GREEN, {.innerRatio = 0.8f})
                              .Order(0);
    level._targetBox.SceneNode = &target.Object();
    level._targetBox.Picture = &target.Get<Engine::SpriteRenderer>();
    level._targetBox.OutlineAnimation = Outline(target, Engine::SpriteShape::Ring, Palette::GREEN, 1.8f);

    for (size_t i = 0; i < WALLS.size(); ++i) {
        SceneBuilder::Object("Wall" + std::to_string(i + 1))
            .At(WALLS[i].x, WALLS[i].y)
            .Scale(WALL_SIZE.x, WALL_SIZE.y)
            .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT)
            .Order(1)
            .BoxCollider({1.0f, 1.0f})
            .Object()
            .SetLayer(SIGHT_LAYER);
    }

    // The left caster is pushed first and so has index 0, the right one index 1. SeeingCaster
    // reports these indexes and prefers the lower. No collider is added to a caster here, which
    // lets a box be laid partly over it.
    for (size_t i = 0; i < CASTERS.size(); ++i) {
        const std::string name = "Caster" + std::to_string(i + 1);
        SceneBuilder caster = SceneBuilder::Object(name)
                                  .At(CASTERS[i].x, CASTERS[i].y)
                                  .Scale(CASTER_SIZE, CASTER_SIZE)
                                  .Shape(Engine::SpriteShape::Circle, Palette::RED)
                                  .Order(2);
        // The pupil looks toward the middle.
        caster.Child(name + "Pupil")
            .At(i == 0 ? 0.2f : -0.2f, 0.0f)
            .Scale(0.45f, 0.45f)
            .Shape(Engine::SpriteShape::Circle, Palette::INK)
            .Order(3);
        Level224::RayCaster record;
        record.SceneNode = &caster.Object();
        record.Picture = &caster.Get<Engine::SpriteRenderer>();
        // Beside the caster, not under it, so the burst does not shrink away with it.
        Engine::ParticleSystem& burst = Kit::BuildBurst(name + "Burst", nullptr, Palette::RED, 0.3f, 14);
        burst.GetSceneObject().GetTransform().SetPosition({CASTERS[i].x, CASTERS[i].y, 0.0f});
        record.ExplodeParticle = &burst;
        level._rayCasters.push_back(record);
    }

    for (size_t i = 0; i < BOXES.size(); ++i) {
        SceneBuilder box =
            SceneBuilder::Object("Box" + std::to_string(i + 1))
                .At(BOXES[i].x, BOXES[i].y)
                .Scale(BOX_SIZE, BOX_SIZE)
                .Shape(Engine::SpriteShape::RoundedRect, Palette::BLUE, {.cornerRadius = 0.12f})
                .Order(4)
                .BoxCollider({1.0f, 1.0f})
                .Body(Engine::RigidbodyType2D::Dynamic, 0.0f);
        level._boxObjects.push_back(Draggable(box));
    }

    // The collider radius is in local units: 0.5 times the scale of 0.6 gives 0.3 in the world.
    // The corridor is 1.15 wide between the walls' inner faces, leaving 0.275 on each side of a
    // centred piece.
    SceneBuilder player = SceneBuilder::Object("Player")
                              .At(PLAYER_START.x, PLAYER_START.y)
                              .Scale(PLAYER_RADIUS * 2.0f, PLAYER_RADIUS * 2.0f)
                              .Shape(Engine::SpriteShape::Circle, Palette::GREEN)
                              .Order(5)
                              .CircleCollider(0.5f)
                              .Body(Engine::RigidbodyType2D::Dynamic, 0.0f);
    level._playerObject = Draggable(player);
    level._playerObject.OutlineAnimation = Outline(player, Engine::SpriteShape::Ring, Palette::RED, 2.0f);
    level._playerExplodeParticle = &Kit::BuildBurst("PlayerBurst", nullptr, Palette::RED, 0.3f, 18);
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
