/*
 * Builds the scene of a typed-answer level in code and hands the level pointers to the parts it
 * works with. The answer field, placeholder with caret, plain image and submit face are separate
 * building blocks; BuildTypedAnswerScene joins the field and the face with a camera, a question
 * and a wrong-answer sound. UI parts hang under a canvas and are measured in reference pixels,
 * while the submit button and the correct effect are sprites in world units. The returned
 * references point at components on scene objects, so they are good only while those objects
 * exist.
 */
#include "game/levels/kit/answer/TypedAnswerScene.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "core/UI/InputFieldDropAnimation.h"
#include "core/UI/MobileCaret.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/OverlayCanvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/answer/TypedAnswerLevel.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Reference pixels of the 1080 x 1920 canvas.
constexpr float FIELD_HEIGHT = 150.0f;
constexpr float FIELD_FONT_SIZE = 64.0f;
// World units.
constexpr float SUBMIT_Y = -2.2f;

// Serves both as the image's colour and as the tween's start colour, so the tween sets out from
// what is already on screen.
const Engine::Color FIELD{0.925f, 0.929f, 0.945f, 1.0f};

}  // namespace

// Works from the outside in, since the field needs the canvas transform and the label needs the
// field's. Image, tween, input and drop animation share the field's object, so code holding the
// input can reach the others through it, as NumberCarouselLevel does for the image.
AnswerField BuildAnswerField(const std::string& name, glm::vec2 at, float width) {
    Engine::SceneObject& canvas = Engine::SceneObject::Create("AnswerCanvas");
    Engine::OverlayCanvas::AddTo(canvas, -5);
    Engine::RectTransform& canvasRect = canvas.AddComponent<Engine::RectTransform>();
    Engine::RectTransform& field = Engine::RectTransform::Create(name, &canvasRect.GetTransform());
    field.SetSizeDelta({width, FIELD_HEIGHT});
    field.SetAnchoredPosition(at);
    Engine::Image& fieldImage = field.GetSceneObject().AddComponent<Engine::Image>();
    fieldImage.SetColor(FIELD);
    auto& fieldTween = field.GetSceneObject().AddComponent<Tools::AutoColorTween>();
    fieldTween.startColor = FIELD;
    fieldTween.targetColor = Palette::GREEN;
    auto& input = field.GetSceneObject().AddComponent<Engine::InputField>();
    // The anchors span the whole field, so the size delta is a difference from the field's size:
    // -40 leaves 720 of the default 760 pixels for the text and keeps the full height.
    Engine::RectTransform& label = Engine::RectTransform::Create(name + "Text", &field.GetTransform());
    label.SetAnchorMin({0.0f, 0.0f});
    label.SetAnchorMax({1.0f, 1.0f});
    label.SetSizeDelta({-40.0f, 0.0f});
    auto& labelText = label.GetSceneObject().AddComponent<Engine::UIText>();
    labelText.SetFontSize(FIELD_FONT_SIZE);
    labelText.SetColor(Palette::INK);
    input.SetTextComponent(&labelText);

    // Lights up over the field when the answer is right.
    SceneBuilder correct = SceneBuilder::Object(name + "CorrectEffect")
                               .At(0.0f, 0.6f)
                               .Scale(5.0f, 1.4f)
                               .Shape(Engine::SpriteShape::RoundedRect, Palette::GREEN,
                                      Engine::ShapeOptions{.cornerRadius = 0.3f})
                               .Order(0)
                               .Active(false)
                               .With<AnimationTrigger>([](AnimationTrigger& t) {
                                   t.animationParams = {Kit::ScaleYoyo(-0.12f, 0.08f)};
                               });
    // Wired last because it points at the input, the canvas and the trigger of the correct effect,
    // which must all exist by now.
    auto& drop = field.GetSceneObject().AddComponent<InputFieldDropAnimation>();
    drop.input = &input;
    drop.spawnParent = &canvasRect;
    drop.correctEffect = &correct.Get<AnimationTrigger>();
    return AnswerField{
        .canvas = canvasRect, .field = field, .input = input, .drop = drop, .colorTween = fieldTween};
}

Engine::Image& AddUiImage(const std::string& name, Engine::RectTransform& parent, glm::vec2 size,
                          glm::vec2 at, const Engine::Color& color) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(name, &parent.GetTransform());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    Engine::Image& image = rect.GetSceneObject().AddComponent<Engine::Image>();
    image.SetColor(color);
    return image;
}

