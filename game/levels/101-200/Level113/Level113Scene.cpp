#include "game/levels/BuiltLevels.h"

#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/ParticleSystem.h"
#include "game/levels/101-200/Level113/Level113.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/gesture/Pincher.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

const glm::vec2 CENTRE{0.0f, -0.9f};
constexpr float START_SCALE = 1.0f;
// The small circle hangs this far out at scale 1, so the orbit's radius is this times the scale.
constexpr float ORBIT_AT_SCALE_ONE = 0.9f;
constexpr float SMALL_DIAMETER = 0.3f;
constexpr float TARGET_DIAMETER = 0.35f;

struct TargetSetup {
    // World units from the centre, and degrees.
    float distance;
    float angle;
};

// Each at its own distance, none within reach of the starting orbit (0.9): every one wants its
// own pinch.
const TargetSetup TARGETS[] = {{0.55f, 200.0f}, {1.45f, 60.0f}, {1.85f, 300.0f}, {2.25f, 135.0f}};

}  // namespace

// The large circle in the middle with its small circle on it, four targets around at four distances.
void BuildLevel113Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("11_Hold_Sub_Bass",
                        {Engine::SoundSynthesizer::Tone(55.0f, 0.5f, Engine::Waveform::Sine)}, true);
    SceneBuilder::Sound("60_Break_Scifi_Hit",
                        {Engine::SoundSynthesizer::Tone(440.0f, 0.15f, Engine::Waveform::Square)});

    int number = 1;
    for (const TargetSetup& target : TARGETS) {
        const float radians = glm::radians(target.angle);
        const glm::vec2 at = CENTRE + target.distance * glm::vec2(std::cos(radians), std::sin(radians));
        SceneBuilder::Object("Target" + std::to_string(number++))
            .At(at.x, at.y)
            .Scale(TARGET_DIAMETER, TARGET_DIAMETER)
            .Shape(Engine::SpriteShape::Star, Palette::ORANGE, {.points = 5, .innerRatio = 0.45f})
            .Order(3)
            .Tag("CustomTag1")
            .CircleCollider(0.5f, true);
    }

    SceneBuilder circle = SceneBuilder::Object("Circle")
                              .At(CENTRE.x, CENTRE.y)
                              .Scale(START_SCALE, START_SCALE)
                              .CircleCollider(0.5f, true)
                              .With<Tools::Pincher>([](Tools::Pincher& pincher) {
                                  pincher.scaleMin = 0.5f;
                                  pincher.scaleMax = 2.6f;
                                  pincher.SetUpCollider();
                              });
    // The win's pulse plays on a ring of its own: an animation on the circle would take it back to
    // the size it had at the start.
    // Drawn smaller than the pinch area, so a star near the centre stays in sight.
    circle.Child("CircleFace").Scale(0.7f, 0.7f).Shape(Engine::SpriteShape::Circle, Palette::BLUE).Order(4);
    SceneBuilder winRing = circle.Child("CircleWinRing")
                               .Scale(0.8f, 0.8f)
                               .Shape(Engine::SpriteShape::Ring, Palette::BLUE, {.innerRatio = 0.92f})
                               .Order(4)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = {Kit::ScaleYoyo(0.25f, 0.2f)};
                               });
    // The small circle's scale is set every frame against the large one's; it starts at the
    // size it keeps on screen.
    SceneBuilder orbiting =
        circle.Child("OrbitingCircle")
            .At(ORBIT_AT_SCALE_ONE, 0.0f)
            .Scale(SMALL_DIAMETER / START_SCALE, SMALL_DIAMETER / START_SCALE)
            .Shape(Engine::SpriteShape::Circle, Palette::RED)
            .Order(5)
            .CircleCollider(0.5f, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
    SceneBuilder hitRing = orbiting.Child("OrbitingHitRing")
                               .Scale(1.5f, 1.5f)
                               .Shape(Engine::SpriteShape::Ring, Palette::RED, {.innerRatio = 0.8f})
                               .Order(5)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = {Kit::ScaleYoyo(0.6f, 0.12f)};
                               });

    Engine::ParticleSystem& particles = Kit::BuildBurst("TargetBurst", nullptr, Palette::ORANGE, 0.15f, 20);
    particles.GetSceneObject().SetActive(false);

    Level113& level = SceneBuilder::Object("Level113").With<Level113>().Get<Level113>();
    level._circle = &circle.Get<Tools::Pincher>();
    level._orbitingCircle = &orbiting.Get<Tools::TriggerEmitter>();
    level._explodeParticle = &particles;
    level._orbitingCircleHitAnimation = &hitRing.Get<AnimationTrigger>();
    level._circleWinAnimation = &winRing.Get<AnimationTrigger>();
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
