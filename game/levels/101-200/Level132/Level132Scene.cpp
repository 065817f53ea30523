/*
 * Builds the level's scene in code: a pile of stacked triangles, a hidden ring of the same number
 * round it, a draggable black hole, and a canvas with the answer field. The pile carries the
 * TriggerEmitter that the hole's Snapper is configured with, so the pile has to exist before the
 * hole. The answer field gathers its image, input, caret and drop animation on one object. The
 * Level132 component comes last and receives pointers to the parts built before it, which its
 * handlers then use.
 */
#include "game/levels/BuiltLevels.h"

#include <cmath>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/UI/InputFieldDropAnimation.h"
#include "core/UI/MobileCaret.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/OverlayCanvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/levels/101-200/Level132/Level132.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/Snapper.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// World units.
constexpr float PILE_Y = 1.6f;
// The hole starts 1.6 + 1.9 = 3.5 units below the pile. Its radius of 0.55 and the pile's collider
// radius of 0.3 add up to only 0.85, so the two are well apart until the player drags.
constexpr float HOLE_START_Y = -1.9f;
constexpr float HOLE_DIAMETER = 1.1f;
constexpr float TRIANGLE_SIZE = 0.6f;
// With eight triangles on this radius, neighbouring centres lie 2 x 1.45 x sin(22.5 degrees),
// about 1.11 units, apart. That leaves gaps between shapes scaled to 0.6, so they can be counted.
constexpr float RING_RADIUS = 1.45f;
// Sets the size of both the pile and the ring. It has to agree with Level132::CORRECT_ANSWER, a
// separate string that does not follow a change made here.
constexpr int TRIANGLE_COUNT = 8;
constexpr float REVEAL_SECONDS = 0.4f;
// Reference pixels of the 1080 x 1920 canvas.
constexpr float FIELD_WIDTH = 360.0f;
constexpr float FIELD_HEIGHT = 150.0f;
constexpr float FIELD_Y = -640.0f;
constexpr float BORDER = 10.0f;
constexpr float FIELD_FONT_SIZE = 72.0f;

const Engine::Color FIELD{0.925f, 0.929f, 0.945f, 1.0f};
const Engine::Color HOLE{0.08f, 0.06f, 0.14f, 1.0f};

}  // namespace

