/*
 * Builds the two balls and two boxes of Level280 and hands the level a record of references for
 * each. BuildBall and BuildBox make an object with its components and a transparent outline child,
 * then return the record by value for the level's fields. The records carry no starting color or
 * position of their own; Level280::Awake reads those from the balls' sprites. The sounds are
 * registered under the names that the level's sound fields hold by default.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include <glm/vec2.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/201-300/Level280/Level280.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/readers/BrightnessReader.h"
#include "game/levels/kit/trace/BallTrail.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using Synth = Engine::SoundSynthesizer;

constexpr float BALL_SIZE = 0.8f;
constexpr float BOX_SIZE = 1.3f;
constexpr glm::vec2 LEFT_BALL_AT{-1.2f, -3.2f};
constexpr glm::vec2 RIGHT_BALL_AT{1.2f, -3.2f};
// Apart, so that neither place gives the other away.
constexpr glm::vec2 DARK_BOX_AT{1.1f, 1.5f};
// The dark box spans y 0.85 to 2.15 and the bright one -1.15 to 0.15, both above the balls at
// -3.2. Their nearest corners are about 1.14 apart, more than a ball's width of 0.8, so a ball
// cannot touch both at once.
constexpr glm::vec2 BRIGHT_BOX_AT{-1.1f, -0.5f};

Level280::Ball BuildBall(const std::string& name, glm::vec2 at, const Engine::Color& color) {
    // Sprite, dragger, trigger emitter and trace maker share one object, so the tweens that move
    // the sprite's transform carry them all along.
    SceneBuilder ball =
        SceneBuilder::Object(name)
            .At(at.x, at.y)
            .Scale(BALL_SIZE, BALL_SIZE)
            .Shape(Engine::SpriteShape::Circle, color)
            .Order(10)
            .CircleCollider(0.5f, true)
            .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); })
            .With<Tools::TriggerEmitter>()
            .With<Tools::TraceMaker>([](Tools::TraceMaker& trace) { Kit::SetUpBallTrail(trace, 0.3f); });
    // Drawn with alpha 0 and one order below the ball, so that nothing shows until its animation
    // runs. Its scale is relative to the ball: 1.3 * 0.8 = 1.04.
    SceneBuilder outline = ball.Child(name + "Outline")
                               .Scale(1.3f, 1.3f)
                               .Shape(Engine::SpriteShape::Ring, Palette::Faded(color, 0.0f))
                               .Order(9)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = Kit::SwellAndFade(2.0f, 0.4f);
                               });
    Level280::Ball record;
    record.SpriteRenderer = &ball.Get<Engine::SpriteRenderer>();
    record.Dragger = &ball.Get<Tools::Dragger>();
    record.OutlineAnimation = &outline.Get<AnimationTrigger>();
    record.TriggerEmitter = &ball.Get<Tools::TriggerEmitter>();
    record.TraceMaker = &ball.Get<Tools::TraceMaker>();
    record.ExplodeParticle = &Kit::BuildBurst(name + "Burst", &ball.Object().GetTransform(), color, 0.4f, 20);
    return record;
}

Level280::Box BuildBox(const std::string& name, glm::vec2 at, const Engine::Color& color) {
    // Tag, sprite and collider belong on the same object: the trigger handlers test the tag on the
    // collider's object, and BoxOf matches that object with the sprite's.
    SceneBuilder box = SceneBuilder::Object(name)
                           .At(at.x, at.y)
                           .Scale(BOX_SIZE, BOX_SIZE)
                           .Shape(Engine::SpriteShape::RoundedRect, color, {.cornerRadius = 0.15f})
                           .Order(5)
                           .Tag(Level280::BOX_TAG)
                           .BoxCollider({1.0f, 1.0f}, true);
    SceneBuilder outline =
        box.Child(name + "Outline")
            .Scale(1.2f, 1.2f)
            .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(color, 0.0f), {.cornerRadius = 0.18f})
            .Order(4)
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = Kit::SwellAndFade(1.6f, 0.5f); });
    Level280::Box record;
    record.SpriteRenderer = &box.Get<Engine::SpriteRenderer>();
    record.OutlineAnimation = &outline.Get<AnimationTrigger>();
    // Fetched through the base type, as the level only switches the collider on and off.
    record.Collider = box.Object().GetComponent<Engine::Collider2D>();
    return record;
}

}  // namespace

// Two balls at the foot of the screen and, out of sight until the brightness finds them, a dark box
// and a bright one.
void BuildLevel280Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("144_Dong_Reverb", {Synth::Tone(196.0f, 0.8f)});
    SceneBuilder::Sound("144_Ding_Reverb", {Synth::Tone(1318.0f, 0.6f)});
    SceneBuilder::Sound("280_Implosion_Explosion", {Synth::Sweep(120.0f, 900.0f, 0.3f)});

    Level280& level = SceneBuilder::Object("Level280").With<Level280>().Get<Level280>();
    level._brightnessReader =
        &SceneBuilder::Object("BrightnessReader").With<::BrightnessReader>().Get<::BrightnessReader>();
    level._leftBall = BuildBall("LeftBall", LEFT_BALL_AT, Palette::BLUE);
    level._rightBall = BuildBall("RightBall", RIGHT_BALL_AT, Palette::PINK);
    // The field decides which brightness reveals a box: the zero field answers to readings up to
    // 0.05, the full field to readings from 0.95. Both boxes are built in full color, and Awake
    // sets their alpha to 0.
    level._zeroBrightnessBox = BuildBox("DarkBox", DARK_BOX_AT, Palette::NIGHT);
    level._fullBrightnessBox = BuildBox("BrightBox", BRIGHT_BOX_AT, Palette::YELLOW);
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
