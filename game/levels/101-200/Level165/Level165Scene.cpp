#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/101-200/Level165/Level165.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr const char* SAFE_TAG = "CustomTag1";
constexpr const char* TRAP_TAG = "CustomTag2";

// The camera shows 10 units high; a 9:16 screen is 5.625 wide.
constexpr float HALF_WIDTH = 2.8125f;
constexpr float HALF_HEIGHT = 5.0f;

const glm::vec2 BALL_START{-1.5f, 2.0f};
constexpr float BALL_RADIUS = 0.28f;

constexpr float WALL_LENGTH = 2.4f;
constexpr float WALL_THICKNESS = 0.16f;
// The tap area around a wall, across it, in wall thicknesses: a thin wall is easy to miss.
constexpr float WALL_TAP_THICKNESS = 5.0f;
constexpr float OUTLINE_PAD = 0.12f;

// The upper wall slopes the ball to the left, into the trap; the lower one to the right, off the
// screen. Turned the other way, each hands the ball on towards the box.
struct WallPlace {
    glm::vec2 at;
    float degrees;
};
constexpr WallPlace WALLS[] = {{{-1.0f, 1.0f}, 18.0f}, {{1.0f, -0.9f}, -18.0f}};

// The trap: a cup under the upper wall's left end.
const glm::vec2 TRAP_AT{-2.1f, -1.2f};
constexpr float TRAP_WIDTH = 1.0f;
constexpr float TRAP_LIP = 0.5f;

// The box, low on the left, wide enough for a ball coming off the lower wall at speed.
const glm::vec2 BOX_AT{-1.1f, -4.0f};
constexpr float BOX_WIDTH = 2.6f;
constexpr float BOX_HEIGHT = 0.9f;
constexpr float BOX_WALL = 0.14f;

void Block(const std::string& name, glm::vec2 at, glm::vec2 size, const Engine::Color& color,
           const char* tag) {
    SceneBuilder::Object(name)
        .At(at.x, at.y)
        .Scale(size.x, size.y)
        .Shape(Engine::SpriteShape::Rect, color)
        .Order(2)
        .Tag(tag)
        .BoxCollider({1.0f, 1.0f});
}

Level165::Wall BuildWall(int index, const WallPlace& place) {
    const std::string name = "Wall" + std::to_string(index + 1);
    SceneBuilder wall = SceneBuilder::Object(name)
                            .At(place.at.x, place.at.y)
                            .Rotation(place.degrees)
                            .Scale(WALL_LENGTH, WALL_THICKNESS)
                            .Shape(Engine::SpriteShape::Rect, Palette::WHITE)
                            .Order(3)
                            .Tag(SAFE_TAG)
                            .BoxCollider({1.0f, 1.0f})
                            .With<Tools::Toucher>();
    wall.Child(name + "TapArea").BoxCollider({1.0f, WALL_TAP_THICKNESS}, true);
    // Drawn across the wall: the level turns it a quarter turn onto the wall at each tap.
    SceneBuilder outline =
        SceneBuilder::Object(name + "Outline")
            .At(place.at.x, place.at.y)
            .Rotation(place.degrees + 90.0f)
            .Scale(WALL_THICKNESS + OUTLINE_PAD, WALL_LENGTH + OUTLINE_PAD)
            .Shape(Engine::SpriteShape::Rect, Palette::Faded(Palette::WHITE, 0.0f))
            .Order(1)
            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                trigger.animationParams = {Kit::ScaleYoyo(0.12f, 0.15f), Kit::FadeYoyo(0.8f, 0.15f)};
            });

    Level165::Wall record;
    record.Toucher = &wall.Get<Tools::Toucher>();
    record.WallSprite = &wall.Get<Engine::SpriteRenderer>();
    record.OutlineRenderer = &outline.Get<Engine::SpriteRenderer>();
    record.OutlineTrigger = &outline.Get<AnimationTrigger>();
    return record;
}

void BuildTrap() {
    const float floorY = TRAP_AT.y - TRAP_LIP * 0.5f;
    // Each floor reaches under its side walls, so the corners close.
    Block("Trap", {TRAP_AT.x, floorY}, {TRAP_WIDTH + BOX_WALL, BOX_WALL}, Palette::ORANGE, TRAP_TAG);
    for (const float side : {-1.0f, 1.0f}) {
        Block(side < 0.0f ? "TrapLeft" : "TrapRight", {TRAP_AT.x + side * TRAP_WIDTH * 0.5f, TRAP_AT.y},
              {BOX_WALL, TRAP_LIP}, Palette::ORANGE, TRAP_TAG);
    }
}

