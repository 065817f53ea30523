#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Engine {

// What a backend is asked to start: a clip at a gain (0 to 1, bus and fades applied already).
struct VoiceRequest {
    std::shared_ptr<const AudioClip> clip;
    float gain = 1.0f;
    bool loop = false;
    // The group or playlist it belongs to, for the record.
    std::string source;
};

// The output the audio package plays on: raw voices, no names or buses. Main thread.
class AudioBackend {
public:
    using VoiceId = int64_t;

    virtual ~AudioBackend() = default;

    // Nothing when no channel is free.
    virtual std::optional<VoiceId> Start(const VoiceRequest& request) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    // A voice that has ended or was stopped is ignored.
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Stops every voice and releases the device.
    virtual void Close() {}
};

}  // namespace Engine
