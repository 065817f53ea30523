/*
 * Lays out four boxes of different heights and fills the Level278 component with references to
 * their parts. A box is a root that carries the collider, dragger and trigger emitter, with the
 * visible body as a child that carries the animation and the colour change. Boxes are added in the
 * order they start in, and that order also gives the ids used by the winning order.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/201-300/Level278/Level278.h"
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

constexpr float BOX_WIDTH = 2.4f;
// The top box's middle; the rest hang below it.
constexpr float TOP_Y = 1.0f;
constexpr float GAP = 0.15f;

struct BoxLook {
    const char* name;
    float height;
    Engine::Color color;
};

// Top to bottom as the level starts.
const std::array<BoxLook, 4> BOXES = {{
    {"BoxBlue", 1.1f, Palette::BLUE},
    {"BoxYellow", 0.5f, Palette::YELLOW},
    {"BoxRed", 1.4f, Palette::RED},
    {"BoxGreen", 0.8f, Palette::GREEN},
}};
// Smallest on top, biggest at the bottom.
const std::vector<int> CORRECT_ORDER = {1, 3, 0, 2};

}  // namespace

// A column of four boxes of different heights.
void BuildLevel278Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // Must carry the name in the level's whoosh field, which is left at its default here.
    SceneBuilder::Sound("147_Move_Whoosh_Short",
                        {Engine::SoundSynthesizer::Tone(520.0f, 0.08f, Engine::Waveform::Sine)});
    // The area reaches from y 3.0 down to -3.6. It is built before the draggers that ask for the
    // page bounds.
    SceneBuilder::Object(Tools::DraggerBase::PAGE_DRAG_BOUNDS_NAME)
        .At(0.0f, -0.3f)
        .Scale(5.0f, 6.6f)
        .BoxCollider({1.0f, 1.0f}, true);

    Level278& level = SceneBuilder::Object("Level278").With<Level278>().Get<Level278>();
    level._verticalGap = GAP;
    // Ids are positions in the box table: 1, 3, 0, 2 is yellow 0.5, green 0.8, blue 1.1, red 1.4.
    level._correctOrder = CORRECT_ORDER;
    // The layout at creation closes the column up from the top box down.
    float y = TOP_Y;
    for (const BoxLook& look : BOXES) {
        // The root is given no scale, so the collider takes the box's real size and the child's
        // scale is not multiplied.
        SceneBuilder box = SceneBuilder::Object(look.name)
                               .At(0.0f, y)
                               .BoxCollider({BOX_WIDTH, look.height}, true)
                               .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                                   dragger.SetUpComponents();
                                   dragger.dragType = Tools::DraggerBase::DragType::Vertical;
                                   dragger.moveFrontOnDrag = true;
                                   dragger.UsePageDragBounds();
                               })
                               .With<Tools::TriggerEmitter>();
        // The picture is a child: its bump restores its own pose, never the box's place in the column.
        SceneBuilder body = box.Child(std::string(look.name) + "Body")
                                .Scale(BOX_WIDTH, look.height)
                                .Shape(Engine::SpriteShape::Rect, look.color)
                                .Order(3)
                                .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                    trigger.animationParams = {Kit::ScaleYoyo(0.12f, 0.12f)};
                                })
                                .With<Tools::AutoColorTween>([look](Tools::AutoColorTween& tween) {
                                    tween.startColor = look.color;
                                    tween.targetColor = Palette::GREEN;
                                });
        Level278::BoxItem item;
        item.root = &box.Object().GetTransform();
        item.dragger = &box.Get<Tools::Dragger>();
        item.triggerEmitter = &box.Get<Tools::TriggerEmitter>();
        item.animationTrigger = &body.Get<AnimationTrigger>();
        item.spriteRenderer = &body.Get<Engine::SpriteRenderer>();
        level._boxes.push_back(item);
        // All boxes get a green target; for the green one start and target are the same.
        level.AddColorItemOnSuccess(&body.Get<Tools::AutoColorTween>());
        // These are rough starting heights, and the slide begun in Awake sets the final ones:
        // yellow is created at 1.0 - 1.25 = -0.25 and settles at 0.05.
        y -= look.height + GAP;
    }
}

}  // namespace Plumwick::Levels
