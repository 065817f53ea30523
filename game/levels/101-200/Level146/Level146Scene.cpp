/*
 * Builds the scene of Level 146 from a table of three orbits. BuildOrbit makes the objects for one
 * row under a common parent and returns a Ball holding references to them, which
 * BuildLevel146Scene stores in the level. The level component has to exist first, because
 * BuildOrbit reads its orbit radius and registers the ring's colour tween with it.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level146/Level146.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/RippleAnimation.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trace/TraceMaker.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The sound is registered under this name and the level plays it by the same name, so both uses
// must agree.
constexpr const char* DROP_SFX = "146_Drop";

constexpr float ORBIT_Y = -0.2f;
constexpr float BALL_SIZE = 0.42f;
// Local to the handle: a finger on the ball or just off it takes the handle.
constexpr float HANDLE_RADIUS = 0.45f;
constexpr float ORBIT_LINE = 0.04f;
constexpr float TURNS_TEXT_SIZE = 7.0f;

struct OrbitLook {
    const char* name;
    float x;
    int targetTurns;
    Engine::Color color;
};
// The rows are taken by index for the left, middle and right ball, so their order matters. Centres
// 1.8 apart with rings 1.35 across leave a gap of 0.45 between neighbours.
const OrbitLook ORBITS[] = {{"Left", -1.8f, 2, Palette::RED},
                            {"Middle", 0.0f, 1, Palette::ORANGE},
                            {"Right", 1.8f, 3, Palette::BLUE}};

// The row's name is the prefix of every object made here, as in LeftBall or LeftHandle, and the
// level's tests look the objects up by these names.
Level146::Ball BuildOrbit(Level146& level, const OrbitLook& look) {
    const std::string name = look.name;
    const float r = level.orbitRadius;
    // The parent carries the orbit's place on screen and the children use local positions. That
    // gives every ball and handle the same local start, which ResetLevel relies on when it reuses
    // the left ball's.
    SceneBuilder orbit = SceneBuilder::Object(name + "Orbit").At(look.x, ORBIT_Y);
    SceneBuilder center = orbit.Child(name + "OrbitCenter");
    // The inner ratio is worked out from the radius so that the line stays 0.04 thick if the
    // radius changes: 0.04 / 0.675 is about 0.059, giving a ratio near 0.941. The tween starts
    // from the ring's own colour, so there is no jump when it begins.
    SceneBuilder ring = orbit.Child(name + "OrbitRing")
                            .Scale(2.0f * r, 2.0f * r)
                            .Shape(Engine::SpriteShape::Ring, Palette::INK_SOFT,
                                   Engine::ShapeOptions{.segments = 96, .innerRatio = 1.0f - ORBIT_LINE / r})
                            .Order(1)
                            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                tween.startColor = Palette::INK_SOFT;
                                tween.targetColor = Palette::GREEN;
                            });
    level.AddColorItemOnSuccess(&ring.Get<Tools::AutoColorTween>());
    // The number shown and the target the level checks come from the same row, so they cannot
    // drift apart.
    orbit.Child(name + "Turns")
        .Text(std::to_string(look.targetTurns), TURNS_TEXT_SIZE, Palette::INK)
        .Order(2);

    // The ball and its handle both start at the top of the orbit.
    SceneBuilder ball = orbit.Child(name + "Ball")
                            .At(0.0f, r)
                            .Scale(BALL_SIZE, BALL_SIZE)
                            .Shape(Engine::SpriteShape::Circle, look.color)
                            .Order(4)
                            .With<Tools::TraceMaker>([](Tools::TraceMaker& trace) {
                                trace.traceSprite = Engine::Sprite::Shape(Engine::SpriteShape::Circle);
                                trace.traceInitialFade = 0.4f;
                                trace.traceSpawningDistance = 0.25f;
                                trace.traceOutParams = {Kit::FadeOut(0.4f)};
                            });
    // Traces belong to the fall alone: TriggerFail switches them on and ResetLevel switches them
    // off again.
    ball.Get<Tools::TraceMaker>().SetEnabled(false);
    // As a child of the ball, the outline moves with it and its scale multiplies the ball's: 0.42
    // times 1.3 is about 0.55. It starts fully transparent, so nothing shows until its trigger
    // plays.
    SceneBuilder outline = ball.Child(name + "BallOutline")
                               .Scale(1.3f, 1.3f)
                               .Shape(Engine::SpriteShape::Ring, Palette::Faded(look.color, 0.0f),
                                      Engine::ShapeOptions{.innerRatio = 0.8f})
                               .Order(3)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = Kit::Ripple(1.0f, 0.45f, 0.9f);
                               });
    // The handle is a sibling of the ball and not its child, so the finger can pull it off the
    // orbit while the ball stays on it, and the ball's scale does not shrink the collider.
    SceneBuilder handle =
        orbit.Child(name + "Handle")
            .At(0.0f, r)
            .CircleCollider(HANDLE_RADIUS, true)
            .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); });

    // Only the references and the target are filled in here; the angles, the counters and the
    // sprite reference are set when Level146::Start initializes the ball.
    Level146::Ball data;
    data.root = &ball.Object().GetTransform();
    data.orbit.center = &center.Object().GetTransform();
    data.orbit.invisibleDragger = &handle.Get<Tools::Dragger>();
    data.targetTurns = look.targetTurns;
    data.outlineTrigger = &outline.Get<AnimationTrigger>();
    return data;
}

}  // namespace

// Three small orbits side by side, each with its ball at the top and its number of turns inside.
void BuildLevel146Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(DROP_SFX, {Engine::SoundSynthesizer::Sweep(520.0f, 140.0f, 0.45f)});

    // Made before the orbits, which need its radius.
    Level146& level = SceneBuilder::Object("Level146").With<Level146>().Get<Level146>();
    level.dropSFX = DROP_SFX;
    level.SetLevelTextColor(Palette::INK);
    level.leftBall = BuildOrbit(level, ORBITS[0]);
    level.middleBall = BuildOrbit(level, ORBITS[1]);
    level.rightBall = BuildOrbit(level, ORBITS[2]);
}

}  // namespace Plumwick::Levels
