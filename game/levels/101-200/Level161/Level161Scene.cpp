#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "game/levels/101-200/Level161/Level161.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"
#include "game/levels/kit/gesture/Swiper.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr const char* BOOST_SFX = "161_Boost_On";
constexpr const char* HIT_SFX = "161_Ball_Hit";
constexpr const char* THUD_SFX = "161_Thud_Place";

// A hop of (±1.3, 5) on the unit mass rises 1.27 and lands 1.33 further along at the height it left.
constexpr float HOP_X = 1.3f;
constexpr float HOP_Y = 5.0f;
constexpr float HOP_RISE = 1.27f;
constexpr float HOP_LENGTH = 1.33f;

constexpr float BALL_RADIUS = 0.3f;
const glm::vec2 BOX_SIZE{1.1f, 0.5f};
// Every box top of the route lies on this line.
constexpr float TOP_Y = -1.0f;
constexpr float START_X = -2.0f;
// The second box waits low on the right, off the route.
const glm::vec2 SPARE_BOX{1.7f, -3.4f};
constexpr int CROSSES = 3;
constexpr float CROSS_SIZE = 0.55f;
constexpr float SWIPE_LENGTH = 0.4f;
constexpr float SWIPE_HALF_RANGE = 60.0f;

// A draggable box; returns the sensor along its top.
Tools::TriggerEmitter& Box(const std::string& name, glm::vec2 centre) {
    SceneBuilder box = SceneBuilder::Object(name)
                           .At(centre.x, centre.y)
                           .Scale(BOX_SIZE.x, BOX_SIZE.y)
                           .Shape(Engine::SpriteShape::RoundedRect, Palette::BLUE, {.cornerRadius = 0.15f})
                           .Order(2)
                           .BoxCollider({1.0f, 1.0f})
                           .Body(Engine::RigidbodyType2D::Kinematic, 0.0f);
    box.With<Tools::DraggerWithPhysics>([](Tools::DraggerWithPhysics& dragger) {
        dragger.SetUpComponents();
        dragger.useBounds = dragger.UsePageDragBounds();
    });
    // Glows green once every cross is hit.
    box.Child(name + "Glow")
        .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::GREEN, 0.0f),
               {.cornerRadius = 0.15f})
        .Order(3)
        .With<AnimationTrigger>(
            [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::FadeYoyo(1.0f, 0.4f, 1)}; });
    // A thin sensor along the top: the ball resting there stays inside it.
    return box.Child(name + "Top")
        .At(0.0f, 0.5f)
        .Scale(0.9f, 0.3f)
        .BoxCollider({1.0f, 1.0f}, true)
        .With<Tools::TriggerEmitter>()
        .Get<Tools::TriggerEmitter>();
}

void Boundary(Level161& level, const std::string& name, glm::vec2 at, glm::vec2 size) {
    SceneBuilder zone =
        SceneBuilder::Object(name).At(at.x, at.y).Scale(size.x, size.y).BoxCollider({1.0f, 1.0f}, true);
    level.boundaryTriggers.emplace_back(&zone.With<Tools::TriggerEmitter>().Get<Tools::TriggerEmitter>());
}

Tools::Swiper::SwipeOption OptionFor(float direction) {
    return Tools::Swiper::SwipeOption(direction - SWIPE_HALF_RANGE, direction + SWIPE_HALF_RANGE,
                                      SWIPE_LENGTH);
}

}  // namespace

