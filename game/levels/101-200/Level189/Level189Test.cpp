/*
 * Plays the built level through a harness that taps objects by name and steps frames, then checks
 * phase, sounds, haptics, sprites and finish status. One group solves the level in two languages,
 * two tests time the showing of the sequences, and a parameterised group makes a wrong press at
 * different points. Sound counts run from the last ClearRecord, so where that call stands decides
 * which presses are counted.
 */
#include "game/levels/101-200/Level189/Level189.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level189;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 189;
// These names must match the ones the scene registers, or the play counts would be read for a
// sound that is never played.
constexpr const char* COUNTER_HIT_SFX = "189_Counter_Hit";
constexpr const char* CORRECT_DING_SFX = "189_Correct_Ding_Soft";
constexpr const char* BREAK_SFX = "189_Break_Scifi_Hit";
// Turns seconds into frame counts; a 7 s search, for example, is 420 frames.
constexpr int FPS = 60;

// The right answers as object names. They repeat the sequences set by the scene builder and have
// to change with them.
const std::vector<std::string> PHASE1 = {"UpCircle", "RightCircle", "DownCircle"};
const std::vector<std::string> PHASE2 = {"LeftCircle", "UpCircle", "LeftCircle", "DownCircle"};
const std::vector<std::string> PHASE3 = {"RightCircle", "DownCircle", "LeftCircle", "UpCircle", "Square"};
// The sprites sit on the face children, while taps go to the parent objects such as UpCircle.
const std::vector<std::string> PIECES = {"UpCircleFace", "RightCircleFace", "DownCircleFace",
                                         "LeftCircleFace", "SquareFace"};

Level189& LevelOf() {
    return Plumwick::Testing::TheComponent<Level189>();
}

// The two frames after each tap let the level handle it before the next one, so repeated names
// count as separate presses.
void Press(LevelHarness& harness, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        harness.Tap(name);
        harness.Frames(2);
    }
}

// Throws instead of returning null, so callers can use the reference directly and a missing sprite
// is reported by name.
Engine::SpriteRenderer& SpriteOf(LevelHarness& harness, const std::string& name) {
    Engine::SpriteRenderer* sprite = harness.Get(name).GetComponent<Engine::SpriteRenderer>();
    if (sprite == nullptr) {
        throw std::logic_error("no sprite on " + name);
    }
    return *sprite;
}

bool StartsWith(const std::string& text, const char* prefix) {
    // Searching backwards from position 0 can match only at the very start, so the rest of the
    // text is not scanned.
    return text.rfind(prefix, 0) == 0;
}

// The live particle effects of the explosions (the templates are inactive).
std::vector<Engine::ParticleSystem*> Explosions() {
    std::vector<Engine::ParticleSystem*> explosions;
    for (Engine::ParticleSystem* particles : Engine::FindObjectsOfType<Engine::ParticleSystem>()) {
        const std::string& name = particles->GetSceneObject().Name();
        // A prefix test is used because the burst carries a longer name than its template root,
        // such as CircleExplosionBurst.
        if (StartsWith(name, "CircleExplosion") || StartsWith(name, "SquareExplosion")) {
            explosions.push_back(particles);
        }
    }
    return explosions;
}

size_t Plays(const char* sound) {
    return Engine::Audio::Silent().PlaysOf(sound).size();
}

// The parameter is the language code the level is opened with.
class Level189Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level189Solve, ThreePhasesRepeatedThenTheSquareWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    // Drops whatever sounded while the level opened, so the counts below start at zero.
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    Press(harness, {"Square"});
    EXPECT_EQ(LevelOf().Phase(), 1);
    EXPECT_EQ(Plays(BREAK_SFX), 0u) << "the square in phase 1 costs nothing";
    EXPECT_EQ(Plays(CORRECT_DING_SFX), 0u);

    Press(harness, PHASE1);
    EXPECT_EQ(LevelOf().Phase(), 2) << "completing phase 1 before its first showing still advances";
    Press(harness, PHASE2);
    EXPECT_EQ(LevelOf().Phase(), 3);
    // Leaves out the last element, the square, to check the state just before the winning press.
    Press(harness, {PHASE3.begin(), PHASE3.end() - 1});
    EXPECT_EQ(LevelOf().ExpectedIndex(), 4);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    // 3 + 4 + 4 circle presses make 11. The early square press adds nothing.
    EXPECT_EQ(Plays(COUNTER_HIT_SFX), 11u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), 11u);
    EXPECT_EQ(Plays(CORRECT_DING_SFX), 2u) << "one chime per completed phase";

    Press(harness, {"Square"});
    // Two chimes came from the finished phases and the third from the square, which plays no
    // counter hit.
    EXPECT_EQ(Plays(CORRECT_DING_SFX), 3u) << "the square answering the last element chimes";
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Success), 3u);
    EXPECT_EQ(Plays(BREAK_SFX), 0u);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level189Solve, ::testing::Values("en", "ar"));

