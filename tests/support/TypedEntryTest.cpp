/*
 * Runs one parameterised row against a real level and compares the field text, fallen letters and
 * wrong sound with the row's expected result. The rows come from whichever tests instantiate the
 * suite. A win must also finish the level, while the other two results must leave it unfinished
 * for the same stretch of time.
 */
#include "tests/support/TypedEntryTest.h"

#include <string>

#include "core/UI/InputFieldDropAnimation.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"

namespace Plumwick::Testing {
namespace {

constexpr const char* FIELD = "AnswerField";
// Time to judge a win in: the levels' fades and win delays together stay well under it.
constexpr double WIN_SECONDS = 6.0;

// Spaces are skipped because no letter falls for them: "a b" expects 2. It counts bytes, so a
// multi-byte UTF-8 letter would count more than once.
size_t VisibleCharacters(const std::string& text) {
    size_t count = 0;
    for (const char c : text) {
        count += c != ' ' ? 1 : 0;
    }
    return count;
}

}  // namespace

void PrintTo(const TypedEntry& entry, std::ostream* out) {
    *out << "level " << entry.levelId << ", '" << entry.typed << "', " << EntryEndName(entry.end);
}

TEST_P(TypedEntryTest, TheEntryIsJudgedAsTheLevelSays) {
    const TypedEntry& entry = GetParam();
    LevelHarness harness(LevelHarness::Level(entry.levelId));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::InputField& field = *harness.Get(FIELD).GetComponent<Engine::InputField>();
    const InputFieldDropAnimation& drop = *harness.Get(FIELD).GetComponent<InputFieldDropAnimation>();
    // Drops sounds recorded while the level opened, so the exact counts below cover this entry
    // alone.
    Engine::Audio::Silent().ClearRecord();

    harness.Tap(FIELD);
    ASSERT_TRUE(field.IsFocused());
    harness.Type(entry.typed);
    // For CharacterLimit this does nothing, so the typing itself must have triggered the judging.
    EndEntry(harness, entry.end, {-2.5f, -3.2f, 0.0f});
    harness.Frames(2);

    switch (entry.result) {
        case EntryResult::Win:
            EXPECT_TRUE(drop.Spawned().empty()) << "no letter falls";
            EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(entry.wrongSound).empty());
            EXPECT_EQ(harness.RunUntilFinished(WIN_SECONDS), Levels::LevelFinishStatus::Success);
            return;
        case EntryResult::Wrong:
            EXPECT_EQ(field.Text(), "");
            // Counted from the row, since the field is already empty.
            EXPECT_EQ(drop.Spawned().size(), VisibleCharacters(entry.typed)) << "each letter falls";
            EXPECT_EQ(Engine::Audio::Silent().PlaysOf(entry.wrongSound).size(), 1u);
            break;
        case EntryResult::NotJudged:
            EXPECT_EQ(field.Text(), entry.typed);
            EXPECT_TRUE(drop.Spawned().empty());
            EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(entry.wrongSound).empty());
            break;
    }
    // Reached by Wrong and NotJudged; Win has returned.
    EXPECT_EQ(harness.RunUntilFinished(WIN_SECONDS), std::nullopt) << "a wrong entry never ends the level";
}

}  // namespace Plumwick::Testing
