/*
 * Simulates playback with the engine clock: Start stores the time a voice will end, and IsPlaying
 * compares that with now. No event marks the end, so _voices may still hold ended voices until the
 * next Start removes them. _plays is a separate record that Stop and Close leave as it is.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace Engine {

std::optional<AudioBackend::VoiceId> SilentAudioBackend::Start(const VoiceRequest& request) {
    // Ended voices go first, so that they do not count against the channel limit.
    std::erase_if(_voices, [this](const auto& entry) { return !IsPlaying(entry.first); });
    if (static_cast<int>(_voices.size()) >= CHANNELS) {
        return std::nullopt;
    }
    const double now = Time::RealtimeSinceStartupAsDouble();
    const VoiceId id = _nextId++;
    _voices[id] = Voice{now + request.clip->Length(), request.loop, request.gain};
    // Trimmed in halves, so a start costs no more than a push on average.
    if (_plays.size() >= 2 * RECORD_LIMIT) {
        // At 8192 entries the oldest 4096 go, and the push below makes 4097.
        _plays.erase(_plays.begin(), _plays.end() - RECORD_LIMIT);
    }
    _plays.push_back(Played{id, request.source, request.clip->Name(), request.gain, request.loop, now});
    return id;
}

void SilentAudioBackend::SetGain(VoiceId voice, float gain) {
    const auto it = _voices.find(voice);
    if (it != _voices.end()) {
        it->second.gain = gain;
    }
}

void SilentAudioBackend::Stop(VoiceId voice) {
    _voices.erase(voice);
}

bool SilentAudioBackend::IsPlaying(VoiceId voice) const {
    const auto it = _voices.find(voice);
    if (it == _voices.end()) {
        return false;
    }
    // The small margin counts a voice as ended when rounding leaves the clock a hair short of its
    // end time.
    return it->second.loop || Time::RealtimeSinceStartupAsDouble() < it->second.endsAt - 1e-9;
}

void SilentAudioBackend::Close() {
    _voices.clear();
}

std::vector<SilentAudioBackend::Played> SilentAudioBackend::PlaysOf(std::string_view source) const {
    std::vector<Played> plays;
    std::copy_if(_plays.begin(), _plays.end(), std::back_inserter(plays),
                 [source](const Played& played) { return played.source == source; });
    return plays;
}

std::optional<float> SilentAudioBackend::GainOf(VoiceId voice) const {
    if (!IsPlaying(voice)) {
        return std::nullopt;
    }
    // IsPlaying has just found the voice, so at() cannot throw here.
    return _voices.at(voice).gain;
}

int SilentAudioBackend::PlayingCount() const {
    // Counted through IsPlaying, since the map's size would include voices that have ended.
    return static_cast<int>(std::count_if(_voices.begin(), _voices.end(),
                                          [this](const auto& entry) { return IsPlaying(entry.first); }));
}

}  // namespace Engine
