/*
 * Checks the triangle puzzle at three depths: the bare text comparison, the ways an edit can end,
 * and one full play with a wrong answer followed by the right one. The full play runs on simulated
 * time and takes its waits from the level's own durations, so it follows changes to the timings.
 * Its steps build on each other: the wait after the fall counts from the time already spent, and
 * the second answer can only be typed once the field has reopened.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "core/UI/MobileCaret.h"
#include "engine/input/KeyCode.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/levels/201-300/Level232/Level232.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"
#include "tests/support/TypedEntryTest.h"

namespace {

using Plumwick::Levels::Level232;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::EntryEnd;
using Plumwick::Testing::EntryResult;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;
using Plumwick::Testing::TypedEntry;
using Plumwick::Testing::TypedEntryTest;

constexpr int LEVEL_ID = 232;
constexpr const char* FIELD = "AnswerField";
constexpr const char* WRONG_SFX = "24_Wrong_Shake";
// Must agree with the level's answer; the full play compares it with the number of children
// actually built.
constexpr int TRIANGLES = 38;

TEST(Level232Rules, TheCountIsJudgedWithoutTheBlanksAroundIt) {
    // A tab counts as a blank like a space does. "   " trims down to nothing, and "038" fails
    // although it has the same value as 38.
    const struct {
        const char* typed;
        bool right;
    } cases[] = {{"38", true},   {" 38 ", true}, {"\t38", true}, {"038", false},
                 {"3 8", false}, {"   ", false}, {"83", false},  {"", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Level232::IsRightAnswer(c.typed), c.right) << "'" << c.typed << "'";
    }
}

// Only the end of an edit judges: there is no character limit to reach.
INSTANTIATE_TEST_SUITE_P(
    Level232, TypedEntryTest,
    ::testing::Values(TypedEntry{LEVEL_ID, " 38 ", EntryEnd::EndOfEditing, EntryResult::Win, WRONG_SFX},
                      TypedEntry{LEVEL_ID, "38", EntryEnd::Deselection, EntryResult::Win, WRONG_SFX},
                      TypedEntry{LEVEL_ID, "38", EntryEnd::KeyboardDone, EntryResult::Win, WRONG_SFX},
                      TypedEntry{LEVEL_ID, "038", EntryEnd::EndOfEditing, EntryResult::Wrong, WRONG_SFX},
                      TypedEntry{LEVEL_ID, "   ", EntryEnd::EndOfEditing, EntryResult::Wrong, WRONG_SFX},
                      TypedEntry{LEVEL_ID, "36", EntryEnd::Deselection, EntryResult::Wrong, WRONG_SFX},
                      TypedEntry{LEVEL_ID, "38", EntryEnd::CharacterLimit, EntryResult::NotJudged, WRONG_SFX},
                      TypedEntry{LEVEL_ID, "", EntryEnd::EndOfEditing, EntryResult::NotJudged, WRONG_SFX}));

// A wrong count sends every triangle down, one after another; while they fall and fade back in
// the field takes no focus and shows no caret, and it opens again only once they are all back.
TEST(Level232Test, AWrongCountDropsTheTrianglesAndTheFieldWaitsForThemToComeBack) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const HapticsOn hapticsOn;
    Level232& level = TheComponent<Level232>();
    Engine::InputField& field = *level.inputField;
    Engine::Image& caret = *level.mobileCaret->caretImage;
    Engine::Transform& parent = level.trianglesParent->GetTransform();
    ASSERT_EQ(parent.ChildCount(), TRIANGLES) << "the answer counts them";
    // The places are copied before the first answer, since the live transforms move once the
    // triangles fall.
    std::vector<glm::vec3> starts;
    for (const Engine::Transform* triangle : parent.Children()) {
        starts.push_back(triangle->Position());
    }

    harness.Tap(FIELD);
    EXPECT_TRUE(caret.Enabled());
    harness.Type("37");
    harness.PressKey(static_cast<int>(Engine::KeyCode::Return));
    EXPECT_TRUE(level.IsProcessing());
    EXPECT_EQ(hapticsOn.PresetCount(Engine::HapticPreset::Failure), 1u);

    // The last triangle waits 37 * 0.05 = 1.85 s and falls for 0.8 s, so the whole fall ends 2.65
    // s after the answer.
    const double lastFallEnds = level.fallDelay * (TRIANGLES - 1) + level.fallDuration;
    harness.RunFor(level.fallDuration);
    // At 0.8 s the first triangle is due to have dropped the full 15 units; 0.9 of that, 13.5,
    // leaves room for frame steps.
    EXPECT_LT(parent.GetChild(0).Position().y, starts[0].y - level.fallDistance * 0.9f)
        << "the first has fallen";
    // The last triangle's delay of 1.85 s is not over yet, so it should still be near its starting
    // height.
    EXPECT_NEAR(parent.GetChild(TRIANGLES - 1).Position().y, starts[TRIANGLES - 1].y, 1.0f)
        << "the last has only just started";
    harness.Tap(FIELD);
    // Two frames pass before the check, so that a focus taking effect a little after the tap would
    // still be noticed.
    harness.Frames(2);
    EXPECT_FALSE(field.IsFocused()) << "no focus while they fall";
    EXPECT_FALSE(caret.Enabled());

    // 0.8 s are already spent, so this runs the remaining 1.85 s and 0.05 s more, to a moment just
    // after the last landing, when the fade has begun but not ended.
    harness.RunFor(lastFallEnds - level.fallDuration + 0.05);
    for (int i = 0; i < TRIANGLES; ++i) {
        // The triangles are back in place as soon as the fade starts; only their opacity still
        // changes.
        EXPECT_LT(glm::distance(parent.GetChild(i).Position(), starts[static_cast<size_t>(i)]), 1e-3f)
            << "triangle " << i << " is back";
    }
    const auto* sprite = parent.GetChild(0).GetSceneObject().GetComponent<Engine::SpriteRenderer>();
    // About 0.05 s and a few frames of the 0.4 s fade have passed, so the alpha must still be well
    // below one.
    EXPECT_LT(sprite->GetColor().a, 0.9f) << "fading in";
    EXPECT_TRUE(level.IsProcessing());

    // The 0.05 s overshoot from the wait before carries over, so a full fade duration is enough to
    // get past the reopening.
    harness.RunFor(level.fadeInDuration);
    EXPECT_FALSE(level.IsProcessing());
    EXPECT_NEAR(sprite->GetColor().a, 1.0f, 1e-3f);
    harness.Tap(FIELD);
    EXPECT_TRUE(field.IsFocused());
    EXPECT_TRUE(caret.Enabled());
    harness.Type("38");
    harness.PressKey(static_cast<int>(Engine::KeyCode::Return));
    EXPECT_FALSE(caret.Enabled()) << "no caret while the answer is judged";
    // Still the one failure haptic from "37": the right answer must not add another.
    EXPECT_EQ(hapticsOn.PresetCount(Engine::HapticPreset::Failure), 1u);
    // The right answer spends 1 s on colour before `Win` is called with its 2 s delay, so the
    // limit of 6 s leaves slack.
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

}  // namespace
