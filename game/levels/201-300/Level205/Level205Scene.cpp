/*
 * Builds a level answered on a keypad: a display that cannot be typed into, a key for each entry
 * of PHONE_KEYPAD and a reset key. BuildKey makes one key as a touchable root with a face and a
 * label below it. BuildLevel205Scene lays everything out and then stores pointers to the
 * components in the Level205 object. That object is created before the keys, so each digit key can
 * join its button list as soon as it is built.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/UI/InputFieldDropAnimation.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/levels/201-300/Level205/Level205.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/answer/PhoneKeypad.h"
#include "game/levels/kit/answer/TypedAnswerScene.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Reference pixels of the 1080 x 1920 canvas.
constexpr float DISPLAY_WIDTH = 640.0f;
constexpr float DISPLAY_Y = 230.0f;
constexpr float DISPLAY_ALPHA = 0.55f;
// World units.
constexpr float DISPLAY_WORLD_Y = DISPLAY_Y / 192.0f;
// Smaller than KEY_STEP, so neighbouring keys keep a gap of 1.2 - 1.05 = 0.15 and their touch
// areas do not overlap.
constexpr float KEY_SIZE = 1.05f;
constexpr float KEY_STEP = 1.2f;
constexpr float TOP_ROW_Y = -0.05f;
constexpr float KEY_FONT_SIZE = 6.0f;

// The reset key to the right of the 0.
constexpr int RESET_COLUMN = 2;
constexpr int RESET_ROW = 3;

// The root keeps its own scale and carries the collider, toucher and press animation. Only the
// face child is scaled to KEY_SIZE, so the label is not stretched with it, and when the press
// animation shrinks the root, face and label shrink together.
SceneBuilder BuildKey(const std::string& name, int column, int row, const Engine::Color& color,
                      const std::string& label) {
    const glm::vec2 at = PhoneKeyPosition(column, row, KEY_STEP, TOP_ROW_Y);
    SceneBuilder key = SceneBuilder::Object(name)
                           .At(at.x, at.y)
                           .BoxCollider({KEY_SIZE, KEY_SIZE}, true)
                           .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
                           .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                               trigger.animationParams = {Kit::ScaleYoyo(-0.1f, 0.06f)};
                           });
    key.Child(name + "Face")
        .Scale(KEY_SIZE, KEY_SIZE)
        .Shape(Engine::SpriteShape::RoundedRect, color, Engine::ShapeOptions{.cornerRadius = 0.25f})
        .Order(2);
    // Order 3 draws the label above the face, which has order 2.
    key.Child(name + "Label").Text(label, KEY_FONT_SIZE, Palette::WHITE).Order(3);
    return key;
}

}  // namespace

// The question, the display above a keypad of ten digits, and the reset key.
void BuildLevel205Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("15_Counter_Hit",
                        {Engine::SoundSynthesizer::Tone(880.0f, 0.06f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound("205_Typewriter_End",
                        {Engine::SoundSynthesizer::Arpeggio({1318.5f, 987.77f}, 0.07f)});

    // This position is in canvas pixels, unlike the keys, which are placed in world units.
    AnswerField display = BuildAnswerField("Display", {0.0f, DISPLAY_Y}, DISPLAY_WIDTH);
    // Digits reach the field through the keys alone; a tap on the display must not open it for
    // typing.
    display.input.SetInteractable(false);
    display.input.TextComponent()->SetHorizontalAlignment(Engine::HorizontalAlignment::Center);
    Engine::Image& displayImage = *display.field.GetSceneObject().GetComponent<Engine::Image>();
    // The display has to start translucent, because winning fades it to full opacity.
    displayImage.SetColor(Palette::Faded(displayImage.GetColor(), DISPLAY_ALPHA));
    display.colorTween.overrideGradientStartColor = false;
    display.colorTween.overrideGradientTargetColor = false;
    AnimationTrigger& correct = *display.drop.correctEffect;
    // The effect is placed in world units, so the display's height is converted: 230 / 192 is
    // about 1.2. With the raw 230 it would be far off the screen.
    correct.GetTransform().SetPosition({0.0f, DISPLAY_WORLD_Y, 0.0f});

    Level205& level = SceneBuilder::Object("Level205").With<Level205>().Get<Level205>();
    for (const PhoneKey& layout : PHONE_KEYPAD) {
        // The digit is part of the object name, as in Key7, and the level's tests tap keys by that
        // name.
        SceneBuilder key = BuildKey("Key" + std::to_string(layout.value), layout.column, layout.row,
                                    Palette::BLUE, std::to_string(layout.value));
        level._buttons.push_back({&key.Get<Tools::Toucher>(), layout.value, &key.Get<AnimationTrigger>()});
    }
    // Built like a digit key but kept out of _buttons, because it has no value to enter; the level
    // gets its toucher separately.
    SceneBuilder reset = BuildKey("ResetKey", RESET_COLUMN, RESET_ROW, Palette::ORANGE, "C");
    // A ring the size of the key, fully transparent at rest and drawn at order 1, under the face.
    // It becomes visible only while its own trigger swells and fades it.
    SceneBuilder outline = reset.Child("ResetOutline")
                               .Scale(KEY_SIZE, KEY_SIZE)
                               .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::ORANGE, 0.0f),
                                      Engine::ShapeOptions{.cornerRadius = 0.25f})
                               .Order(1)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = Kit::SwellAndFade(1.6f, 0.4f);
                               });

    level._inputFieldImage = &displayImage;
    level._inputImageAutoColorTween = &display.colorTween;
    level._inputField = &display.input;
    level._inputFieldDropAnimation = &display.drop;
    level._resetToucher = &reset.Get<Tools::Toucher>();
    level._resetOutlineTrigger = &outline.Get<AnimationTrigger>();
    // The tween that was just stored as _inputImageAutoColorTween is also registered as a success
    // item, so both routes act on the same display image.
    level.AddColorItemOnSuccess(&display.colorTween);
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
