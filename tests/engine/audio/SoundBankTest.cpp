/*
 * Checks the bank that maps names to sound groups and playlists: first the content it synthesizes,
 * then the rules for adding and dropping entries. The content tests look at names, lengths,
 * loudness and looping, and at two banks built separately being equal. The last test follows
 * ownership: a group added for a scene lives until each scene that holds it has been released,
 * while one added without a scene stays.
 */
#include "engine/audio/SoundBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::SoundBank;

// The names game code plays directly, and the shell's UI cues.
const std::vector<std::string> FIXED_NAMES = {
    "10_Shake",
    "11_Hold_Sub_Bass",
    "13_Laugh_2",
    "14_Ball_Bounce",
    "14_Wrong",
    "15_Counter_Hit",
    "18_Switch_Off",
    "18_Switch_On",
    "20_Positive_Bell",
    "24_Wrong_Shake",
    "26_Correct_Ding_Soft",
    "26_Static_Wrong",
    "33_Slide_Set",
    "38_Switch_Turn",
    "41_Morph_Transition",
    "43_Heartbeat",
    "43_Heartrate_Monitor_Beep",
    "45_Poof_Explosion_Pop",
    "51_Sub_Bass_Drop_Transition",
    "52_Sub_Bass_Loop",
    "57_Move_Whoosh_1",
    "57_Move_Whoosh_2",
    "58_Grow_Fill_Set_Slide",
    "60_Break_Scifi_Hit",
    "61_Flute_Triumph_Positive",
    "63_Crying",
    "69_Error_Dud_Hit",
    "86_Boost_Off",
    "86_Boost_On",
    "87_Boost_Off",
    "87_Boost_On",
    "88_Break_Crack",
    "93_Paint_Brush",
    "93_Thud_Place_Set",
    "gen-click",
};

TEST(SoundBank, SynthesisedBankHoldsEveryFixedNameAsAnAudibleSfxGroup) {
    const SoundBank bank = SoundBank::Synthesised();
    for (const std::string& name : FIXED_NAMES) {
        const Engine::SoundGroup* group = bank.FindGroup(name);
        ASSERT_NE(group, nullptr) << name;
        EXPECT_EQ(group->bus, "SFX") << name;
        ASSERT_FALSE(group->variations.empty()) << name;
        for (const auto& clip : group->variations) {
            EXPECT_GT(clip->Length(), 0.02) << name;
            EXPECT_LT(clip->Length(), 2.5) << name;
            int peak = 0;
            for (const int16_t sample : clip->Samples()) {
                // Widened to int first, since the absolute value of -32768 does not fit into 16
                // bits.
                peak = std::max(peak, std::abs(static_cast<int>(sample)));
            }
            // A sample reaches at most 32767 upwards, so this asks for about 3 percent of full
            // scale, enough to catch a group that renders as silence.
            EXPECT_GT(peak, 1000) << name << " is silent";
        }
    }
}

TEST(SoundBank, OnlyTheHoldAndHumGroupsLoop) {
    const SoundBank bank = SoundBank::Synthesised();
    // Goes through every group in the bank and not just the fixed names, so a new looping group
    // fails here until it is named below.
    for (const std::string& name : bank.GroupNames()) {
        const bool loops = name == "11_Hold_Sub_Bass" || name == "52_Sub_Bass_Loop";
        EXPECT_EQ(bank.FindGroup(name)->loop, loops) << name;
    }
}

TEST(SoundBank, MusicPlaylistHasSeveralClipsOfMusicLength) {
    const SoundBank bank = SoundBank::Synthesised();
    const Engine::Playlist* music = bank.FindPlaylist(SoundBank::MUSIC_PLAYLIST);
    ASSERT_NE(music, nullptr);
    ASSERT_GE(music->clips.size(), 2u);
    for (const auto& clip : music->clips) {
        EXPECT_GE(clip->Length(), 3.0);
    }
}

TEST(SoundBank, SynthesisIsTheSameOnEveryStart) {
    const SoundBank a = SoundBank::Synthesised();
    const SoundBank b = SoundBank::Synthesised();
    // Compares every sample, so any randomness in the synthesis has to start from the same state
    // each time.
    EXPECT_EQ(a.FindGroup("10_Shake")->variations[0]->Samples(),
              b.FindGroup("10_Shake")->variations[0]->Samples());
    // The static list must agree with a built bank in order as well as in content.
    EXPECT_EQ(SoundBank::SynthesisedGroupNames(), a.GroupNames());
}

