/*
 * Plays voices on SDL2_mixer channels, where a slot's index in _channels is also its mixer channel
 * number. Start takes a free slot and gives it a fresh id; SetGain, Stop and IsPlaying find the
 * slot again through ChannelOf. Ids are not reused, so the id of an ended voice cannot reach a
 * later sound on the same channel. Open brings up SDL audio before the mixer, and Close takes them
 * down in reverse.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace Engine {

SdlMixerAudioBackend::SdlMixerAudioBackend() : _channels(CHANNELS) {}

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(AudioClip::SAMPLE_RATE, AUDIO_S16SYS, AudioClip::CHANNELS, 1024) != 0) {
        error = Mix_GetError();
        // Balances the SDL_InitSubSystem above, as no backend exists yet whose Close would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(CHANNELS);
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<SdlMixerAudioBackend> backend(new SdlMixerAudioBackend());
    backend->_open = true;
    return backend;
}

// Close returns at once when _open is false, so closing by hand first does not release the device
// twice.
SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    Close();
}

std::optional<AudioBackend::VoiceId> SdlMixerAudioBackend::Start(const VoiceRequest& request) {
    if (!_open) {
        return std::nullopt;
    }
    // A sound that ends by itself keeps its slot, chunk and clip until this sweep at the next
    // start.
    for (int i = 0; i < CHANNELS; ++i) {
        if (_channels[i].chunk != nullptr && Mix_Playing(i) == 0) {
            Release(_channels[i]);
        }
    }
    const auto slot = std::find_if(_channels.begin(), _channels.end(),
                                   [](const Channel& channel) { return channel.chunk == nullptr; });
    if (slot == _channels.end()) {
        return std::nullopt;
    }
    const int index = static_cast<int>(slot - _channels.begin());
    const auto& samples = request.clip->Samples();
    // QuickLoad wraps the samples without copying them.
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples.data())),
                                         static_cast<Uint32>(samples.size() * sizeof(int16_t)));
    if (chunk == nullptr) {
        return std::nullopt;
    }
    // Scales the gain to the mixer's 0 to 128: 0.5 becomes 64. It is set before playback, so the
    // sound does not begin at the volume the channel's last voice left behind.
    Mix_Volume(index, static_cast<int>(std::lround(std::clamp(request.gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    // The mixer counts repeats: -1 loops without end, 0 plays once.
    if (Mix_PlayChannel(index, chunk, request.loop ? -1 : 0) < 0) {
        Mix_FreeChunk(chunk);
        return std::nullopt;
    }
    slot->voice = _nextId++;
    slot->chunk = chunk;
    slot->clip = request.clip;
    return slot->voice;
}

void SdlMixerAudioBackend::SetGain(VoiceId voice, float gain) {
    if (const auto channel = ChannelOf(voice)) {
        Mix_Volume(*channel, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    }
}

void SdlMixerAudioBackend::Stop(VoiceId voice) {
    if (const auto channel = ChannelOf(voice)) {
        Mix_HaltChannel(*channel);
        Release(_channels[*channel]);
    }
}

bool SdlMixerAudioBackend::IsPlaying(VoiceId voice) const {
    const auto channel = ChannelOf(voice);
    return channel && Mix_Playing(*channel) != 0;
}

void SdlMixerAudioBackend::Close() {
    if (!_open) {
        return;
    }
    Mix_HaltChannel(-1);
    for (Channel& channel : _channels) {
        Release(channel);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _open = false;
}

std::optional<int> SdlMixerAudioBackend::ChannelOf(VoiceId voice) const {
    for (int i = 0; i < CHANNELS; ++i) {
        // The chunk test skips free slots, whose voice is just the default 0.
        if (_channels[i].chunk != nullptr && _channels[i].voice == voice) {
            return i;
        }
    }
    return std::nullopt;
}

void SdlMixerAudioBackend::Release(Channel& channel) {
    if (channel.chunk != nullptr) {
        Mix_FreeChunk(channel.chunk);
    }
    // Drops the clip only after its chunk is freed, because the chunk points into the clip's
    // samples.
    channel = Channel{};
}

}  // namespace Engine
