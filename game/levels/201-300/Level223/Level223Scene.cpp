/*
 * Builds the two boxes, their slots and the pile of circles, and wires them into the level
 * component. Each box carries the tag the component looks for in trigger events, and each circle
 * has its collider, dragger and emitter on one root object with the visuals as children. The
 * component comes first, because building a circle also registers its colour item there. The boxes
 * and circles are then stored in its public fields, which its Start reads.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/201-300/Level223/Level223.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/ChangeOrderInLayerWhenDragging.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr const char* PLACE_SFX = "217_Chess_Piece_Place";
// Five circles shared out: three in the top box, two in the bottom one.
constexpr int TOP_TARGET = 3;
// The targets add up to five of the six circles, so one is left over at the win.
constexpr int BOTTOM_TARGET = 2;
// More slots than either target, so a box can be overfilled and the player has to take a circle
// out again.
constexpr int SLOTS = 4;
constexpr float SLOT_STEP = 1.1f;
constexpr float TOP_BOX_Y = 1.0f;
constexpr float BOTTOM_BOX_Y = -1.0f;
constexpr float BOX_WIDTH = 4.8f;
constexpr float BOX_HEIGHT = 1.5f;
constexpr float SLOT_MARK = 0.92f;
constexpr float CIRCLE_SIZE = 0.8f;
constexpr float CIRCLE_REACH = 0.4f;
constexpr float OUTLINE_SIZE = 1.0f;
constexpr float BUMP = 0.12f;
constexpr float BUMP_SECONDS = 0.1f;
// The pile: two rows of three.
constexpr std::array<glm::vec2, 6> CIRCLES = {
    {{-1.4f, -3.0f}, {0.0f, -3.0f}, {1.4f, -3.0f}, {-1.4f, -4.15f}, {0.0f, -4.15f}, {1.4f, -4.15f}}};

Level223::CircleContainer BuildBox(const std::string& name, float y, const char* tag, int target) {
    SceneBuilder box =
        SceneBuilder::Object(name).At(0.0f, y).Tag(tag).BoxCollider({BOX_WIDTH, BOX_HEIGHT}, true);
    box.Child(name + "Frame")
        .At(0.0f, 0.0f, 0.2f)
        .Scale(BOX_WIDTH, BOX_HEIGHT)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::INK_SOFT, 0.22f),
               {.cornerRadius = 0.06f})
        .Order(0);
    Level223::CircleContainer container;
    container.TargetValue = target;
    for (int i = 0; i < SLOTS; ++i) {
        // Centres the slots on the box: the four x values are -1.65, -0.55, 0.55 and 1.65. The
        // outer marks end at 2.11, inside the half width of 2.4.
        const float x = (static_cast<float>(i) - (SLOTS - 1) * 0.5f) * SLOT_STEP;
        const std::string index = std::to_string(i + 1);
        // The mark is the slot's sibling: a slot holds nothing but its circle.
        box.Child(name + "Mark" + index)
            .At(x, 0.0f, 0.1f)
            .Scale(SLOT_MARK, SLOT_MARK)
            .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::INK_SOFT, 0.5f), {.innerRatio = 0.88f})
            .Order(1);
        // Added from left to right, which is the order in which circles fill the box.
        container.Slots.emplace_back(&box.Child(name + "Slot" + index).At(x, 0.0f).Object());
    }
    return container;
}

// Returns only references and default state. The home parent, position and scale are filled in by
// the level's Start, so the circle must be in its resting place by then.
Level223::CircleData BuildCircle(Level223& level, const std::string& name, glm::vec2 at) {
    SceneBuilder root =
        SceneBuilder::Object(name)
            .At(at.x, at.y, -0.1f)
            .CircleCollider(CIRCLE_REACH, true)
            .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                dragger.SetUpComponents();
                dragger.isBoundDrag = false;
            })
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });
    // The place animation sits on this child, while the bump for a circle taken out scales the
    // root, so the two work on different transforms.
    SceneBuilder picture = root.Child(name + "Picture")
                               .Scale(CIRCLE_SIZE, CIRCLE_SIZE)
                               .Shape(Engine::SpriteShape::Circle, Palette::BLUE)
                               .Order(5)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = {Kit::ScaleYoyo(BUMP, BUMP_SECONDS)};
                               })
                               .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                   tween.startColor = Palette::BLUE;
                                   tween.targetColor = Palette::GREEN;
                               });
    // At 1.0 across and one order lower, the ring shows around the 0.8 picture instead of covering
    // it.
    SceneBuilder outline = root.Child(name + "Outline")
                               .Scale(OUTLINE_SIZE, OUTLINE_SIZE)
                               .Shape(Engine::SpriteShape::Ring, Palette::ORANGE, {.innerRatio = 0.82f})
                               .Order(4);
    // Registered for every circle, since any of the six may be the one left over. The level
    // overrides the colours of an unplaced one when it wins.
    level.AddColorItemOnSuccess(&picture.Get<Tools::AutoColorTween>());

    // Drawn over the others while it is carried.
    root.With<Tools::ChangeOrderInLayerWhenDragging>();

    Level223::CircleData circle;
    circle.Dragger = &root.Get<Tools::Dragger>();
    circle.Picture = &picture.Get<Engine::SpriteRenderer>();
    // The level finds the circle's transform through this emitter, so it has to come from the root
    // and not from a child.
    circle.TriggerEmitter = &root.Get<Tools::TriggerEmitter>();
    circle.placeAnimation = &picture.Get<AnimationTrigger>();
    circle.OutlineObject = &outline.Object();
    circle.ExplodeParticleSystem =
        &Kit::BuildBurst(name + "Burst", &root.Object().GetTransform(), Palette::BLUE);
    circle.AutoColorTween = &picture.Get<Tools::AutoColorTween>();
    return circle;
}

}  // namespace

// Two boxes of four slots above a pile of six circles.
void BuildLevel223Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(PLACE_SFX,
                        {Engine::SoundSynthesizer::Tone(400.0f, 0.08f, Engine::Waveform::Triangle)});

    Level223& level = SceneBuilder::Object("Level223").With<Level223>().Get<Level223>();
    level.SetLevelTextColor(Palette::INK);
    level.placeSFX = PLACE_SFX;
    level._firstBox = BuildBox("TopBox", TOP_BOX_Y, Level223::FIRST_BOX_TAG, TOP_TARGET);
    level._secBox = BuildBox("BottomBox", BOTTOM_BOX_Y, Level223::SECOND_BOX_TAG, BOTTOM_TARGET);
    for (size_t i = 0; i < CIRCLES.size(); ++i) {
        // All circles must be added before the level's Start runs: its event handlers keep
        // references into this vector, which a later push_back could invalidate.
        level._circles.push_back(BuildCircle(level, "Circle" + std::to_string(i + 1), CIRCLES[i]));
    }
}

}  // namespace Plumwick::Levels
