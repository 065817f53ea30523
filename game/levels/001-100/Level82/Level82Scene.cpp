/*
 * Builds the spelling board in code and hands it to the level component. BuildLetter makes one
 * tappable letter from a root with an outline, a hidden circle and a text, and returns references
 * to the parts the level animates. BuildLevel82Scene creates the level first, adds the letters and
 * the four answer slots to its lists, and names the two sounds. The level works with list
 * positions, while the object names serve lookups such as those in the tests.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "game/levels/001-100/Level82/Level82.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Holds the centre of one letter. The letter also forms the object name, so each may appear only
// once if the names are to stay distinct.
struct LetterPlace {
    const char* letter;
    float x;
    float y;
};

// KING hides among letters that spell other words too (RING, WING, GROW).
const LetterPlace LETTERS[] = {
    {"G", -1.8f, 1.4f}, {"O", -0.6f, 1.4f}, {"K", 0.6f, 1.4f}, {"N", 1.8f, 1.4f},
    {"W", -1.2f, 0.1f}, {"I", 0.0f, 0.1f},  {"R", 1.2f, 0.1f},
};

// Neighbours in a row stand 1.2 apart, so circles 1.05 wide leave a gap of 0.15 and their
// colliders do not overlap.
constexpr float CIRCLE_SIZE = 1.05f;
constexpr float SLOT_Y = -2.4f;
constexpr float SLOT_SPACING = 1.2f;
constexpr float LETTER_SIZE = 7.0f;

TweenAnimationParams FadeOut(float seconds) {
    TweenAnimationParams fade;
    fade.AnimationTypo = AnimationType::Fade;
    fade.fadeValue = 0.0f;
    fade.Duration = seconds;
    return fade;
}

Level82::LetterButton BuildLetter(const LetterPlace& place, const Engine::Color& idle) {
    const std::string name = std::string("Letter") + place.letter;
    SceneBuilder root = SceneBuilder::Object(name)
                            .At(place.x, place.y)
                            .CircleCollider(CIRCLE_SIZE * 0.5f, true)
                            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    root.Child(name + "Outline")
        .Scale(CIRCLE_SIZE, CIRCLE_SIZE)
        .Shape(Engine::SpriteShape::Ring, idle, Engine::ShapeOptions{.innerRatio = 0.88f})
        .Order(2);
    // The circle starts with the idle colour at zero alpha, so selecting the letter fades it in
    // without a shift in hue. Its fade-out trigger hides it again after a wrong word and as the
    // letter flies off.
    SceneBuilder circle = root.Child(name + "Circle")
                              .Scale(CIRCLE_SIZE, CIRCLE_SIZE)
                              .Shape(Engine::SpriteShape::Circle, Engine::Color{idle.r, idle.g, idle.b, 0.0f})
                              .Order(3)
                              .With<Tools::AutoColorTween>([&idle](Tools::AutoColorTween& tween) {
                                  tween.startColor = Engine::Color{idle.r, idle.g, idle.b, 0.0f};
                                  tween.targetColor = idle;
                              })
                              .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                  trigger.animationParams = {FadeOut(0.15f)};
                              });
    SceneBuilder letter = root.Child(name + "Text")
                              .Text(place.letter, LETTER_SIZE, idle)
                              .With<Tools::AutoColorTween>([&idle](Tools::AutoColorTween& tween) {
                                  tween.startColor = idle;
                                  tween.targetColor = Palette::WHITE;
                              })
                              .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                  trigger.animationParams = {Kit::ScaleYoyo(0.2f, 0.1f)};
                              });

    Level82::LetterButton button;
    button.letter = place.letter;
    button.root = &root.Object().GetTransform();
    button.toucher = &root.Get<Tools::Toucher>();
    button.circleColorTween = &circle.Get<Tools::AutoColorTween>();
    button.letterColorTween = &letter.Get<Tools::AutoColorTween>();
    // The ring trigger is the one on the text, so it is the letter that pulses; the circle's own
    // trigger is the one that fades it out.
    button.ringTrigger = &letter.Get<AnimationTrigger>();
    button.wrongDisappearTrigger = &circle.Get<AnimationTrigger>();
    return button;
}

}  // namespace

// Seven letters in circles on a dark board and four empty places on the answer line below them.
void BuildLevel82Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::NIGHT);
    SceneBuilder::Question(Palette::WHITE).initializeOnStart = true;
    SceneBuilder::Sound("82_Counter_Hit",
                        {Engine::SoundSynthesizer::Tone(660.0f, 0.08f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound("82_Error_Dug_Hit",
                        {Engine::SoundSynthesizer::Tone(120.0f, 0.3f, Engine::Waveform::Square)});

    // The level comes first because the letters take their idle colour from it.
    Level82& level = SceneBuilder::Object("Level82").With<Level82>().Get<Level82>();
    for (const LetterPlace& place : LETTERS) {
        level.buttons.push_back(BuildLetter(place, level.idleLetterColor));
    }
    for (int i = 0; i < 4; ++i) {
        // Centres the four slots on zero, at -1.8, -0.6, 0.6 and 1.8.
        const float x = (static_cast<float>(i) - 1.5f) * SLOT_SPACING;
        SceneBuilder slot = SceneBuilder::Object("AnswerSlot" + std::to_string(i)).At(x, SLOT_Y);
        // The line sits 0.6 below the slot's centre, just under a landed letter, whose circle has
        // a radius of 0.525.
        slot.Child("AnswerLine" + std::to_string(i))
            .At(0.0f, -0.6f)
            .Scale(0.9f, 0.08f)
            .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT)
            .Order(1);
        level.answerSlots.push_back(&slot.Object().GetTransform());
    }
    // These must match the names the sounds were registered under above.
    level.counter_hit_SFX = "82_Counter_Hit";
    level.error_dug_hit_SFX = "82_Error_Dug_Hit";
    level.SetLevelTextColor(Palette::WHITE);
}

}  // namespace Plumwick::Levels