Tools::TriggerEmitter& BuildBox() {
    Block("BoxFloor", BOX_AT, {BOX_WIDTH + BOX_WALL, BOX_WALL}, Palette::GREEN, SAFE_TAG);
    const float sideY = BOX_AT.y + BOX_HEIGHT * 0.5f;
    Block("BoxLeft", {BOX_AT.x - BOX_WIDTH * 0.5f, sideY}, {BOX_WALL, BOX_HEIGHT}, Palette::GREEN, SAFE_TAG);
    Block("BoxRight", {BOX_AT.x + BOX_WIDTH * 0.5f, sideY}, {BOX_WALL, BOX_HEIGHT}, Palette::GREEN, SAFE_TAG);
    return SceneBuilder::Object("TargetBox")
        .At(BOX_AT.x, sideY)
        .Scale(BOX_WIDTH - 2.0f * BOX_WALL, BOX_HEIGHT - BOX_WALL)
        .Shape(Engine::SpriteShape::Rect, Palette::Faded(Palette::GREEN, 0.25f))
        .Order(0)
        .BoxCollider({1.0f, 1.0f}, true)
        .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); })
        .Get<Tools::TriggerEmitter>();
}

}  // namespace

// Two turnable walls between the hanging ball and the box, and a trap cup beside them.
void BuildLevel165Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::NIGHT);
    SceneBuilder::Question(Palette::WHITE).initializeOnStart = true;
    SceneBuilder::Sound("147_Move_Whoosh_Short", {Engine::SoundSynthesizer::Noise(0.1f, 30.0f)});

    // Made first: a tap on the ball, which stands inside it, reaches the newer ball.
    Tools::TriggerEmitter& playArea =
        SceneBuilder::Object("PlayArea")
            .Scale(2.0f * HALF_WIDTH, 2.0f * HALF_HEIGHT)
            .BoxCollider({1.0f, 1.0f}, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); })
            .Get<Tools::TriggerEmitter>();

    Level165& level = SceneBuilder::Object("Level165").With<Level165>().Get<Level165>();
    for (int i = 0; i < static_cast<int>(std::size(WALLS)); ++i) {
        level._walls.push_back(BuildWall(i, WALLS[i]));
    }
    BuildTrap();
    Tools::TriggerEmitter& target = BuildBox();

    SceneBuilder ball = SceneBuilder::Object("Ball")
                            .At(BALL_START.x, BALL_START.y)
                            .CircleCollider(BALL_RADIUS)
                            .Body(Engine::RigidbodyType2D::Kinematic)
                            .With<Tools::TriggerEmitter>()
                            .With<Tools::Toucher>();
    // Walls turn under a ball at rest: it must not fall asleep on them.
    ball.Get<Engine::Rigidbody2D>().SetSleepMode(Engine::RigidbodySleepMode2D::NeverSleep);
    // The sprite is a child so that the reset's grow from nothing leaves the collider alone.
    SceneBuilder sprite = ball.Child("BallSprite")
                              .Scale(2.0f * BALL_RADIUS, 2.0f * BALL_RADIUS)
                              .Shape(Engine::SpriteShape::Circle, Palette::YELLOW)
                              .Order(5);
    SceneBuilder outline =
        sprite.Child("BallOutline")
            .Scale(1.5f, 1.5f)
            .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::YELLOW, 0.0f), {.innerRatio = 0.8f})
            .Order(4)
            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                trigger.animationParams = {Kit::ScaleYoyo(0.3f, 0.12f), Kit::FadeYoyo(0.9f, 0.12f)};
            });
    Engine::ParticleSystem& burst = Kit::BuildBurst("BallBurst", nullptr, level._failBallColor);

    level._targetBoxEmitter = &target;
    level._outBoxEmitter = &playArea;
    level._ballTriggerEmitter = &ball.Get<Tools::TriggerEmitter>();
    level._ballOutline = &outline.Get<AnimationTrigger>();
    level._ballToucher = &ball.Get<Tools::Toucher>();
    level._ballRb = &ball.Get<Engine::Rigidbody2D>();
    level._ballRenderer = &sprite.Get<Engine::SpriteRenderer>();
    level._ballDeadParticle = &burst;
    level.SetLevelTextColor(Palette::WHITE);
}

}  // namespace Plumwick::Levels
