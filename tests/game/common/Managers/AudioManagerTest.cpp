/*
 * Runs AudioManager against a silent audio backend that records plays and an in-memory settings
 * record that counts saves. Boot stores the two switches, initialises the manager and starts the
 * music playlist; tests then flip switches, raise gameplay events or apply ad and level mutes, and
 * compare the status, the stored setting and the playlist controller. Ads act through the saved
 * music setting, while a level mute is a separate layer that silences music without saving. Much
 * of the manager is reached through static calls, so its state has to be reset between tests and
 * between table rows.
 */
#include "game/common/Managers/AudioManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/PlaylistController.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/SoundBank.h"
#include "engine/scene/SceneObject.h"
#include "game/common/Events/GameplayEvents.h"
#include "tests/game/common/Managers/FakeSettingsRecord.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Audio;
using Engine::SoundBank;
using Plumwick::AudioManager;
using Plumwick::GameEvents::GameplayEvents;
using Events = Plumwick::GameEvents::Gameplay::SoundEventContainer;

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override { AudioManager::SetSettingsRecord(_record); }
    // The settings record and the level mute are set through static calls and would otherwise
    // reach the next test.
    void TearDown() override { AudioManager::ResetForTests(); }

    // Builds the manager without initialising it, so a test can examine the state before InitAsync
    // or set further fields first. Each effect gets a group of its own, which lets a cue wired to
    // the wrong field show up by name.
    AudioManager& Create() {
        AudioManager& manager = Engine::SceneObject::Create("Services").AddComponent<AudioManager>();
        manager.SetMusicPlaylist(SoundBank::MUSIC_PLAYLIST);
        manager.hintOpenedSFX = "gen-hint-opened";
        manager.panelOpenedSFX = "gen-panel-opened";
        manager.panelClosedSFX = "gen-panel-closed";
        manager.levelSelectOpenedSFX = "gen-level-select-opened";
        manager.levelSelectClosedSFX = "gen-level-select-closed";
        manager.buttonClickedSFX = SoundBank::CLICK_GROUP;
        manager.fireworksAnimationSFX = "gen-fireworks";
        manager.endLevelColorChangeSFX = "gen-end-level-color-change";
        return manager;
    }

    // Start-up as the service locator runs it: init, then the music playlist.
    AudioManager& Boot(bool sound, bool music) {
        // The switches must be in the record before InitAsync, which takes the starting status
        // from there.
        _record->stored.EnableSoundFX = sound;
        _record->stored.EnableMusic = music;
        AudioManager& manager = Create();
        // The fake record answers with completed tasks, so initialisation finishes within the call
        // and no frames have to be run.
        const Engine::Task<> init = manager.InitAsync();
        EXPECT_TRUE(init.IsCompletedSuccessfully());
        AudioManager::StartPlaylist(manager.MusicPlaylist());
        return manager;
    }

    static std::shared_ptr<Engine::PlaylistController> Music() {
        return Audio::FindPlaylistController(Audio::MUSIC_CONTROLLER);
    }
    // Counts the playlist's entries in the backend's play record. Boot with music on may already
    // have added some, so tests compare against an earlier count unless they expect zero.
    size_t MusicStarts() const { return Audio::Silent().PlaysOf(SoundBank::MUSIC_PLAYLIST).size(); }

    // Members are destroyed in reverse order, so the log sink is built before the engine and
    // outlives it.
    Plumwick::Testing::CapturingLogSink _log;
    Plumwick::Testing::HeadlessEngine _engine;
    std::shared_ptr<Plumwick::Testing::FakeSettingsRecord> _record =
        std::make_shared<Plumwick::Testing::FakeSettingsRecord>();
};

