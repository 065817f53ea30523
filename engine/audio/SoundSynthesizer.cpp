/*
 * Turns lists of notes into 16-bit PCM clips, adding every note into one floating-point buffer
 * before scaling, clipping and copying it to both channels. The shape functions only fill in a
 * SynthSound; no sample is computed until Render, or the callback stored by RenderWhenPlayed, runs
 * RenderSamples. FramesOf sets the length for both paths, and the noise seed restarts with each
 * render, which keeps the result repeatable.
 */
#include "engine/audio/SoundSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

namespace Engine {
namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;
constexpr size_t SINE_TABLE_SIZE = 4096;

// One sine cycle, read with linear interpolation: std::sin per sample made start-up slow.
const std::vector<double>& SineTable() {
    static const std::vector<double> table = [] {
        // The one extra entry closes the cycle, so interpolating from the last index, 4095, can
        // still read entry 4096.
        std::vector<double> values(SINE_TABLE_SIZE + 1);
        for (size_t i = 0; i <= SINE_TABLE_SIZE; ++i) {
            values[i] = std::sin(TWO_PI * static_cast<double>(i) / SINE_TABLE_SIZE);
        }
        return values;
    }();
    return table;
}

// Expects a cycle from 0 up to but not including 1; anything larger would index past the table.
// Wave guarantees this by dropping the whole part of the phase.
double Sine(double cycle) {
    const double position = cycle * SINE_TABLE_SIZE;
    const auto index = static_cast<size_t>(position);
    const double t = position - static_cast<double>(index);
    const auto& table = SineTable();
    return table[index] + (table[index + 1] - table[index]) * t;
}

double Wave(Waveform waveform, double phase, uint32_t& noiseState) {
    const double cycle = phase - std::floor(phase);
    switch (waveform) {
        case Waveform::Sine:
            return Sine(cycle);
        case Waveform::Square:
            // Square and saw peak at 0.6, while sine and triangle reach 1.
            return cycle < 0.5 ? 0.6 : -0.6;
        case Waveform::Triangle:
            return cycle < 0.5 ? 4.0 * cycle - 1.0 : 3.0 - 4.0 * cycle;
        case Waveform::Saw:
            return 0.6 * (2.0 * cycle - 1.0);
        case Waveform::Noise:
            // A fixed linear congruential sequence keeps the bank the same on every start.
            noiseState = noiseState * 1664525u + 1013904223u;
            // The top 24 bits divided by 2^23 give 0 up to just under 2, so the result lies from
            // -1 to just under 1.
            return static_cast<double>(noiseState >> 8) / static_cast<double>(1u << 23) - 1.0;
    }
    return 0.0;
}

size_t FramesOf(const SynthSound& sound) {
    double total = 0.0;
    for (const SynthNote& note : sound.notes) {
        // The latest end counts, not the sum of lengths, so overlapping notes add nothing. A sound
        // without notes has zero frames.
        total = std::max(total, static_cast<double>(note.startSeconds + note.seconds));
    }
    return static_cast<size_t>(std::ceil(total * AudioClip::SAMPLE_RATE));
}

std::vector<int16_t> RenderSamples(const SynthSound& sound) {
    const size_t frames = FramesOf(sound);
    std::vector<double> mix(frames, 0.0);
    // Shared by all notes of the sound, so a second noise note continues the sequence instead of
    // repeating the first.
    uint32_t noiseState = 0x2545F491u;
    for (const SynthNote& note : sound.notes) {
        const auto first = static_cast<size_t>(note.startSeconds * AudioClip::SAMPLE_RATE);
        const auto count = static_cast<size_t>(note.seconds * AudioClip::SAMPLE_RATE);
        double phase = 0.0;
        // Glide and decay advance by a constant factor per sample: no pow or exp in the loop.
        const double glideStep =
            count > 0 ? std::pow(static_cast<double>(note.glide), 1.0 / static_cast<double>(count)) : 1.0;
        const double decayStep =
            std::exp(-static_cast<double>(sound.decayPerSecond) / AudioClip::SAMPLE_RATE);
        const auto attackSamples = static_cast<size_t>(sound.attackSeconds * AudioClip::SAMPLE_RATE);
        const auto releaseSamples = static_cast<size_t>(sound.releaseSeconds * AudioClip::SAMPLE_RATE);
        double frequency = note.frequency;
        double decay = 1.0;
        // Start and length are truncated separately from the total, so the second condition keeps
        // rounding from writing past the buffer.
        for (size_t i = 0; i < count && first + i < frames; ++i) {
            phase += frequency / AudioClip::SAMPLE_RATE;
            // After count steps the frequency has been multiplied by glide in total. With a glide
            // of 4 from 200 Hz it passes 400 Hz halfway and approaches 800 Hz at the end.
            frequency *= glideStep;
            double envelope = 1.0;
            // With no attack samples this branch is never taken, so the division by zero cannot
            // happen. Decay starts from 1 once the attack is over, which joins the two parts
            // without a jump.
            if (i < attackSamples) {
                envelope = static_cast<double>(i) / static_cast<double>(attackSamples);
            } else if (sound.decayPerSecond > 0.0f) {
                envelope = decay;
                decay *= decayStep;
            }
            const size_t untilEnd = count - i;
            if (untilEnd < releaseSamples) {
                // Multiplies rather than replaces, so a note shorter than its release is quieter
                // throughout: 100 samples with a release of 400 never exceed a quarter of full
                // level.
                envelope *= static_cast<double>(untilEnd) / static_cast<double>(releaseSamples);
            }
            mix[first + i] += note.gain * envelope * Wave(note.waveform, phase, noiseState);
        }
    }
    std::vector<int16_t> samples(frames * AudioClip::CHANNELS);
    for (size_t i = 0; i < frames; ++i) {
        // Overlapping notes can add up beyond full scale; without the clamp the conversion to
        // int16_t would overflow.
        const double value = std::clamp(mix[i] * sound.gain, -1.0, 1.0);
        const auto sample = static_cast<int16_t>(std::lround(value * 32767.0));
        // Writes two slots per frame, which relies on CHANNELS being 2.
        samples[i * 2] = sample;
        samples[i * 2 + 1] = sample;
    }
    return samples;
}

}  // namespace

