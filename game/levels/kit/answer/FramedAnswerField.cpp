#include "game/levels/kit/answer/FramedAnswerField.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/UI/InputFieldDropAnimation.h"
#include "core/UI/MobileCaret.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/kit/answer/TypedAnswerScene.h"

namespace Plumwick::Levels {
namespace {

// Reference pixels of the canvas to a world unit (1920 to the camera's 10).
constexpr float PIXELS_PER_UNIT = 192.0f;
constexpr float EFFECT_MARGIN = 0.6f;
constexpr float EFFECT_HEIGHT = 1.2f;

}  // namespace

FramedAnswerField BuildFramedAnswerField(const std::string& name, const FramedAnswerFieldLook& look) {
    AnswerField answer = BuildAnswerField(name, look.at, look.width);
    // The correct effect lights up behind the field, wherever the field stands.
    if (AnimationTrigger* effect = answer.drop.correctEffect.Get()) {
        Engine::Transform& transform = effect->GetTransform();
        transform.SetPosition({look.at.x / PIXELS_PER_UNIT, look.at.y / PIXELS_PER_UNIT, 0.0f});
        transform.SetLocalScale({look.width / PIXELS_PER_UNIT + EFFECT_MARGIN, EFFECT_HEIGHT, 1.0f});
    }
    const glm::vec2 size = answer.field.SizeDelta();
    const glm::vec2 framed = size + glm::vec2(2.0f * look.borderThickness);
    Engine::Image& border = AddUiImage(name + "Border", answer.canvas, framed, look.at, look.borderColor);
    // An opaque base, so that a see-through background shows the paper and not the border.
    AddUiImage(name + "Base", answer.canvas, size, look.at, look.baseColor);
    Engine::Image& background =
        AddUiImage(name + "Background", answer.canvas, size, look.at, look.backgroundColor);

    // The field goes in front of its frame, centred in the background.
    answer.field.GetTransform().SetParent(&background.GetTransform(), false);
    answer.field.SetAnchoredPosition({0.0f, 0.0f});
    Engine::Image& fieldImage = *answer.field.GetSceneObject().GetComponent<Engine::Image>();
    fieldImage.SetColor(look.fieldColor);
    answer.colorTween.startColor = look.fieldColor;
    // Any character goes in, so a stray space is judged as typed; the keyboard opens on digits.
    answer.input.SetKeyboardType(Engine::TouchScreenKeyboardType::NumbersAndPunctuation);
    answer.input.SetCharacterLimit(look.characterLimit);
    MobileCaret& caret = AddPlaceholderAndCaret(answer);
    return FramedAnswerField{.border = border,
                             .background = background,
                             .field = answer.field,
                             .fieldImage = fieldImage,
                             .input = answer.input,
                             .drop = answer.drop,
                             .fieldColorTween = answer.colorTween,
                             .caret = caret};
}

}  // namespace Plumwick::Levels
