/*
 * Builds the scene for level 286 in code: camera, question, two synthesized sounds, three slots
 * with fill bars and three draggable shapes. The level component is created first, because the
 * loops after it fill its lists. The order of those lists is the contract with the level: bar i
 * belongs to slot i, and a shape's place in draggers is the number the answer refers to.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/201-300/Level286/Level286.h"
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

constexpr int COUNT = 3;
constexpr float SPACING = 1.7f;
constexpr float SLOT_Y = 0.8f;
constexpr float SLOT_SIZE = 1.3f;
constexpr float SHAPE_SIZE = 1.0f;
constexpr float SHAPE_Y = -2.6f;
constexpr float BAR_WIDTH = 1.5f;

// One row per shape. A lowered shape is given the level's triangle tag, which makes it snap a
// little below the slot's centre.
struct ShapeLayout {
    const char* name;
    Engine::SpriteShape shape;
    Engine::Color color;
    bool lowered;
};

// Laid out square, circle, triangle; the answer counts corners up: circle, triangle, square.
const std::array<ShapeLayout, COUNT> SHAPES = {{
    {"Square", Engine::SpriteShape::RoundedRect, Palette::BLUE, false},
    {"Circle", Engine::SpriteShape::Circle, Palette::RED, false},
    {"Triangle", Engine::SpriteShape::Triangle, Palette::ORANGE, true},
}};
// Each place is a slot and each value an index into SHAPES, so slot 0 wants shape 1, the circle.
// Reordering SHAPES means changing these numbers too.
constexpr std::array<int, COUNT> ANSWER = {1, 2, 0};

// Centres the row on x = 0: indices 0, 1 and 2 give -1.7, 0 and 1.7. The fixed 1 is the middle
// index of three, so another COUNT needs another offset.
float ColumnX(int index) {
    return SPACING * static_cast<float>(index - 1);
}

}  // namespace

// Three empty slots under the question, three shapes below them, and a fill bar behind each slot.
void BuildLevel286Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("93_Thud_Place_Set", {Synth::Tone(140.0f, 0.1f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound("286_Wrong_Long", {Synth::Sweep(300.0f, 90.0f, 0.7f, Engine::Waveform::Saw)});

    Level286& level = SceneBuilder::Object("Level286").With<Level286>().Get<Level286>();
    // These names must match the sounds registered above, since the level plays them by name.
    level.woodenBlockSetSfx = "93_Thud_Place_Set";
    level.wrongLongSfx = "286_Wrong_Long";

    for (int i = 0; i < COUNT; ++i) {
        const std::string name = "Slot" + std::to_string(i + 1);
        SceneBuilder bar = SceneBuilder::Object(name + "Fill")
                               .At(ColumnX(i), SLOT_Y)
                               .Shape(Engine::SpriteShape::Rect, Palette::Faded(Palette::GREEN, 0.35f))
                               .Order(0);
        Engine::SpriteRenderer& barSprite = bar.Get<Engine::SpriteRenderer>();
        // The win animation changes the sprite's size and leaves the object's scale alone, so the
        // bar is sized here in the same way, from a height of zero.
        barSprite.SetDrawMode(Engine::SpriteDrawMode::Sliced);
        barSprite.SetSize({BAR_WIDTH, 0.0f});
        level.fillBackgrounds.emplace_back(&barSprite);

        SceneBuilder slot =
            SceneBuilder::Object(name)
                .At(ColumnX(i), SLOT_Y)
                .Scale(SLOT_SIZE, SLOT_SIZE)
                .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT)
                .Order(1)
                .BoxCollider({0.8f, 0.8f}, true)
                .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });
        slot.Object().SetLayer(Engine::LAYER_IGNORE_RAYCAST);
        // This child is what the level finds as the slot's inner sprite. It takes the win colour
        // and carries the animation, so the slot's frame and collider keep their size while it
        // pulses.
        slot.Child(name + "Inner")
            .Scale(0.86f, 0.86f)
            .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::WHITE, 0.9f))
            .Order(2)
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.1f, 0.1f)}; });
        level.slotTriggers.emplace_back(&slot.Get<Tools::TriggerEmitter>());
    }

    for (int i = 0; i < COUNT; ++i) {
        const ShapeLayout& layout = SHAPES[static_cast<size_t>(i)];
        SceneBuilder shape =
            SceneBuilder::Object(layout.name)
                .At(ColumnX(i), SHAPE_Y)
                .Scale(SHAPE_SIZE, SHAPE_SIZE)
                .Shape(layout.shape, layout.color)
                .Order(5)
                .BoxCollider({0.9f, 0.9f}, true)
                .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); });
        if (layout.lowered) {
            // Reads the tag from the level instead of repeating the text, so the comparison made
            // when the shape snaps cannot drift apart from it.
            shape.Tag(level.triangleTag);
        }
        level.draggers.emplace_back(&shape.Get<Tools::Dragger>());
    }
    // Here slot holds a shape index from ANSWER, and the list position is the slot. This has to
    // follow the loop above, which fills draggers.
    for (int slot : ANSWER) {
        level.correctOrderBySlot.push_back(level.draggers[static_cast<size_t>(slot)]);
    }
}

}  // namespace Plumwick::Levels
