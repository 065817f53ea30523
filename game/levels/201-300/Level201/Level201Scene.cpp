/*
 * Builds level 201's scene: camera, question, two synthesised sounds and a bordered text field,
 * then links the parts to a Level201 component. BuildAnswerField makes the field, and the border
 * and caret are arranged around it. The level is created last, so the parts it points at already
 * exist.
 */
#include "game/levels/BuiltLevels.h"

#include "core/UI/InputFieldDropAnimation.h"
#include "core/UI/MobileCaret.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "game/levels/201-300/Level201/Level201.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/answer/TypedAnswerScene.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Reference pixels of the 1080 x 1920 canvas.
constexpr float FIELD_WIDTH = 420.0f;
// Sizes the border alone; BuildAnswerField is given only the width, so this has to match the
// height of the field it makes.
constexpr float FIELD_HEIGHT = 150.0f;
constexpr float FIELD_Y = 120.0f;
constexpr float BORDER = 12.0f;
constexpr int CHARACTER_LIMIT = 2;

const Engine::Color CORRECT{0.780f, 0.950f, 0.840f, 1.0f};
const Engine::Color WRONG{0.980f, 0.800f, 0.780f, 1.0f};

}  // namespace

// The question and one field for a two-digit answer inside its border.
void BuildLevel201Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // Both sound names must match the ones Level201's constructor sets, since the level plays them
    // by name.
    SceneBuilder::Sound("14_Wrong", {Engine::SoundSynthesizer::Tone(160.0f, 0.35f, Engine::Waveform::Saw)});
    SceneBuilder::Sound("61_Flute_Triumph_Positive",
                        {Engine::SoundSynthesizer::Arpeggio({523.25f, 659.25f, 783.99f, 1046.5f}, 0.12f)});

    AnswerField answer = BuildAnswerField("AnswerField", {0.0f, FIELD_Y}, FIELD_WIDTH);
    // The border is 420 + 24 by 150 + 24, which is 444 by 174, so 12 pixels show on each side.
    Engine::Image& border =
        AddUiImage("AnswerBorder", answer.canvas, {FIELD_WIDTH + 2.0f * BORDER, FIELD_HEIGHT + 2.0f * BORDER},
                   {0.0f, FIELD_Y}, Palette::INK_SOFT);
    // Siblings are drawn in order, so the border has to come first or it would cover the field.
    border.GetTransform().SetAsFirstSibling();
    answer.input.SetCharacterLimit(CHARACTER_LIMIT);
    answer.input.SetKeyboardType(Engine::TouchScreenKeyboardType::NumberPad);
    MobileCaret& caret = AddPlaceholderAndCaret(answer);

    Level201& level = SceneBuilder::Object("Level201").With<Level201>().Get<Level201>();
    level._inputBackgroundAutoColor = &answer.colorTween;
    level._inputBorderImage = &border;
    level._inputBackgroundParent = answer.field.GetSceneObject().GetComponent<Engine::Image>();
    level.mobileCaret = &caret;
    level.inputField = &answer.input;
    level.dropAnimation = &answer.drop;
    level.wrongInputColor = WRONG;
    level.wrongInputBorderColor = Palette::RED;
    level.correctColor = CORRECT;
    // The same tween that the level recolours on a right answer also takes part in the success
    // colours.
    level.AddColorItemOnSuccess(&answer.colorTween);
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
