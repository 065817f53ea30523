/*
 * Checks the pair rule directly and then the whole level through the harness. The table test calls
 * the static IsRightPair without opening a level; the others type with Enter and read the fields
 * with Field. The order of the Enter calls matters, because an edit is judged only when the other
 * field already holds text.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/KeyCode.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIText.h"
#include "game/levels/101-200/Level123/Level123.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level123;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 123;

TEST(Level123Rules, ADayAndAMonthInEitherFieldAsTyped) {
    const std::vector<std::string> days{"16", "17"};
    const std::vector<std::string> months{"7", "07"};
    // The wrong rows cover two months, two days, an empty text and stray blanks on either side,
    // since entries are matched without trimming.
    const struct {
        const char* first;
        const char* second;
        bool right;
    } cases[] = {{"16", "7", true},   {"07", "16", true}, {"17", "07", true},  {"7", "7", false},
                 {"16", "17", false}, {"", "7", false},   {" 16", "7", false}, {"16", "7 ", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Level123::IsRightPair(c.first, c.second, days, months), c.right)
            << "'" << c.first << "', '" << c.second << "'";
    }
}

Engine::InputField& Field(LevelHarness& harness, const char* name) {
    return *harness.Get(name).GetComponent<Engine::InputField>();
}

void Enter(LevelHarness& harness, const char* field, const std::string& typed) {
    harness.Tap(field);
    harness.Type(typed);
    harness.PressKey(static_cast<int>(Engine::KeyCode::Return));
}

TEST(Level123Test, SixteenAndSevenInTheTwoFieldsWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // The month goes in first and on the left, so this also covers the swapped order.
    Enter(harness, "DateFieldLeft", "7");
    EXPECT_EQ(Field(harness, "DateFieldLeft").Text(), "7") << "nothing judged while the other field is empty";
    Enter(harness, "DateFieldRight", "16");
    // The lock comes with the judgement, before the pause that precedes the win.
    EXPECT_FALSE(Field(harness, "DateFieldLeft").IsInteractable());
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

TEST(Level123Test, TwoMonthsAreWrongAndSoIsAnEmptyEditBesideADay) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Enter(harness, "DateFieldLeft", "7");
    Enter(harness, "DateFieldRight", "7");
    EXPECT_EQ(Field(harness, "DateFieldLeft").Text(), "");
    EXPECT_EQ(Field(harness, "DateFieldRight").Text(), "");
    EXPECT_TRUE(Field(harness, "DateFieldRight").IsInteractable()) << "the fields stay open";
    // Outlasts the failure flash, which starts back after 1.5 and takes 0.2 more.
    harness.RunFor(2.0);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    Enter(harness, "DateFieldLeft", "16");
    // Nothing is typed here, but ending the edit still triggers a judgement because the left field
    // holds "16".
    Enter(harness, "DateFieldRight", "");
    EXPECT_EQ(Field(harness, "DateFieldLeft").Text(), "") << "judged, and wrong";
    harness.RunFor(2.0);

    // The third round uses the other accepted spellings and shows that two failures don't block a
    // win.
    Enter(harness, "DateFieldLeft", "07");
    Enter(harness, "DateFieldRight", "17");
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

}  // namespace
