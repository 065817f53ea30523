/*
 * Builds the scene of the drop box: a box with a trigger zone, three draggable balls, a draggable
 * star and the hidden objects that take their places. The placed ball and star wait inside the
 * box, and two grey balls wait at the side spots where the leftovers end up. The level gets
 * references to these objects and swaps them in during play, so their positions here double as the
 * targets of its glides.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include <glm/vec2.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level288/Level288.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using Synth = Engine::SoundSynthesizer;

constexpr float BALL_SIZE = 0.8f;
const glm::vec2 BOX_AT{0.0f, 1.0f};
const glm::vec2 BOX_SIZE{2.4f, 1.6f};
const std::array<glm::vec2, 3> BALLS = {{{-1.6f, -2.0f}, {0.0f, -2.0f}, {1.6f, -2.0f}}};
const glm::vec2 STAR_AT{0.0f, -3.5f};
// Where the two balls left over go, and turn grey.
const std::array<glm::vec2, 2> ASIDE = {{{-1.9f, -0.6f}, {1.9f, -0.6f}}};

SceneBuilder Piece(const std::string& name, const glm::vec2& at, Engine::SpriteShape shape,
                   const Engine::Color& color) {
    return SceneBuilder::Object(name)
        .At(at.x, at.y)
        .Scale(BALL_SIZE, BALL_SIZE)
        .Shape(shape, color)
        .Order(6)
        .BoxCollider({0.9f, 0.9f}, true)
        .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); });
}

Engine::SceneObject& Shown(const std::string& name, const glm::vec2& at, Engine::SpriteShape shape,
                           const Engine::Color& color) {
    return SceneBuilder::Object(name)
        .At(at.x, at.y)
        .Scale(BALL_SIZE, BALL_SIZE)
        .Shape(shape, color)
        .Order(4)
        .Active(false)
        .Object();
}

}  // namespace

// A box under the question, three balls and a star below it.
void BuildLevel288Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("254_Pool_Cue_Hit", {Synth::Tone(320.0f, 0.08f, Engine::Waveform::Triangle)});

    // The level is created active and its references are filled in afterwards. It reads them in
    // Start, so they have to be in place before that runs.
    Level288& level = SceneBuilder::Object("Level288").With<Level288>().Get<Level288>();

    SceneBuilder box =
        SceneBuilder::Object("Box")
            .At(BOX_AT.x, BOX_AT.y)
            .BoxCollider(BOX_SIZE, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });
    // Takes the box out of raycasts, so its large collider does not get in the way of picking up a
    // piece that lies over it.
    box.Object().SetLayer(Engine::LAYER_IGNORE_RAYCAST);
    // The face is a child, so its scale and the pulse of its animation change the drawing and
    // leave the trigger collider on the parent alone.
    SceneBuilder face = box.Child("BoxFace")
                            .Scale(BOX_SIZE.x, BOX_SIZE.y)
                            .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::ORANGE, 0.45f))
                            .Order(2)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = {Kit::ScaleYoyo(0.08f, 0.15f)};
                            });
    level._triggerEmitter = &box.Get<Tools::TriggerEmitter>();
    level._animationTrigger = &face.Get<AnimationTrigger>();
    // The placed ball and star stand half a unit to either side of the box center, at x = -0.5 and
    // x = 0.5, so both can be seen together.
    level._placedObject1 =
        &Shown("PlacedBall", {BOX_AT.x - 0.5f, BOX_AT.y}, Engine::SpriteShape::Circle, Palette::RED);
    level._placedObject2 =
        &Shown("PlacedStar", {BOX_AT.x + 0.5f, BOX_AT.y}, Engine::SpriteShape::Star, Palette::YELLOW);

    for (size_t i = 0; i < ASIDE.size(); ++i) {
        const std::string name = "Aside" + std::to_string(i + 1);
        SceneBuilder spot = SceneBuilder::Object(name).At(ASIDE[i].x, ASIDE[i].y);
        // The first pass fills _position1 and the second _position2; in the other pass each
        // reference is assigned its own value.
        level._position1 = i == 0 ? &spot.Object().GetTransform() : level._position1;
        level._position2 = i == 1 ? &spot.Object().GetTransform() : level._position2;
        // Each grey ball sits exactly on its side spot and is added in the same order, so the swap
        // happens where the leftover came to rest.
        level._equalTo.emplace_back(&Shown(name + "Ball", ASIDE[i], Engine::SpriteShape::Circle,
                                           Palette::Faded(Palette::INK_SOFT, 0.6f)));
    }
    for (size_t i = 0; i < BALLS.size(); ++i) {
        // The tag is read from the level's own field, so the piece and the comparison in the level
        // cannot drift apart.
        SceneBuilder ball =
            Piece("Ball" + std::to_string(i + 1), BALLS[i], Engine::SpriteShape::Circle, Palette::RED)
                .Tag(level._customTag1);
        // The order of this list decides who goes where: with Ball2 taken, Ball1 moves to the left
        // spot and Ball3 to the right one.
        level._tag1Items.push_back({&ball.Object()});
    }
    Piece("Star", STAR_AT, Engine::SpriteShape::Star, Palette::YELLOW).Tag(level._customTag2);
}

}  // namespace Plumwick::Levels