TEST_F(AudioManagerTest, ANewPlayerHearsEffectsAndMusicAtSevenTenths) {
    Boot(true, true);
    EXPECT_TRUE(AudioManager::SoundStatus());
    EXPECT_TRUE(AudioManager::MusicStatus());
    EXPECT_FALSE(Audio::IsBusMuted(AudioManager::SOUND_BUS_NAME));
    ASSERT_NE(Music(), nullptr);
    EXPECT_EQ(Music()->PlaylistName(), SoundBank::MUSIC_PLAYLIST);
    EXPECT_TRUE(Music()->IsPlaying());
    EXPECT_FLOAT_EQ(Music()->PlaylistVolume(), 0.7f);
    EXPECT_EQ(_log.Count("Sound status updated!: True"), 1u);
    EXPECT_GE(_log.Count("Music status updated!: True"), 1u);
    // Reading the settings saves nothing.
    EXPECT_EQ(_record->saves, 0);
}

TEST_F(AudioManagerTest, MusicOffAtStartUpChoosesThePlaylistWithoutPlayingIt) {
    Boot(true, false);
    EXPECT_EQ(Music()->PlaylistName(), SoundBank::MUSIC_PLAYLIST);
    EXPECT_FALSE(Music()->IsPlaying());
    EXPECT_FLOAT_EQ(Music()->PlaylistVolume(), 0.0f);
    EXPECT_EQ(MusicStarts(), 0u);
    // Start-up reports the music status twice, so this count changes if either InitAsync or
    // StartPlaylist stops reporting it.
    EXPECT_EQ(_log.Count("Music status updated!: False"), 2u);
}

// The manager exists here but InitAsync has not run, so creating the component is not enough.
// Setting a status fails just as reading one does.
TEST_F(AudioManagerTest, StatusesFailBeforeInit) {
    Create();
    EXPECT_THROW(AudioManager::SoundStatus(), std::logic_error);
    EXPECT_THROW(AudioManager::MusicStatus(), std::logic_error);
    EXPECT_THROW(AudioManager::ReverseSoundStatus(), std::logic_error);
    EXPECT_THROW(AudioManager::SetMusicStatus(true), std::logic_error);
}

TEST_F(AudioManagerTest, MusicOffThenOnSavesEachAndRestartsFromTheFirstClip) {
    Boot(true, true);
    const size_t startsBefore = MusicStarts();

    AudioManager::ReverseMusicStatus();
    EXPECT_FALSE(AudioManager::MusicStatus());
    EXPECT_FALSE(_record->stored.EnableMusic);
    EXPECT_FALSE(Music()->IsPlaying());
    EXPECT_FLOAT_EQ(Music()->PlaylistVolume(), 0.0f);

    // Switching back on starts the playlist anew instead of resuming it: the clip index is 0 and
    // one more start is recorded. Each reversal saves once, which gives the two saves checked
    // below.
    AudioManager::ReverseMusicStatus();
    EXPECT_TRUE(_record->stored.EnableMusic);
    EXPECT_TRUE(Music()->IsPlaying());
    EXPECT_EQ(Music()->ClipIndex(), 0);
    EXPECT_EQ(MusicStarts(), startsBefore + 1);
    EXPECT_FLOAT_EQ(Music()->PlaylistVolume(), 0.7f);
    EXPECT_EQ(_record->saves, 2);
    // The effects switch was not touched.
    EXPECT_TRUE(_record->stored.EnableSoundFX);
}

TEST_F(AudioManagerTest, SettingMusicToItsOwnValueStillSavesAndRestarts) {
    Boot(true, true);
    const size_t startsBefore = MusicStarts();
    // Equal values are not skipped: true over true costs one save and restarts the music from a
    // new play, so callers should not use this merely to confirm the current state.
    AudioManager::SetMusicStatus(true);
    EXPECT_EQ(_record->saves, 1);
    EXPECT_EQ(MusicStarts(), startsBefore + 1);
}

