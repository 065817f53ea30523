#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A sound in memory: interleaved 16-bit stereo at SAMPLE_RATE, the output format the mixer opens,
// so a clip plays without conversion.
class AudioClip final {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 2;

    AudioClip(std::string name, std::vector<int16_t> interleavedSamples);

    const std::string& Name() const { return _name; }
    const std::vector<int16_t>& Samples() const { return _samples; }
    size_t FrameCount() const { return _samples.size() / CHANNELS; }
    // Seconds at normal pitch.
    double Length() const { return static_cast<double>(FrameCount()) / SAMPLE_RATE; }

    // The clip played `pitch` times faster (and higher), by linear interpolation: a pitch of 2 is an
    // octave up at half the length. A pitch that is not finite and positive throws
    // std::invalid_argument.
    std::shared_ptr<const AudioClip> Resampled(float pitch) const;

private:
    std::string _name;
    std::vector<int16_t> _samples;
};

}  // namespace Engine
