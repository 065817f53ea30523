/*
 * Checks how a playlist controller moves through its clips, by reading the order and gain of the
 * plays that reach the silent backend. Each test starts from a three-clip playlist added to the
 * bank and a controller that has a playlist chosen but plays nothing. Playlists are changed,
 * restarted and stopped through Audio, while name, clip index and volume are read from the
 * controller itself. Moving on to the next clip needs stepped frames; the other changes must show
 * at once.
 */
#include "engine/audio/PlaylistController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/SoundBank.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Audio;

constexpr double FRAME = 0.1;

// Builds a clip of silence with two samples per frame. Only its name and length matter here,
// because the backend records plays and does not listen to them.
std::shared_ptr<const Engine::AudioClip> Clip(const std::string& name, double seconds) {
    const auto frames = static_cast<size_t>(seconds * Engine::AudioClip::SAMPLE_RATE);
    return std::make_shared<const Engine::AudioClip>(name, std::vector<int16_t>(frames * 2, 0));
}

// The "Music" controller on a silent backend, with a three-clip playlist of 1 s clips.
class PlaylistControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        _silent = &Audio::UseSilentBackend();
        Audio::Bank().Add(Engine::Playlist{"Test", {Clip("a", 1.0), Clip("b", 1.0), Clip("c", 1.0)}});
        _music = Audio::FindPlaylistController(Audio::MUSIC_CONTROLLER);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // _music without checking it.
        ASSERT_NE(_music, nullptr);
    }

    void Step(double seconds) {
        // Ends slightly early because ten additions of 0.1 come to just under 1.0, which would
        // otherwise cost an extra frame.
        for (double t = 0; t < seconds - 1e-9; t += FRAME) {
            _engine.Frame(FRAME);
        }
    }

    // Clip names in the order in which they were started, including those that have ended.
    std::vector<std::string> PlayedClips() const {
        std::vector<std::string> clips;
        for (const auto& played : _silent->Plays()) {
            clips.push_back(played.clip);
        }
        return clips;
    }

    Plumwick::Testing::CapturingLogSink _log;
    Plumwick::Testing::HeadlessEngine _engine;
    Engine::SilentAudioBackend* _silent = nullptr;
    std::shared_ptr<Engine::PlaylistController> _music;
};

TEST_F(PlaylistControllerTest, TheMusicControllerStartsWithTheMusicPlaylistChosenButSilent) {
    EXPECT_EQ(Audio::PlaylistControllers().size(), 1u);
    EXPECT_EQ(_music->PlaylistName(), Engine::SoundBank::MUSIC_PLAYLIST);
    EXPECT_FALSE(_music->IsPlaying());
    Step(1.0);
    // A whole second passes without a play: choosing a playlist does not start it.
    EXPECT_TRUE(_silent->Plays().empty());
    EXPECT_EQ(Audio::FindPlaylistController("Radio"), nullptr);
}

TEST_F(PlaylistControllerTest, ClipsFollowEachOtherAndThePlaylistStartsOver) {
    ASSERT_TRUE(Audio::ChangePlaylistByName("Test", true));
    Step(3.5);
    // With clips of 1 s, a, b and c start at about 0, 1 and 2 s, and the list wraps to a at 3 s.
    // At 3.5 s that second a is still playing, so the index is back at 0.
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"a", "b", "c", "a"}));
    EXPECT_EQ(_music->ClipIndex(), 0);
    EXPECT_EQ(_silent->Plays().front().source, "Test");
}

TEST_F(PlaylistControllerTest, ChangingWithoutStartChoosesThePlaylistAndStopsWhatPlays) {
    Audio::RestartAllPlaylists();
    EXPECT_TRUE(_music->IsPlaying());
    ASSERT_TRUE(Audio::ChangePlaylistByName("Test", false));
    EXPECT_FALSE(_music->IsPlaying());
    EXPECT_EQ(_music->PlaylistName(), "Test");
    // Asks the backend as well, so the old music has to be stopped there and not just forgotten by
    // the controller.
    EXPECT_EQ(_silent->PlayingCount(), 0);
    Audio::RestartAllPlaylists();
    // The restart takes the playlist chosen while stopped, beginning with its first clip.
    EXPECT_EQ(_silent->Plays().back().clip, "a");
}

TEST_F(PlaylistControllerTest, RestartBeginsAtTheFirstClipNotWhereItStopped) {
    Audio::ChangePlaylistByName("Test", true);
    Step(1.5);
    // 1.5 s lies in the middle of the second clip, so a restart that resumed would be told apart
    // from one that begins again.
    ASSERT_EQ(_music->ClipIndex(), 1);
    Audio::StopAllPlaylists();
    EXPECT_FALSE(_music->IsPlaying());
    // A stopped controller has no current clip, so the index is empty and not 0.
    EXPECT_FALSE(_music->ClipIndex().has_value());
    Step(2.0);
    EXPECT_EQ(PlayedClips().size(), 2u) << "a stopped playlist does not advance";

    Audio::RestartAllPlaylists();
    EXPECT_EQ(_music->ClipIndex(), 0);
    EXPECT_EQ(PlayedClips().back(), "a");
}

TEST_F(PlaylistControllerTest, AnUnknownPlaylistChangesNothingWithOneWarning) {
    Audio::ChangePlaylistByName("Test", true);
    EXPECT_FALSE(Audio::ChangePlaylistByName("NoSuchList"));
    EXPECT_FALSE(Audio::ChangePlaylistByName("NoSuchList"));
    // A failed change must leave the running playlist alone and not stop it first.
    EXPECT_EQ(_music->PlaylistName(), "Test");
    EXPECT_TRUE(_music->IsPlaying());
    EXPECT_EQ(_log.Count("NoSuchList"), 1u);
}

TEST_F(PlaylistControllerTest, VolumeIsClampedAndSetsTheGainOfTheClipPlaying) {
    struct Case {
        float set;
        float expected;
    };
    Audio::ChangePlaylistByName("Test", true);
    const auto voice = _silent->Plays().back().voice;
    for (const Case c : {Case{0.7f, 0.7f}, Case{0.0f, 0.0f}, Case{1.5f, 1.0f}, Case{-0.2f, 0.0f}}) {
        _music->SetPlaylistVolume(c.set);
        EXPECT_FLOAT_EQ(_music->PlaylistVolume(), c.expected) << c.set;
        // No frame is stepped after the set, so the gain of the running clip has to follow at
        // once. Values are clamped to the range 0 to 1.
        EXPECT_FLOAT_EQ(*_silent->GainOf(voice), c.expected) << c.set;
    }
    _music->SetPlaylistVolume(0.7f);
    // Long enough for the first clip to end, so the newest play is now the second clip.
    Step(1.0);
    EXPECT_FLOAT_EQ(_silent->Plays().back().gain, 0.7f) << "the next clip keeps the volume";
}

TEST_F(PlaylistControllerTest, MusicRidesTheMusicBusNotTheSfxBus) {
    Audio::ChangePlaylistByName("Test", true);
    const auto voice = _silent->Plays().back().voice;
    Audio::MuteBus(Audio::SFX_BUS);
    EXPECT_FLOAT_EQ(*_silent->GainOf(voice), 1.0f);
    Audio::MuteBus(Audio::MUSIC_BUS);
    EXPECT_FLOAT_EQ(*_silent->GainOf(voice), 0.0f);
    // Muting only takes the gain to 0; the playlist keeps its place and goes on.
    EXPECT_TRUE(_music->IsPlaying());
}

}  // namespace
