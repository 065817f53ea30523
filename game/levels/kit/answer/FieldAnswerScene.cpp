/*
 * Builds the camera, the question and a framed answer field, then hands the level references to
 * the field's parts. The field's character limit is taken from the level's answer, so the answer
 * must already be set when the scene is built. The returned struct refers to the same parts that
 * the level now holds.
 */
#include "game/levels/kit/answer/FieldAnswerScene.h"

#include "core/UI/InputFieldDropAnimation.h"
#include "core/UI/MobileCaret.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/answer/FramedAnswerField.h"
#include "game/levels/kit/answer/TypedAnswerLevel.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Reference pixels of the 1080 x 1920 canvas.
constexpr float FIELD_Y = -260.0f;
constexpr float FIELD_WIDTH = 420.0f;

const Engine::Color DARK_GREEN{0.118f, 0.600f, 0.322f, 1.0f};

}  // namespace

FramedAnswerField BuildFieldAnswerScene(TypedAnswerLevel& level) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    // Counts code points rather than UTF-8 bytes, as the level does when it compares a text with
    // the limit: "né" is three bytes but gives a limit of 2.
    const int answerLength = static_cast<int>(Engine::Utf8::Decode(level.CorrectAnswer()).size());
    FramedAnswerField framed = BuildFramedAnswerField(
        "AnswerField", FramedAnswerFieldLook{.at = {0.0f, FIELD_Y},
                                             .width = FIELD_WIDTH,
                                             .borderColor = Palette::INK,
                                             .backgroundColor = Palette::Faded(Palette::YELLOW, 0.3f),
                                             .fieldColor = Palette::Faded(Palette::WHITE, 0.0f),
                                             .characterLimit = answerLength});

    // The border takes the end-of-level colour from whatever colour it shows then.
    auto& borderTween = framed.border.GetSceneObject().AddComponent<Tools::AutoColorTween>();
    borderTween.startColor = Palette::INK;
    borderTween.targetColor = DARK_GREEN;

    // In Start the level subscribes to the field and reads the resting colours from the border and
    // the background, so these must be set before Start runs.
    level.mobileCaret = &framed.caret;
    level._inputBorderImage = &framed.border;
    level._inputBackgroundParent = &framed.background;
    level.inputField = &framed.input;
    level.dropAnimation = &framed.drop;
    level._inputAutoColor = &borderTween;
    level.AddColorItemOnSuccess(&borderTween);
    level.SetLevelTextColor(Palette::INK);
    return framed;
}

}  // namespace Plumwick::Levels
