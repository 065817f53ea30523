/*
 * Drives the static Audio interface on a headless engine and reads the results from the silent
 * backend's record of plays and gains. A test adds a group of known length to the bank, plays it,
 * steps frames of a tenth of a second, and then asks the handle, the group or the backend what is
 * still running. The gain expected of a voice is the play's volume times its bus volume, lowered
 * by a fade and zero while the bus is muted or the output is stopped. Scheduled plays, fades and
 * clip endings need stepped frames, while stops, mutes and volume changes must show at once.
 */
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/SoundBank.h"
#include "engine/time/Time.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Audio;
using Engine::SilentAudioBackend;
using Engine::SoundHandle;

constexpr double FRAME = 0.1;
// Gains are products of floats, so 0.8 * 0.5 need not equal 0.4 exactly.
constexpr float GAIN_TOLERANCE = 1e-4f;

// A booted headless engine whose frames are a tenth of a second, on a fresh silent backend.
class AudioTest : public ::testing::Test {
protected:
    // Members are constructed before SetUp runs, so the engine is already booted here. The fixture
    // keeps only a raw pointer and does not delete the backend.
    void SetUp() override { _silent = &Audio::UseSilentBackend(); }

    void Step(double seconds) {
        // The slack absorbs rounding: ten additions of 0.1 come to just under 1.0, and without it
        // Step(1.0) would run an eleventh frame. A time that is no multiple of FRAME rounds up to
        // whole frames, so Step(0.02) advances a full 0.1 s.
        for (double t = 0; t < seconds - 1e-9; t += FRAME) {
            _engine.Frame(FRAME);
        }
    }

    double LengthOf(const std::string& group) const {
        return Audio::Bank().FindGroup(group)->variations.front()->Length();
    }

    // A group of one clip with a chosen length, so timings are exact.
    static void AddGroup(const std::string& name, double seconds, bool loop = false, int maxVoices = 4) {
        const auto frames = static_cast<size_t>(seconds * Engine::AudioClip::SAMPLE_RATE);
        Engine::SoundGroup group;
        group.name = name;
        group.loop = loop;
        group.maxVoices = maxVoices;
        // Two samples per frame, for left and right. The frame count above drops any fraction, so
        // 0.25 s is a quarter of SAMPLE_RATE.
        group.variations.push_back(
            std::make_shared<const Engine::AudioClip>(name + "#1", std::vector<int16_t>(frames * 2, 100)));
        Audio::Bank().Add(std::move(group));
    }

    // Declared before the engine, so the sink exists before the boot and is destroyed after the
    // engine.
    Plumwick::Testing::CapturingLogSink _log;
    Plumwick::Testing::HeadlessEngine _engine;
    SilentAudioBackend* _silent = nullptr;
};

TEST_F(AudioTest, HeadlessBootPlaysOnTheSilentBackend) {
    EXPECT_NO_THROW(Audio::Silent());
}

TEST_F(AudioTest, PlaysOneVariationOfTheGroupAtTheVolumeFractionOnItsBus) {
    Audio::SetBusVolume(Audio::SFX_BUS, 0.5f);
    const SoundHandle handle = Audio::PlaySound("gen-click", 0.8f);

    ASSERT_TRUE(handle);
    EXPECT_TRUE(handle.IsPlaying());
    EXPECT_EQ(handle.GroupName(), "gen-click");
    ASSERT_EQ(_silent->Plays().size(), 1u);
    const auto& played = _silent->Plays().front();
    EXPECT_EQ(played.source, "gen-click");
    // The group has two variations and the choice is not fixed, so either name passes.
    EXPECT_TRUE(played.clip == "gen-click#1" || played.clip == "gen-click#2") << played.clip;
    // The play's volume 0.8 times the bus volume 0.5 gives 0.4.
    EXPECT_NEAR(played.gain, 0.4f, GAIN_TOLERANCE);
    EXPECT_FALSE(played.loop);
}

