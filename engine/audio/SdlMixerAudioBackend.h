#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace Engine {

// The window's output: SDL2_mixer channels at the clips' own format.
class SdlMixerAudioBackend final : public AudioBackend {
public:
    // Opens the audio device; nothing, with the reason in `error`, when it cannot.
    static std::unique_ptr<SdlMixerAudioBackend> Open(std::string& error);
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    std::optional<VoiceId> Start(const VoiceRequest& request) override;
    void SetGain(VoiceId voice, float gain) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void Close() override;

    static constexpr int CHANNELS = 32;

private:
    SdlMixerAudioBackend();

    // A channel's chunk borrows the clip's samples, so the clip is kept until the chunk is freed.
    struct Channel {
        VoiceId voice = 0;
        Mix_Chunk* chunk = nullptr;
        std::shared_ptr<const AudioClip> clip;
    };

    std::optional<int> ChannelOf(VoiceId voice) const;
    void Release(Channel& channel);

    std::vector<Channel> _channels;
    VoiceId _nextId = 1;
    bool _open = false;
};

}  // namespace Engine
