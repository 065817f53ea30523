/*
 * Builds the whole scene for level 281 in code and wires it into the level component. The
 * component is made first; the route, big box, driven box and balls then fill its public fields as
 * they are created. The order of the entries carries meaning: route points are driven in the order
 * added, and places are filled in theirs. Everything must be in place before the level's Start
 * reads it.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <cmath>
#include <string>

#include <glm/vec2.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/201-300/Level281/Level281.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using Synth = Engine::SoundSynthesizer;

constexpr float BOX_SIZE = 0.9f;
// The radius in world units at which the box notices balls and the big box, measured from the
// box's centre.
constexpr float BOX_REACH = 0.75f;
constexpr float BALL_SIZE = 0.5f;
// Equal to the diameter of a place ring, 0.5 * 1.1 = 0.55, so neighbouring rings touch without
// overlapping.
constexpr float PLACE_SPACING = 0.55f;

// The loop runs clockwise round the big box; the box waits at its top-left corner.
const std::array<glm::vec2, 4> ROUTE = {{{-1.8f, 0.8f}, {1.8f, 0.8f}, {1.8f, -3.2f}, {-1.8f, -3.2f}}};
// The left edge is at x = -1.2, 0.6 from the left rail and so within the reach of 0.75. The top
// and bottom rails are 1.0 away and the right one 2.0, so the box can unload from the left side
// only. Moving or resizing the big box changes this.
const glm::vec2 BIG_BOX_AT{-0.7f, -1.2f};
const glm::vec2 BIG_BOX_SIZE{1.0f, 2.0f};

struct BallLayout {
    glm::vec2 at;
    Engine::Color color;
};
// Each ball lies 0.8 from its nearest rail. Reach plus ball radius is 0.75 + 0.25 = 1.0, so the
// box can stop up to about 0.6 to either side of the closest point and still take the ball.
const std::array<BallLayout, 3> BALLS = {
    {{{0.3f, 1.6f}, Palette::RED}, {{1.0f, -1.3f}, Palette::BLUE}, {{0.6f, -4.0f}, Palette::ORANGE}}};

auto Trail() {
    return [](Tools::TraceMaker& trace) {
        trace.traceSprite = Engine::Sprite::Shape(Engine::SpriteShape::Circle);
        trace.traceInitialFade = 0.3f;
        trace.traceSpawningDistance = 0.2f;
        trace.stopTracesWhenNotMoving = true;
        trace.traceOutParams = {Kit::FadeOut(0.3f)};
    };
}

// The index counts from 0 and the object names from 1. It must be below the size of BALLS, as the
// lookup is unchecked.
Level281::Ball BuildBall(int index) {
    const std::string name = "Ball" + std::to_string(index + 1);
    const BallLayout& layout = BALLS[static_cast<size_t>(index)];
    SceneBuilder ball = SceneBuilder::Object(name)
                            .At(layout.at.x, layout.at.y)
                            .Tag(Level281::BALL_TAG)
                            .Scale(BALL_SIZE, BALL_SIZE)
                            .Shape(Engine::SpriteShape::Circle, layout.color)
                            .Order(12)
                            .CircleCollider(0.5f)
                            .With<Tools::Toucher>()
                            .With<Tools::TraceMaker>(Trail());
    // The scale is relative to the ball, giving a ring 0.65 wide. It is fully transparent at rest
    // and shows when its animation is triggered.
    SceneBuilder outline = ball.Child(name + "Outline")
                               .Scale(1.3f, 1.3f)
                               .Shape(Engine::SpriteShape::Ring, Palette::Faded(layout.color, 0.0f),
                                      Engine::ShapeOptions{.innerRatio = 0.8f})
                               .Order(11)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = Kit::SwellAndFade(1.5f, 0.3f);
                               });
    // No trail until the level switches it on for the jump into the big box.
    ball.Get<Tools::TraceMaker>().Deactivate();
    Level281::Ball data;
    data.SpriteRenderer = &ball.Get<Engine::SpriteRenderer>();
    data.Toucher = &ball.Get<Tools::Toucher>();
    data.Collider = &ball.Get<Engine::CircleCollider2D>();
    data.TraceMaker = &ball.Get<Tools::TraceMaker>();
    data.OutlineAnimation = &outline.Get<AnimationTrigger>();
    data.OutlineSpriteRenderer = &outline.Get<Engine::SpriteRenderer>();
    return data;
}

}  // namespace

// A rail loop round a tall big box with three places; three balls lie beside the rail.
void BuildLevel281Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // These four names must match the sound names in Level281's fields, which is how the level
    // asks for them.
    SceneBuilder::Sound("217_Train_Whistle", {Synth::Sweep(900.0f, 1200.0f, 0.4f, Engine::Waveform::Square)});
    SceneBuilder::Sound("281_Train_Ride_Loop", {Synth::Noise(0.5f, 0.6f)}, true);
    SceneBuilder::Sound("281_Train_Stop", {Synth::Sweep(500.0f, 120.0f, 0.3f, Engine::Waveform::Saw)});
    SceneBuilder::Sound("281_Boing_Jump", {Synth::Sweep(200.0f, 700.0f, 0.25f, Engine::Waveform::Sine)});

    Level281& level = SceneBuilder::Object("Level281").With<Level281>().Get<Level281>();

    SceneBuilder points = SceneBuilder::Object("Route");
    for (size_t i = 0; i < ROUTE.size(); ++i) {
        const glm::vec2& a = ROUTE[i];
        // The modulo closes the loop: the last point is joined to the first.
        const glm::vec2& b = ROUTE[(i + 1) % ROUTE.size()];
        SceneBuilder point = points.Child("RoutePoint" + std::to_string(i + 1)).At(a.x, a.y);
        level._routePoints.emplace_back(&point.Object());
        // The rail between this point and the next.
        const glm::vec2 mid = 0.5f * (a + b);
        // Works for upright and level rails only. The extra 0.12 is the rail's thickness, half at
        // each end, so that corners are filled: the top rail is 3.6 + 0.12 = 3.72 long. Exact
        // comparison is fine because the corners share the same literals.
        const glm::vec2 size = a.x == b.x ? glm::vec2{0.12f, std::abs(b.y - a.y) + 0.12f}
                                          : glm::vec2{std::abs(b.x - a.x) + 0.12f, 0.12f};
        SceneBuilder::Object("Rail" + std::to_string(i + 1))
            .At(mid.x, mid.y)
            .Scale(size.x, size.y)
            .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT)
            .Order(1);
    }

    SceneBuilder bigBox = SceneBuilder::Object("BigBox")
                              .At(BIG_BOX_AT.x, BIG_BOX_AT.y)
                              .Tag(Level281::BIG_BOX_TAG)
                              .BoxCollider(BIG_BOX_SIZE, true);
    // Keeps this large trigger from catching taps meant for other objects.
    bigBox.Object().SetLayer(Engine::LAYER_IGNORE_RAYCAST);
    // The size is on a child, because scaling the big box itself would stretch the places below as
    // well.
    bigBox.Child("BigBoxFace")
        .Scale(BIG_BOX_SIZE.x, BIG_BOX_SIZE.y)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::GREEN, 0.5f))
        .Order(2);
    for (int i = 0; i < 3; ++i) {
        // Gives 0.55, 0 and -0.55, so the places fill from top to bottom.
        const float y = PLACE_SPACING * static_cast<float>(1 - i);
        SceneBuilder place = bigBox.Child("BigBoxPlace" + std::to_string(i + 1)).At(0.0f, y);
        place.Scale(BALL_SIZE * 1.1f, BALL_SIZE * 1.1f)
            .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::INK_SOFT, 0.6f),
                   Engine::ShapeOptions{.innerRatio = 0.85f})
            .Order(3);
        level._bigBoxSlots.emplace_back(&place.Object());
    }

    // Starting on the first route point makes the second one its first target. The body is
    // kinematic: the tween moves it, and forces do not.
    SceneBuilder box = SceneBuilder::Object("TransportBox")
                           .At(ROUTE[0].x, ROUTE[0].y)
                           .Scale(BOX_SIZE, BOX_SIZE)
                           .Shape(Engine::SpriteShape::RoundedRect, Palette::PURPLE)
                           .Order(10)
                           .BoxCollider({1.0f, 1.0f}, true)
                           .Body(Engine::RigidbodyType2D::Kinematic, 0.0f)
                           .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    // The child inherits the box's scale of 0.9, so the radius is divided by it: 0.833 * 0.9 gives
    // 0.75 again.
    SceneBuilder area = box.Child("TransportBoxReach").CircleCollider(BOX_REACH / BOX_SIZE, true);
    area.With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });
    // Beside a ball the reach circle covers part of it, and must not take the ball's taps.
    area.Object().SetLayer(Engine::LAYER_IGNORE_RAYCAST);
    // A loaded ball ends on this point and rides with it.
    SceneBuilder slot = box.Child("TransportBoxSlot").At(0.0f, 0.1f);
    SceneBuilder outline = box.Child("TransportBoxOutline")
                               .Scale(1.2f, 1.2f)
                               .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::PURPLE, 0.0f))
                               .Order(9)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = Kit::SwellAndFade(1.4f, 0.3f);
                               });
    level._transportBox.SpriteRenderer = &box.Get<Engine::SpriteRenderer>();
    level._transportBox.Toucher = &box.Get<Tools::Toucher>();
    level._transportBox.TriggerEmitter = &area.Get<Tools::TriggerEmitter>();
    level._transportBox.BallSlot = &slot.Object();
    level._transportBox.OutlineAnimation = &outline.Get<AnimationTrigger>();

    for (int i = 0; i < 3; ++i) {
        // Growing the vector here is harmless: the level takes the addresses of its balls later,
        // in Start.
        level._balls.push_back(BuildBall(i));
    }
}

}  // namespace Plumwick::Levels