// About 0.042 s. Rises are seen only at whole frames, so each end of a measured interval can be
// off by a frame.
constexpr double FRAME_SLACK = 2.5 / FPS;

// The game time at which the named sprite next lights up (its alpha rising from 0) within
// `seconds`; -1 when it does not.
double NextRise(LevelHarness& harness, const std::string& name, double seconds) {
    // A sprite that is already lit when the search starts does not count; it must go dark first.
    // This lets a test ask for the same arrow twice and get two different showings.
    bool dark = SpriteOf(harness, name).GetColor().a <= 0.0f;
    for (int frame = 0; frame < static_cast<int>(seconds * FPS); ++frame) {
        harness.Frames(1);
        const bool lit = SpriteOf(harness, name).GetColor().a > 0.0f;
        if (dark && lit) {
            return Engine::Time::TimeSinceStart();
        }
        dark = !lit;
    }
    // Game times are positive, so callers can tell a missed rise with a check against 0 before
    // they compare intervals.
    return -1.0;
}

// A showing: each direction after a 0.5 s gap and held 1 s, 2 s of pause after it; a phase
// completed meanwhile is shown after this showing, its pause and 2 s more.
TEST(Level189Test, TheShowingKeepsItsCadenceAndAPhaseChangeWaitsForTheNextShowing) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // The wide window leaves room for whatever passes before the first showing begins.
    const double up = NextRise(harness, "UpArrow", 7.0);
    const double right = NextRise(harness, "RightArrow", 2.0);
    const double down = NextRise(harness, "DownArrow", 2.0);
    ASSERT_GT(up, 0.0);
    // One second of Up plus the half-second gap before Right.
    EXPECT_NEAR(right - up, 1.5, FRAME_SLACK);
    EXPECT_NEAR(down - right, 1.5, FRAME_SLACK);
    const double again = NextRise(harness, "UpArrow", 5.0);
    // The rest is Down's own second, the 2 s pause and the gap before the first direction: 3.5 s.
    EXPECT_NEAR(again - down, 1.0 + 2.0 + 0.5, FRAME_SLACK) << "phase 1 is shown again";

    // Down follows the second Up by two steps, 3 s, so a 4 s window finds it in this same showing.
    const double lastDown = NextRise(harness, "DownArrow", 4.0);
    ASSERT_GT(lastDown, 0.0);
    // Phase 1 done while its Down arrow shows.
    Press(harness, PHASE1);
    ASSERT_EQ(LevelOf().Phase(), 2);
    const double left = NextRise(harness, "LeftArrow", 7.0);
    ASSERT_GT(left, 0.0);
    // Measured from the start of Down: 1 s held, 2 s pause, 2 s more for the phase change and the
    // 0.5 s gap give 5.5 s.
    EXPECT_NEAR(left - lastDown, 1.0 + 2.0 + 2.0 + 0.5, FRAME_SLACK);
    EXPECT_NEAR(NextRise(harness, "UpArrow", 2.0) - left, 1.5, FRAME_SLACK) << "then phase 2 goes on";
}

TEST(Level189Test, ThePhaseThreeShowingEndsWithTheSquareLightingUpAndAChime) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Press(harness, PHASE1);
    Press(harness, PHASE2);
    ASSERT_EQ(LevelOf().Phase(), 3);
    // Cleared after the two phases are solved, so that their chimes do not mix with the one that
    // belongs to the showing.
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    // Phase 3 shows Right, Down, Left, Up and then the square.
    const double up = NextRise(harness, "UpArrow", 14.0);
    // Also proves that the Up just found belongs to phase 3: after an Up from another phase no
    // square would light 1.5 s later.
    const double square = NextRise(harness, "Phase3Square", 2.0);
    ASSERT_GT(up, 0.0);
    EXPECT_NEAR(square - up, 1.5, FRAME_SLACK);
    EXPECT_EQ(Plays(CORRECT_DING_SFX), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Success), 1u);
    // Longer than the square's 1 s, with 0.3 s to spare for it to fade out.
    harness.RunFor(1.3);
    EXPECT_EQ(SpriteOf(harness, "Phase3Square").GetColor().a, 0.0f) << "gone after its second";
    EXPECT_EQ(harness.FinishStatus(), std::nullopt) << "the shown square is no answer";
}

