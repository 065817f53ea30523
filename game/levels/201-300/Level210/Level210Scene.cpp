/*
 * Builds the maze in world units from a few shared edges, so that the walls, bar, stub and door
 * stay joined when a constant changes. Static parts come first, then the door and its pieces, the
 * items, and the ball with its outline and burst. The level component is created last and receives
 * references to these objects. Tags decide what a contact means to the level, and sounds are found
 * by name, so both must agree with what the level expects.
 */
#include "game/levels/BuiltLevels.h"

#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/201-300/Level210/Level210.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/TiltBall.h"
#include "game/levels/kit/readers/GyroBasedMovement.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using Synth = Engine::SoundSynthesizer;

// Equals the level's default wall tag, which the wiring below does not set. Changing one without
// the other would make the walls harmless.
constexpr const char* WALL_TAG = "CustomTag1";
constexpr const char* DOOR_TAG = "CustomTag2";
constexpr const char* ITEM_TAG = "CustomTag3";
constexpr float WALL = 0.2f;
constexpr float LEFT = -2.6f;
constexpr float RIGHT = 2.6f;
constexpr float BOTTOM = -4.4f;
constexpr float TOP = 1.6f;
// The bar across the middle leaves a way up on the right only.
constexpr float BAR_Y = -1.4f;
// Leaves a gap from 1.0 to the right wall's inner face at 2.5, three times the ball's starting
// size of 0.5.
constexpr float BAR_END = 1.0f;
// A stub hangs from the roof so the way back left runs low before it turns up to the door.
constexpr float STUB_X = 0.3f;
// The passage under the stub runs from the bar's top at -1.3 up to 0.2, so it is 1.5 high.
constexpr float STUB_BOTTOM = 0.2f;
// The door fills the gap in the roof at the top left.
constexpr float DOOR_LEFT = LEFT + 0.5f * WALL;
// The door spans -2.5 to -1.2, a gap of 1.3. A ball grown by three items is about 0.5 * 1.331 =
// 0.67 across and still fits.
constexpr float DOOR_RIGHT = -1.2f;
const glm::vec2 SPAWN{-1.8f, -3.4f};
constexpr float BALL = 0.5f;
// In the order of the route: below the bar, above its open right end, then left of the stub.
const std::vector<glm::vec2> ITEMS{{0.6f, -3.4f}, {1.8f, -0.3f}, {-1.0f, 0.7f}};

// The box collider is one unit square and gets its real size from the object's scale, so the drawn
// wall and the solid one match.
void Wall(const std::string& name, glm::vec2 at, glm::vec2 size) {
    SceneBuilder::Object(name)
        .At(at.x, at.y)
        .Scale(size.x, size.y)
        .Shape(Engine::SpriteShape::Rect, Palette::INK)
        .Order(2)
        .Tag(WALL_TAG)
        .BoxCollider({1.0f, 1.0f});
}

}  // namespace

