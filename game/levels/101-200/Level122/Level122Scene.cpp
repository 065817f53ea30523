#include "game/levels/101-200/Level122/Level122Scene.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/UI/InputFieldDropAnimation.h"
#include "core/UI/MobileCaret.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/levels/001-100/TypedAnswerScene.h"
#include "game/levels/101-200/Level122/Level122.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/shell/Localization/LevelText.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Reference pixels of the 1080 x 1920 canvas.
const glm::vec2 BAR_SIZE{700.0f, 70.0f};
constexpr float BAR_Y = -80.0f;

Engine::Image& UiImage(const char* name, Engine::RectTransform& parent, glm::vec2 size, glm::vec2 at,
                       const Engine::Color& color) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(name, &parent.GetTransform());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    Engine::Image& image = rect.GetSceneObject().AddComponent<Engine::Image>();
    image.SetColor(color);
    return image;
}

}  // namespace

// The question, the answer field, and below it the bar the right answer fills.
void BuildLevel122Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    AnswerField answer = BuildAnswerField();
    answer.input.SetCharacterLimit(3);
    Engine::RectTransform& fieldRect = answer.field;
    Engine::RectTransform& hint =
        Engine::RectTransform::Create("AnswerPlaceholder", &fieldRect.GetTransform());
    hint.SetAnchorMin({0.0f, 0.0f});
    hint.SetAnchorMax({1.0f, 1.0f});
    hint.SetSizeDelta({-40.0f, 0.0f});
    auto& hintText = hint.GetSceneObject().AddComponent<Engine::UIText>();
    hintText.SetText("?");
    hintText.SetFontSize(64.0f);
    hintText.SetColor(Palette::INK_SOFT);
    hintText.SetHorizontalAlignment(Engine::HorizontalAlignment::Center);
    hintText.SetVerticalAlignment(Engine::VerticalAlignment::Middle);
    answer.input.SetPlaceholder(&hintText);
    Engine::Image& caretImage = UiImage("AnswerCaret", fieldRect, {6.0f, 70.0f}, {0.0f, 0.0f}, Palette::INK);
    auto& caret = answer.input.GetSceneObject().AddComponent<MobileCaret>();
    caret.caretImage = &caretImage;

    UiImage("FillBack", answer.canvas, BAR_SIZE, {0.0f, BAR_Y}, {0.9f, 0.9f, 0.88f, 1.0f});
    Engine::Image& fill = UiImage("FillBar", answer.canvas, BAR_SIZE, {0.0f, BAR_Y}, Palette::GREEN);
    fill.SetType(Engine::Image::ImageType::Filled);
    fill.SetFillMethod(Engine::Image::FillMethod::Horizontal);
    fill.SetFillAmount(0.0f);

    SceneBuilder star =
        SceneBuilder::Object("Star")
            .At(0.0f, -2.4f)
            .Scale(1.4f, 1.4f)
            .Shape(Engine::SpriteShape::Star, Palette::YELLOW, {.points = 5, .innerRatio = 0.45f})
            .Order(5)
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.4f, 0.2f)}; });

    Level122& level = SceneBuilder::Object("Level122").With<Level122>().Get<Level122>();
    level._inputField = &answer.input;
    level._fillImage = &fill;
    level._shapeAnimTrigger = &star.Get<AnimationTrigger>();
    level._dropAnimation = &answer.drop;
    level._mobileCaret = &caret;
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