TEST(SoundBank, AddReplacesByNameAndRejectsEmptyEntries) {
    SoundBank bank;
    const auto clip = std::make_shared<const Engine::AudioClip>("c", std::vector<int16_t>(200, 1));
    bank.Add(Engine::SoundGroup{"x", {clip}});
    // The same name with two variations in place of one, so the count shows which of the two
    // groups the bank holds.
    Engine::SoundGroup replacement{"x", {clip, clip}};
    bank.Add(replacement);
    EXPECT_EQ(bank.FindGroup("x")->variations.size(), 2u);
    EXPECT_THROW(bank.Add(Engine::SoundGroup{"", {clip}}), std::invalid_argument);
    EXPECT_THROW(bank.Add(Engine::SoundGroup{"y", {}}), std::invalid_argument);
    EXPECT_THROW(bank.Add(Engine::Playlist{"p", {}}), std::invalid_argument);
    // The refused group must leave no entry behind.
    EXPECT_EQ(bank.FindGroup("y"), nullptr);
}

// Levels add groups of their own; a group the first round of all levels rendered once stayed for
// the run, 15 MB of samples.
TEST(SoundBank, AGroupHeldForScenesGoesWithTheLastOfThemAndAKeptOneStays) {
    constexpr int FIRST = 7;
    constexpr int SECOND = 8;
    SoundBank bank;
    // Watches the clip without owning it, so it can tell when the last owner has let go.
    std::weak_ptr<const Engine::AudioClip> heldClip;
    {
        // The inner block ends this test's own ownership of the clip, which leaves the bank as the
        // only owner.
        const auto clip = std::make_shared<const Engine::AudioClip>("lvl", std::vector<int16_t>(200, 1));
        heldClip = clip;
        // A false result tells the caller that it has to build the group and add it for its scene.
        EXPECT_FALSE(bank.ShareWithScene("lvl", FIRST)) << "nothing of that name to share yet";
        bank.AddForScene(Engine::SoundGroup{"lvl", {clip}}, FIRST);
        const auto kept = std::make_shared<const Engine::AudioClip>("kept", std::vector<int16_t>(200, 1));
        bank.Add(Engine::SoundGroup{"kept", {kept}});
    }
    EXPECT_TRUE(bank.ShareWithScene("lvl", SECOND)) << "the second level's load overlaps the first's";
    // Sharing a kept group succeeds but does not tie it to the scene: it survives the release of
    // FIRST below.
    EXPECT_TRUE(bank.ShareWithScene("kept", FIRST));

    bank.ReleaseScene(FIRST);
    ASSERT_NE(bank.FindGroup("lvl"), nullptr) << "still held by the second";
    EXPECT_NE(bank.FindGroup("kept"), nullptr);
    bank.ReleaseScene(SECOND);
    EXPECT_EQ(bank.FindGroup("lvl"), nullptr);
    // Dropping the group must destroy the clip itself, so the bank may hold no other reference to
    // it.
    EXPECT_TRUE(heldClip.expired()) << "its samples are freed";
    // FIRST was released before; doing it again must change nothing.
    bank.ReleaseScene(FIRST);
    EXPECT_NE(bank.FindGroup("kept"), nullptr) << "a group kept for good is never dropped";

    // A group added for good over a held one is kept from then on.
    const auto clip = std::make_shared<const Engine::AudioClip>("c", std::vector<int16_t>(200, 1));
    bank.AddForScene(Engine::SoundGroup{"both", {clip}}, FIRST);
    // Replaces the held group and also ends the hold of FIRST, so the release that follows finds
    // nothing to drop. The two variations show that the replacement is the one that stayed.
    bank.Add(Engine::SoundGroup{"both", {clip, clip}});
    bank.ReleaseScene(FIRST);
    ASSERT_NE(bank.FindGroup("both"), nullptr);
    EXPECT_EQ(bank.FindGroup("both")->variations.size(), 2u);
}

}  // namespace