// Takes the result of BuildAnswerField. The hint gets the same anchors, 40 pixel inset and font
// size as the typed text, so the two occupy the same area.
MobileCaret& AddPlaceholderAndCaret(AnswerField& answer) {
    const std::string& name = answer.field.GetSceneObject().Name();
    Engine::RectTransform& hint =
        Engine::RectTransform::Create(name + "Placeholder", &answer.field.GetTransform());
    hint.SetAnchorMin({0.0f, 0.0f});
    hint.SetAnchorMax({1.0f, 1.0f});
    hint.SetSizeDelta({-40.0f, 0.0f});
    auto& hintText = hint.GetSceneObject().AddComponent<Engine::UIText>();
    hintText.SetText("?");
    hintText.SetFontSize(FIELD_FONT_SIZE);
    hintText.SetColor(Palette::INK_SOFT);
    hintText.SetHorizontalAlignment(Engine::HorizontalAlignment::Center);
    hintText.SetVerticalAlignment(Engine::VerticalAlignment::Middle);
    answer.input.SetPlaceholder(&hintText);
    Engine::Image& caretImage =
        AddUiImage(name + "Caret", answer.field, {6.0f, 70.0f}, {0.0f, 0.0f}, Palette::INK);
    // The component sits on the input's own object, while its image is a child of the field.
    // NumberCarouselLevel::Start searches from the field for this component and takes the image
    // from it to recolour on a wrong answer.
    auto& caret = answer.input.GetSceneObject().AddComponent<MobileCaret>();
    caret.caretImage = &caretImage;
    return caret;
}

// The face has to be created before anything else under the button: NumberCarouselLevel::Start
// takes the first child's sprite as the one to turn red and restore.
Tools::AutoColorTween& AddSubmitFace(Engine::Transform& button) {
    SceneBuilder face = SceneBuilder::Object("SubmitButtonFace", &button)
                            .Scale(2.6f, 1.0f)
                            .Shape(Engine::SpriteShape::RoundedRect, Palette::BLUE,
                                   Engine::ShapeOptions{.cornerRadius = 0.3f})
                            .Order(2)
                            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                tween.startColor = Palette::BLUE;
                                tween.targetColor = Palette::GREEN;
                            });
    // A sibling of the face, not its child, so the face's 2.6 by 1 scale does not stretch it.
    // Order 3 puts it in front of the face at 2.
    SceneBuilder::Object("SubmitArrow", &button)
        .Rotation(-90.0f)
        .Scale(0.45f, 0.45f)
        .Shape(Engine::SpriteShape::Triangle, Palette::WHITE)
        .Order(3);
    return face.Get<Tools::AutoColorTween>();
}

void BuildTypedAnswerScene(TypedAnswerLevel& level, const std::string& wrongSound) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The sound is registered under the name that wrongSFX receives below; the two must stay the
    // same for the level to find it.
    SceneBuilder::Sound(wrongSound,
                        {Engine::SoundSynthesizer::Tone(180.0f, 0.25f, Engine::Waveform::Square)});

    AnswerField answer = BuildAnswerField();
    Engine::InputField& input = answer.input;
    InputFieldDropAnimation& drop = answer.drop;
    Tools::AutoColorTween& fieldTween = answer.colorTween;

    // The button object carries collider, toucher and animation but no sprite; face and arrow are
    // its children, so scaling the button scales both. The collider repeats the 2.6 by 1 size of
    // the face.
    SceneBuilder submit = SceneBuilder::Object("SubmitButton")
                              .At(0.0f, SUBMIT_Y)
                              .BoxCollider({2.6f, 1.0f}, true)
                              .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
                              .With<AnimationTrigger>([](AnimationTrigger& t) {
                                  t.animationParams = {Kit::ScaleYoyo(-0.12f, 0.08f)};
                              });
    Tools::AutoColorTween& submitFace = AddSubmitFace(submit.Object().GetTransform());

    level.submitButtonToucher = &submit.Get<Tools::Toucher>();
    level.inputField = &input;
    level.dropAnimation = &drop;
    level.failColor = Palette::RED;
    level.winColor = Palette::GREEN;
    level.failColorInputField = {0.980f, 0.800f, 0.780f, 1.0f};
    level.winColorInputField = {0.780f, 0.950f, 0.840f, 1.0f};
    level.inputFieldColorTween = &fieldTween;
    level.submitButtonTrigger = &submit.Get<AnimationTrigger>();
    level.wrongSFX = wrongSound;
    level.AddColorItemOnSuccess(&submitFace);
    level.SetLevelTextColor(Palette::INK);
    level.autoTriggerLevelEndColorChangerOnSuccess = false;
}

}  // namespace Plumwick::Levels
