/*
 * Keeps a sound's samples, either handed over ready or made by a callback on the first read.
 * Samples runs that callback under a mutex and publishes the result through the atomic _rendered
 * flag, so later readers take no lock. Resampled reads through Samples, so it renders a deferred
 * clip first, then returns a new clip whose samples are ready.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace Engine {

// Members initialise in declaration order, and _frameCount comes before _samples, so the size is
// read before the vector is moved from.
AudioClip::AudioClip(std::string name, std::vector<int16_t> interleavedSamples)
    : _name(std::move(name)),
      _frameCount(interleavedSamples.size() / CHANNELS),
      _samples(std::move(interleavedSamples)) {
    if (_samples.size() % CHANNELS != 0) {
        throw std::invalid_argument("interleavedSamples: not a whole number of stereo frames");
    }
}

AudioClip::AudioClip(std::string name, size_t frameCount, std::function<std::vector<int16_t>()> render)
    : _name(std::move(name)), _frameCount(frameCount), _render(std::move(render)), _rendered(false) {
    if (!_render) {
        throw std::invalid_argument("render: empty");
    }
}

const std::vector<int16_t>& AudioClip::Samples() const {
    // The acquire load pairs with the release store below: a thread that sees true also sees the
    // finished _samples. The second check, under the lock, keeps a thread that waited from
    // rendering again.
    if (!_rendered.load(std::memory_order_acquire)) {
        std::lock_guard lock(_renderMutex);
        if (!_rendered.load(std::memory_order_relaxed)) {
            std::vector<int16_t> samples = _render();
            if (samples.size() != _frameCount * CHANNELS) {
                // Left unrendered, so the next read says so again.
                throw std::logic_error("AudioClip " + _name + ": rendered " + std::to_string(samples.size()) +
                                       " samples for " + std::to_string(_frameCount) + " frames");
            }
            _samples = std::move(samples);
            _render = nullptr;
            _rendered.store(true, std::memory_order_release);
        }
    }
    return _samples;
}

bool AudioClip::IsRendered() const {
    return _rendered.load(std::memory_order_acquire);
}

std::shared_ptr<const AudioClip> AudioClip::Resampled(float pitch) const {
    if (!std::isfinite(pitch) || pitch <= 0.0f) {
        throw std::invalid_argument("pitch: must be finite and above 0");
    }
    const size_t frames = FrameCount();
    const std::vector<int16_t>& samples = Samples();
    // 100 frames at pitch 0.5 give 200. The last, 199, falls at position 99.5, where left is 99
    // and right stays at 99 instead of passing the end.
    const auto outFrames = static_cast<size_t>(std::floor(static_cast<double>(frames) / pitch));
    std::vector<int16_t> out(outFrames * CHANNELS);
    for (size_t i = 0; i < outFrames; ++i) {
        const double position = static_cast<double>(i) * pitch;
        const auto left = static_cast<size_t>(position);
        const size_t right = left + 1 < frames ? left + 1 : left;
        const double t = position - static_cast<double>(left);
        for (int c = 0; c < CHANNELS; ++c) {
            const double a = samples[left * CHANNELS + c];
            const double b = samples[right * CHANNELS + c];
            out[i * CHANNELS + c] = static_cast<int16_t>(std::lround(a + (b - a) * t));
        }
    }
    return std::make_shared<const AudioClip>(_name, std::move(out));
}

}  // namespace Engine
