/*
 * Runs a playlist by polling: Update sees that the current voice has ended and starts the clip
 * after it. _voice is the shared state, and an empty one means stopped, which Update leaves alone.
 * The playlist is kept by name and looked up in the bank at the start of a clip, so a replaced
 * playlist is heard from the next clip on.
 */
#include "engine/audio/PlaylistController.h"

#include <algorithm>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/audio/SoundBank.h"

namespace Engine {

PlaylistController::PlaylistController(std::string name, std::string bus)
    : _name(std::move(name)), _bus(std::move(bus)) {}

PlaylistController::~PlaylistController() = default;

bool PlaylistController::IsPlaying() const {
    return _voice.has_value();
}

std::optional<int> PlaylistController::ClipIndex() const {
    return _voice ? std::optional<int>(_clip) : std::nullopt;
}

void PlaylistController::SetPlaylistVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyGain();
}

bool PlaylistController::ChangePlaylist(std::string_view playlistName, bool playFirstClip) {
    if (Audio::Bank().FindPlaylist(playlistName) == nullptr) {
        return false;
    }
    // Reached only for a name the bank has, so an unknown one leaves the current clip playing.
    StopPlaylist();
    _playlist = std::string(playlistName);
    if (playFirstClip) {
        PlayClip(0);
    }
    return true;
}

void PlaylistController::StopPlaylist() {
    if (_voice) {
        Audio::Backend().Stop(*_voice);
        _voice.reset();
    }
}

void PlaylistController::RestartPlaylist() {
    StopPlaylist();
    if (!_playlist.empty()) {
        PlayClip(0);
    }
}

void PlaylistController::Update() {
    if (!_voice || Audio::Backend().IsPlaying(*_voice)) {
        return;
    }
    _voice.reset();
    const Playlist* playlist = Audio::Bank().FindPlaylist(_playlist);
    if (playlist != nullptr) {
        // With three clips, index 2 is followed by (2 + 1) % 3 = 0; a single clip follows itself.
        // The bank refuses playlists without clips, so the divisor is above 0.
        PlayClip((_clip + 1) % static_cast<int>(playlist->clips.size()));
    }
}

void PlaylistController::ApplyGain() {
    if (_voice) {
        Audio::Backend().SetGain(*_voice, Gain());
    }
}

void PlaylistController::PlayClip(int index) {
    const Playlist* playlist = Audio::Bank().FindPlaylist(_playlist);
    if (playlist == nullptr) {
        return;
    }
    _clip = index;
    // Started without looping even for a lone clip, since Update advances only when a voice ends.
    _voice = Audio::Backend().Start(VoiceRequest{playlist->clips[index], Gain(), false, _playlist});
}

float PlaylistController::Gain() const {
    return _volume * Audio::BusGain(_bus);
}

}  // namespace Engine
