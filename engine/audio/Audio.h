#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundHandle.h"

namespace Engine {

class AudioBackend;
class PlaylistController;
class SilentAudioBackend;
class SoundBank;

// The audio package: sound groups and playlists played by name, buses with volume and mute. The
// window plays on SDL2_mixer; headless runs, and a window without an audio device, on the silent
// backend, which records what played. Delays and fades run on the engine's real-time clock, so
// they follow the virtual clock in tests. Main thread.
class Audio final {
public:
    static constexpr const char* SFX_BUS = "SFX";
    static constexpr const char* MUSIC_BUS = "Music";
    // The playlist controller the shell's music switch drives.
    static constexpr const char* MUSIC_CONTROLLER = "Music";

    // Engine boot: a fresh synthesised bank, the buses, the "Music" controller (its playlist chosen,
    // not started) and the backend; hooks the frame step into the input stage.
    static void Install();

    // A fresh silent backend in place of the current one (playing voices end).
    static SilentAudioBackend& UseSilentBackend();
    // The silent backend in use; std::logic_error when another one is.
    static SilentAudioBackend& Silent();
    // nullptr is a programming error.
    static void SetBackend(std::shared_ptr<AudioBackend> backend);
    static AudioBackend& Backend();

    // The groups and playlists of this run; content may add its own.
    static SoundBank& Bank();

    // Plays one variation of the group at volume fraction `volume` (0..1), `pitch` times faster
    // (none: as recorded), after `delaySeconds` of real time. An empty name plays nothing and is
    // no error; a name the bank lacks plays nothing (one warning per name); a group at its voice cap
    // or a full mixer refuses the play. The handle is empty when nothing was started or scheduled.
    // A pitch that is not finite and positive, or a negative or non-finite delay, throws
    // std::invalid_argument.
    static SoundHandle PlaySound(std::string_view group, float volume = 1.0f, std::optional<float> pitch = {},
                                 float delaySeconds = 0.0f);
    // PlaySound unless a play of the group is already playing or scheduled; then nothing starts.
    static SoundHandle PlaySoundOnce(std::string_view group, float volume = 1.0f);
    // A clip outside the bank, once, on a bus (the engine's audio source uses it).
    static SoundHandle PlayClip(std::shared_ptr<const AudioClip> clip, float volume,
                                std::string_view bus = SFX_BUS);
    // Stops every play of the group, scheduled ones included, whoever started them.
    static void StopAllOfSound(std::string_view group);
    static bool IsSoundGroupPlaying(std::string_view group);
    // Plays of the group playing or scheduled.
    static int ActiveCount(std::string_view group);

    // Buses are made on first mention, at volume 1 and unmuted. A muted bus keeps its plays going
    // silently, so unmuting brings back a loop that still runs.
    static void MuteBus(std::string_view bus);
    static void UnmuteBus(std::string_view bus);
    static bool IsBusMuted(std::string_view bus);
    // Clamped to 0..1.
    static void SetBusVolume(std::string_view bus, float volume);
    static float BusVolume(std::string_view bus);
    // 0 when muted or while the output is stopped, else the volume.
    static float BusGain(std::string_view bus);

    // The device's output as a whole (the microphone readers restart it): while stopped every play
    // goes on silently, and starting brings each back at its gain.
    static void StopOutput();
    static void StartOutput();
    static bool IsOutputStarted();

    // On the first controller ("Music"): chooses the playlist, starting its first clip when asked.
    // A playlist the bank lacks changes nothing (one warning) and returns false.
    static bool ChangePlaylistByName(std::string_view playlist, bool playFirstClip = true);
    static void StopAllPlaylists();
    // Every controller's playlist from its first clip.
    static void RestartAllPlaylists();
    static std::shared_ptr<PlaylistController> FindPlaylistController(std::string_view name);
    static std::vector<std::shared_ptr<PlaylistController>> PlaylistControllers();

    // The frame step: delayed plays start, fades move on, ended plays are let go, playlists advance.
    static void Update();

private:
    friend class SoundHandle;
    static bool IsVoicePlaying(uint64_t id);
    static bool IsVoiceScheduled(uint64_t id);
    static void StopVoice(uint64_t id);
    static void FadeOutVoice(uint64_t id, float seconds);
    static void ApplyGains();
};

}  // namespace Engine