TEST_F(AudioTest, APlayEndsAfterItsClipAndTheHandleThenDoesNothing) {
    AddGroup("beep", 0.25);
    const SoundHandle handle = Audio::PlaySound("beep");
    Step(0.2);
    EXPECT_TRUE(handle.IsPlaying());
    // 0.3 s have now passed, more than the 0.25 s of the clip. The handle outlives its play, and
    // calls on it must stay harmless.
    Step(0.1);
    EXPECT_FALSE(handle.IsPlaying());
    EXPECT_FALSE(Audio::IsSoundGroupPlaying("beep"));
    EXPECT_NO_THROW(handle.Stop());
    EXPECT_NO_THROW(handle.FadeOut(1.0f));
}

TEST_F(AudioTest, TheSilentRecordKeepsTheLatestPlaysOnly) {
    AddGroup("tick", 0.01);
    // Enough plays to pass the upper bound of twice the limit, so the record has to drop old
    // entries.
    const size_t plays = 3 * SilentAudioBackend::RECORD_LIMIT;
    for (size_t i = 0; i < plays; ++i) {
        ASSERT_TRUE(Audio::PlaySound("tick"));
        // One whole frame of 0.1 s outlasts the 0.01 s clip, so the play has ended before the next
        // one and the group's four voices never run out.
        Step(0.02);
    }
    // The record may hold anything from one to two times the limit, so it need not be trimmed on
    // each play.
    EXPECT_GE(_silent->Plays().size(), SilentAudioBackend::RECORD_LIMIT);
    EXPECT_LE(_silent->Plays().size(), 2 * SilentAudioBackend::RECORD_LIMIT);
    const auto kept = static_cast<int64_t>(_silent->Plays().size());
    // Voice ids rise by one per play, so a span of kept - 1 between first and last means that no
    // entry in between is missing.
    EXPECT_EQ(_silent->Plays().back().voice - _silent->Plays().front().voice, kept - 1)
        << "the latest, in order";
    // Ids start at 1, so the last id equals the number of plays.
    EXPECT_EQ(_silent->Plays().back().voice, static_cast<int64_t>(plays));
}

TEST_F(AudioTest, EmptyNamePlaysNothingAndLogsNothing) {
    EXPECT_FALSE(Audio::PlaySound(""));
    EXPECT_FALSE(Audio::PlaySoundOnce(""));
    Audio::StopAllOfSound("");
    EXPECT_TRUE(_silent->Plays().empty());
    EXPECT_TRUE(_log.Texts().empty());
}

TEST_F(AudioTest, AGroupTheBankLacksPlaysNothingWithOneWarningPerName) {
    EXPECT_FALSE(Audio::PlaySound("99_No_Such_Sound"));
    EXPECT_FALSE(Audio::PlaySound("99_No_Such_Sound"));
    EXPECT_TRUE(_silent->Plays().empty());
    // The second attempt with the same name must add no further line.
    EXPECT_EQ(_log.Count("99_No_Such_Sound"), 1u);
}

TEST_F(AudioTest, BadPitchOrDelayIsAProgrammingError) {
    EXPECT_THROW(Audio::PlaySound("gen-click", 1.0f, 0.0f), std::invalid_argument);
    EXPECT_THROW(Audio::PlaySound("gen-click", 1.0f, -1.0f), std::invalid_argument);
    // NaN is tested on its own because each ordered comparison with it is false, so a check such
    // as pitch <= 0 would let it through.
    EXPECT_THROW(Audio::PlaySound("gen-click", 1.0f, std::nanf("")), std::invalid_argument);
    // The nullopt leaves the pitch unset, so only the negative delay can cause the throw.
    EXPECT_THROW(Audio::PlaySound("gen-click", 1.0f, std::nullopt, -0.5f), std::invalid_argument);
    EXPECT_TRUE(_silent->Plays().empty());
}

TEST_F(AudioTest, PitchResamplesTheClipSoAHigherPitchEndsSooner) {
    AddGroup("tone", 1.0);
    // Pitch 2 halves the clip to 0.5 s, so it is over by 0.6 s while the unchanged one still has
    // 0.4 s to go.
    const SoundHandle fast = Audio::PlaySound("tone", 1.0f, 2.0f);
    const SoundHandle normal = Audio::PlaySound("tone");
    Step(0.6);
    EXPECT_FALSE(fast.IsPlaying());
    EXPECT_TRUE(normal.IsPlaying());
}

