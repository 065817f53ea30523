/*
 * Builds the scene for the two-field date question and hands its parts to Level123. BuildDateField
 * makes one field with its caret, underline, tween and animation, and BuildLevel123Scene calls it
 * twice, then stores pointers to the results in the level's references and lists. The level's
 * Start reads those references, so the wiring has to be complete before Start runs.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/UI/InputFieldDropAnimation.h"
#include "core/UI/MobileCaret.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/levels/101-200/Level123/Level123.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/answer/TypedAnswerScene.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Reference pixels of the 1080 x 1920 canvas.
constexpr float FIELD_WIDTH = 330.0f;
// Distance of each field from the middle, not the space between them: centred at -200 and 200 with
// a width of 330, they leave 70 free.
constexpr float FIELD_GAP_X = 200.0f;
constexpr float FIELD_Y = 120.0f;

// Holds references to components, so a DateField can be copied and dropped while the addresses
// taken from it still point at the components themselves.
struct DateField {
    AnswerField answer;
    MobileCaret& caret;
    Tools::AutoColorTween& frameTween;
    AnimationTrigger& frameAnimation;
};

DateField BuildDateField(const std::string& name, float x) {
    AnswerField answer = BuildAnswerField(name, {x, FIELD_Y}, FIELD_WIDTH);
    // Two characters are enough for the longest accepted entries, such as "16" and "07".
    answer.input.SetCharacterLimit(2);
    MobileCaret& caret = AddPlaceholderAndCaret(answer);

    // The frame is the line under the field.
    Engine::Image& frame =
        AddUiImage(name + "Frame", answer.field, {FIELD_WIDTH, 10.0f}, {0.0f, -85.0f}, Palette::INK);
    // On a wrong pair Level123 tints this line with _failColor; on a right one it fires the line's
    // AnimationTrigger instead.
    auto& frameTween = frame.GetSceneObject().AddComponent<Tools::AutoColorTween>();
    frameTween.startColor = Palette::INK;
    frameTween.targetColor = Palette::GREEN;
    auto& frameAnimation = frame.GetSceneObject().AddComponent<AnimationTrigger>();
    frameAnimation.animationParams = {Kit::ScaleYoyo(0.15f, 0.15f)};
    return DateField{answer, caret, frameTween, frameAnimation};
}

}  // namespace

// The question, and the two fields side by side under it.
void BuildLevel123Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    DateField first = BuildDateField("DateFieldLeft", -FIELD_GAP_X);
    DateField second = BuildDateField("DateFieldRight", FIELD_GAP_X);

    Level123& level = SceneBuilder::Object("Level123").With<Level123>().Get<Level123>();
    level._inputField1 = &first.answer.input;
    level._inputField2 = &second.answer.input;
    // Both fields go into every list, since the level runs through whole lists and reacts on both
    // fields whichever one was edited last.
    for (DateField* field : {&first, &second}) {
        level._dropAnimations.emplace_back(&field->answer.drop);
        level._inputFieldColorTween.emplace_back(&field->answer.colorTween);
        level._inputFieldFrameAnimationTriggers.emplace_back(&field->frameAnimation);
        level._inputFieldFrameColorTween.emplace_back(&field->frameTween);
    }
    level._mobileCaret1 = &first.caret;
    level._mobileCaret2 = &second.caret;
    level._failColor = Palette::RED;
    level._winColor = Palette::GREEN;
    // Pale tints for the fields themselves; the stronger red above goes to the lines under them.
    level._failColorInputField = {0.980f, 0.800f, 0.780f, 1.0f};
    level._winColorInputField = {0.780f, 0.950f, 0.840f, 1.0f};
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
