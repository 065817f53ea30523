/*
 * Builds the pile of five sticks and hands their parts to the Level269 component. The scene
 * function sets up camera, question and sounds, creates the level, then sends each row of STICKS
 * through BuildStick, which makes the object and returns pointers to its components for the
 * level's list. A row's direction is used twice, once to turn the drawing through Degrees and once
 * as the direction given to the level, so both come from one value.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level269/Level269.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Direction = Level269::Direction;
using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float THICKNESS = 0.45f;
// 0.7 × 0.45 = 0.315 world units. On a stick 2.4 long the arrow's local scale becomes 0.131 by
// 0.7, and the parent's stretch brings both sides back to 0.315.
constexpr float ARROW_SIZE = 0.7f * THICKNESS;

// The pile, drawn along +x and turned to its direction. Every stick keeps a gap to its
// neighbours; each path out is blocked by one other stick until that one has gone: stick 4, then
// 0, then 1; stick 3, then 2.
struct StickLayout {
    Direction direction;
    float x;
    float y;
    // Extent along local x before the turn, so it lies along the direction of travel whichever way
    // the stick points.
    float length;
    Engine::Color color;
};
const std::array<StickLayout, 5> STICKS = {{
    {Direction::Left, 0.0f, 0.8f, 2.4f, Palette::RED},
    {Direction::Up, -0.4f, -0.6f, 1.8f, Palette::BLUE},
    {Direction::Down, 0.6f, -0.5f, 1.6f, Palette::GREEN},
    {Direction::Right, 1.1f, -1.85f, 2.2f, Palette::ORANGE},
    {Direction::Down, -1.7f, 0.5f, 2.4f, Palette::PURPLE},
}};

float Degrees(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return 90.0f;
        case Direction::Down:
            return 270.0f;
        case Direction::Left:
            return 180.0f;
        case Direction::Right:
            return 0.0f;
    }
    // A value that matches no case counts as facing right.
    return 0.0f;
}

Level269::MoveableObject BuildStick(int index, const StickLayout& layout) {
    const std::string name = "Stick" + std::to_string(index);
    SceneBuilder stick =
        SceneBuilder::Object(name)
            .At(layout.x, layout.y)
            .Rotation(Degrees(layout.direction))
            .Scale(layout.length, THICKNESS)
            .Shape(Engine::SpriteShape::RoundedRect, layout.color, Engine::ShapeOptions{.cornerRadius = 0.4f})
            .Order(2)
            .BoxCollider({1.0f, 1.0f}, true)
            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); })
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.1f, 0.08f)}; })
            .With<Tools::TraceMaker>([](Tools::TraceMaker& trace) {
                trace.traceSprite = Engine::Sprite::Shape(Engine::SpriteShape::RoundedRect);
                trace.traceInitialFade = 0.25f;
                trace.stopTracesWhenNotMoving = true;
                trace.traceOutParams = {Kit::FadeOut(0.25f)};
            });
    // Children of the stretched stick are scaled back to square.
    stick.Child(name + "Arrow")
        .Scale(ARROW_SIZE / layout.length, ARROW_SIZE / THICKNESS)
        .Shape(Engine::SpriteShape::Arrow, Palette::WHITE)
        .Order(3);
    Engine::ParticleSystem& burst =
        Kit::BuildBurst(name + "Burst", &stick.Object().GetTransform(), layout.color);
    // Undoes the stick's stretch: at length 2.4 the local x scale is about 0.417, and 0.417 × 2.4
    // gives 1 again.
    burst.GetTransform().SetLocalScale({1.0f / layout.length, 1.0f / THICKNESS, 1.0f});

    Level269::MoveableObject data;
    data.Direction = layout.direction;
    data.Toucher = &stick.Get<Tools::Toucher>();
    data.SpriteRenderer = &stick.Get<Engine::SpriteRenderer>();
    data.AnimationTrigger = &stick.Get<AnimationTrigger>();
    data.DeathParticle = &burst;
    data.TriggerEmitter = &stick.Get<Tools::TriggerEmitter>();
    data.TraceMaker = &stick.Get<Tools::TraceMaker>();
    return data;
}

}  // namespace

// The question over a pile of five sticks, each marked with the way it slides.
void BuildLevel269Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("164_Car_Accelerate_Brief", {Engine::SoundSynthesizer::Sweep(180.0f, 520.0f, 0.25f)});
    SceneBuilder::Sound("60_Break_Scifi_Hit", {Engine::SoundSynthesizer::Noise(0.35f, 9.0f)});

    Level269& level = SceneBuilder::Object("Level269").With<Level269>().Get<Level269>();
    for (int i = 0; i < static_cast<int>(STICKS.size()); ++i) {
        // The index is both the place in the level's list and the number in the name, so Stick3 is
        // entry 3.
        level._moveableObjects.push_back(BuildStick(i, STICKS[static_cast<size_t>(i)]));
    }
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
