#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioBackend.h"

namespace Engine {

// Plays one playlist of the sound bank at a time, clip after clip, starting over after the last.
// The audio package owns the controllers; main thread.
class PlaylistController final {
public:
    PlaylistController(std::string name, std::string bus);
    ~PlaylistController();
    PlaylistController(const PlaylistController&) = delete;
    PlaylistController& operator=(const PlaylistController&) = delete;

    const std::string& Name() const { return _name; }
    const std::string& Bus() const { return _bus; }
    // The chosen playlist; empty before one is chosen.
    const std::string& PlaylistName() const { return _playlist; }
    bool IsPlaying() const;
    // The clip playing now, counted from 0; nothing while stopped.
    std::optional<int> ClipIndex() const;

    float PlaylistVolume() const { return _volume; }
    // Clamped to 0..1; applies to the clip playing now.
    void SetPlaylistVolume(float volume);

    // Chooses the playlist, stopping the clip that plays; starts its first clip when asked. A name
    // the bank lacks changes nothing and returns false.
    bool ChangePlaylist(std::string_view playlistName, bool playFirstClip = true);
    void StopPlaylist();
    // The chosen playlist from its first clip (not a resume); nothing when none is chosen.
    void RestartPlaylist();

    // The audio package's frame step: the next clip follows one that ended.
    void Update();
    // Volume or bus changed: the clip playing now takes the new gain.
    void ApplyGain();

private:
    void PlayClip(int index);
    float Gain() const;

    std::string _name;
    std::string _bus;
    std::string _playlist;
    float _volume = 1.0f;
    int _clip = 0;
    std::optional<AudioBackend::VoiceId> _voice;
};

}  // namespace Engine
