#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/101-200/Level168/Level168.h"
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

constexpr const char* CORRECT_SFX = "168_Correct";
constexpr const char* EXPLOSION_SFX = "168_Explosion";
constexpr const char* BREAK_SFX = "168_Break";

constexpr float BALL_RADIUS = 0.4f;
// The trigger reaches well past the 0.01 a sent ball stops short of its partner, and far enough
// that a ball met on the way is stopped before the two circles touch: a contact is acted on a
// physics step after it began, and a ball travels 0.12 a step at the default speed.
constexpr float TRIGGER_RADIUS = BALL_RADIUS + 0.3f;

struct BallSpot {
    const char* name;
    const char* tag;
    Engine::Color color;
    glm::vec2 at;
};

// Each pair's way runs through a ball of another pair: green first, then blue, then red.
const BallSpot BALLS[] = {
    {"Red1", "PairRed", Palette::RED, {-1.8f, 1.2f}},
    {"Blue1", "PairBlue", Palette::BLUE, {0.0f, 1.2f}},
    {"Red2", "PairRed", Palette::RED, {1.8f, 1.2f}},
    {"Green1", "PairGreen", Palette::GREEN, {0.0f, -1.0f}},
    {"Green2", "PairGreen", Palette::GREEN, {-1.8f, -3.6f}},
    {"Blue2", "PairBlue", Palette::BLUE, {0.0f, -3.6f}},
};

Level168::BallItem Ball(const BallSpot& spot) {
    SceneBuilder ball = SceneBuilder::Object(spot.name)
                            .At(spot.at.x, spot.at.y)
                            .Tag(spot.tag)
                            .CircleCollider(BALL_RADIUS)
                            .Body(Engine::RigidbodyType2D::Dynamic, 0.0f)
                            .With<Tools::Toucher>()
                            .With<Tools::TriggerEmitter>();
    Engine::CircleCollider2D& trigger = ball.Object().AddComponent<Engine::CircleCollider2D>();
    trigger.SetRadius(TRIGGER_RADIUS);
    trigger.SetIsTrigger(true);
    ball.Get<Engine::Rigidbody2D>().SetFreezeRotation(true);

    SceneBuilder look = ball.Child(std::string(spot.name) + "Look")
                            .Scale(BALL_RADIUS * 2.0f, BALL_RADIUS * 2.0f)
                            .Shape(Engine::SpriteShape::Circle, spot.color)
                            .Order(2)
                            .With<AnimationTrigger>([](AnimationTrigger& anim) {
                                anim.animationParams = {Kit::Shake(0.08f, 0.05f, 6)};
                            });
    Level168::BallItem item;
    item.Toucher = &ball.Get<Tools::Toucher>();
    item.Anim = &look.Get<AnimationTrigger>();
    item.Particle =
        &Kit::BuildBurst(std::string(spot.name) + "Pop", &ball.Object().GetTransform(), spot.color, 0.3f, 20);
    return item;
}

}  // namespace

// Three pairs of coloured balls; a ball travels straight to its partner, so each pair can go only
// once the ball lying across its way has gone.
void BuildLevel168Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(CORRECT_SFX, {Engine::SoundSynthesizer::Sweep(400.0f, 800.0f, 0.12f)});
    SceneBuilder::Sound(EXPLOSION_SFX, {Engine::SoundSynthesizer::Chord({523.3f, 784.0f}, 0.25f)});
    SceneBuilder::Sound(BREAK_SFX, {Engine::SoundSynthesizer::Sweep(500.0f, 120.0f, 0.35f)});

    Level168& level = SceneBuilder::Object("Level168").With<Level168>().Get<Level168>();
    for (const BallSpot& spot : BALLS) {
        level._balls.push_back(Ball(spot));
    }
    level.correct = CORRECT_SFX;
    level.explosion = EXPLOSION_SFX;
    level.breakScifi = BREAK_SFX;
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