TEST_F(AudioManagerTest, SoundOffMutesTheEffectsBusWhileHandlersStillRunAndMusicGoesOn) {
    Boot(true, true);
    AudioManager::ReverseSoundStatus();
    EXPECT_FALSE(AudioManager::SoundStatus());
    EXPECT_FALSE(_record->stored.EnableSoundFX);
    EXPECT_TRUE(Audio::IsBusMuted(AudioManager::SOUND_BUS_NAME));
    EXPECT_EQ(_log.Count("Sound status updated!: False"), 1u);

    // Muting acts on the bus and not on the event handlers, so the click is still recorded as a
    // play, only with gain 0. A test that counted plays alone would miss the mute.
    GameplayEvents::Raise(Events::UIButtonClickedEvent{});
    const auto clicks = Audio::Silent().PlaysOf(SoundBank::CLICK_GROUP);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_FLOAT_EQ(clicks[0].gain, 0.0f);
    EXPECT_TRUE(Music()->IsPlaying());
    EXPECT_TRUE(_record->stored.EnableMusic);

    AudioManager::ReverseSoundStatus();
    EXPECT_FALSE(Audio::IsBusMuted(AudioManager::SOUND_BUS_NAME));
    EXPECT_TRUE(_record->stored.EnableSoundFX);
}

// Each event is a type of its own, so the row stores a callable that raises it instead of the
// event itself.
struct SoundCue {
    const char* name;
    std::function<void()> raise;
    const char* group;  // nullptr: no sound
};

TEST_F(AudioManagerTest, EachSoundCuePlaysItsGroupOnceAndTheGreenButtonPlaysNone) {
    // Music is off so that the recorded plays can come only from the cues.
    AudioManager& manager = Boot(true, false);
    const std::vector<SoundCue> cues = {
        {"EndLevelColorsChanged", [] { GameplayEvents::Raise(Events::EndLevelColorsChangedEvent{}); },
         "gen-end-level-color-change"},
        {"FireworkAnimationStarted", [] { GameplayEvents::Raise(Events::FireworkAnimationStartedEvent{}); },
         "gen-fireworks"},
        {"HintOpened", [] { GameplayEvents::Raise(Events::HintOpenedEvent{}); }, "gen-hint-opened"},
        {"PanelOpened", [] { GameplayEvents::Raise(Events::PanelOpenedEvent{}); }, "gen-panel-opened"},
        {"PanelClosed", [] { GameplayEvents::Raise(Events::PanelClosedEvent{}); }, "gen-panel-closed"},
        {"LevelSelectPanelOpened", [] { GameplayEvents::Raise(Events::LevelSelectPanelOpenedEvent{}); },
         "gen-level-select-opened"},
        {"LevelSelectPanelClosed", [] { GameplayEvents::Raise(Events::LevelSelectPanelClosedEvent{}); },
         "gen-level-select-closed"},
        {"UIButtonClicked", [] { GameplayEvents::Raise(Events::UIButtonClickedEvent{}); },
         SoundBank::CLICK_GROUP},
        {"IngameGreenButtonClicked", [] { GameplayEvents::Raise(Events::IngameGreenButtonClicked{}); },
         nullptr},
    };
    for (const SoundCue& cue : cues) {
        // Clearing before each cue makes the size check count this cue's plays alone, so a cue
        // that plays twice or triggers a second group fails.
        Audio::Silent().ClearRecord();
        cue.raise();
        const auto& plays = Audio::Silent().Plays();
        if (cue.group == nullptr) {
            EXPECT_TRUE(plays.empty()) << cue.name;
            continue;
        }
        ASSERT_EQ(plays.size(), 1u) << cue.name;
        EXPECT_EQ(plays[0].source, cue.group) << cue.name;
        EXPECT_FLOAT_EQ(plays[0].gain, 1.0f) << cue.name;
    }

    // Raising the same events again with the component disabled must leave the record empty, so
    // the reaction to events has to follow the enabled state.
    manager.SetEnabled(false);
    Audio::Silent().ClearRecord();
    for (const SoundCue& cue : cues) {
        cue.raise();
    }
    EXPECT_TRUE(Audio::Silent().Plays().empty());
}

// Names the actions on music so that the tables below can list sequences of them as data.
enum class Step { AdBegins, AdEnds, PlayerTurnsMusicOff, PlayerTurnsMusicOn, LevelMutes, LevelUnmutes };

