#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/common/Events/SoundEventContainer.h"

namespace Engine {
class PlaylistController;
}

namespace Plumwick {

class ISettingsRecordAccess;

// The game's one audio service: the sound-effect and music switches kept in the settings record
// and applied to the audio package, the music playlist, a sound for each UI sound cue, and music
// off while a full-screen advertisement shows. Main thread.
class AudioManager final : public Engine::Component {
public:
    using SoundEvents = GameEvents::Gameplay::SoundEventContainer;

    static constexpr const char* SOUND_BUS_NAME = "SFX";

    // Designer-set: the music controller the music switch sets the volume of (may be empty), and
    // the sound group of each UI sound cue.
    std::shared_ptr<Engine::PlaylistController> MusicController;
    std::string hintOpenedSFX;
    std::string panelOpenedSFX;
    std::string panelClosedSFX;
    std::string levelSelectClosedSFX;
    std::string levelSelectOpenedSFX;
    std::string buttonClickedSFX;
    std::string fireworksAnimationSFX;
    std::string endLevelColorChangeSFX;

    // The playlist start-up plays once the services are initialised.
    const std::string& MusicPlaylist() const { return _musicPlaylist; }
    // Designer set-up only.
    void SetMusicPlaylist(std::string playlistName) { _musicPlaylist = std::move(playlistName); }

    // Both std::logic_error before InitAsync has read them.
    static bool SoundStatus();
    static bool MusicStatus();
    static void ReverseSoundStatus();
    static void ReverseMusicStatus();
    static void SetMusicStatus(bool isActive);
    static void StartPlaylist(const std::string& playlistName);
    // The advertisement layer: true when a full-screen ad begins, false when it has ended.
    static void ChangeMusicStatusByAdManager(bool isMuted);
    // A level that wants silence while it is open. Stores nothing, so the player's setting survives
    // an app that ends meanwhile; the music plays only while the setting is on and no level mutes
    // it, whatever the ad layer does in between. Safe before InitAsync and after shut-down.
    static void SetLevelMusicMuted(bool isMuted);
    static bool IsLevelMusicMuted() { return s_levelMusicMuted; }

    // Where the switches are kept, until the service locator hands over the settings record.
    static void SetSettingsRecord(std::shared_ptr<ISettingsRecordAccess> settingsRecord);
    // Forgets the instance, the switches, the ad record, the level mute and the settings record.
    static void ResetForTests();

    // Reads both switches and applies them; saves nothing.
    Engine::Task<> InitAsync();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static void SetSoundStatus(bool isEnabled);
    static void SaveSetting(bool isSound, bool isEnabled);
    static void UpdateSoundStatus();
    static void UpdateMusicStatus();
    static bool MusicPlays();
    static void PlaySfx(const std::string& group);

    void OnEndLevelColorsChanged(const SoundEvents::EndLevelColorsChangedEvent& gameEvent);
    void OnFireworkAnimationStarted(const SoundEvents::FireworkAnimationStartedEvent& gameEvent);
    void OnHintOpened(const SoundEvents::HintOpenedEvent& gameEvent);
    void OnPanelOpened(const SoundEvents::PanelOpenedEvent& gameEvent);
    void OnLevelSelectPanelOpened(const SoundEvents::LevelSelectPanelOpenedEvent& gameEvent);
    void OnLevelSelectPanelClosed(const SoundEvents::LevelSelectPanelClosedEvent& gameEvent);
    void OnPanelClosed(const SoundEvents::PanelClosedEvent& gameEvent);
    void OnUIButtonClicked(const SoundEvents::UIButtonClickedEvent& gameEvent);

    std::string _musicPlaylist;

    static inline Engine::Ref<AudioManager> s_instance;
    static inline std::optional<bool> s_soundStatus;
    static inline std::optional<bool> s_musicStatus;
    static inline bool s_lastStatusForAdManager = false;
    static inline bool s_levelMusicMuted = false;
    static inline std::shared_ptr<ISettingsRecordAccess> s_settingsRecord;
};

}  // namespace Plumwick
