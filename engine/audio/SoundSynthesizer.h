#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// One voice of a synthesised sound. The frequency glides to frequency * glide over the note (a
// sweep); noise ignores the frequency.
struct SynthNote {
    float frequency = 440.0f;  // Hz
    float startSeconds = 0.0f;
    float seconds = 0.2f;
    float gain = 1.0f;
    float glide = 1.0f;
    Waveform waveform = Waveform::Sine;
};

// A short sound made of notes, each shaped by the same envelope.
struct SynthSound {
    std::vector<SynthNote> notes;
    float attackSeconds = 0.005f;
    float releaseSeconds = 0.05f;
    // Exponential fade per second after the attack (0 holds the level): plucks and bells decay.
    float decayPerSecond = 0.0f;
    float gain = 0.4f;
};

// Renders the sound bank's clips, so no audio file ships. Deterministic: the same sound renders the
// same samples.
class SoundSynthesizer final {
public:
    static std::shared_ptr<const AudioClip> Render(std::string name, const SynthSound& sound);
    // The same clip, its length known now and its samples rendered on first read: a boot does
    // not pay for the sounds it never plays.
    static std::shared_ptr<const AudioClip> RenderWhenPlayed(std::string name, SynthSound sound);

    // Shapes the bank builds its groups from.
    static SynthSound Tone(float frequency, float seconds, Waveform waveform = Waveform::Sine);
    static SynthSound Chord(const std::vector<float>& frequencies, float seconds);
    // Notes one after the other, each `noteSeconds` long.
    static SynthSound Arpeggio(const std::vector<float>& frequencies, float noteSeconds);
    static SynthSound Sweep(float fromFrequency, float toFrequency, float seconds,
                            Waveform waveform = Waveform::Sine);
    static SynthSound Noise(float seconds, float decayPerSecond);
};

}  // namespace Engine