void Apply(Step step) {
    switch (step) {
        // The argument says whether to mute, not whether music should be on: true silences it as
        // the ad begins, false restores it.
        case Step::AdBegins:
            AudioManager::ChangeMusicStatusByAdManager(true);
            break;
        case Step::AdEnds:
            AudioManager::ChangeMusicStatusByAdManager(false);
            break;
        case Step::PlayerTurnsMusicOff:
            AudioManager::SetMusicStatus(false);
            break;
        case Step::PlayerTurnsMusicOn:
            AudioManager::SetMusicStatus(true);
            break;
        case Step::LevelMutes:
            AudioManager::SetLevelMusicMuted(true);
            break;
        case Step::LevelUnmutes:
            AudioManager::SetLevelMusicMuted(false);
            break;
    }
}

struct AdCase {
    const char* name;
    bool musicAtStart;
    std::vector<Step> steps;
    bool musicAtEnd;
};

TEST_F(AudioManagerTest, AdvertisementsMuteMusicThroughTheSavedSetting) {
    // The results follow from a mute noting the status it finds and a restore writing the last
    // note back. With two mutes the first notes on and the second notes off, so a single restore
    // leaves music off. The note survives its restore, so a second AdEnds turns music on again
    // even after the player switched it off. Without a note, a restore changes nothing.
    const std::vector<AdCase> cases = {
        {"music on: off during the ad, on after", true, {Step::AdBegins}, false},
        {"music on, ad ends", true, {Step::AdBegins, Step::AdEnds}, true},
        {"music off before the ad stays off", false, {Step::AdBegins, Step::AdEnds}, false},
        {"two mutes before one restore leave music off",
         true,
         {Step::AdBegins, Step::AdBegins, Step::AdEnds},
         false},
        {"a restore repeats the last recorded on",
         true,
         {Step::AdBegins, Step::AdEnds, Step::PlayerTurnsMusicOff, Step::AdEnds},
         true},
        {"a restore without any mute does nothing", true, {Step::PlayerTurnsMusicOff, Step::AdEnds}, false},
    };
    for (const AdCase& adCase : cases) {
        AudioManager::ResetForTests();
        // Each row gets a new record so that nothing stored by the previous row remains. It must
        // be handed over before Boot, which writes the starting switches into it and has the
        // manager read them.
        _record = std::make_shared<Plumwick::Testing::FakeSettingsRecord>();
        AudioManager::SetSettingsRecord(_record);
        Boot(true, adCase.musicAtStart);
        for (const Step step : adCase.steps) {
            Apply(step);
        }
        EXPECT_EQ(AudioManager::MusicStatus(), adCase.musicAtEnd) << adCase.name;
        // What the next start reads.
        EXPECT_EQ(_record->stored.EnableMusic, adCase.musicAtEnd) << adCase.name;
        EXPECT_EQ(Music()->IsPlaying(), adCase.musicAtEnd) << adCase.name;
        EXPECT_TRUE(_record->stored.EnableSoundFX) << adCase.name;
    }
}

// The setting and the playback are expected separately because a level mute makes them differ: the
// setting can be on while nothing plays.
struct LevelMuteCase {
    const char* name;
    bool musicAtStart;
    std::vector<Step> steps;
    bool settingAtEnd;
    bool playingAtEnd;
};

