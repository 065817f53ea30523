/*
 * Builds the objects of the circle-and-plug level in code and hands their components to Level129.
 * The sizes and positions depend on one another: the hop height fixes the goal and the resting
 * places, and the bars have to fit between those. The bars are moved by one looping clip, whose
 * speed Level129 sets. Level129 comes last, because its references point at components made before
 * it.
 */
#include "game/levels/BuiltLevels.h"

#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/ClipPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/levels/101-200/Level129/Level129.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// A radius of 0.3, which decides how close the bars may be. At rest at -2 the circle's top is at
// -1.7, and the lower edge of the bar at -1.5 is at -1.61, so 0.09 is left between them.
constexpr float CIRCLE_DIAMETER = 0.6f;
constexpr float START_Y = -3.0f;
// Five hops take the circle from its start into the goal.
constexpr float GOAL_Y = START_Y + 5.0f * Level129::HOP_HEIGHT;
// Each row lies between two resting heights, so only a hop crosses it.
constexpr float ROW_YS[] = {-1.5f, 0.5f};
// Half the bar and the circle's radius make 1.1 + 0.3 = 1.4, so a bar is out of the way while its
// centre is more than 1.4 from the path.
constexpr float BAR_WIDTH = 2.2f;
constexpr float BAR_HEIGHT = 0.22f;
// A bar swings out this far to each side and back in CYCLE_SECONDS; it starts across the path.
constexpr float SWING = 2.6f;
// With a swing of 2.6 a bar stays beyond 1.4 for about 1.3 seconds on each side, a little longer
// than the one second of a hop. A shorter cycle or a wider bar uses up that margin.
constexpr float CYCLE_SECONDS = 4.0f;
// Socket and plug start 3.4 apart, so their colliders do not touch until the plug is dragged
// across.
constexpr float SOCKET_X = 1.7f;
constexpr float PLUG_X = -1.7f;
constexpr float POWER_Y = -4.1f;

// Rows count from 0 but names from 1, so row 0 is Obstacle1 at -1.5. The tag is the one Level129
// treats as deadly to the circle.
SceneBuilder Bar(int row, Engine::Transform& parent) {
    return SceneBuilder::Object("Obstacle" + std::to_string(row + 1), &parent)
        .At(0.0f, ROW_YS[row])
        .Scale(BAR_WIDTH, BAR_HEIGHT)
        .Shape(Engine::SpriteShape::Rect, Palette::INK)
        .Order(4)
        .Tag("CustomTag1")
        .BoxCollider({1.0f, 1.0f}, true)
        .Body(Engine::RigidbodyType2D::Kinematic, 0.0f);
}

}  // namespace

