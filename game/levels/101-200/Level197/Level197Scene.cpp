/*
 * Builds the scene of level 197: a tagged slot with frame, background and question mark, and for
 * each entry of SHAPES a draggable object and a hidden picture of it inside the slot. The
 * references collected on the way are handed to the Level197 component, which reads start
 * positions and scales itself in Start. Drawing orders run from the frame at 0 through background,
 * label, pictures and outlines to the objects at 5, so a dragged object passes over the slot.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/levels/101-200/Level197/Level197.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/QuestionTurningGreen.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float SLOT_Y = 1.1f;
constexpr float SLOT_SIZE = 2.0f;
constexpr float SLOT_BORDER = 0.12f;
constexpr float LABEL_SIZE = 9.0f;
constexpr float OBJECT_SIZE = 1.1f;
constexpr float PICTURE_SIZE = 1.2f;

struct ShapeLayout {
    const char* name;
    Engine::SpriteShape shape;
    Engine::ShapeOptions options;
    Engine::Color color;
    float x;
    float y;
    // The four-pointed star looks plain, yet its eight corners beat the hexagon's six.
    bool isAnswer;
};

// One row per object, in two rows of two below the slot, whose lower edge is at 1.1 - 1.0 = 0.1.
// The position in the array also gives the ID, and exactly one entry is marked as the answer.
const std::array<ShapeLayout, 4> SHAPES = {{
    {"Triangle", Engine::SpriteShape::Triangle, {}, Palette::ORANGE, -1.2f, -1.3f, false},
    {"Hexagon", Engine::SpriteShape::Polygon, {.sides = 6}, Palette::PURPLE, 1.2f, -1.3f, false},
    {"Star",
     Engine::SpriteShape::Star,
     {.points = 4, .innerRatio = 0.45f},
     Palette::GREEN,
     -1.2f,
     -3.1f,
     true},
    {"Square", Engine::SpriteShape::Rect, {}, Palette::BLUE, 1.2f, -3.1f, false},
}};

// Leaves StartPosition and StartScale at their defaults, because Level197::Start reads them from
// the placed object.
Level197::DraggableComponents BuildObject(const ShapeLayout& layout, int id) {
    SceneBuilder object =
        SceneBuilder::Object(layout.name)
            .At(layout.x, layout.y)
            .Scale(OBJECT_SIZE, OBJECT_SIZE)
            .Shape(layout.shape, layout.color, layout.options)
            .Order(5)
            .CircleCollider(0.45f, true)
            .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                dragger.SetUpComponents();
                // Level197 brings the object home itself, in OnDragEnded or SnapToAnswer, so the
                // dragger must not do it as well.
                dragger.autoResetPositionOnRelease = false;
                dragger.isBoundDrag = false;
            })
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });
    // The same shape one order below the object and with alpha 0, so nothing of it shows until its
    // trigger is played.
    SceneBuilder outline = object.Child(std::string(layout.name) + "Outline")
                               .Shape(layout.shape, Palette::Faded(layout.color, 0.0f), layout.options)
                               .Order(4)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = Kit::SwellAndFade(1.5f, 0.4f);
                               });
    Level197::DraggableComponents draggable;
    draggable.ID = id;
    draggable.Picture = object.Get<Engine::SpriteRenderer>();
    draggable.OutlineAnimationTrigger = outline.Get<AnimationTrigger>();
    draggable.TriggerEmitter = object.Get<Tools::TriggerEmitter>();
    draggable.Dragger = object.Get<Tools::Dragger>();
    draggable.IsAnswer = layout.isAnswer;
    return draggable;
}

// The object's picture, hidden in the slot until that object is chosen.
Level197::AnswerComponents BuildPicture(const ShapeLayout& layout, int id, Engine::Transform& slot) {
    SceneBuilder picture = SceneBuilder::Object(std::string(layout.name) + "Picture", &slot)
                               .Scale(PICTURE_SIZE, PICTURE_SIZE)
                               .Shape(layout.shape, Palette::Faded(layout.color, 0.0f), layout.options)
                               .Order(3)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = {Kit::ScaleYoyo(0.15f, 0.15f)};
                               });
    Level197::AnswerComponents answer;
    answer.ID = id;
    answer.Picture = picture.Get<Engine::SpriteRenderer>();
    answer.OutlineAnimationTrigger = picture.Get<AnimationTrigger>();
    answer.ExplodeEffect =
        &Kit::BuildBurst(std::string(layout.name) + "Burst", &slot, layout.color, 0.4f, 22);
    return answer;
}

}  // namespace

// The answer slot with its question mark under the question, and four shapes below it.
void BuildLevel197Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    Level197& level = SceneBuilder::Object("Level197").With<Level197>().Get<Level197>();
    Kit::QuestionTurningGreen(level);

    // The slot itself is not scaled, only its collider has the slot's size. Its children therefore
    // set their own scales, and PICTURE_SIZE is not multiplied by SLOT_SIZE. Without the tag the
    // level would ignore every contact with the slot.
    SceneBuilder slot = SceneBuilder::Object("AnswerSlot")
                            .At(0.0f, SLOT_Y)
                            .Tag(Level197::ANSWER_TAG)
                            .BoxCollider({SLOT_SIZE, SLOT_SIZE}, true);
    SceneBuilder frame = slot.Child("SlotFrame")
                             .Scale(SLOT_SIZE, SLOT_SIZE)
                             .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT)
                             .Order(0)
                             .With<Tools::AutoColorTween>(
                                 [](Tools::AutoColorTween& tween) { tween.startColor = Palette::INK_SOFT; });
    SceneBuilder back = slot.Child("SlotBack")
                            .Scale(SLOT_SIZE - SLOT_BORDER, SLOT_SIZE - SLOT_BORDER)
                            .Shape(Engine::SpriteShape::RoundedRect, Palette::WHITE)
                            .Order(1);
    SceneBuilder label = slot.Child("AnswerLabel").Text("?", LABEL_SIZE, Palette::INK_SOFT).Order(2);

    level._answerText = label.Get<Engine::TextRenderer>();
    level._colorTween = frame.Get<Tools::AutoColorTween>();
    // The same tween is also kept in _colorTween, through which CheckAnswer changes its start
    // colour just before the win.
    level.AddColorItemOnSuccess(&frame.Get<Tools::AutoColorTween>());
    // Only these two flash on a failure. The question mark is left out, as it has faded away by
    // then.
    level._failColorChangeRenderers = {&frame.Get<Engine::SpriteRenderer>(),
                                       &back.Get<Engine::SpriteRenderer>()};
    level._failColor = Palette::RED;
    // Object and picture get the same ID, which is how ShowAnswerPicture pairs them: 1 for the
    // triangle up to 4 for the square. Both vectors have to be complete before Start, which keeps
    // pointers into _draggables.
    for (size_t i = 0; i < SHAPES.size(); ++i) {
        const int id = static_cast<int>(i) + 1;
        level._draggables.push_back(BuildObject(SHAPES[i], id));
        level._answers.push_back(BuildPicture(SHAPES[i], id, slot.Object().GetTransform()));
    }
}

}  // namespace Plumwick::Levels
