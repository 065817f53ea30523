/*
 * Builds the level's objects in code and hands the Level162 component its references. Goal, spikes
 * and walls carry the tags that component tests for, and the sounds are registered under the names
 * it plays by default. The body is the parent of its face, outline, arrows and bursts, so moving
 * its transform carries them all. Each arrow is built first and then described in a record pushed
 * into _arrows, from which the level reads its direction, toucher and trigger.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/101-200/Level162/Level162.h"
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
using Direction = Level162::Direction;

// Sizes the collider and the face alike, and the outline at 1.2 times this, so what is seen and
// what is hit stay together.
constexpr float BODY_SIZE = 0.7f;
// The arrows ride on the body, this far out from its middle.
constexpr float ARROW_OFFSET = 0.75f;
// An arrow reaches 0.75 + 0.21 = 0.96 from the body's middle. At x = -1.5 the left one ends at
// -2.46, just short of the left wall's face at -2.5, so a larger size or offset would touch the
// wall at the start.
constexpr float ARROW_SIZE = 0.42f;
// Goal and start differ by 3 on both axes, which is three whole steps of the default StepSize 1.
// Moving either by a fraction would leave the body unable to stop exactly on the goal.
const glm::vec2 START{-1.5f, -3.0f};
const glm::vec2 GOAL{1.5f, 0.0f};

// Spikes the body must not step on: the way straight up on the left, and the bottom row.
const glm::vec2 HAZARDS[] = {{-1.5f, -1.0f}, {0.5f, -3.0f}};

struct ArrowSetup {
    const char* name;
    Direction direction;
    glm::vec2 offset;
    float angle;
};

// The angle only turns the picture, and the shape points right at 0 degrees. The step comes from
// the direction field, so the two must be kept in agreement by hand.
const ArrowSetup ARROWS[] = {
    {"ArrowUp", Direction::Up, {0.0f, ARROW_OFFSET}, 90.0f},
    {"ArrowDown", Direction::Down, {0.0f, -ARROW_OFFSET}, -90.0f},
    {"ArrowLeft", Direction::Left, {-ARROW_OFFSET, 0.0f}, 180.0f},
    {"ArrowRight", Direction::Right, {ARROW_OFFSET, 0.0f}, 0.0f},
};

void Hazard(int number, glm::vec2 at) {
    SceneBuilder::Object("Hazard" + std::to_string(number))
        .At(at.x, at.y)
        .Scale(0.6f, 0.6f)
        .Shape(Engine::SpriteShape::Star, Palette::RED, {.points = 8, .innerRatio = 0.5f})
        .Order(2)
        .Tag("CustomTag3")
        .CircleCollider(0.5f, true);
}

// A wall the arrows must keep off; it wobbles when one bumps it.
void Obstacle(const char* name, glm::vec2 at, glm::vec2 size) {
    // The root stays unscaled so the collider takes its size as given, while the child is scaled
    // to match. The AnimationTrigger is on that child, which is why the level searches the
    // children of the wall it hit.
    SceneBuilder wall = SceneBuilder::Object(name).At(at.x, at.y).Tag("CustomTag2").BoxCollider(size, true);
    wall.Child(std::string(name) + "Face")
        .Scale(size.x, size.y)
        .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT)
        .Order(1)
        .With<AnimationTrigger>(
            [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::Shake(0.08f, 0.05f, 4)}; });
}

}  // namespace

// The body bottom left with its four arrows, the goal up right, spikes and walls between.
void BuildLevel162Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // These three names repeat the defaults of collisionSFX, failSFX and moveSFX in Level162, so a
    // rename has to be made in both places.
    SceneBuilder::Sound("4_Ball_Hit_Collision",
                        {Engine::SoundSynthesizer::Tone(330.0f, 0.12f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound("45_Poof_Explosion_Pop",
                        {Engine::SoundSynthesizer::Chord({196.0f, 261.6f, 329.6f}, 0.5f)});
    SceneBuilder::Sound("57_Move_Whoosh_1",
                        {Engine::SoundSynthesizer::Tone(520.0f, 0.15f, Engine::Waveform::Sine)});

    SceneBuilder::Object("Goal")
        .At(GOAL.x, GOAL.y)
        .Scale(0.8f, 0.8f)
        .Shape(Engine::SpriteShape::Ring, Palette::GREEN, {.innerRatio = 0.7f})
        .Order(2)
        .Tag("CustomTag1")
        .CircleCollider(0.3f, true);
    int number = 1;
    for (glm::vec2 at : HAZARDS) {
        Hazard(number++, at);
    }
    // Spans y from -0.5 to 1.7. Crossing x = 0 in the row at -1 brings the up arrow's tip to -0.04
    // and into the wall, while in the row at -2 it only reaches -1.04 and passes below.
    Obstacle("WallMiddle", {0.0f, 0.6f}, {0.2f, 2.2f});
    Obstacle("WallLeft", {-2.6f, -1.0f}, {0.2f, 5.0f});
    Obstacle("WallRight", {2.6f, -1.0f}, {0.2f, 5.0f});

    // Kept at scale 1, with the visible size on the children, because ResetToStart sets the body's
    // scale to 1.
    SceneBuilder body = SceneBuilder::Object("Body")
                            .At(START.x, START.y)
                            .BoxCollider({BODY_SIZE, BODY_SIZE}, true)
                            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
                            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
    body.Child("BodyFace")
        .Scale(BODY_SIZE, BODY_SIZE)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::BLUE, {.cornerRadius = 0.2f})
        .Order(4);
    SceneBuilder outline = body.Child("BodyOutline")
                               .Scale(BODY_SIZE * 1.2f, BODY_SIZE * 1.2f)
                               .Shape(Engine::SpriteShape::Ring, Palette::BLUE, {.innerRatio = 0.9f})
                               .Order(3)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = {Kit::ScaleYoyo(0.25f, 0.12f)};
                               });

    Level162& level = SceneBuilder::Object("Level162").With<Level162>().Get<Level162>();
    for (const ArrowSetup& setup : ARROWS) {
        SceneBuilder arrow =
            body.Child(setup.name)
                .At(setup.offset.x, setup.offset.y)
                .Scale(ARROW_SIZE, ARROW_SIZE)
                .Shape(Engine::SpriteShape::Arrow, Palette::INK)
                .Order(5)
                .BoxCollider({1.0f, 1.0f}, true)
                .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
                .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
        arrow.Object().GetTransform().SetLocalEulerAngles({0.0f, 0.0f, setup.angle});
        Level162::Arrow record;
        record.TriggerEmitter = &arrow.Get<Tools::TriggerEmitter>();
        // Parented to the body, not to the arrow, so the arrow's own scale and turn don't apply to
        // it; the next line therefore has to place it at the arrow's offset.
        record.ExplodeParticle = &Kit::BuildBurst(std::string(setup.name) + "Burst",
                                                  &body.Object().GetTransform(), Palette::INK, 0.15f, 10);
        record.ExplodeParticle->GetTransform().SetLocalPosition({setup.offset.x, setup.offset.y, 0.0f});
        record.SpriteView = &arrow.Get<Engine::SpriteRenderer>();
        record.Toucher = &arrow.Get<Tools::Toucher>();
        record.Direction = setup.direction;
        level._arrows.push_back(std::move(record));
    }
    level._outlineAnimationTrigger = &outline.Get<AnimationTrigger>();
    level._bodyToucher = &body.Get<Tools::Toucher>();
    level._mainBody = &body.Object();
    level._triggerEmitter = &body.Get<Tools::TriggerEmitter>();
    level._targetColor = Palette::ORANGE;
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
