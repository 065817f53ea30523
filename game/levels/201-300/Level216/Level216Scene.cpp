/*
 * Builds the Level216 scene: a rocket carrying three slots and three trails as children, and three
 * loose squares to its left. BuildLevel216Scene creates the level component first and fills its
 * public references as each object comes into being, with BuildSquare making one complete square
 * per call. Whatever hangs under the rocket moves with it, while the squares start outside it and
 * have to be dragged in.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/201-300/Level216/Level216.h"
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

// Squares, slots and trails share this count. Raising it also needs more entries in both colour
// tables, and LaunchLook holds factors for three trails only.
constexpr int COUNT = 3;
constexpr float ROCKET_X = 1.2f;
constexpr float ROCKET_Y = 1.2f;
constexpr float ROCKET_SIZE = 1.3f;
// The cargo column hangs under the rocket, one slot per square; the trails start under the last
// square aboard, so they step down by one slot per square.
constexpr float SLOT_SIZE = 0.8f;
// Smaller than the 0.72 side of a slot's collider and frame, so a placed square stays within its
// frame.
constexpr float SQUARE_SIZE = 0.66f;
constexpr float TRAIL_LENGTH = 0.3f;
constexpr float TRAIL_WIDTH = 0.16f;
constexpr float TRAIL_SPACING = 0.28f;
constexpr float SQUARE_X = -1.6f;
constexpr float SQUARE_TOP = 1.4f;
constexpr float SQUARE_SPACING = 1.4f;

const Engine::Color SQUARE_COLORS[COUNT] = {Palette::GREEN, Palette::BLUE, Palette::PURPLE};
const Engine::Color TRAIL_COLORS[COUNT] = {Palette::ORANGE, Palette::YELLOW, Palette::ORANGE};

// Centre of a slot in the rocket's own space: half the rocket down to its lower edge, then half a
// slot more. Index 0 gives -0.65 - 0.4 = -1.05, the next two -1.85 and -2.65.
float SlotY(int index) {
    return -0.5f * ROCKET_SIZE - SLOT_SIZE * (static_cast<float>(index) + 0.5f);
}

// Fading copies of `shape` left behind while the object moves.
auto Trace(Engine::SpriteShape shape, float spawningDistance) {
    return [shape, spawningDistance](Tools::TraceMaker& trace) {
        trace.traceSprite = Engine::Sprite::Shape(shape);
        trace.traceInitialFade = 0.3f;
        trace.traceSpawningDistance = spawningDistance;
        trace.stopTracesWhenNotMoving = true;
        trace.traceOutParams = {Kit::FadeOut(0.3f)};
    };
}

Level216::SquareObject BuildSquare(int index) {
    const std::string name = "Square" + std::to_string(index + 1);
    const Engine::Color& color = SQUARE_COLORS[index];
    // The scale sits on the square itself, so the 1 by 1 collider is 0.66 wide in the world, and
    // the outline child at scale 1 matches the square's size.
    SceneBuilder square =
        SceneBuilder::Object(name)
            .At(SQUARE_X, SQUARE_TOP - SQUARE_SPACING * static_cast<float>(index))
            .Scale(SQUARE_SIZE, SQUARE_SIZE)
            .Shape(Engine::SpriteShape::RoundedRect, color)
            .Order(10)
            .BoxCollider({1.0f, 1.0f}, true)
            .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); })
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); })
            .With<Tools::TraceMaker>(Trace(Engine::SpriteShape::RoundedRect, 0.25f));
    // Has zero alpha at first, so nothing of it shows until its swell animation is triggered.
    SceneBuilder outline = square.Child(name + "Outline")
                               .Scale(1.0f, 1.0f)
                               .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(color, 0.0f))
                               .Order(9)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = Kit::SwellAndFade(1.5f, 0.3f);
                               });
    Level216::SquareObject data;
    data.Picture = &square.Get<Engine::SpriteRenderer>();
    data.Dragger = &square.Get<Tools::Dragger>();
    data.TriggerEmitter = &square.Get<Tools::TriggerEmitter>();
    data.TraceMaker = &square.Get<Tools::TraceMaker>();
    data.OutlineTrigger = &outline.Get<AnimationTrigger>();
    data.ExplodeParticle = &Kit::BuildBurst(name + "Burst", nullptr, color, 0.2f, 14);
    return data;
}

}  // namespace

// A rocket on the right with three empty cargo slots hanging under it, three squares on the left.
void BuildLevel216Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The five sound names repeat the string defaults in Level216.h exactly; renaming one means
    // changing both places.
    SceneBuilder::Sound("93_Thud_Place_Set",
                        {Engine::SoundSynthesizer::Tone(140.0f, 0.1f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound("86_Boost_On",
                        {Engine::SoundSynthesizer::Sweep(120.0f, 480.0f, 0.4f, Engine::Waveform::Saw)});
    SceneBuilder::Sound("216_Rocket_Fly_By", {Engine::SoundSynthesizer::Noise(1.0f, 1.5f)});
    SceneBuilder::Sound("86_Boost_Off",
                        {Engine::SoundSynthesizer::Sweep(480.0f, 90.0f, 0.5f, Engine::Waveform::Saw)});
    SceneBuilder::Sound("131_Space_Explosion_Poof", {Engine::SoundSynthesizer::Noise(0.6f, 5.0f)});

    Level216& level = SceneBuilder::Object("Level216").With<Level216>().Get<Level216>();

    // The rocket's root keeps scale 1 and only the picture child is scaled, so slots and trails
    // can be placed in plain world distances without being stretched by 1.3. That is why the
    // collider takes ROCKET_SIZE directly.
    SceneBuilder rocket = SceneBuilder::Object("Rocket")
                              .At(ROCKET_X, ROCKET_Y)
                              .BoxCollider({ROCKET_SIZE, ROCKET_SIZE}, true)
                              .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
                              .With<Tools::TraceMaker>(Trace(Engine::SpriteShape::Triangle, 0.3f));
    SceneBuilder picture = rocket.Child("RocketPicture")
                               .Scale(ROCKET_SIZE, ROCKET_SIZE)
                               .Shape(Engine::SpriteShape::Triangle, Palette::RED)
                               .Order(6);
    level._triangleTransform = &rocket.Object();
    level._triangleToucher = &rocket.Get<Tools::Toucher>();
    level._traceMaker = &rocket.Get<Tools::TraceMaker>();
    level._trianglePicture = &picture.Get<Engine::SpriteRenderer>();

    // Turned a quarter so that the trails' own x runs along the rocket: they grow and step down it.
    SceneBuilder trails = rocket.Child("Trails").Rotation(90.0f);
    // In the turned parent a local x of -0.8 lies 0.8 below the rocket's centre, so each trail's
    // upper end touches the rocket's lower edge at -0.65. The local y of -0.28, 0 and 0.28 spreads
    // the trails sideways.
    for (int i = 0; i < COUNT; ++i) {
        SceneBuilder trail =
            trails.Child("Trail" + std::to_string(i + 1))
                .At(-0.5f * ROCKET_SIZE - 0.5f * TRAIL_LENGTH, TRAIL_SPACING * static_cast<float>(i - 1))
                .Scale(TRAIL_LENGTH, TRAIL_WIDTH)
                .Shape(Engine::SpriteShape::RoundedRect, TRAIL_COLORS[i])
                .Order(4);
        level._trailsTriangle.emplace_back(&trail.Object());
    }
    level._trailYOffsetPerSlot = SLOT_SIZE;

    // Index 0 is the slot nearest the rocket. The colliders are 0.72 high at a spacing of 0.8,
    // which leaves a gap of 0.08, so no point lies over two slots.
    for (int i = 0; i < COUNT; ++i) {
        const std::string name = "Slot" + std::to_string(i + 1);
        SceneBuilder slot = rocket.Child(name)
                                .At(0.0f, SlotY(i))
                                .Tag("CustomTag1")
                                .BoxCollider({SLOT_SIZE * 0.9f, SLOT_SIZE * 0.9f}, true);
        slot.Child(name + "Frame")
            .Scale(SLOT_SIZE * 0.9f, SLOT_SIZE * 0.9f)
            .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::INK_SOFT, 0.6f),
                   Engine::ShapeOptions{.innerRatio = 0.88f})
            .Order(2);
        Level216::Slot data;
        data.SlotTransform = &slot.Object();
        level._slots.push_back(data);
    }
    // Slots and squares refer to each other by raw pointers into these two vectors, so neither may
    // grow or be reordered once a square has been placed. Here the pointers are still null.
    for (int i = 0; i < COUNT; ++i) {
        level._squareObjects.push_back(BuildSquare(i));
    }
    level._explodeParticle = &Kit::BuildBurst("RocketBurst", nullptr, Palette::ORANGE, 0.4f, 28);
}

}  // namespace Plumwick::Levels
