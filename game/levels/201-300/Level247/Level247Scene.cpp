/*
 * Builds the scene of a level solved by typing a reversed number on a keypad. The camera, question
 * and sounds come first, then the level component, then the text lines and keys. Each key is a
 * parent object with a face, a label and an outline as children, and what the level needs later is
 * a set of pointers to these parts, to the answer text and to its colour tween. No game rule runs
 * here.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/201-300/Level247/Level247.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/answer/PhoneKeypad.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The level's tests count plays under these same two names, so a rename here has to be made there
// too.
constexpr const char* CLICK_SFX = "218_Chess_Piece_Place";
constexpr const char* FAIL_SFX = "60_Break_Scifi_Hit";
// Each number is written backwards: 546 gives 645.
constexpr std::array<const char*, 2> EXAMPLES = {"123 → 321", "789 → 987"};
constexpr const char* ANSWER_LINE = "546 → ???";
// Rows count down from here: the examples stand at 2.0 and 1.35, the answer line at 0.7.
constexpr float FIRST_LINE_Y = 2.0f;
constexpr float LINE_STEP = 0.65f;
constexpr float LINE_FONT_SIZE = 5.0f;
constexpr float KEY_SIZE = 1.05f;
constexpr float KEY_STEP = 1.2f;
constexpr float TOP_ROW_Y = -0.5f;
constexpr float KEY_FONT_SIZE = 6.0f;

// The face and the label sit on children, so the whole key shrinks away and grows back after a fall.
Level247::Button BuildKey(const PhoneKey& layout) {
    const std::string value = std::to_string(layout.value);
    // The digit makes the object name, as in Key6, and the tests tap a key by that name.
    const std::string name = "Key" + value;
    const glm::vec2 at = PhoneKeyPosition(layout.column, layout.row, KEY_STEP, TOP_ROW_Y);
    SceneBuilder key = SceneBuilder::Object(name)
                           .At(at.x, at.y)
                           .BoxCollider({KEY_SIZE, KEY_SIZE}, true)
                           .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    key.Child(name + "Face")
        .Scale(KEY_SIZE, KEY_SIZE)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::BLUE, {.cornerRadius = 0.25f})
        .Order(2);
    key.Child(name + "Label").Text(value, KEY_FONT_SIZE, Palette::WHITE).Order(3);
    // Starts fully clear, one layer under the face and of the same size, so nothing shows until
    // the animation swells it to 1.05 x 1.35, about 1.42, past the edge of the face.
    SceneBuilder outline = key.Child(name + "Outline")
                               .Scale(KEY_SIZE, KEY_SIZE)
                               .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::BLUE, 0.0f),
                                      {.cornerRadius = 0.25f})
                               .Order(1)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = Kit::SwellAndFade(KEY_SIZE * 1.35f, 0.3f);
                               });
    Level247::Button button;
    button.clickValue = value;
    button.Toucher = &key.Get<Tools::Toucher>();
    button.OutlineAnimation = &outline.Get<AnimationTrigger>();
    return button;
}

}  // namespace

// The question, two worked examples and the line with the missing answer, over a keypad.
void BuildLevel247Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(CLICK_SFX,
                        {Engine::SoundSynthesizer::Tone(420.0f, 0.08f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound(FAIL_SFX,
                        {Engine::SoundSynthesizer::Sweep(900.0f, 120.0f, 0.35f, Engine::Waveform::Square)});

    Level247& level = SceneBuilder::Object("Level247").With<Level247>().Get<Level247>();
    level.SetLevelTextColor(Palette::INK);
    for (size_t i = 0; i < EXAMPLES.size(); ++i) {
        SceneBuilder::Object("Example" + std::to_string(i + 1))
            .At(0.0f, FIRST_LINE_Y - LINE_STEP * static_cast<float>(i))
            .Text(EXAMPLES[i], LINE_FONT_SIZE, Palette::INK_SOFT);
    }
    // EXAMPLES.size() is the index after the last example, which puts this line one step below it:
    // 2.0 - 0.65 x 2 = 0.7. The tween sits on the same object as the text because it recolours
    // that text on success.
    SceneBuilder answer = SceneBuilder::Object("AnswerLine")
                              .At(0.0f, FIRST_LINE_Y - LINE_STEP * static_cast<float>(EXAMPLES.size()))
                              .Text(ANSWER_LINE, LINE_FONT_SIZE, Palette::INK)
                              .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                  tween.startColor = Palette::INK;
                                  tween.targetColor = Palette::GREEN;
                              });
    level._answerText = &answer.Get<Engine::TextRenderer>();
    level.AddColorItemOnSuccess(&answer.Get<Tools::AutoColorTween>());
    // Keys are stored in keypad order. After a wrong answer they fall from the back of this list
    // to the front, so a new order also changes the fall.
    for (const PhoneKey& layout : PHONE_KEYPAD) {
        level._buttons.push_back(BuildKey(layout));
    }
}

}  // namespace Plumwick::Levels