TEST_F(AudioTest, PerFramePlaysAreCappedAtTheGroupsVoices) {
    AddGroup("spam", 0.5, false, 3);
    std::vector<SoundHandle> accepted;
    for (int i = 0; i < 10; ++i) {
        // A refused play returns a handle that converts to false, so only accepted ones are
        // collected.
        if (const SoundHandle handle = Audio::PlaySound("spam")) {
            accepted.push_back(handle);
        }
    }
    EXPECT_EQ(accepted.size(), 3u);
    EXPECT_EQ(Audio::ActiveCount("spam"), 3);
    EXPECT_EQ(_silent->PlaysOf("spam").size(), 3u);
    // Another group still has its own voices.
    EXPECT_TRUE(Audio::PlaySound("gen-click"));

    // The three clips are 0.5 s long, so their voices are free again after this step.
    Step(0.5);
    EXPECT_EQ(Audio::ActiveCount("spam"), 0);
    EXPECT_TRUE(Audio::PlaySound("spam"));
}

TEST_F(AudioTest, ScheduledPlaysCountAgainstTheCap) {
    AddGroup("later", 0.5, false, 2);
    EXPECT_TRUE(Audio::PlaySound("later", 1.0f, std::nullopt, 1.0f));
    EXPECT_TRUE(Audio::PlaySound("later", 1.0f, std::nullopt, 1.0f));
    // Neither play has started, yet together they hold both voices of the group, so a third is
    // refused even though nothing is sounding.
    EXPECT_FALSE(Audio::PlaySound("later"));
}

TEST_F(AudioTest, StopByHandleStopsOnlyThatPlay) {
    // Looping, so a play can end only by being stopped and not by reaching the end of its clip.
    AddGroup("hum", 1.0, true);
    const SoundHandle first = Audio::PlaySound("hum");
    const SoundHandle second = Audio::PlaySound("hum");
    first.Stop();
    Step(0.1);
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_EQ(Audio::ActiveCount("hum"), 1);
}

TEST_F(AudioTest, StopByNameStopsEveryPlayOfTheGroupWhoeverStartedIt) {
    AddGroup("hum", 1.0, true);
    const SoundHandle mine = Audio::PlaySound("hum");
    const SoundHandle theirs = Audio::PlaySound("hum");
    const SoundHandle scheduled = Audio::PlaySound("hum", 1.0f, std::nullopt, 0.5f);
    const SoundHandle other = Audio::PlaySound("gen-click");

    Audio::StopAllOfSound("hum");
    EXPECT_FALSE(mine.IsPlaying());
    EXPECT_FALSE(theirs.IsPlaying());
    EXPECT_FALSE(scheduled.IsScheduled());
    EXPECT_TRUE(other.IsPlaying());
    // Runs past the 0.5 s delay, so a scheduled play that survived the stop would appear as a
    // third entry.
    Step(1.0);
    EXPECT_EQ(_silent->PlaysOf("hum").size(), 2u) << "the scheduled play must not start";

    // Replaying right after works.
    EXPECT_TRUE(Audio::PlaySound("hum").IsPlaying());
}

TEST_F(AudioTest, LoopedGroupsPlayUntilStopped) {
    AddGroup("loop", 0.3, true);
    const SoundHandle handle = Audio::PlaySound("loop");
    // More than sixteen times the clip's 0.3 s, so a play that did not loop would have ended long
    // before.
    Step(5.0);
    EXPECT_TRUE(handle.IsPlaying());
    EXPECT_TRUE(_silent->Plays().back().loop);
    handle.Stop();
    EXPECT_FALSE(handle.IsPlaying());
}

