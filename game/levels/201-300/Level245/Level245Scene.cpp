/*
 * Builds one level's objects in code: the camera, the question, a synthesized sound, a clock dial
 * and a framed text field. The dial is decoration, and nothing here refers to it again once it is
 * built. The field comes before the level component, because the level is then handed pointers to
 * the field's border, caret, input and drop animation. The colours for right and wrong answers are
 * set in the same place, and the border's tween is registered to run on success.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/UI/InputFieldDropAnimation.h"
#include "core/UI/MobileCaret.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/levels/201-300/Level245/Level245.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/answer/FramedAnswerField.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Names the sound when it is registered and again when the level is told what to play, so both
// must stay the same string.
constexpr const char* WRONG_SFX = "14_Wrong";
// Reference pixels of the 1080 x 1920 canvas.
constexpr float FIELD_Y = -300.0f;
constexpr float FIELD_WIDTH = 420.0f;
// World units.
constexpr float DIAL_Y = 1.0f;
constexpr float DIAL_SIZE = 2.4f;
constexpr float TICK_LENGTH = 0.16f;

const Engine::Color DARK_GREEN{0.118f, 0.600f, 0.322f, 1.0f};
const Engine::Color WRONG_RED{0.498f, 0.110f, 0.129f, 1.0f};

// A clock face without numbers: the rim, twelve ticks and two hands.
void BuildDial() {
    SceneBuilder dial = SceneBuilder::Object("Dial").At(0.0f, DIAL_Y);
    dial.Child("DialFace")
        .Scale(DIAL_SIZE, DIAL_SIZE)
        .Shape(Engine::SpriteShape::Circle, Palette::WHITE)
        .Order(0);
    dial.Child("DialRim")
        .Scale(DIAL_SIZE, DIAL_SIZE)
        .Shape(Engine::SpriteShape::Ring, Palette::INK, {.innerRatio = 0.93f})
        .Order(1);
    // Each tick hangs on an arm at the dial's centre. Only the arm turns, in steps of 360 / 12 =
    // 30 degrees, so the tick's fixed offset carries it round the circle and keeps it pointing
    // outwards. The offset is 2.4 * 0.5 - 0.22 = 0.98, so a tick reaches from 0.90 to 1.06, inside
    // the radius of 1.2.
    for (int tick = 0; tick < 12; ++tick) {
        const float degrees = 30.0f * static_cast<float>(tick);
        SceneBuilder arm = dial.Child("DialTickArm" + std::to_string(tick)).Rotation(degrees);
        arm.Child("DialTick" + std::to_string(tick))
            .At(0.0f, DIAL_SIZE * 0.5f - 0.22f)
            .Scale(0.05f, TICK_LENGTH)
            .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT)
            .Order(1);
    }
    const struct {
        const char* name;
        float degrees, length, width;
    } hands[] = {{"DialHourHand", -60.0f, 0.55f, 0.09f}, {"DialMinuteHand", 150.0f, 0.85f, 0.06f}};
    for (const auto& hand : hands) {
        // Moving a hand out by half its length puts its inner end on the pivot. The longer one
        // runs from 0 to 0.85 and so stops short of the ticks, which begin at 0.90.
        SceneBuilder arm = dial.Child(std::string(hand.name) + "Arm").Rotation(hand.degrees);
        arm.Child(hand.name)
            .At(0.0f, hand.length * 0.5f)
            .Scale(hand.width, hand.length)
            .Shape(Engine::SpriteShape::Rect, Palette::INK)
            .Order(2);
    }
    dial.Child("DialHub").Scale(0.16f, 0.16f).Shape(Engine::SpriteShape::Circle, Palette::INK).Order(3);
}

}  // namespace

// The question, a clock face without numbers and the framed answer field.
void BuildLevel245Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(WRONG_SFX, {Engine::SoundSynthesizer::Sweep(330.0f, 160.0f, 0.3f)});
    BuildDial();

    FramedAnswerField framed = BuildFramedAnswerField(
        "AnswerField", FramedAnswerFieldLook{.at = {0.0f, FIELD_Y},
                                             .width = FIELD_WIDTH,
                                             .borderColor = Palette::INK,
                                             .backgroundColor = Palette::WHITE,
                                             .fieldColor = Palette::Faded(Palette::YELLOW, 0.3f)});
    auto& borderTween = framed.border.GetSceneObject().AddComponent<Tools::AutoColorTween>();
    borderTween.startColor = Palette::INK;
    borderTween.targetColor = DARK_GREEN;
    // The same faded yellow as the field's resting colour, so the tween starts without a jump.
    framed.fieldColorTween.startColor = Palette::Faded(Palette::YELLOW, 0.3f);
    framed.fieldColorTween.targetColor = Palette::Faded(Palette::GREEN, 0.45f);

    Level245& level = SceneBuilder::Object("Level245").With<Level245>().Get<Level245>();
    level.SetLevelTextColor(Palette::INK);
    level.inputBorder = &framed.border.GetSceneObject();
    level.mobileCaret = &framed.caret;
    level.inputField = &framed.input;
    level.dropAnimation = &framed.drop;
    level.wrongColor = Palette::Faded(WRONG_RED, 0.45f);
    level.wrongBorderColor = WRONG_RED;
    level.correctColor = Palette::GREEN;
    level.wrongSfx = WRONG_SFX;
    level.AddColorItemOnSuccess(&borderTween);
}

}  // namespace Plumwick::Levels
