/*
 * Builds the scene of level 186: camera, question, a typed answer field with a border behind it,
 * and two outlines that stay invisible until the win. The field is laid out at twice its visible
 * size and then scaled to Level186::FIELD_SCALE, so sizes inside it are divided by that scale
 * while sizes outside it are not. Once every part exists, the Level186 component gets references
 * to them, and the level's own code does the rest at run time.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/UI/InputFieldDropAnimation.h"
#include "core/UI/MobileCaret.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/levels/101-200/Level186/Level186.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/answer/TypedAnswerScene.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Reference pixels of the 1080 x 1920 canvas, as seen on screen (the field itself is laid out
// twice as large and rests at half scale).
constexpr float FIELD_WIDTH = 360.0f;
constexpr float FIELD_HEIGHT = 150.0f;
constexpr float FIELD_Y = 120.0f;
constexpr float BORDER = 10.0f;
constexpr float FIELD_FONT_SIZE = 72.0f;
constexpr int CHARACTER_LIMIT = 2;
// World units: the field's middle through the default camera.
constexpr float OUTLINE_Y = FIELD_Y / 192.0f;
constexpr float OUTLINE_WIDTH = 2.2f;
constexpr float OUTLINE_HEIGHT = 1.0f;
constexpr float OUTLINE_SECONDS = 0.6f;

// A green frame round the field that swells and flashes on the right answer.
AnimationTrigger& BuildOutline(const std::string& name, float grow, float seconds) {
    // Starts with alpha 0, so the frame can't be seen until its trigger runs. Each preset gets
    // half of `seconds`, one leg of the way out and back: 0.6 gives 0.3 per leg.
    SceneBuilder outline = SceneBuilder::Object(name)
                               .At(0.0f, OUTLINE_Y)
                               .Scale(OUTLINE_WIDTH, OUTLINE_HEIGHT)
                               .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::GREEN, 0.0f),
                                      Engine::ShapeOptions{.cornerRadius = 0.2f})
                               .Order(1)
                               .With<AnimationTrigger>([grow, seconds](AnimationTrigger& trigger) {
                                   trigger.animationParams = {Kit::ScaleYoyo(grow, seconds / 2.0f),
                                                              Kit::FadeYoyo(1.0f, seconds / 2.0f)};
                               });
    return outline.Get<AnimationTrigger>();
}

}  // namespace

// The question and one small field for two digits, framed by its border.
void BuildLevel186Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    AnswerField answer =
        BuildAnswerField("AnswerField", {0.0f, FIELD_Y}, FIELD_WIDTH / Level186::FIELD_SCALE);
    // The border is a sibling of the field, not its child, so it isn't halved: 360 + 2 * 10 by 150
    // + 2 * 10 gives 380 x 170 on screen.
    Engine::Image& border = AddUiImage("InputAreaBorder", answer.canvas,
                                       {FIELD_WIDTH + 2.0f * BORDER, FIELD_HEIGHT + 2.0f * BORDER},
                                       {0.0f, FIELD_Y}, Palette::INK_SOFT);
    // It was added after the field and is larger, so without this it would cover the field instead
    // of showing as a 10 pixel rim.
    border.GetTransform().SetAsFirstSibling();
    // 360 / 0.5 by 150 / 0.5 lays the field out at 720 x 300, which the scale below brings back to
    // 360 x 150.
    answer.field.SetSizeDelta({FIELD_WIDTH / Level186::FIELD_SCALE, FIELD_HEIGHT / Level186::FIELD_SCALE});
    answer.field.GetTransform().SetLocalScale(
        {Level186::FIELD_SCALE, Level186::FIELD_SCALE, Level186::FIELD_SCALE});
    // The right answer has exactly two digits, so its second digit fills the field and gets it
    // judged without a further tap.
    answer.input.SetCharacterLimit(CHARACTER_LIMIT);
    answer.input.SetKeyboardType(Engine::TouchScreenKeyboardType::NumberPad);
    // This has to come before the placeholder's font is set below.
    MobileCaret& caret = AddPlaceholderAndCaret(answer);
    // 72 / 0.5 = 144 in the field's own units, used alike for text, placeholder and caret so that
    // they match in height.
    const float fontSize = FIELD_FONT_SIZE / Level186::FIELD_SCALE;
    answer.input.TextComponent()->SetFontSize(fontSize);
    answer.input.TextComponent()->SetHorizontalAlignment(Engine::HorizontalAlignment::Center);
    if (auto* placeholder = dynamic_cast<Engine::UIText*>(answer.input.Placeholder())) {
        placeholder->SetFontSize(fontSize);
    }
    caret.minHeight = fontSize;

    Level186& level = SceneBuilder::Object("Level186").With<Level186>().Get<Level186>();
    level._outlineAnimations = {&BuildOutline("FieldOutline", 0.5f, OUTLINE_SECONDS),
                                &BuildOutline("FieldOutlineWide", 1.0f, OUTLINE_SECONDS * 1.5f)};
    // The border goes first: the tests take the front image as the border when they check the
    // flash.
    level._inputAreaImages = {&border, answer.field.GetSceneObject().GetComponent<Engine::Image>()};
    level._inputField = &answer.input;
    level._mobileCaret = &caret;
    level._dropAnimation = &answer.drop;
    level._inputFieldColorTween = &answer.colorTween;
    level._failColor = Palette::RED;
    level.SetLevelTextColor(Palette::INK);
    level.AddColorItemOnSuccess(&answer.colorTween);
}

}  // namespace Plumwick::Levels
