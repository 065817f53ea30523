/*
 * Checks the answer rule by itself, the ways of ending an entry, and the full cycle after a wrong
 * answer. The first test calls the static rule directly, the parameterized cases go through the
 * shared typed entry suite, and the last test plays the built level through the harness. That last
 * one depends on the level's timing fields, so its waits are computed from them where possible.
 */
#include "game/levels/201-300/Level249/Level249.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "core/UI/MobileCaret.h"
#include "engine/input/KeyCode.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"
#include "tests/support/TypedEntryTest.h"

namespace {

using Plumwick::Levels::Level249;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::EntryEnd;
using Plumwick::Testing::EntryResult;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;
using Plumwick::Testing::TypedEntry;
using Plumwick::Testing::TypedEntryTest;

constexpr int LEVEL_ID = 249;
constexpr const char* FIELD = "AnswerField";
// Has to equal the wrongSfx name that the scene gives the level.
constexpr const char* WRONG_SFX = "24_Wrong_Shake";

// Return ends the edit, and the end of the edit is what gets the text judged; typing alone would
// not.
void Submit(LevelHarness& harness, const std::string& typed) {
    harness.Tap(FIELD);
    harness.Type(typed);
    harness.PressKey(static_cast<int>(Engine::KeyCode::Return));
}

TEST(Level249Rules, TheAnswerIsJudgedWithoutTheBlanksAroundIt) {
    // Covers blanks, tabs and line breaks around the answer, a blank within it, an extra leading
    // zero, a missing digit, and text that is empty once trimmed.
    const struct {
        const char* typed;
        bool right;
    } cases[] = {{"34114", true},   {" 34114 ", true}, {"\t34114\n", true}, {"341 14", false},
                 {"034114", false}, {"3411", false},   {"   ", false},      {"", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Level249::IsRightAnswer(c.typed), c.right) << "'" << c.typed << "'";
    }
}

// Besides right and wrong texts this varies how the entry ends. The empty text expects no judgment
// at all, which differs from the static rule, where it simply counts as not right.
INSTANTIATE_TEST_SUITE_P(
    Level249, TypedEntryTest,
    ::testing::Values(TypedEntry{LEVEL_ID, "34114", EntryEnd::EndOfEditing, EntryResult::Win, WRONG_SFX},
                      TypedEntry{LEVEL_ID, " 34114 ", EntryEnd::KeyboardDone, EntryResult::Win, WRONG_SFX},
                      TypedEntry{LEVEL_ID, "34114", EntryEnd::Deselection, EntryResult::Win, WRONG_SFX},
                      TypedEntry{LEVEL_ID, "341 14", EntryEnd::EndOfEditing, EntryResult::Wrong, WRONG_SFX},
                      TypedEntry{LEVEL_ID, "13", EntryEnd::Deselection, EntryResult::Wrong, WRONG_SFX},
                      TypedEntry{LEVEL_ID, "", EntryEnd::EndOfEditing, EntryResult::NotJudged, WRONG_SFX}));

// A wrong answer sends the shapes down one after another, fading as they go; for two seconds the
// field refuses answers and focus, then the shapes are back at their places and it can be solved.
TEST(Level249Test, AWrongAnswerDropsTheShapesAndTheyReturnAfterTwoSeconds) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const HapticsOn hapticsOn;
    Level249& level = TheComponent<Level249>();
    Engine::InputField& field = *level.inputField;
    Engine::Image& caret = *level.mobileCaret->caretImage;
    const size_t shapes = level.dropObjects.size();
    ASSERT_EQ(shapes, 13u) << "3 + 4 + 1 + 1 + 4";
    // Saved before anything moves, since the positions are compared with them both during the fall
    // and after the return.
    std::vector<glm::vec3> starts;
    for (const auto& shape : level.dropObjects) {
        starts.push_back(shape->GetTransform().Position());
    }
    auto shape = [&](size_t k) -> Engine::Transform& { return level.dropObjects[k]->GetTransform(); };
    auto alpha = [&](size_t k) {
        return level.dropObjects[k]->GetComponent<Engine::SpriteRenderer>()->GetColor().a;
    };

    // Differs from the answer in the second digit only.
    Submit(harness, "31114");
    EXPECT_TRUE(level.IsProcessing());
    EXPECT_EQ(hapticsOn.PresetCount(Engine::HapticPreset::Failure), 1u);
    EXPECT_TRUE(field.Text().empty());

    // After 0.6 s the first shape has completed its fall, while the thirteenth, delayed by 12 *
    // 0.05 = 0.6 s, is only about to start.
    harness.RunFor(level.fallDuration);
    // With the default distance of 15 the first shape must be more than 13.5 below its start, and
    // the last one less than 9.
    EXPECT_LT(shape(0).Position().y, starts[0].y - level.fallDistance * 0.9f) << "the first has fallen";
    EXPECT_LT(alpha(0), 0.05f) << "and faded";
    EXPECT_GT(shape(shapes - 1).Position().y, starts[shapes - 1].y - level.fallDistance * 0.6f)
        << "the last started later";

    // Answers and focus are refused while the shapes are away.
    Submit(harness, "34114");
    harness.Frames(2);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_FALSE(caret.Enabled());
    EXPECT_EQ(hapticsOn.PresetCount(Engine::HapticPreset::Failure), 1u);

    // Together with the 0.6 s already run this makes 2.05 s plus two frames, just past the 2 s
    // reset.
    harness.RunFor(level.resetDelay - level.fallDuration + 0.05);
    EXPECT_FALSE(level.IsProcessing());
    for (size_t k = 0; k < shapes; ++k) {
        EXPECT_LT(glm::distance(shape(k).Position(), starts[k]), 1e-3f) << "shape " << k << " is back";
    }
    // The fade back takes 0.5 s and has only just begun, so the sprite can't be near full opacity
    // yet.
    EXPECT_LT(alpha(0), 0.9f) << "fading in";
    harness.RunFor(level.shapesFadeInDuration);
    EXPECT_NEAR(alpha(0), 1.0f, 1e-3f);
    // The answer sent while the shapes were away was the right one, so an unfinished level shows
    // that it was really refused.
    EXPECT_FALSE(harness.FinishStatus().has_value());

    Submit(harness, " 34114");
    EXPECT_EQ(hapticsOn.PresetCount(Engine::HapticPreset::Failure), 1u);
    // Six seconds leave room for the 1 s color change and the win delays of 0.5 s and 2 s that
    // follow.
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

}  // namespace