// Eight triangles drawn on top of one another look like one; the black hole dragged onto the pile
// spreads them round it. The count goes into the field below.
void BuildLevel132Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    SceneBuilder pile = SceneBuilder::Object("Pile")
                            .At(0.0f, PILE_Y)
                            .CircleCollider(0.3f, true)
                            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
    // No position is given, so the children all sit at the pile's own centre and cover one another
    // exactly. Their order of 2 is below the hole's 3 and the revealed ring's 4.
    for (int index = 0; index < TRIANGLE_COUNT; ++index) {
        pile.Child("Stacked" + std::to_string(index))
            .Scale(TRIANGLE_SIZE, TRIANGLE_SIZE)
            .Shape(Engine::SpriteShape::Triangle, Palette::BLUE)
            .Order(2);
    }
    SceneBuilder triangles = SceneBuilder::Object("Triangles").At(0.0f, PILE_Y);
    for (int index = 0; index < TRIANGLE_COUNT; ++index) {
        // Spaces the ring evenly over a full turn, starting on the right. Index 2 gives 6.2831853
        // x 2 / 8, about 1.571 radians, which is straight above the centre at (0, 1.45) relative
        // to the pile's position.
        const float angle = 6.2831853f * static_cast<float>(index) / TRIANGLE_COUNT;
        // Each ring entry is two objects. The outer one starts inactive at scale zero and is
        // animated to 1; the inner one carries the fixed 0.6 size. The animation can therefore end
        // at a plain 1 whatever size the triangle has, and the level finds the AnimationTrigger on
        // the direct child it activates.
        SceneBuilder orbit =
            triangles.Child("Triangle" + std::to_string(index))
                .At(RING_RADIUS * std::cos(angle), RING_RADIUS * std::sin(angle))
                .Scale(0.0f, 0.0f)
                .Active(false)
                .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                    trigger.animationParams = {Kit::ScaleTo(1.0f, REVEAL_SECONDS, Engine::Ease::OutBack)};
                });
        orbit.Child("Shape")
            .Scale(TRIANGLE_SIZE, TRIANGLE_SIZE)
            .Shape(Engine::SpriteShape::Triangle, Palette::BLUE)
            .Order(4);
    }

    // Taken before the hole is built, because the snap configuration below stores the address of
    // this emitter.
    Tools::TriggerEmitter& pileEmitter = pile.Get<Tools::TriggerEmitter>();
    SceneBuilder hole = SceneBuilder::Object("BlackHole")
                            .At(0.0f, HOLE_START_Y)
                            .Scale(HOLE_DIAMETER, HOLE_DIAMETER)
                            .Shape(Engine::SpriteShape::Circle, HOLE)
                            .Order(3)
                            .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                                dragger.autoResetPositionOnRelease = true;
                                dragger.moveFrontOnDrag = false;
                                dragger.SetUpComponents();
                            })
                            .With<Tools::Snapper>([&pileEmitter](Tools::Snapper& snapper) {
                                Tools::Snapper::SnapConfigs config(&pileEmitter);
                                config.snapLerpEase = Engine::Ease::OutQuad;
                                snapper.snapConfigs.push_back(config);
                            });
    // The rim's scale is relative to the hole: its outer edge is at 1.15 of the hole's diameter
    // and its inner edge at 1.15 x 0.85, about 0.98. The small overlap leaves no gap between disc
    // and rim.
    hole.Child("BlackHoleRim")
        .Scale(1.15f, 1.15f)
        .Shape(Engine::SpriteShape::Ring, Palette::INK_SOFT, Engine::ShapeOptions{.innerRatio = 0.85f})
        .Order(3);

    Engine::SceneObject& canvas = Engine::SceneObject::Create("AnswerCanvas");
    Engine::OverlayCanvas::AddTo(canvas, -5);
    Engine::RectTransform& canvasRect = canvas.AddComponent<Engine::RectTransform>();
    // A separate rectangle with the same centre as the field, 360 + 20 by 150 + 20, or 380 by 170,
    // so 10 pixels show on each side. Being its own image, it can be flashed in a different colour
    // from the field.
    Engine::RectTransform& border = Engine::RectTransform::Create("AnswerBorder", &canvasRect.GetTransform());
    border.SetSizeDelta({FIELD_WIDTH + 2.0f * BORDER, FIELD_HEIGHT + 2.0f * BORDER});
    border.SetAnchoredPosition({0.0f, FIELD_Y});
    Engine::Image& borderImage = border.GetSceneObject().AddComponent<Engine::Image>();
    borderImage.SetColor(Palette::INK_SOFT);
    Engine::RectTransform& field = Engine::RectTransform::Create("AnswerField", &canvasRect.GetTransform());
    field.SetSizeDelta({FIELD_WIDTH, FIELD_HEIGHT});
    field.SetAnchoredPosition({0.0f, FIELD_Y});
    // The image must sit on the same object as the InputField: OnWrongAnswer looks it up there and
    // skips the field's flash if it finds none.
    field.GetSceneObject().AddComponent<Engine::Image>().SetColor(FIELD);
    auto& input = field.GetSceneObject().AddComponent<Engine::InputField>();
    Engine::RectTransform& label = Engine::RectTransform::Create("AnswerText", &field.GetTransform());
    // The anchors stretch the label over the whole field, so the size delta is a difference from
    // the field's size: 360 - 40 = 320 pixels wide, and the full 150 high.
    label.SetAnchorMin({0.0f, 0.0f});
    label.SetAnchorMax({1.0f, 1.0f});
    label.SetSizeDelta({-40.0f, 0.0f});
    auto& labelText = label.GetSceneObject().AddComponent<Engine::UIText>();
    labelText.SetFontSize(FIELD_FONT_SIZE);
    labelText.SetColor(Palette::INK);
    input.SetTextComponent(&labelText);
    Engine::RectTransform& caretRect = Engine::RectTransform::Create("AnswerCaret", &field.GetTransform());
    caretRect.SetSizeDelta({6.0f, FIELD_FONT_SIZE});
    Engine::Image& caretImage = caretRect.GetSceneObject().AddComponent<Engine::Image>();
    caretImage.SetColor(Palette::INK);
    // Hidden at first; the caret is meant to show only once the field has focus.
    caretImage.SetEnabled(false);
    auto& caret = field.GetSceneObject().AddComponent<MobileCaret>();
    caret.caretImage = &caretImage;

    SceneBuilder correct = SceneBuilder::Object("CorrectEffect")
                               .At(0.0f, -3.3f)
                               .Scale(2.2f, 1.1f)
                               .Shape(Engine::SpriteShape::RoundedRect, Palette::GREEN,
                                      Engine::ShapeOptions{.cornerRadius = 0.3f})
                               .Order(0)
                               .Active(false)
                               .With<AnimationTrigger>([](AnimationTrigger& t) {
                                   t.animationParams = {Kit::ScaleYoyo(-0.12f, 0.08f)};
                               });
    auto& drop = field.GetSceneObject().AddComponent<InputFieldDropAnimation>();
    drop.input = &input;
    drop.spawnParent = &canvasRect;
    drop.correctEffect = &correct.Get<AnimationTrigger>();

    // The references must be set before the level's Start runs. Start subscribes to the snap only
    // if blackhole is already there; otherwise the ring would stay hidden.
    Level132& level = SceneBuilder::Object("Level132").With<Level132>().Get<Level132>();
    level.blackhole = &hole.Get<Tools::Snapper>();
    level.trianglesParent = &triangles.Object();
    level.inputBorder = &borderImage;
    level.mobileCaret = &caret;
    level.inputField = &input;
    level.dropAnimation = &drop;
    level.wrongInputColor = {0.980f, 0.800f, 0.780f, 1.0f};
    level.wrongInputBorderColor = Palette::RED;
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