TEST_F(AudioTest, DelayedPlayStartsOnTheEngineClockAfterItsDelay) {
    AddGroup("ding", 0.5);
    const SoundHandle handle = Audio::PlaySound("ding", 1.0f, std::nullopt, 1.0f);
    ASSERT_TRUE(handle);
    EXPECT_TRUE(handle.IsScheduled());
    EXPECT_FALSE(handle.IsPlaying());
    // Nine frames leave the play one frame short of its delay; the tenth, stepped below, must
    // start it.
    Step(0.9);
    EXPECT_TRUE(_silent->Plays().empty());
    Step(0.1);
    ASSERT_EQ(_silent->Plays().size(), 1u);
    // The tolerance covers the rounding in a clock that adds up ten frames of 0.1 s.
    EXPECT_NEAR(_silent->Plays().front().startedAt, 1.0, 1e-6);
    EXPECT_TRUE(handle.IsPlaying());
    EXPECT_FALSE(handle.IsScheduled());
}

TEST_F(AudioTest, ADelayedPlayStoppedOrFadedBeforeItStartsNeverStarts) {
    AddGroup("ding", 0.5);
    const SoundHandle stopped = Audio::PlaySound("ding", 1.0f, std::nullopt, 0.5f);
    const SoundHandle faded = Audio::PlaySound("ding", 1.0f, std::nullopt, 0.5f);
    stopped.Stop();
    // There is no sound to lower yet, so fading a scheduled play cancels it.
    faded.FadeOut(2.0f);
    // Runs past the 0.5 s delay and the 2 s fade together, so a late start from either play would
    // be recorded.
    Step(3.0);
    EXPECT_TRUE(_silent->Plays().empty());
    EXPECT_FALSE(stopped.IsScheduled());
    EXPECT_FALSE(faded.IsPlaying());
}

TEST_F(AudioTest, FadeOutLowersTheGainOverTheTimeThenStops) {
    AddGroup("hum", 1.0, true);
    const SoundHandle handle = Audio::PlaySound("hum", 0.8f);
    // The backend looks gains up by voice id and not by handle, so the id is taken while this play
    // is still the newest in the record.
    const auto voice = _silent->Plays().back().voice;
    handle.FadeOut(1.0f);
    Step(0.5);
    ASSERT_TRUE(_silent->GainOf(voice).has_value());
    // The fade is linear from the play's own volume: 0.8 * (1 - 0.5 / 1.0) = 0.4. The tolerance is
    // wider than elsewhere because the gain moves in steps of one frame.
    EXPECT_NEAR(*_silent->GainOf(voice), 0.4f, 0.01f);
    EXPECT_TRUE(handle.IsPlaying());
    Step(0.5);
    EXPECT_FALSE(handle.IsPlaying());
    // A voice that has ended has no gain at all, which differs from a muted voice with a gain of
    // 0.
    EXPECT_FALSE(_silent->GainOf(voice).has_value());
}

TEST_F(AudioTest, FadeOutOfZeroSecondsStopsAtOnce) {
    AddGroup("hum", 1.0, true);
    const SoundHandle handle = Audio::PlaySound("hum");
    handle.FadeOut(0.0f);
    // No frame is stepped in between, so the stop has to happen inside the FadeOut call.
    EXPECT_FALSE(handle.IsPlaying());
}

TEST_F(AudioTest, PlayOnceStartsNothingWhileAPlayOfTheGroupIsPlayingOrScheduled) {
    AddGroup("once", 0.5);
    EXPECT_TRUE(Audio::PlaySoundOnce("once"));
    // The handle of the first play was dropped at once, yet that play still blocks this one: a
    // play does not depend on its handle being kept.
    EXPECT_FALSE(Audio::PlaySoundOnce("once"));
    Step(0.5);
    EXPECT_TRUE(Audio::PlaySoundOnce("once"));

    Audio::StopAllOfSound("once");
    EXPECT_TRUE(Audio::PlaySound("once", 1.0f, std::nullopt, 1.0f));
    EXPECT_FALSE(Audio::PlaySoundOnce("once"));
    // The two accepted PlaySoundOnce calls. The delayed play holds the group but has not reached
    // the backend.
    EXPECT_EQ(_silent->PlaysOf("once").size(), 2u);
}

