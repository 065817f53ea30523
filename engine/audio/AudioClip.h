#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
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
    // A clip of a known length whose samples are made on first read (any thread, once). Samples
    // that are not frameCount stereo frames throw std::logic_error from that read.
    AudioClip(std::string name, size_t frameCount, std::function<std::vector<int16_t>()> render);

    const std::string& Name() const { return _name; }
    const std::vector<int16_t>& Samples() const;
    size_t FrameCount() const { return _frameCount; }
    bool IsRendered() const;
    // Seconds at normal pitch.
    double Length() const { return static_cast<double>(FrameCount()) / SAMPLE_RATE; }

    // The clip played `pitch` times faster (and higher), by linear interpolation: a pitch of 2 is an
    // octave up at half the length. A pitch that is not finite and positive throws
    // std::invalid_argument.
    std::shared_ptr<const AudioClip> Resampled(float pitch) const;

private:
    std::string _name;
    size_t _frameCount = 0;
    mutable std::vector<int16_t> _samples;
    mutable std::function<std::vector<int16_t>()> _render;
    mutable std::mutex _renderMutex;
    mutable std::atomic<bool> _rendered{true};
};

}  // namespace Engine
