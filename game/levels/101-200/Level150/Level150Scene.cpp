/*
 * Builds the orbit level's scene and hands its parts to the Level150 component. The component
 * comes first because its OrbitOffset places the walls and the target, which puts them on the same
 * path the ball will follow. Rings, walls and both balls share one parent, with the orbit centre
 * at its origin. Tags on the walls and the red ball decide how a contact ends the round.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level150/Level150.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/RippleAnimation.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float CENTER_Y = -0.9f;
// Horizontal radii, inner to outer; at least two, so a shake on the outermost has an orbit to go
// back to.
const std::vector<float> RADII = {0.65f, 1.15f, 1.65f};
constexpr float BALL_SIZE = 0.5f;
constexpr float WALL_SIZE = 0.32f;
constexpr float ORBIT_LINE = 0.03f;

struct OnOrbit {
    int orbit;
    float degrees;
};
// Counter-clockwise from the right: leave the inner orbit before its wall, and reach the outer one
// past its wall but before the middle one's.
const OnOrbit WALLS[] = {{0, 100.0f}, {1, 230.0f}, {2, 140.0f}};
// A ball sent outward at 160 degrees turns another 36 during the half-second change, so it settles
// near 196, just before this target.
const OnOrbit TARGET{2, 200.0f};

Engine::Color WithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

// The ring is a child, so its scale of 1.2 on a ball of 0.5 comes to 0.6. Alpha 0 keeps it unseen
// at rest, and order 4 puts it over the red ball but behind the blue one.
AnimationTrigger& AddRipple(SceneBuilder& ball, const std::string& name, const Engine::Color& color) {
    SceneBuilder ring = ball.Child(name)
                            .Scale(1.2f, 1.2f)
                            .Shape(Engine::SpriteShape::Ring, WithAlpha(color, 0.0f),
                                   Engine::ShapeOptions{.innerRatio = 0.85f})
                            .Order(4);
    AnimationTrigger& trigger = ring.With<AnimationTrigger>().Get<AnimationTrigger>();
    trigger.animationParams = Kit::Ripple(0.9f, 0.45f, 0.8f);
    return trigger;
}

}  // namespace

// A blue ball in the middle of three elliptical orbits, walls on each and a red ball on the outer.
void BuildLevel150Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::NIGHT);
    SceneBuilder::Question(Palette::WHITE).initializeOnStart = true;

    SceneBuilder root = SceneBuilder::Object("Level150");
    Level150& level = root.With<Level150>().Get<Level150>();
    level._orbitRadii = RADII;
    level.SetLevelTextColor(Palette::WHITE);

    SceneBuilder orbits = SceneBuilder::Object("Orbits").At(0.0f, CENTER_Y);
    // The level adds the orbit offset to this object's local position and writes the sum to the
    // ball's, so both need the same parent.
    SceneBuilder center = orbits.Child("OrbitCenter");
    for (size_t i = 0; i < RADII.size(); ++i) {
        const float width = RADII[i] * 2.0f;
        orbits.Child("Orbit" + std::to_string(i))
            .Scale(width, width * level._ellipseRatio)
            .Shape(Engine::SpriteShape::Ring, WithAlpha(Palette::WHITE, 0.25f),
                   Engine::ShapeOptions{.segments = 96, .innerRatio = 1.0f - ORBIT_LINE / RADII[i]})
            .Order(1);
    }
    for (size_t i = 0; i < std::size(WALLS); ++i) {
        // The first wall, at 100 degrees on the 0.65 orbit, lands about (-0.11, 1.15) from the
        // centre.
        const glm::vec3 at = level.OrbitOffset(RADII[static_cast<size_t>(WALLS[i].orbit)], WALLS[i].degrees);
        orbits.Child("Wall" + std::to_string(i))
            .At(at.x, at.y)
            .Rotation(WALLS[i].degrees)
            // Long across the orbit, thin along it.
            .Scale(WALL_SIZE * 1.4f, WALL_SIZE * 0.6f)
            .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT)
            .Order(2)
            .Tag(Level150::WallTag)
            .BoxCollider({1.0f, 1.0f}, true);
    }
    const glm::vec3 targetAt = level.OrbitOffset(RADII[static_cast<size_t>(TARGET.orbit)], TARGET.degrees);
    SceneBuilder red = orbits.Child("RedBall")
                           .At(targetAt.x, targetAt.y)
                           .Scale(BALL_SIZE, BALL_SIZE)
                           .Shape(Engine::SpriteShape::Circle, Palette::RED)
                           .Order(3)
                           .Tag(Level150::TargetTag)
                           .CircleCollider(0.5f, true);
    // Needs no position here, because Start puts it on the centre. Order 5 draws it over the red
    // ball it merges into.
    SceneBuilder blue = orbits.Child("BlueBall")
                            .Scale(BALL_SIZE, BALL_SIZE)
                            .Shape(Engine::SpriteShape::Circle, Palette::BLUE)
                            .Order(5)
                            .CircleCollider(0.5f, true)
                            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });

    level._blueBall = blue.Object().GetComponent<Engine::SpriteRenderer>();
    level._redBall = red.Object().GetComponent<Engine::SpriteRenderer>();
    level._orbitCenter = &center.Object().GetTransform();
    // Start listens to this emitter; without it no contact would reach the level.
    level.playerCircle = &blue.Get<Tools::TriggerEmitter>();
    level._playerOutline = &AddRipple(blue, "BlueBallRing", Palette::BLUE);
    level._targetBallOutline = &AddRipple(red, "RedBallRing", Palette::RED);
    level._playerExplode =
        &Kit::BuildBurst("BlueBallBurst", &blue.Object().GetTransform(), Palette::BLUE, 0.2f, 20);
}

}  // namespace Plumwick::Levels
