/*
 * Keeps the sound and music switches in static state, saves changes to the settings record and
 * applies them to the audio package. InitAsync must run after SetSettingsRecord and fills the
 * switches; until then their getters throw. A change goes through a Set function, which stores the
 * value, starts a save and then calls the matching Update function. Whether music is heard depends
 * on both the switch and the level mute, which MusicPlays combines. The event handlers each play
 * one designer-set sound group.
 */
#include "game/common/Managers/AudioManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/audio/PlaylistController.h"
#include "engine/log/Log.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Managers/ISettingsRecordAccess.h"

namespace Plumwick {

namespace {

constexpr float MUSIC_ON_VOLUME = 0.7f;

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

bool AudioManager::SoundStatus() {
    if (!s_soundStatus.has_value()) {
        throw std::logic_error("AudioManager: the sound status is read before InitAsync has completed");
    }
    return *s_soundStatus;
}

bool AudioManager::MusicStatus() {
    if (!s_musicStatus.has_value()) {
        throw std::logic_error("AudioManager: the music status is read before InitAsync has completed");
    }
    return *s_musicStatus;
}

void AudioManager::ReverseSoundStatus() {
    // The getter throws before InitAsync has read the setting, so a toggle that early changes and
    // saves nothing.
    SetSoundStatus(!SoundStatus());
}

void AudioManager::ReverseMusicStatus() {
    SetMusicStatus(!MusicStatus());
}

void AudioManager::SetSoundStatus(bool isEnabled) {
    // The new value is stored first because UpdateSoundStatus reads it back through SoundStatus.
    s_soundStatus = isEnabled;
    SaveSetting(true, isEnabled);
    UpdateSoundStatus();
}

void AudioManager::SetMusicStatus(bool isActive) {
    s_musicStatus = isActive;
    SaveSetting(false, isActive);
    UpdateMusicStatus();
}

void AudioManager::SaveSetting(bool isSound, bool isEnabled) {
    if (!s_settingsRecord) {
        throw std::logic_error("AudioManager: no settings record to save the audio settings in");
    }
    // Not awaited: the record logs its own failures and the switch keeps the new value.
    s_settingsRecord
        ->SaveAsync([isSound, isEnabled](ShellSettingsValues& values) {
            // The lambda captures copies because the save is not awaited and may outlive this
            // call. It writes one field only, so saving one switch leaves the other as the record
            // has it.
            if (isSound) {
                values.EnableSoundFX = isEnabled;
            } else {
                values.EnableMusic = isEnabled;
            }
        })
        .Forget();
}

void AudioManager::UpdateSoundStatus() {
    const bool isOn = SoundStatus();
    if (isOn) {
        Engine::Audio::UnmuteBus(SOUND_BUS_NAME);
    } else {
        Engine::Audio::MuteBus(SOUND_BUS_NAME);
    }
    Engine::Log::Info(std::string("Sound status updated!: ") + BoolText(isOn));
}

void AudioManager::UpdateMusicStatus() {
    // Unlike the sound bus, which is reached by name, the music volume may belong to a controller
    // set on the component, so an instance is needed.
    AudioManager* const instance = s_instance.Get();
    if (instance == nullptr) {
        throw std::logic_error("AudioManager: the music status is applied before InitAsync has begun");
    }
    const bool isOn = MusicStatus();
    float targetVolume = 0.0f;
    // MusicPlays decides here, not isOn: with the switch on and a level muting the music, the
    // playlists stop and the volume goes to 0, while the log line below still says True.
    if (MusicPlays()) {
        Engine::Audio::RestartAllPlaylists();
        targetVolume = MUSIC_ON_VOLUME;
    } else {
        Engine::Audio::StopAllPlaylists();
    }
    // The controller is looked up in order: the designer-set one, then the one named "Music", then
    // the first that exists. With none found, the playlists have still been restarted or stopped
    // and only the volume is left alone.
    std::shared_ptr<Engine::PlaylistController> controller = instance->MusicController;
    if (!controller) {
        controller = Engine::Audio::FindPlaylistController("Music");
    }
    if (!controller) {
        const auto controllers = Engine::Audio::PlaylistControllers();
        if (!controllers.empty()) {
            controller = controllers.front();
        }
    }
    if (controller) {
        controller->SetPlaylistVolume(std::clamp(targetVolume, 0.0f, 1.0f));
    }
    Engine::Log::Info(std::string("Music status updated!: ") + BoolText(isOn));
}

bool AudioManager::MusicPlays() {
    return MusicStatus() && !s_levelMusicMuted;
}

void AudioManager::StartPlaylist(const std::string& playlistName) {
    // MusicPlays tells the package whether the new playlist should start at once; the update after
    // it brings the volume in line. Before InitAsync has read the setting, MusicPlays throws and
    // the playlist is not changed.
    Engine::Audio::ChangePlaylistByName(playlistName, MusicPlays());
    UpdateMusicStatus();
}

void AudioManager::ChangeMusicStatusByAdManager(bool isMuted) {
    if (isMuted) {
        // The switch is recorded before it is turned off, as a later read would give off. If music
        // was on, true is recorded and the end of the ad turns it on again; if it was off, false
        // is recorded and it stays off.
        s_lastStatusForAdManager = MusicStatus();
        if (s_lastStatusForAdManager) {
            SetMusicStatus(false);
        }
        return;
    }
    // The recorded status stays: a second restore turns music on again.
    if (s_lastStatusForAdManager) {
        SetMusicStatus(true);
    }
}

void AudioManager::SetLevelMusicMuted(bool isMuted) {
    // A repeated call with the same value must not reach UpdateMusicStatus, which would restart
    // the playlists in the middle of the music.
    if (s_levelMusicMuted == isMuted) {
        return;
    }
    s_levelMusicMuted = isMuted;
    // Before start-up has read the setting there is nothing to apply yet; the first apply reads
    // the flag.
    if (s_instance.Get() != nullptr && s_musicStatus.has_value()) {
        // The condition mirrors the two cases in which UpdateMusicStatus throws: no instance, or
        // no music setting read yet. The flag is already set by then, so it still counts at the
        // next update.
        UpdateMusicStatus();
    }
}

void AudioManager::SetSettingsRecord(std::shared_ptr<ISettingsRecordAccess> settingsRecord) {
    s_settingsRecord = std::move(settingsRecord);
}

void AudioManager::ResetForTests() {
    s_instance = nullptr;
    s_soundStatus.reset();
    s_musicStatus.reset();
    s_lastStatusForAdManager = false;
    s_levelMusicMuted = false;
    s_settingsRecord.reset();
}

Engine::Task<> AudioManager::InitAsync() {
    // Set before the read is awaited, because UpdateMusicStatus at the end needs the instance.
    // While the read runs, the instance exists but the switches are still empty.
    s_instance = this;
    if (!s_settingsRecord) {
        throw std::logic_error("AudioManager: InitAsync needs the settings record");
    }
    Engine::Task<ShellSettingsValues> read = s_settingsRecord->ReadAsync();
    const ShellSettingsValues values = co_await read;
    s_soundStatus = values.EnableSoundFX;
    s_musicStatus = values.EnableMusic;
    // The Update functions are called directly, since the Set functions would write the values
    // just read back to the record.
    UpdateSoundStatus();
    UpdateMusicStatus();
}

void AudioManager::OnEnable() {
    using GameEvents::GameplayEvents;
    ListenWhileEnabled<GameplayEvents>(&AudioManager::OnEndLevelColorsChanged);
    ListenWhileEnabled<GameplayEvents>(&AudioManager::OnFireworkAnimationStarted);
    ListenWhileEnabled<GameplayEvents>(&AudioManager::OnHintOpened);
    ListenWhileEnabled<GameplayEvents>(&AudioManager::OnPanelOpened);
    ListenWhileEnabled<GameplayEvents>(&AudioManager::OnLevelSelectPanelOpened);
    ListenWhileEnabled<GameplayEvents>(&AudioManager::OnLevelSelectPanelClosed);
    ListenWhileEnabled<GameplayEvents>(&AudioManager::OnPanelClosed);
    ListenWhileEnabled<GameplayEvents>(&AudioManager::OnUIButtonClicked);
}

void AudioManager::OnDisable() {
    using GameEvents::GameplayEvents;
}

void AudioManager::OnDestroy() {
    // Only the current instance clears the reference, so destroying an older component does not
    // remove one whose InitAsync ran later.
    if (s_instance.Get() == this) {
        s_instance = nullptr;
    }
}

// The handlers ignore the sound switch: the muted bus silences them.
void AudioManager::PlaySfx(const std::string& group) {
    Engine::Audio::PlaySound(group, 1.0f);
}

// The handlers are members because the group names are fields of the component; PlaySfx itself
// needs no instance.
void AudioManager::OnEndLevelColorsChanged(const SoundEvents::EndLevelColorsChangedEvent&) {
    PlaySfx(endLevelColorChangeSFX);
}

void AudioManager::OnFireworkAnimationStarted(const SoundEvents::FireworkAnimationStartedEvent&) {
    PlaySfx(fireworksAnimationSFX);
}

void AudioManager::OnHintOpened(const SoundEvents::HintOpenedEvent&) {
    PlaySfx(hintOpenedSFX);
}

void AudioManager::OnPanelOpened(const SoundEvents::PanelOpenedEvent&) {
    PlaySfx(panelOpenedSFX);
}

void AudioManager::OnLevelSelectPanelOpened(const SoundEvents::LevelSelectPanelOpenedEvent&) {
    PlaySfx(levelSelectOpenedSFX);
}

void AudioManager::OnLevelSelectPanelClosed(const SoundEvents::LevelSelectPanelClosedEvent&) {
    PlaySfx(levelSelectClosedSFX);
}

void AudioManager::OnPanelClosed(const SoundEvents::PanelClosedEvent&) {
    PlaySfx(panelClosedSFX);
}

void AudioManager::OnUIButtonClicked(const SoundEvents::UIButtonClickedEvent&) {
    PlaySfx(buttonClickedSFX);
}

}  // namespace Plumwick