// The circle at the bottom, two bars across its path, the goal above; the plug and its socket
// lie apart at the foot of the screen.
void BuildLevel129Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    // The trigger radius of 0.2 is smaller than the star. With the circle's 0.3 they meet at a
    // distance of 0.5, so a circle resting at 1 does not touch it and the fifth hop does, about
    // halfway up.
    SceneBuilder::Object("Goal")
        .At(0.0f, GOAL_Y)
        .Scale(1.0f, 1.0f)
        .Shape(Engine::SpriteShape::Star, Palette::YELLOW, {.points = 5, .innerRatio = 0.45f})
        .Order(2)
        .Tag("CustomTag3")
        .CircleCollider(0.2f, true);

    // The path the circle hops up.
    SceneBuilder::Object("Path")
        .At(0.0f, (START_Y + GOAL_Y) * 0.5f)
        .Scale(0.06f, GOAL_Y - START_Y)
        .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT)
        .Order(1);

    SceneBuilder obstacles = SceneBuilder::Object("Obstacles");
    SceneBuilder first = Bar(0, obstacles.Object().GetTransform());
    SceneBuilder second = Bar(1, obstacles.Object().GetTransform());
    // The clip keeps running after this function has returned, so it holds the bars' transforms
    // and not the local builders.
    Engine::Transform& firstBar = first.Object().GetTransform();
    Engine::Transform& secondBar = second.Object().GetTransform();
    auto& animator = obstacles.Object().AddComponent<Engine::ClipPlayer>();
    Engine::ClipState swing;
    swing.length = CYCLE_SECONDS;
    swing.onFrame = [&firstBar, &secondBar](float seconds) {
        // Both bars start at 0, across the path, and move in opposite directions: after 1 second
        // they are at 2.6 and -2.6, after 2 seconds both are back at 0.
        const float x = SWING * std::sin(glm::two_pi<float>() * seconds / CYCLE_SECONDS);
        firstBar.SetLocalPosition({x, ROW_YS[0], 0.0f});
        secondBar.SetLocalPosition({-x, ROW_YS[1], 0.0f});
    };
    animator.AddState("Swing", std::move(swing));

    SceneBuilder circle =
        SceneBuilder::Object("Circle")
            .At(0.0f, START_Y)
            .Scale(CIRCLE_DIAMETER, CIRCLE_DIAMETER)
            .CircleCollider(0.5f, true)
            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
    // The hop's squash plays on the face: an animation on the circle itself would put it back
    // where the animation first found it.
    SceneBuilder face = circle.Child("CircleFace")
                            .Shape(Engine::SpriteShape::Circle, Palette::RED)
                            .Order(6)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = {Kit::ScaleYoyo(0.15f, 0.12f)};
                            });
    // The trail is an object of its own because Level129 switches the whole object off during a
    // respawn; on the circle itself that would switch off the circle too.
    SceneBuilder trail = circle.Child("CircleTrail").With<Tools::TraceMaker>([](Tools::TraceMaker& trace) {
        trace.traceSprite = Engine::Sprite::Shape(Engine::SpriteShape::Circle);
        trace.traceInitialFade = 0.3f;
        trace.traceSpawningDistance = 0.12f;
        trace.stopTracesWhenNotMoving = true;
    });
    // A child of the circle, so the burst plays where the circle was hit.
    Engine::ParticleSystem& explosion =
        Kit::BuildBurst("CircleExplosion", &circle.Object().GetTransform(), Palette::RED, 0.2f, 24);

    // The trigger is half the size of the box, 0.55 across after scaling, so the plug has to be
    // brought well over the socket before it snaps in.
    SceneBuilder socket =
        SceneBuilder::Object("ElectricBox")
            .At(SOCKET_X, POWER_Y)
            .Scale(1.1f, 1.1f)
            .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT)
            .Order(2)
            .BoxCollider({0.5f, 0.5f}, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
    for (float dx : {-0.15f, 0.15f}) {
        socket.Child("SocketHole")
            .At(dx, 0.0f)
            .Scale(0.1f, 0.3f)
            .Shape(Engine::SpriteShape::RoundedRect, Palette::INK, {.cornerRadius = 0.5f})
            .Order(3);
    }
    SceneBuilder plug = SceneBuilder::Object("Power")
                            .At(PLUG_X, POWER_Y)
                            .Scale(0.8f, 0.8f)
                            .Shape(Engine::SpriteShape::RoundedRect, Palette::YELLOW)
                            .Order(5)
                            .Tag("CustomTag2")
                            .BoxCollider({1.0f, 1.0f}, true)
                            .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); });
    // Two prongs on top, the way a plug goes into the socket's two holes.
    for (float dx : {-0.17f, 0.17f}) {
        // Order 4 lies between the socket's holes at 3 and the plug's body at 5.
        plug.Child("PowerProng")
            .At(dx, 0.62f)
            .Scale(0.1f, 0.3f)
            .Shape(Engine::SpriteShape::Rect, Palette::INK)
            .Order(4);
    }

    Level129& level = SceneBuilder::Object("Level129").With<Level129>().Get<Level129>();
    // Level129::Start reads these references to subscribe its handlers, so they have to be set
    // before it runs.
    level._circle = &circle.Get<Tools::Toucher>();
    level._circleAnimation = &face.Get<AnimationTrigger>();
    level._circleTraceMaker = &trail.Get<Tools::TraceMaker>();
    level._circleExplodeParticle = &explosion;
    level._circleTriggerEmitter = &circle.Get<Tools::TriggerEmitter>();
    level._electricBox = &socket.Get<Tools::TriggerEmitter>();
    level._power = &plug.Get<Tools::Dragger>();
    level._obstacleAnimator = &animator;
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