// A box split by a bar: three items along the way up and back, the purple door in the roof.
void BuildLevel210Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // These four names must match the sound fields of the level, which plays them by name.
    SceneBuilder::Sound("131_Space_Explosion_Poof", {Synth::Noise(0.4f, 8.0f)});
    SceneBuilder::Sound("87_Boost_On", {Synth::Sweep(440.0f, 880.0f, 0.15f)});
    SceneBuilder::Sound("60_Break_Scifi_Hit", {Synth::Chord({220.0f, 277.2f, 329.6f}, 0.4f)});
    SceneBuilder::Sound("167_Launch_Boost", {Synth::Sweep(330.0f, 1320.0f, 0.5f)});

    const float middleY = (BOTTOM + TOP) * 0.5f;
    // The extra wall thickness makes the height 6.0 + 0.2 = 6.2, so the side walls reach the outer
    // edges of floor and roof and leave no notch in the corners.
    Wall("WallLeft", {LEFT, middleY}, {WALL, TOP - BOTTOM + WALL});
    Wall("WallRight", {RIGHT, middleY}, {WALL, TOP - BOTTOM + WALL});
    Wall("WallBottom", {0.0f, BOTTOM}, {RIGHT - LEFT, WALL});
    // Starts where the door ends: centre 0.7 and width 3.8 cover -1.2 to 2.6.
    Wall("WallTop", {(DOOR_RIGHT + RIGHT) * 0.5f, TOP}, {RIGHT - DOOR_RIGHT, WALL});
    Wall("WallBar", {(LEFT + BAR_END) * 0.5f, BAR_Y}, {BAR_END - LEFT, WALL});
    Wall("WallStub", {STUB_X, (STUB_BOTTOM + TOP) * 0.5f}, {WALL, TOP - STUB_BOTTOM});

    // Centre -1.85 and width 1.3 close the roof between the left wall and the top wall.
    const glm::vec2 doorAt{(DOOR_LEFT + DOOR_RIGHT) * 0.5f, TOP};
    const float doorWidth = DOOR_RIGHT - DOOR_LEFT;
    SceneBuilder door = SceneBuilder::Object("PurpleDoor")
                            .At(doorAt.x, doorAt.y)
                            .Scale(doorWidth, WALL)
                            .Shape(Engine::SpriteShape::Rect, Palette::PURPLE)
                            .Order(2)
                            .Tag(DOOR_TAG)
                            .BoxCollider({1.0f, 1.0f});
    // Placed on the door itself but inactive, so the pieces stay hidden until the level swaps them
    // for the door.
    SceneBuilder pieces = SceneBuilder::Object("PurpleDoorPieces").At(doorAt.x, doorAt.y).Active(false);
    std::vector<Engine::Ref<AnimationTrigger>> breakTriggers;
    constexpr int PIECES = 3;
    for (int i = 0; i < PIECES; ++i) {
        // Centres the three pieces on their parent, at about -0.43, 0 and 0.43. Each is 0.39 wide
        // instead of 0.43, which leaves thin gaps between them.
        const float x = (static_cast<float>(i) - 1.0f) * doorWidth / PIECES;
        SceneBuilder piece = pieces.Child("DoorPiece" + std::to_string(i + 1))
                                 .At(x, 0.0f)
                                 .Scale(doorWidth / PIECES * 0.9f, WALL)
                                 .Shape(Engine::SpriteShape::Rect, Palette::PURPLE)
                                 .Order(2)
                                 .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                     // The pieces are gone after 0.6 s, well before the ball is
                                     // launched through the gap.
                                     trigger.animationParams = {
                                         Kit::ScaleTo(0.0f, 0.6f, Engine::Ease::InBack), Kit::FadeOut(0.6f)};
                                 });
        breakTriggers.emplace_back(&piece.Get<AnimationTrigger>());
    }

    std::vector<Engine::Ref<Engine::SceneObject>> items;
    for (size_t i = 0; i < ITEMS.size(); ++i) {
        // The collider is a trigger, so the ball rolls through the item and the level hears of it
        // as a trigger event, not as a collision.
        SceneBuilder item = SceneBuilder::Object("Item" + std::to_string(i + 1))
                                .At(ITEMS[i].x, ITEMS[i].y)
                                .Scale(0.3f, 0.3f)
                                .Shape(Engine::SpriteShape::Star, Palette::YELLOW)
                                .Order(1)
                                .Tag(ITEM_TAG)
                                .CircleCollider(0.5f, true);
        items.emplace_back(&item.Object());
    }

    SceneBuilder spawn = SceneBuilder::Object("SpawnPoint").At(SPAWN.x, SPAWN.y);
    SceneBuilder ball = Kit::BuildTiltBall("Ball", SPAWN, BALL, Palette::BLUE, 4);
    // As a child of the ball, the outline moves and grows with it.
    SceneBuilder outline = ball.Child("BallOutline")
                               .Scale(1.4f, 1.4f)
                               .Shape(Engine::SpriteShape::Ring, Palette::BLUE, {.innerRatio = 0.85f})
                               .Order(3)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = {Kit::ScaleYoyo(0.5f, 0.15f)};
                               });
    Engine::ParticleSystem& shatter =
        Kit::BuildBurst("BallShatter", &ball.Object().GetTransform(), Palette::BLUE);

    // The ball must carry the movement, trigger emitter, trace and sprite components fetched here;
    // the ball builder above supplies them.
    Level210& level = SceneBuilder::Object("Level210").With<Level210>().Get<Level210>();
    level._ballMovement = &ball.Get<::GyroBasedMovement>();
    level._triggerEmitter = &ball.Get<Tools::TriggerEmitter>();
    level._spawnPoint = &spawn.Object();
    level._ballSprite = &ball.Get<Engine::SpriteRenderer>();
    level._traceMaker = &ball.Get<Tools::TraceMaker>();
    level._collectibles = std::move(items);
    level._purpleDoorObject = &door.Object();
    level._purpleDoorBreakParent = &pieces.Object();
    level._breakAnimationTriggers = std::move(breakTriggers);
    level._shatterEffect = &shatter;
    level._outlineEffect = &outline.Get<AnimationTrigger>();
    level._doorTag = DOOR_TAG;
    level._collectibleTag = ITEM_TAG;
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