// The ball sits on the left box under a row of three crosses, one at the top of each hop to the
// right; the second box waits low on the right and the route needs the two boxes in turn.
void BuildLevel161Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(BOOST_SFX, {Engine::SoundSynthesizer::Sweep(300.0f, 700.0f, 0.15f)});
    SceneBuilder::Sound(HIT_SFX, {Engine::SoundSynthesizer::Chord({659.3f, 987.8f}, 0.2f)});
    SceneBuilder::Sound(THUD_SFX, {Engine::SoundSynthesizer::Tone(110.0f, 0.12f)});

    SceneBuilder::Object(Tools::DraggerWithPhysics::PAGE_DRAG_BOUNDS_NAME)
        .At(0.0f, -1.7f)
        .Scale(4.4f, 4.6f)
        .BoxCollider({1.0f, 1.0f}, true);

    Level161& level = SceneBuilder::Object("Level161").With<Level161>().Get<Level161>();
    const float boxY = TOP_Y - BOX_SIZE.y * 0.5f;
    level.groundTriggers.emplace_back(&Box("Box0", {START_X, boxY}));
    level.groundTriggers.emplace_back(&Box("Box1", SPARE_BOX));

    const float ballY = TOP_Y + BALL_RADIUS;
    // The ball starts a little above the box top and drops onto it, so its first landing comes
    // after the level listens to the top, whatever physics step the scene opens on.
    constexpr float BALL_DROP = 0.25f;
    for (int i = 0; i < CROSSES; ++i) {
        const float x = START_X + HOP_LENGTH * (static_cast<float>(i) + 0.5f);
        SceneBuilder cross =
            SceneBuilder::Object("Cross" + std::to_string(i))
                .At(x, ballY + HOP_RISE)
                .Scale(CROSS_SIZE, CROSS_SIZE)
                .Rotation(45.0f)
                .Shape(Engine::SpriteShape::Star, Palette::RED, {.points = 4, .innerRatio = 0.25f})
                .Order(1)
                .CircleCollider(0.35f, true)
                .With<Tools::TriggerEmitter>();
        level.crossTriggers.emplace_back(&cross.Get<Tools::TriggerEmitter>());
    }

    Boundary(level, "BoundaryBottom", {0.0f, -6.2f}, {10.0f, 2.0f});
    Boundary(level, "BoundaryLeft", {-3.9f, 0.0f}, {2.0f, 14.0f});
    Boundary(level, "BoundaryRight", {3.9f, 0.0f}, {2.0f, 14.0f});

    SceneBuilder ball = SceneBuilder::Object("Ball")
                            .At(START_X, ballY + BALL_DROP)
                            .Scale(BALL_RADIUS * 2.0f, BALL_RADIUS * 2.0f)
                            .Shape(Engine::SpriteShape::Circle, Palette::ORANGE)
                            .Order(5)
                            .Tag(Level161::TAG_BALL)
                            .CircleCollider(0.5f)
                            .Body(Engine::RigidbodyType2D::Dynamic)
                            .With<Tools::Swiper>([](Tools::Swiper& swiper) {
                                swiper.dragSize = SWIPE_LENGTH;
                                swiper.swipeOptions = {OptionFor(0.0f), OptionFor(180.0f)};
                            })
                            .With<Tools::TraceMaker>([](Tools::TraceMaker& trace) {
                                trace.traceSprite = Engine::Sprite::Shape(Engine::SpriteShape::Circle);
                                trace.traceInitialFade = 0.3f;
                                trace.traceSpawningDistance = 0.15f;
                                trace.stopTracesWhenNotMoving = true;
                                trace.traceOutParams = {Kit::FadeOut(0.4f)};
                            });
    Engine::Rigidbody2D& ballBody = ball.Get<Engine::Rigidbody2D>();
    ballBody.SetFreezeRotation(true);
    ballBody.SetCollisionDetectionMode(Engine::CollisionDetectionMode2D::Continuous);
    ball.Child("BallRing")
        .Scale(1.3f, 1.3f)
        .Shape(Engine::SpriteShape::Ring, Palette::ORANGE, {.innerRatio = 0.85f})
        .Order(4)
        .With<AnimationTrigger>(
            [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.4f, 0.15f)}; });

    level.ballSwiper = &ball.Get<Tools::Swiper>();
    level.ballRigidbody = &ballBody;
    level.hopForceX = HOP_X;
    level.hopForceY = HOP_Y;
    level.resetDelay = 0.5f;
    level.boostOnSfx = BOOST_SFX;
    level.ballHitCollisionSfx = HIT_SFX;
    level.thudPlaceSetSfx = THUD_SFX;
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
