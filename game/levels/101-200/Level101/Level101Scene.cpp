#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/101-200/Level101/Level101.h"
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

constexpr int CONTAINER_COUNT = 4;
constexpr int SLOTS_PER_CONTAINER = 4;
// Rows from the top, under the question; each row's number is how many circles it must hold.
constexpr float ROW_Y[CONTAINER_COUNT] = {1.3f, -0.2f, -1.7f, -3.2f};
constexpr int TARGETS[CONTAINER_COUNT] = {1, 2, 3, 4};
// The rows start the other way round: four, three, two and one circle.
constexpr int START_COUNTS[CONTAINER_COUNT] = {4, 3, 2, 1};
constexpr float ROW_WIDTH = 5.2f;
constexpr float ROW_HEIGHT = 1.2f;
constexpr float LABEL_X = -2.05f;
constexpr float FIRST_SLOT_X = -1.1f;
constexpr float SLOT_SPACING = 1.02f;
constexpr float SLOT_SIZE = 0.92f;
constexpr float CIRCLE_SIZE = 0.72f;
constexpr float NUMBER_FONT_SIZE = 6.0f;

// One colour for every circle: only the counts matter.
const Engine::Color CIRCLE_COLOR = Palette::BLUE;
const Engine::Color PANEL{0.918f, 0.902f, 0.859f, 1.0f};

// One row: its area (tagged, a trigger that only the circles' contacts read), panel, number and
// empty slots with their marks.
Level101::CircleContainer BuildContainer(int index) {
    const std::string name = "Container" + std::to_string(index + 1);
    SceneBuilder row = SceneBuilder::Object(name)
                           .At(0.0f, ROW_Y[index])
                           .Tag(Level101::AREA_TAGS[index])
                           .BoxCollider({ROW_WIDTH, ROW_HEIGHT}, true);
    // Presses go to the circles, never to the area under them.
    row.Object().SetLayer(Engine::LAYER_IGNORE_RAYCAST);
    row.Child(name + "Panel")
        .Scale(ROW_WIDTH, ROW_HEIGHT)
        .Shape(Engine::SpriteShape::RoundedRect, PANEL, Engine::ShapeOptions{.cornerRadius = 0.12f})
        .Order(0);
    row.Child(name + "Number")
        .At(LABEL_X, 0.0f)
        .Text(std::to_string(TARGETS[index]), NUMBER_FONT_SIZE, Palette::INK)
        .Order(1);

    Level101::CircleContainer container;
    container.TargetValue = TARGETS[index];
    for (int slot = 0; slot < SLOTS_PER_CONTAINER; ++slot) {
        const std::string slotName = name + "Slot" + std::to_string(slot + 1);
        const float x = FIRST_SLOT_X + SLOT_SPACING * static_cast<float>(slot);
        // The mark is a sibling: a slot counts as taken while it has a child.
        row.Child(slotName + "Mark")
            .At(x, 0.0f)
            .Scale(SLOT_SIZE, SLOT_SIZE)
            .Shape(Engine::SpriteShape::Ring, Palette::INK_SOFT, Engine::ShapeOptions{.innerRatio = 0.9f})
            .Order(1);
        container.Slots.emplace_back(&row.Child(slotName).At(x, 0.0f).Object().GetTransform());
    }
    return container;
}

Level101::CircleData BuildCircle(Level101& level, int number, int container, Engine::Transform& slot) {
    const std::string name = "Circle" + std::to_string(number);
    SceneBuilder circle = SceneBuilder::Object(name, &slot).CircleCollider(CIRCLE_SIZE * 0.5f, true);
    // The animation scales the drawing, so the circle's own place in its slot is never touched.
    SceneBuilder body = circle.Child(name + "Body")
                            .Scale(CIRCLE_SIZE, CIRCLE_SIZE)
                            .Shape(Engine::SpriteShape::Circle, CIRCLE_COLOR)
                            .Order(3)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = {Kit::ScaleYoyo(0.18f, 0.1f)};
                            })
                            .With<Tools::AutoColorTween>(
                                [&](Tools::AutoColorTween& tween) { tween.startColor = CIRCLE_COLOR; });
    level.AddColorItemOnSuccess(&body.Get<Tools::AutoColorTween>());

    Tools::Dragger& dragger = circle.With<Tools::Dragger>().Get<Tools::Dragger>();
    dragger.isBoundDrag = false;
    dragger.autoResetPositionOnRelease = false;
    dragger.SetUpComponents();
    Tools::TriggerEmitter& emitter = circle.With<Tools::TriggerEmitter>().Get<Tools::TriggerEmitter>();
    emitter.SetUpCollider();

    Level101::CircleData data;
    data.CollisonTag = Level101::AREA_TAGS[container];
    data.Dragger = &dragger;
    data.TriggerEmitter = &emitter;
    data.placeAnimation = &body.Get<AnimationTrigger>();
    return data;
}

}  // namespace

// Four numbered rows of four slots; ten circles sit in them four, three, two and one.
void BuildLevel101Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    Level101& level = SceneBuilder::Object("Level101").With<Level101>().Get<Level101>();
    Level101::CircleContainer* const containers[CONTAINER_COUNT] = {
        &level._firstContainer, &level._secContainer, &level._thirdContainer, &level._fourthContainer};
    int number = 0;
    for (int i = 0; i < CONTAINER_COUNT; ++i) {
        *containers[i] = BuildContainer(i);
        for (int slot = 0; slot < START_COUNTS[i]; ++slot) {
            level._circles.push_back(BuildCircle(level, ++number, i, *containers[i]->Slots[slot].Get()));
        }
    }
    level.dragStartSFX = "57_Move_Whoosh_1";
    level.placeSFX = "93_Thud_Place_Set";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