std::shared_ptr<const AudioClip> SoundSynthesizer::Render(std::string name, const SynthSound& sound) {
    return std::make_shared<const AudioClip>(std::move(name), RenderSamples(sound));
}

std::shared_ptr<const AudioClip> SoundSynthesizer::RenderWhenPlayed(std::string name, SynthSound sound) {
    // Must be measured before the sound is moved into the callback. RenderSamples sizes its buffer
    // with the same function, so the announced length matches the rendered one.
    const size_t frames = FramesOf(sound);
    return std::make_shared<const AudioClip>(std::move(name), frames,
                                             [sound = std::move(sound)] { return RenderSamples(sound); });
}

SynthSound SoundSynthesizer::Tone(float frequency, float seconds, Waveform waveform) {
    SynthSound sound;
    sound.notes.push_back(SynthNote{frequency, 0.0f, seconds, 1.0f, 1.0f, waveform});
    return sound;
}

SynthSound SoundSynthesizer::Chord(const std::vector<float>& frequencies, float seconds) {
    SynthSound sound;
    // Sharing the gain keeps the sum of the sines within 1: four notes get 0.25 each. The empty
    // case avoids dividing by zero.
    const float gain = frequencies.empty() ? 1.0f : 1.0f / static_cast<float>(frequencies.size());
    for (const float frequency : frequencies) {
        sound.notes.push_back(SynthNote{frequency, 0.0f, seconds, gain, 1.0f, Waveform::Sine});
    }
    sound.decayPerSecond = 2.5f;
    return sound;
}

SynthSound SoundSynthesizer::Arpeggio(const std::vector<float>& frequencies, float noteSeconds) {
    SynthSound sound;
    float start = 0.0f;
    for (const float frequency : frequencies) {
        sound.notes.push_back(SynthNote{frequency, start, noteSeconds, 1.0f, 1.0f, Waveform::Triangle});
        start += noteSeconds;
    }
    return sound;
}

SynthSound SoundSynthesizer::Sweep(float fromFrequency, float toFrequency, float seconds, Waveform waveform) {
    SynthSound sound;
    sound.notes.push_back(
        SynthNote{fromFrequency, 0.0f, seconds, 1.0f, toFrequency / fromFrequency, waveform});
    return sound;
}

SynthSound SoundSynthesizer::Noise(float seconds, float decayPerSecond) {
    SynthSound sound;
    sound.notes.push_back(SynthNote{0.0f, 0.0f, seconds, 1.0f, 1.0f, Waveform::Noise});
    sound.decayPerSecond = decayPerSecond;
    sound.attackSeconds = 0.002f;
    return sound;
}

}  // namespace Engine
