#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace Engine {

// Plays nothing, but keeps time: a voice lasts its clip's length on the engine clock (a loop
// until stopped), and every start is recorded for tests and headless runs.
class SilentAudioBackend final : public AudioBackend {
public:
    struct Played {
        VoiceId voice = 0;
        std::string source;
        std::string clip;
        float gain = 0.0f;
        bool loop = false;
        double startedAt = 0.0;  // engine real time, seconds
    };

    std::optional<VoiceId> Start(const VoiceRequest& request) override;
    void SetGain(VoiceId voice, float gain) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void Close() override;

    // The latest starts, oldest first: at least the last RECORD_LIMIT, so a long headless run
    // does not hold every sound it ever played.
    const std::vector<Played>& Plays() const { return _plays; }
    // The starts of one group or playlist.
    std::vector<Played> PlaysOf(std::string_view source) const;
    // The gain a voice plays at now; nothing once it has ended.
    std::optional<float> GainOf(VoiceId voice) const;
    int PlayingCount() const;
    void ClearRecord() { _plays.clear(); }

    // Channels, as the mixer opens them; a start beyond them is refused.
    static constexpr int CHANNELS = 32;
    static constexpr size_t RECORD_LIMIT = 4096;

private:
    struct Voice {
        double endsAt = 0.0;
        bool loop = false;
        float gain = 0.0f;
    };

    std::unordered_map<VoiceId, Voice> _voices;
    std::vector<Played> _plays;
    VoiceId _nextId = 1;
};

}  // namespace Engine