// The presses in `before` must all be right ones, so that `wrong` is the first mistake and the
// only one that sets off the explosion.
struct WrongCase {
    const char* what;
    std::vector<std::string> before;
    std::string wrong;
};

class Level189Wrong : public ::testing::TestWithParam<WrongCase> {};

TEST_P(Level189Wrong, AWrongPressBlowsThePiecesUpAndRestartsFromPhaseOne) {
    const WrongCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Press(harness, c.before);
    // The right presses in `before` make sounds too; clearing after them leaves only the wrong
    // press to be counted.
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    Press(harness, {c.wrong});
    EXPECT_TRUE(LevelOf().IsResetting()) << c.what;
    EXPECT_EQ(Plays(BREAK_SFX), 1u) << c.what;
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), 1u) << c.what;
    EXPECT_EQ(Explosions().size(), 5u) << "one at each circle and one at the square";
    for (const std::string& piece : PIECES) {
        EXPECT_FALSE(SpriteOf(harness, piece).Enabled()) << piece;
    }
    size_t atSquare = 0;
    for (const Engine::ParticleSystem* particles : Explosions()) {
        const std::string& name = particles->GetSceneObject().Name();
        const bool square = StartsWith(name, "SquareExplosion");
        // Together with the total of five, exactly one square burst means the other four are
        // circle bursts.
        atSquare += square ? 1 : 0;
        const Engine::Color& expected = square ? LevelOf().activeColor : LevelOf().passiveColor;
        const Engine::Color color = particles->Main().startColor.Constant();
        EXPECT_EQ(color.r, expected.r) << name;
        EXPECT_EQ(color.g, expected.g) << name;
        EXPECT_TRUE(particles->IsPlaying()) << name;
    }
    EXPECT_EQ(atSquare, 1u);

    // UpCircle would be the right first answer after a reset, so silence here shows that input is
    // blocked and not merely judged wrong. The zero hit count also covers the wrong press itself.
    Press(harness, {"UpCircle", "Square"});
    EXPECT_EQ(Plays(BREAK_SFX), 1u) << "presses while the explosion is pending are ignored";
    EXPECT_EQ(Plays(COUNTER_HIT_SFX), 0u);

    // Stops at 1.3 s plus the few frames spent on presses, still short of the 1.5 s reset. The
    // next 0.3 s passes it but ends before the 0.4 s fade-in is over, which is why alpha is still
    // below 1 there.
    harness.RunFor(Level189::ResetDelayAfterExplosion - 0.2);
    EXPECT_TRUE(LevelOf().IsResetting());
    harness.RunFor(0.3);
    EXPECT_FALSE(LevelOf().IsResetting());
    EXPECT_EQ(LevelOf().Phase(), 1);
    EXPECT_EQ(LevelOf().ExpectedIndex(), 0);
    for (const std::string& piece : PIECES) {
        EXPECT_TRUE(SpriteOf(harness, piece).Enabled()) << piece;
        EXPECT_LT(SpriteOf(harness, piece).GetColor().a, 1.0f) << piece << " fades in";
    }
    // Another 1.5 s takes the total past 3 s, when the explosions are destroyed and the fade-in
    // has long finished.
    harness.RunFor(Level189::ExplosionDestroyDelay - 1.5);
    EXPECT_TRUE(Explosions().empty()) << "the explosions are gone after 3 s";
    for (const std::string& piece : PIECES) {
        EXPECT_EQ(SpriteOf(harness, piece).GetColor().a, 1.0f) << piece;
    }

    Press(harness, PHASE1);
    EXPECT_EQ(LevelOf().Phase(), 2) << "play goes on from phase 1";
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

// The cases cover the first press, Left repeated where Up is due, the square while Down is due,
// and a circle once only the square is left.
INSTANTIATE_TEST_SUITE_P(
    Presses, Level189Wrong,
    ::testing::Values(
        WrongCase{"a wrong circle first", {}, "LeftCircle"},
        WrongCase{"a wrong circle in phase 2", {PHASE1[0], PHASE1[1], PHASE1[2], "LeftCircle"}, "LeftCircle"},
        WrongCase{"the square early in phase 3",
                  {PHASE1[0], PHASE1[1], PHASE1[2], PHASE2[0], PHASE2[1], PHASE2[2], PHASE2[3], PHASE3[0]},
                  "Square"},
        WrongCase{"a circle where the square is due",
                  {PHASE1[0], PHASE1[1], PHASE1[2], PHASE2[0], PHASE2[1], PHASE2[2], PHASE2[3], PHASE3[0],
                   PHASE3[1], PHASE3[2], PHASE3[3]},
                  "UpCircle"}));

}  // namespace
