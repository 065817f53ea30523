/*
 * Builds the black hole level in code: camera, question text, sound, the level component and the
 * objects it works on. The component is made early and kept by reference, so each later object can
 * be entered into the level's lists and fields once it is built. Drawing orders are shared out
 * across the scene: swirl and loose shapes 2, outline 3, central hole 4, rims 5, small holes 6, so
 * a dragged hole passes in front of the centre. Rims, outline and swirl are children, so their
 * scales multiply with that of their parent.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/101-200/Level153/Level153.h"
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

constexpr const char* SEQUENCE_SFX = "153_Blackhole_Sequence";

constexpr float CENTRE_Y = -0.5f;
constexpr float CENTRE_SIZE = 1.5f;
constexpr float HOLE_SIZE = 0.7f;
constexpr float HOLE_X = 1.7f;
constexpr float HOLE_Y[] = {1.3f, -3.1f};

struct Decoration {
    const char* name;
    Engine::SpriteShape shape;
    // A reference, so the table holds no colour of its own and the palette's value is read when
    // the scene is built.
    const Engine::Color& color;
    float x;
    float y;
    float size;
};

// The scene's loose things, all swallowed at the end.
const Decoration DECORATIONS[] = {
    {"Star", Engine::SpriteShape::Star, Palette::YELLOW, -1.9f, -0.3f, 0.8f},
    {"Heart", Engine::SpriteShape::Heart, Palette::RED, 1.9f, -0.1f, 0.7f},
    {"Triangle", Engine::SpriteShape::Triangle, Palette::GREEN, -1.7f, -1.95f, 0.7f},
    {"Planet", Engine::SpriteShape::Circle, Palette::BLUE, 1.6f, -1.95f, 0.75f},
    {"SmallStar", Engine::SpriteShape::Star, Palette::ORANGE, 0.0f, 1.3f, 0.5f},
    {"Square", Engine::SpriteShape::RoundedRect, Palette::PINK, 0.0f, -3.0f, 0.6f},
};

Level153::DraggableHole BuildHole(size_t index) {
    // Two holes per row: even indices go left, odd ones right, and index / 2 picks the row. Index
    // 3 gives x = 1.7 and HOLE_Y[1] = -3.1. HOLE_Y has two rows, so the index must stay below 4.
    const float x = index % 2 == 0 ? -HOLE_X : HOLE_X;
    SceneBuilder hole = SceneBuilder::Object("Hole" + std::to_string(index + 1))
                            .At(x, HOLE_Y[index / 2])
                            .Scale(HOLE_SIZE, HOLE_SIZE)
                            .Shape(Engine::SpriteShape::Circle, Palette::NIGHT)
                            .Order(6)
                            .CircleCollider(0.5f, true)
                            .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); })
                            .With<Tools::TriggerEmitter>();
    // The scale is relative to the hole: 0.7 * 1.25 = 0.875 in the scene. Order 5 keeps the rim
    // behind its own hole but in front of the central one.
    hole.Child("Rim")
        .Scale(1.25f, 1.25f)
        .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::PURPLE, 0.7f),
               Engine::ShapeOptions{.innerRatio = 0.8f})
        .Order(5);
    Level153::DraggableHole data;
    data.dragger = &hole.Get<Tools::Dragger>();
    data.triggerEmitter = &hole.Get<Tools::TriggerEmitter>();
    data.spriteRenderer = &hole.Get<Engine::SpriteRenderer>();
    return data;
}

}  // namespace

// A black hole in the middle, four small ones near the corners and a few bright shapes around.
void BuildLevel153Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    Engine::SynthSound rumble = Engine::SoundSynthesizer::Sweep(90.0f, 40.0f, 2.0f, Engine::Waveform::Saw);
    rumble.gain = 0.5f;
    SceneBuilder::Sound(SEQUENCE_SFX, {rumble});

    Level153& level = SceneBuilder::Object("Level153").With<Level153>().Get<Level153>();
    level.SetLevelTextColor(Palette::INK);
    // The same constant registers the rumble and names it for the level, so the two cannot drift
    // apart.
    level.blackHoleSequenceSFX = SEQUENCE_SFX;

    for (const Decoration& decoration : DECORATIONS) {
        SceneBuilder piece = SceneBuilder::Object(decoration.name)
                                 .At(decoration.x, decoration.y, 0.5f)
                                 .Scale(decoration.size, decoration.size)
                                 .Shape(decoration.shape, decoration.color)
                                 .Order(2);
        // What the end swallows is taken from this list, so a shape that should vanish has to be
        // entered here.
        level._pullableObjects.emplace_back(&piece.Object());
    }

    SceneBuilder central = SceneBuilder::Object("CentralHole")
                               .At(0.0f, CENTRE_Y)
                               .Scale(CENTRE_SIZE, CENTRE_SIZE)
                               .Shape(Engine::SpriteShape::Circle, Palette::NIGHT)
                               .Order(4)
                               .CircleCollider(0.5f)
                               .Body(Engine::RigidbodyType2D::Kinematic);
    // Off until the level starts; it pulses after every growth and turns green at the win.
    SceneBuilder outline =
        central.Child("Outline")
            .Scale(1.2f, 1.2f)
            .Shape(Engine::SpriteShape::Ring, Palette::PURPLE, Engine::ShapeOptions{.innerRatio = 0.86f})
            .Order(3)
            .Active(false)
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.12f, 0.15f)}; })
            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                // Starts from the ring's own drawn colour, so the change to green begins without a
                // jump.
                tween.startColor = Palette::PURPLE;
                tween.targetColor = Palette::GREEN;
            });
    level.AddColorItemOnSuccess(&outline.Get<Tools::AutoColorTween>());
    SceneBuilder swirl = central.Child("Swirl")
                             .Scale(1.5f, 1.5f)
                             .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::PURPLE, 0.35f),
                                    Engine::ShapeOptions{.innerRatio = 0.7f})
                             .Order(2)
                             .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                 trigger.animationParams = {Kit::ScaleYoyo(0.35f, 0.25f, 8)};
                             });
    // Outline and swirl are direct children of this object, so IsCentralHolePart accepts contacts
    // with them as well, and both grow along with the centre.
    level._centralBlackHole = &central.Object();
    level._outlineHoleAnimTrigger = &outline.Get<AnimationTrigger>();
    level._blackHoleEndAnimation = &swirl.Get<AnimationTrigger>();

    // The push order fixes the index by which a hole is known later: entry 0 is the object named
    // "Hole1".
    for (size_t i = 0; i < 4; ++i) {
        level._draggableHoles.push_back(BuildHole(i));
    }
}

}  // namespace Plumwick::Levels
