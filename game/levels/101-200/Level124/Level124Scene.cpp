/*
 * Builds three concentric orbits with a trigger and a drawn ring each, and a tray of balls below
 * them, then fills in a Level124. BuildOrbit and BuildBall return data with little more than the
 * root set; the level's Start finds the remaining components from that root. The orbits and all
 * balls must be in place before Start, which sizes its per-ball lists and subscribes by index.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "game/levels/101-200/Level124/Level124.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Shared by the triggers, the drawn rings and the centre dot, so that they stay concentric.
constexpr float CENTRE_Y = 0.2f;
// Trigger radii meet halfway between the drawn orbits, which lie at 0.75 of them.
constexpr float RADIUS_MULTIPLIER = 0.75f;
constexpr float INSIDE_RADIUS = 1.15f;
constexpr float MIDDLE_RADIUS = 1.7f;
constexpr float OUTSIDE_RADIUS = 2.35f;
// One ball inside, two in the middle, three outside: six of the seven balls.
constexpr int INSIDE_COUNT = 1;
constexpr int MIDDLE_COUNT = 2;
// The win needs exactly these counts, so one ball is always left over and every orbit can be
// overfilled.
constexpr int OUTSIDE_COUNT = 3;

constexpr float BALL_SIZE = 0.45f;
struct BallPlace {
    float x;
    float y;
};
// Two rows, four balls above three. These are also the places the balls return to after a failure,
// because Start records them.
constexpr BallPlace BALLS[] = {{-1.8f, -2.75f}, {-0.6f, -2.75f}, {0.6f, -2.75f}, {1.8f, -2.75f},
                               {-1.2f, -3.6f},  {0.0f, -3.6f},   {1.2f, -3.6f}};

Level124::Orbit BuildOrbit(Level124& level, const std::string& name, float radius, int count) {
    SceneBuilder root =
        SceneBuilder::Object(name)
            .At(0.0f, CENTRE_Y, 0.5f)
            .CircleCollider(radius, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });
    // Uses the same factor as the level's orbitRadiusMultiplier, so that the ring and the path of
    // the balls change together. For the inside orbit it gives 2 * 1.15 * 0.75 = 1.725.
    const float drawn = 2.0f * radius * RADIUS_MULTIPLIER;
    SceneBuilder ring = SceneBuilder::Object(name + "Path")
                            .At(0.0f, CENTRE_Y, 0.5f)
                            .Scale(drawn, drawn)
                            .Shape(Engine::SpriteShape::Ring, Palette::INK_SOFT,
                                   Engine::ShapeOptions{.segments = 96, .innerRatio = 1.0f - 0.05f / drawn})
                            .Order(1)
                            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                tween.startColor = Palette::INK_SOFT;
                                tween.targetColor = Palette::GREEN;
                            });
    // Only the drawn ring is registered for the success colour; the trigger object has no shape.
    level.AddColorItemOnSuccess(&ring.Get<Tools::AutoColorTween>());
    // Radius, centre, emitter and minimum angle are left at their defaults, because
    // InitializeOrbit sets them from the root.
    Level124::Orbit orbit;
    orbit.root = &root.Object().GetTransform();
    orbit.targetCount = count;
    return orbit;
}

Level124::Ball BuildBall(size_t index) {
    const BallPlace& place = BALLS[index];
    SceneBuilder ball = SceneBuilder::Object("Ball" + std::to_string(index + 1))
                            .At(place.x, place.y)
                            .Scale(BALL_SIZE, BALL_SIZE)
                            .Shape(Engine::SpriteShape::Circle, Palette::BLUE)
                            .Order(10)
                            .CircleCollider(0.5f, true)
                            .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); });
    // The ring pulse is the first child.
    ball.Child("Ring")
        .Scale(1.5f, 1.5f)
        .Shape(Engine::SpriteShape::Ring, Palette::BLUE, Engine::ShapeOptions{.innerRatio = 0.85f})
        .Order(9)
        .With<AnimationTrigger>(
            [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.6f, 0.2f)}; });
    // The root is enough: Start reads the dragger, collider and start position from it, and the
    // ring from its first child.
    Level124::Ball data;
    data.root = &ball.Object().GetTransform();
    return data;
}

}  // namespace

// Three orbits around one centre and seven balls under them.
void BuildLevel124Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    Level124& level = SceneBuilder::Object("Level124").With<Level124>().Get<Level124>();
    level.SetLevelTextColor(Palette::INK);
    // Must match the factor used for the drawn rings, or the balls would circle beside their
    // lines.
    level.orbitRadiusMultiplier = RADIUS_MULTIPLIER;
    // Takes even a ball at the top of the outside orbit, at about 1.96, down to -7.04, well below
    // the tray.
    level.fallDistance = 9.0f;
    // After an overfilling drop the balls wait 0.4, fall for 0.8, pause for 0.3 and need 1.1 to
    // return: about 2.6 seconds until the next drag.
    level.fallDuration = 0.8f;
    level.resetDelay = 0.3f;
    level.fadeInDuration = 0.4f;
    level.ringAppearDuration = 0.4f;
    level.ringScaleMultiplier = 1.5f;
    level.ringFadeOutDuration = 0.3f;

    SceneBuilder::Object("Centre")
        .At(0.0f, CENTRE_Y, 0.4f)
        .Scale(0.3f, 0.3f)
        .Shape(Engine::SpriteShape::Circle, Palette::YELLOW)
        .Order(2);
    level.orbitInside = BuildOrbit(level, "OrbitInside", INSIDE_RADIUS, INSIDE_COUNT);
    level.orbitMiddle = BuildOrbit(level, "OrbitMiddle", MIDDLE_RADIUS, MIDDLE_COUNT);
    level.orbitOutside = BuildOrbit(level, "OrbitOutside", OUTSIDE_RADIUS, OUTSIDE_COUNT);
    for (size_t i = 0; i < std::size(BALLS); ++i) {
        // Growing the vector may move its elements, so pointers to balls may be taken only after
        // this loop; the level takes them when a ball is placed.
        level.balls.push_back(BuildBall(i));
    }
}

}  // namespace Plumwick::Levels
