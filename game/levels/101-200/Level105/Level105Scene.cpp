/*
 * Builds the whole level in code: pool, ground, three boxes, the ball and the zone where boxes may
 * be let go. The level component is made first, and each later step stores references to what it
 * built in that component's public fields. Positions and sizes derive from the shared edge
 * constants below, so moving one edge moves every piece that touches it. The puzzle rests on those
 * numbers: three stacked boxes rise above the water, two do not.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level105/Level105.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/RippleAnimation.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The ball hangs over open water, right of the ledge (-2.0) and left of the bank (0.6). Its
// underside is at 1.8 - 0.35 = 1.45, a quarter unit above the drop area.
constexpr float BALL_X = -1.0f;
constexpr float BALL_Y = 1.8f;
constexpr float BALL_SIZE = 0.7f;
// The pool fills the left of the screen; the bank beside it holds the boxes.
constexpr float SCREEN_LEFT = -2.85f;
constexpr float SCREEN_RIGHT = 2.85f;
constexpr float POOL_RIGHT = 0.6f;
// Also the top of the bank, so water and bank meet flush.
constexpr float WATER_TOP = -2.0f;
constexpr float FLOOR_TOP = -4.4f;
constexpr float FLOOR_THICKNESS = 0.6f;
constexpr float DROP_AREA_TOP = 1.2f;
// A dry ledge over the pool's far side: a box can land there out of the water.
constexpr float SHELF_RIGHT = -2.0f;
constexpr float SHELF_TOP = -1.6f;
// Decides how many boxes are needed. Stacked on the floor at -4.4, two reach -4.4 + 1.8 = -2.6,
// still under the water top at -2.0, and three reach -1.7, which is 0.3 above it. Check this sum
// after any change to the box size, floor or water level.
constexpr float BOX_SIZE = 0.9f;
// Centers of the boxes. The lower two have their undersides at -1.95, just over the bank at -2.0,
// and the third sits midway between them, 0.1 above their tops. The leftmost edge is 1.15 - 0.45 =
// 0.7, so no box starts over the pool, which ends at 0.6.
const glm::vec2 BOX_STARTS[] = {{1.15f, -1.5f}, {2.2f, -1.5f}, {1.675f, -0.5f}};
const Engine::Color WATER{0.204f, 0.596f, 0.859f, 0.45f};
const Engine::Color GROUND{0.443f, 0.357f, 0.286f, 1.0f};
const Engine::Color BOX{0.953f, 0.612f, 0.071f, 1.0f};

// Works on its own copy, so a palette color passed in keeps its alpha.
Engine::Color WithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

// A short rumble of the ground: down a little and back, twice.
TweenAnimationParams Rumble() {
    TweenAnimationParams rumble;
    rumble.AnimationTypo = AnimationType::LocalMove;
    rumble.endValueV3 = {0.0f, -0.06f, 0.0f};
    rumble.Duration = 0.07f;
    rumble.loops = 6;
    rumble.loopType = Engine::LoopType::Yoyo;
    rumble.EaseType = Engine::Ease::InOutSine;
    return rumble;
}

// Takes the four edges and turns them into a center and a size. The bank, from 0.6 to 2.85 and
// from -5.0 to -2.0, gets its center at (1.725, -3.5) and a scale of 2.25 by 3.0. The collider is
// one unit square and is stretched by that same scale, so it matches the drawn rectangle. The
// returned trigger belongs to the scene object and outlives the local builder.
AnimationTrigger& BuildGround(const std::string& name, float left, float right, float bottom, float top) {
    SceneBuilder ground =
        SceneBuilder::Object(name)
            .At((left + right) * 0.5f, (bottom + top) * 0.5f)
            .Scale(right - left, top - bottom)
            .Shape(Engine::SpriteShape::Rect, GROUND)
            .Order(3)
            .Tag(Level105::TAG_GROUND)
            .BoxCollider({1.0f, 1.0f})
            .With<AnimationTrigger>([](AnimationTrigger& trigger) { trigger.animationParams = {Rumble()}; });
    return ground.Get<AnimationTrigger>();
}

// Builds one box and gathers references to its components; the scene object keeps the components
// themselves. The body is kinematic, so the box stays where it is put until the level makes it
// dynamic for the fall.
Level105::BoxData BuildBox(int index, glm::vec2 at) {
    SceneBuilder box =
        SceneBuilder::Object("Box" + std::to_string(index))
            .At(at.x, at.y)
            .Scale(BOX_SIZE, BOX_SIZE)
            .Shape(Engine::SpriteShape::RoundedRect, BOX, Engine::ShapeOptions{.cornerRadius = 0.12f})
            .Order(5)
            .Tag(Level105::TAG_BOX)
            .BoxCollider({1.0f, 1.0f}, true)
            .Body(Engine::RigidbodyType2D::Kinematic)
            .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                dragger.SetUpComponents();
                dragger.moveFrontOnDrag = false;
            })
            .With<Tools::Toucher>([](Tools::Toucher& toucher) {
                toucher.SetUpCollider();
                // Off while the box can be dragged, so a tap on a box at its start does nothing.
                toucher.isActive = false;
            })
            .With<Tools::TriggerEmitter>()
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.1f, 0.1f)}; });
    // As a child the lid follows the box through drags, falls and rescaling. Its size is a share
    // of the box: 0.7 of 0.9 is 0.63 units wide.
    box.Child("Box" + std::to_string(index) + "Lid")
        .Scale(0.7f, 0.12f)
        .Shape(Engine::SpriteShape::RoundedRect, WithAlpha(Palette::WHITE, 0.5f))
        .Order(6);

    Level105::BoxData data;
    data.Toucher = &box.Get<Tools::Toucher>();
    data.Collider = box.Object().GetComponent<Engine::Collider2D>();
    data.TriggerEmitter = &box.Get<Tools::TriggerEmitter>();
    data.Dragger = &box.Get<Tools::Dragger>();
    data.Rb = &box.Get<Engine::Rigidbody2D>();
    // This is the pulse of the box's own scale; there is no separate outline object.
    data.BoxOutlineAnimation = &box.Get<AnimationTrigger>();
    return data;
}

void BuildBall(Level105& level) {
    // Kinematic for the same reason as the boxes: the ball must hang still until the shake
    // releases it.
    SceneBuilder ball = SceneBuilder::Object("Ball")
                            .At(BALL_X, BALL_Y)
                            .Scale(BALL_SIZE, BALL_SIZE)
                            .Shape(Engine::SpriteShape::Circle, Palette::BLUE)
                            .Order(8)
                            .Tag(Level105::TAG_PLAYER)
                            .CircleCollider(0.5f)
                            .Body(Engine::RigidbodyType2D::Kinematic)
                            .With<Tools::TriggerEmitter>();
    // Starts with zero alpha, so nothing is seen until the ripple runs. Being a child of the ball,
    // it measures 1.2 * 0.7 = 0.84 units across.
    SceneBuilder ring = ball.Child("BallRing")
                            .Scale(1.2f, 1.2f)
                            .Shape(Engine::SpriteShape::Ring, WithAlpha(Palette::BLUE, 0.0f),
                                   Engine::ShapeOptions{.innerRatio = 0.88f})
                            .Order(7)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = Kit::Ripple(0.6f, 0.5f, 0.9f);
                            });
    level._playerSprite = ball.Object().GetComponent<Engine::SpriteRenderer>();
    level._ballRigidbody = &ball.Get<Engine::Rigidbody2D>();
    level._ballTriggerEmitter = &ball.Get<Tools::TriggerEmitter>();
    level._outlineAnimationTrigger = &ring.Get<AnimationTrigger>();
    // Tied to the ball's transform, so the burst goes off where the ball ended up and not where it
    // began.
    level._exploveParticleSystem =
        &Kit::BuildBurst("BallBurst", &ball.Object().GetTransform(), Palette::BLUE, 0.3f, 24);
}

}  // namespace

// A ball held over a pool, ground beside it and under it, boxes on the bank and the air over the
// pool to drop them in.
void BuildLevel105Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("105_Water_Splash_Slosh", {Engine::SoundSynthesizer::Noise(0.45f, 5.0f)});
    SceneBuilder::Sound("4_Ball_Hit_Collision",
                        {Engine::SoundSynthesizer::Tone(220.0f, 0.08f, Engine::Waveform::Triangle)});

    SceneBuilder root = SceneBuilder::Object("Level105");
    // Must come before the pieces below, which write their references into it.
    Level105& level = root.With<Level105>().Get<Level105>();

    const float poolWidth = POOL_RIGHT - SCREEN_LEFT;
    const float poolMiddle = (POOL_RIGHT + SCREEN_LEFT) * 0.5f;
    SceneBuilder::Object("Water")
        .At(poolMiddle, (WATER_TOP + FLOOR_TOP) * 0.5f)
        .Scale(poolWidth, WATER_TOP - FLOOR_TOP)
        .Shape(Engine::SpriteShape::Rect, WATER)
        .Order(2)
        .Tag(Level105::TAG_WATER)
        .BoxCollider({1.0f, 1.0f}, true);
    // A thin strip across the waterline, 0.05 to each side, with its own emitter to report what
    // crosses the surface. It carries no tag, so a check for TAG_WATER matches the body of water
    // and not this strip.
    SceneBuilder surface =
        SceneBuilder::Object("WaterSurface")
            .At(poolMiddle, WATER_TOP)
            .Scale(poolWidth, 0.1f)
            .Shape(Engine::SpriteShape::Rect, WithAlpha(Palette::BLUE, 0.8f))
            .Order(2)
            .BoxCollider({1.0f, 1.0f}, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
    level._waterSplashTriggerEmitter = &surface.Get<Tools::TriggerEmitter>();
    level._waterSplashParticle = &Kit::BuildBurst("Splash", nullptr, Palette::BLUE, 0.25f, 16);
    // The splash has no parent, so it is placed by hand, at the middle of the surface to begin
    // with.
    level._waterSplashParticle->GetSceneObject().GetTransform().SetPosition({poolMiddle, WATER_TOP, 0.0f});

    // Spans y from -1.5 to 1.2: the top is DROP_AREA_TOP, while the bottom stops half a unit above
    // the water. The 0.25 shift makes up for taking that half unit off the bottom alone.
    SceneBuilder::Object("DropArea")
        .At(poolMiddle, (WATER_TOP + DROP_AREA_TOP) * 0.5f + 0.25f)
        .Scale(poolWidth, DROP_AREA_TOP - WATER_TOP - 0.5f)
        .Shape(Engine::SpriteShape::Rect, WithAlpha(Palette::INK_SOFT, 0.1f))
        .Order(1)
        .Tag(Level105::TAG_BOXDROPAREA)
        .BoxCollider({1.0f, 1.0f}, true);

    // All three pieces are listed so that they can rumble together. The shelf is a slab from -1.9
    // to -1.6, clear of the water by 0.1, so a box resting on it stays dry.
    level._groundMove = {
        &BuildGround("PoolFloor", SCREEN_LEFT, POOL_RIGHT, FLOOR_TOP - FLOOR_THICKNESS, FLOOR_TOP),
        &BuildGround("Bank", POOL_RIGHT, SCREEN_RIGHT, FLOOR_TOP - FLOOR_THICKNESS, WATER_TOP),
        &BuildGround("Shelf", SCREEN_LEFT, SHELF_RIGHT, SHELF_TOP - 0.3f, SHELF_TOP),
    };
    // The number in the object name equals the index in _boxDatas; the tests depend on Box0 being
    // entry 0.
    for (int i = 0; i < static_cast<int>(std::size(BOX_STARTS)); ++i) {
        level._boxDatas.push_back(BuildBox(i, BOX_STARTS[i]));
    }
    BuildBall(level);
}

}  // namespace Plumwick::Levels