TEST_F(AudioManagerTest, ALevelMuteSilencesMusicWithoutTouchingTheSavedSettingOrTheAdLayer) {
    // In each row music ends up playing only if the setting is on and no level mute is held. For
    // LevelMutes, AdBegins, AdEnds the setting goes on, off, on, but the level mute remains, so
    // the music stays silent until LevelUnmutes. If the level closes during the ad, the mute is
    // gone but the setting is still off.
    const std::vector<LevelMuteCase> cases = {
        {"muted while the level is open", true, {Step::LevelMutes}, true, false},
        {"playing again once the level closes", true, {Step::LevelMutes, Step::LevelUnmutes}, true, true},
        {"an ad ending inside the level leaves it silent",
         true,
         {Step::LevelMutes, Step::AdBegins, Step::AdEnds},
         true,
         false},
        {"an ad inside the level, then the level closes",
         true,
         {Step::LevelMutes, Step::AdBegins, Step::AdEnds, Step::LevelUnmutes},
         true,
         true},
        {"the level closing during an ad leaves the ad's silence",
         true,
         {Step::LevelMutes, Step::AdBegins, Step::LevelUnmutes},
         false,
         false},
        {"the player's switch inside the level is kept, still silent",
         false,
         {Step::LevelMutes, Step::PlayerTurnsMusicOn},
         true,
         false},
        {"music off before the level stays off after it",
         false,
         {Step::LevelMutes, Step::LevelUnmutes},
         false,
         false},
        {"a second unmute changes nothing", true, {Step::LevelUnmutes, Step::LevelUnmutes}, true, true},
    };
    for (const LevelMuteCase& muteCase : cases) {
        AudioManager::ResetForTests();
        _record = std::make_shared<Plumwick::Testing::FakeSettingsRecord>();
        AudioManager::SetSettingsRecord(_record);
        Boot(true, muteCase.musicAtStart);
        int otherSaves = 0;
        for (const Step step : muteCase.steps) {
            const int before = _record->saves;
            Apply(step);
            // A level mute must never write the record, so these steps have to leave the save
            // count unchanged, while saves made by the other steps are added up.
            const bool isLevelStep = step == Step::LevelMutes || step == Step::LevelUnmutes;
            if (isLevelStep) {
                EXPECT_EQ(_record->saves, before) << muteCase.name;
            } else {
                otherSaves += _record->saves - before;
            }
        }
        // The record starts at zero saves, so this also fails if Boot itself saved something
        // before the first step.
        EXPECT_EQ(_record->saves, otherSaves) << muteCase.name;
        EXPECT_EQ(AudioManager::MusicStatus(), muteCase.settingAtEnd) << muteCase.name;
        EXPECT_EQ(_record->stored.EnableMusic, muteCase.settingAtEnd) << muteCase.name;
        EXPECT_EQ(Music()->IsPlaying(), muteCase.playingAtEnd) << muteCase.name;
        EXPECT_FLOAT_EQ(Music()->PlaylistVolume(), muteCase.playingAtEnd ? 0.7f : 0.0f) << muteCase.name;
    }
}

TEST_F(AudioManagerTest, ALevelMuteBeforeStartUpHoldsTheFirstPlaylistSilentAndIsForgottenWithTheRest) {
    // No manager exists yet, so the mute has to be kept until Boot starts the playlist. The status
    // still reads true because only playback is held back.
    AudioManager::SetLevelMusicMuted(true);
    Boot(true, true);
    EXPECT_TRUE(AudioManager::MusicStatus());
    EXPECT_FALSE(Music()->IsPlaying());
    EXPECT_EQ(MusicStarts(), 0u);
    AudioManager::ResetForTests();
    EXPECT_FALSE(AudioManager::IsLevelMusicMuted());
    // Without a manager (the level closing at shut-down) the mute is only recorded.
    AudioManager::SetLevelMusicMuted(true);
    EXPECT_TRUE(AudioManager::IsLevelMusicMuted());
}

TEST_F(AudioManagerTest, TheDesignerSetControllerTakesTheMusicVolume) {
    _record->stored.EnableMusic = true;
    // Create is used instead of Boot because the controller must be assigned before InitAsync
    // applies the volume.
    AudioManager& manager = Create();
    auto own = std::make_shared<Engine::PlaylistController>("Own", Audio::MUSIC_BUS);
    manager.MusicController = own;
    // The shared controller's volume is noted first to show that initialisation leaves it alone
    // once the manager has a controller of its own.
    const float musicBefore = Music()->PlaylistVolume();
    const Engine::Task<> init = manager.InitAsync();
    ASSERT_TRUE(init.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(own->PlaylistVolume(), 0.7f);
    EXPECT_FLOAT_EQ(Music()->PlaylistVolume(), musicBefore);
    // Later switches must reach the same controller as initialisation did, not fall back to the
    // shared one.
    AudioManager::SetMusicStatus(false);
    EXPECT_FLOAT_EQ(own->PlaylistVolume(), 0.0f);
}

}  // namespace
