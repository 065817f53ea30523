/*
 * Builds the playable scene of level 63 and wires it to the level component. It synthesizes one
 * beeping voice per number, then creates the question, the sound button, the volume warning and a
 * row of four words. The Level63 component is created before the visible parts because they take
 * their resting colours from it, and it is then handed references to their touchers, tweens and
 * triggers. One table, WORDS, drives the voices, the words and the spoken order, so the three
 * agree as long as changes are made there.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "game/levels/001-100/Level63/Level63.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float SOUND_BUTTON_Y = 1.0f;
constexpr float SOUND_BUTTON_SIZE = 1.8f;
constexpr float WORDS_Y = -1.9f;
constexpr float WORD_SPACING = 1.35f;
constexpr float WORD_SIZE = 1.15f;
constexpr float WORD_FONT_SIZE = 7.0f;
constexpr float BEEP_SECONDS = 0.12f;
// Silence between two beeps, so a beep starts 0.22 s after the one before it.
constexpr float BEEP_GAP_SECONDS = 0.1f;

// The words from left to right, with the place in the spoken order of each: the voices say three,
// one, four, two.
struct WordDef {
    int number;
    // Zero-based, and the values must be a permutation of 0..3: each is used as an index into
    // voiceSFX, so a repeat would overwrite one voice and leave another entry empty.
    int sequenceIndex;
};
constexpr std::array<WordDef, 4> WORDS = {{{1, 1}, {2, 3}, {3, 0}, {4, 2}}};

// Both the registration of a voice and the level's voiceSFX list take the group name from here,
// which keeps them in step.
std::string VoiceName(int number) {
    return "63_Voice_" + std::to_string(number);
}

// Each number's voice beeps as many times as the number says, on a pitch of its own.
void AddVoice(int number) {
    Engine::SynthSound voice;
    // One step of 98 Hz per number: 1 sounds at 490 Hz, 2 at 588, 3 at 686 and 4 at 784.
    const float frequency = 392.0f + 98.0f * static_cast<float>(number);
    for (int beep = 0; beep < number; ++beep) {
        // For number 3 the beeps start at 0, 0.22 and 0.44 s, and the last ends at 0.56 s. The
        // longest voice, number 4, ends at 0.78 s.
        voice.notes.push_back(Engine::SynthNote{.frequency = frequency,
                                                .startSeconds = beep * (BEEP_SECONDS + BEEP_GAP_SECONDS),
                                                .seconds = BEEP_SECONDS,
                                                .gain = 0.9f,
                                                .waveform = Engine::Waveform::Triangle});
    }
    voice.gain = 0.4f;
    SceneBuilder::Sound(VoiceName(number), {voice});
}

}  // namespace

void BuildLevel63Scene(Engine::Scene&) {
    for (const WordDef& word : WORDS) {
        AddVoice(word.number);
    }
    SceneBuilder::Camera(Palette::PAPER);
    ::LevelText& question = SceneBuilder::Question(Palette::INK);
    // The tween shares the question's own object and starts from the same ink colour, so attaching
    // it changes nothing visible.
    question.initializeOnStart = true;
    auto& questionTween = question.GetSceneObject().AddComponent<Tools::AutoColorTween>();
    questionTween.startColor = Palette::INK;

    // Created ahead of the button and the words, which read soundIdleColor and idleWordColor from
    // it while they are being built.
    Level63& level = SceneBuilder::Object("Level63").With<Level63>().Get<Level63>();

    // The sound button: a round face with a speaker on it.
    SceneBuilder button = SceneBuilder::Object("SoundButton")
                              .At(0.0f, SOUND_BUTTON_Y)
                              .CircleCollider(SOUND_BUTTON_SIZE * 0.5f, true);
    // The collider and the toucher sit on the unscaled root, with a radius of 0.9, half the face's
    // size. The pop animation is on the root too, so face, speaker and cone scale together.
    button.With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    button.With<AnimationTrigger>(
        [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.12f, 0.1f)}; });
    SceneBuilder face = button.Child("SoundButtonFace")
                            .Scale(SOUND_BUTTON_SIZE, SOUND_BUTTON_SIZE)
                            .Shape(Engine::SpriteShape::Circle, level.soundIdleColor)
                            .Order(1)
                            .With<Tools::AutoColorTween>();
    // Speaker and cone hang from the root and not from the face, whose scale of 1.8 would
    // otherwise multiply theirs. Order 2 draws them over the face.
    button.Child("SoundButtonSpeaker")
        .At(-0.22f, 0.0f)
        .Scale(0.32f, 0.42f)
        .Shape(Engine::SpriteShape::Rect, Palette::INK)
        .Order(2);
    button.Child("SoundButtonCone")
        .At(0.1f, 0.0f)
        .Rotation(90.0f)
        .Scale(0.9f, 0.5f)
        .Shape(Engine::SpriteShape::Triangle, Palette::INK)
        .Order(2);
    // The colour tween comes from the face, while the toucher and the trigger come from the root.
    level.soundButtonToucher = &button.Get<Tools::Toucher>();
    level.soundButtonColorTweens = {&face.Get<Tools::AutoColorTween>()};
    level.soundButtonAnimTriggers = {&button.Get<AnimationTrigger>()};

    // Shown beside the button while the device is silent.
    SceneBuilder warning = SceneBuilder::Object("VolumeWarning")
                               .At(SOUND_BUTTON_SIZE * 0.5f + 0.35f, SOUND_BUTTON_Y + 0.55f)
                               .Scale(0.6f, 0.6f)
                               .Shape(Engine::SpriteShape::Circle, Palette::RED)
                               .Order(3);
    // The mark is a child of the warning, so it pulses and is switched on and off together with
    // the red circle.
    warning.With<AnimationTrigger>(
        [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.3f, 0.15f)}; });
    warning.Child("VolumeWarningMark").Text("!", WORD_FONT_SIZE * 1.2f, Palette::WHITE).Order(4);
    level.volumeWarningAnimTrigger = &warning.Get<AnimationTrigger>();

    // Centres the row on x = 0: four words have three gaps, half of which is 1.5 spacings. The
    // centres fall at -2.025, -0.675, 0.675 and 2.025.
    float x = -WORD_SPACING * 1.5f;
    for (const WordDef& def : WORDS) {
        const std::string name = "Word" + std::to_string(def.number);
        SceneBuilder word =
            SceneBuilder::Object(name).At(x, WORDS_Y).BoxCollider({WORD_SIZE, WORD_SIZE}, true);
        word.With<Tools::Toucher>([](Tools::Toucher& toucher) {
            toucher.SetUpCollider();
            toucher.bounceOnClick = true;
        });
        word.With<AnimationTrigger>([](AnimationTrigger& trigger) {
            TweenAnimationParams shake;
            shake.AnimationTypo = AnimationType::LocalRotate;
            shake.endValueV3 = {0.0f, 0.0f, 12.0f};
            shake.Duration = 0.06f;
            // Four Yoyo loops tilt the word out and back twice; an odd count would leave it tilted
            // by 12 degrees.
            shake.loops = 4;
            shake.loopType = Engine::LoopType::Yoyo;
            trigger.animationParams = {shake};
        });
        word.Child(name + "Back")
            .Scale(WORD_SIZE, WORD_SIZE)
            .Shape(Engine::SpriteShape::RoundedRect, Palette::INK,
                   Engine::ShapeOptions{.cornerRadius = 0.25f})
            .Order(1);
        SceneBuilder label = word.Child(name + "Text")
                                 .Text(std::to_string(def.number), WORD_FONT_SIZE, level.idleWordColor)
                                 .Order(2)
                                 .With<Tools::AutoColorTween>();
        // Words are stored from left to right, not in spoken order; SequenceIndex alone carries
        // that order.
        level.words.push_back(Level63::WordItem{.Toucher = &word.Get<Tools::Toucher>(),
                                                .TextColorTween = &label.Get<Tools::AutoColorTween>(),
                                                .WrongAnimTrigger = &word.Get<AnimationTrigger>(),
                                                .SequenceIndex = def.sequenceIndex});
        x += WORD_SPACING;
    }
    // Sized up front because the loop writes by spoken place and not in sequence. The result is
    // voices 3, 1, 4, 2: word 1 comes first in the table but fills entry 1.
    level.voiceSFX.resize(WORDS.size());
    for (const WordDef& def : WORDS) {
        level.voiceSFX[static_cast<size_t>(def.sequenceIndex)] = VoiceName(def.number);
    }
    level.questionTextColorTween = &questionTween;
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