TEST_F(AudioTest, MutingTheSfxBusSilencesRunningAndNewSoundsButNotMusic) {
    AddGroup("hum", 1.0, true);
    Audio::PlaySound("hum");
    const auto running = _silent->Plays().back().voice;
    Audio::RestartAllPlaylists();
    // The newest entry is now the playlist's first clip, which runs on the music bus.
    const auto music = _silent->Plays().back().voice;

    Audio::MuteBus(Audio::SFX_BUS);
    EXPECT_TRUE(Audio::IsBusMuted(Audio::SFX_BUS));
    EXPECT_NEAR(*_silent->GainOf(running), 0.0f, GAIN_TOLERANCE);
    const SoundHandle muted = Audio::PlaySound("gen-click");
    EXPECT_TRUE(muted.IsPlaying()) << "a muted bus still plays, silently";
    EXPECT_NEAR(_silent->Plays().back().gain, 0.0f, GAIN_TOLERANCE);
    EXPECT_NEAR(*_silent->GainOf(music), 1.0f, GAIN_TOLERANCE);

    Audio::UnmuteBus(Audio::SFX_BUS);
    // Unmuting brings back the gain from before the mute without the sound being played again.
    EXPECT_NEAR(*_silent->GainOf(running), 1.0f, GAIN_TOLERANCE);
}

TEST_F(AudioTest, BusVolumeIsClampedAndMultipliesEveryPlayOnIt) {
    struct Case {
        float set;
        float expected;
    };
    AddGroup("hum", 1.0, true);
    Audio::PlaySound("hum", 0.5f);
    const auto voice = _silent->Plays().back().voice;
    // Volumes are clamped to the range 0 to 1: setting 2.0 stores 1.0, so the play at 0.5 stays at
    // 0.5, and setting -1.0 stores 0, which silences it.
    for (const Case c : {Case{0.5f, 0.5f}, Case{2.0f, 1.0f}, Case{-1.0f, 0.0f}}) {
        Audio::SetBusVolume(Audio::SFX_BUS, c.set);
        EXPECT_NEAR(Audio::BusVolume(Audio::SFX_BUS), c.expected, GAIN_TOLERANCE) << c.set;
        EXPECT_NEAR(*_silent->GainOf(voice), 0.5f * c.expected, GAIN_TOLERANCE) << c.set;
    }
}

TEST_F(AudioTest, StoppingTheOutputSilencesEverythingUntilItStartsAgain) {
    AddGroup("hum", 1.0, true);
    Audio::PlaySound("hum", 0.5f);
    const auto sound = _silent->Plays().back().voice;
    Audio::RestartAllPlaylists();
    const auto music = _silent->Plays().back().voice;

    Audio::StopOutput();
    EXPECT_FALSE(Audio::IsOutputStarted());
    EXPECT_FLOAT_EQ(*_silent->GainOf(sound), 0.0f);
    EXPECT_FLOAT_EQ(*_silent->GainOf(music), 0.0f);
    // Plays are still accepted while the output is stopped; they are recorded with a gain of 0.
    Audio::PlaySound("gen-click");
    EXPECT_FLOAT_EQ(_silent->Plays().back().gain, 0.0f);

    Audio::StartOutput();
    // Voices ran on through the stop and return to their own gains, 0.5 for the sound and 1.0 for
    // the music.
    EXPECT_FLOAT_EQ(*_silent->GainOf(sound), 0.5f);
    EXPECT_FLOAT_EQ(*_silent->GainOf(music), 1.0f);
}

TEST_F(AudioTest, AHandleFromAnEarlierBootFindsNoPlay) {
    AddGroup("hum", 1.0, true);
    const SoundHandle old = Audio::PlaySound("hum");
    _engine.Shutdown();
    // The first engine is shut down before this one boots. The _silent pointer was taken during
    // the first boot, so from here on the test asks only through handles.
    Plumwick::Testing::HeadlessEngine second;
    AddGroup("hum", 1.0, true);
    const SoundHandle fresh = Audio::PlaySound("hum");
    EXPECT_FALSE(old.IsPlaying());
    // Must not reach the new play, although that belongs to a group of the same name.
    old.Stop();
    EXPECT_TRUE(fresh.IsPlaying());
}

}  // namespace
