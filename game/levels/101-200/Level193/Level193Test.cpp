/*
 * Plays the built level through simulated drags and checks what the player would see and hear.
 * Each test opens a fresh level, runs two frames and clears the sound record, so later counts
 * cover only its own drops. The helpers find tiles and the drop area by their scene names, while
 * state and timings come from the level component. Most checks depend on time: a drop is followed
 * by a short run past the tile's move, and the failure test then steps through the flash, the
 * falling number and the reset in order.
 */
#include "game/levels/101-200/Level193/Level193.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "core/UI/InputFieldDropAnimation.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/InputField.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level193;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 193;
// A little more than the tile's move into the field.
constexpr double INTO_FIELD_SECONDS = Level193::DROP_SECONDS + 0.05;

Level193& LevelOf() {
    return Plumwick::Testing::TheComponent<Level193>();
}

// Counts plays since the record was last cleared, so a test that skips ClearRecord would also
// count sounds from the opening.
size_t Plays(const std::string& sound) {
    return Engine::Audio::Silent().PlaysOf(sound).size();
}

const std::string& FieldText() {
    return LevelOf()._inputField->Text();
}

// The name is fixed when the scene is built, so a tile is still found by it after its label has
// been changed.
Engine::Transform& Tile(LevelHarness& harness, const std::string& number) {
    return harness.Get("Tile" + number).GetTransform();
}

glm::vec3 FieldPoint(LevelHarness& harness) {
    return harness.Get("AnswerDropArea").GetTransform().Position();
}

// Carries the tile from where it stands through the points and lets it go at the last.
void Carry(LevelHarness& harness, const std::string& number, std::vector<glm::vec3> through) {
    // The path has to begin on the tile itself, so that the press picks it up.
    through.insert(through.begin(), Tile(harness, number).Position());
    harness.DragThrough(through);
}

void DropOnField(LevelHarness& harness, const std::string& number) {
    Carry(harness, number, {FieldPoint(harness)});
}

// Asks whether every dragger is in the given state. With false it means that none is active, which
// is stronger than the negation of the call with true.
bool AllDraggersActive(bool active) {
    for (const Level193::DragableCharacter& tile : LevelOf()._draggableCharacters) {
        if (tile.Dragger->isActive != active) {
            return false;
        }
    }
    return true;
}

// Home means more than the place: the scale has grown back, the dragger works again and no drop
// target is left over that a later release could act on.
void ExpectEveryTileHome() {
    for (const Level193::DragableCharacter& tile : LevelOf()._draggableCharacters) {
        SCOPED_TRACE(tile.NumberText->Text());
        const Engine::Transform& transform = tile.Dragger->GetTransform();
        EXPECT_LT(glm::length(transform.Position() - tile.StartPosition), 1e-3f);
        EXPECT_NEAR(transform.LocalScale().x, tile.StartScale.x, 1e-3f);
        EXPECT_TRUE(tile.Dragger->isActive);
        EXPECT_EQ(tile.TargetTransform.Get(), nullptr);
    }
}

// The parameter is the language the level is opened in.
class Level193Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level193Solve, TheSixteenTileDroppedOnTheFieldBecomesItsTextAndWinsAtOnce) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    Engine::Audio::Silent().ClearRecord();
    Engine::Transform& tile = Tile(harness, "16");
    DropOnField(harness, "16");
    harness.RunFor(INTO_FIELD_SECONDS);
    EXPECT_EQ(FieldText(), "16");
    EXPECT_TRUE(LevelOf().IsLevelEnded());
    EXPECT_TRUE(LevelOf().IsOver()) << "won at once";
    EXPECT_EQ(tile.LocalScale(), glm::vec3(0.0f)) << "it vanished into the field";
    EXPECT_TRUE(AllDraggersActive(false));
    EXPECT_EQ(Plays(LevelOf().wrongSFX), 0u);

    // By now the whole closing move must be over: the frame has faded out, the field has slid from
    // y 120 to the canvas middle, and the shelf's group has reached its end position.
    harness.RunFor(0.9);
    const Engine::SpriteRenderer& frame = *harness.Get("AnswerFrame").GetComponent<Engine::SpriteRenderer>();
    EXPECT_NEAR(frame.GetColor().a, 0.0f, 1e-3f);
    EXPECT_NEAR(LevelOf()._inputField->GetTransform().LocalPosition().y, 0.0f, 1e-3f);
    EXPECT_LT(glm::length(LevelOf()._staticObjectsTS->GetTransform().Position() -
                          LevelOf()._endPositionForStaticObjects),
              1e-3f);
    EXPECT_EQ(FieldText(), "16") << "the field keeps the winning number";
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level193Solve, ::testing::Values("en", "ar"));

TEST(Level193Test, AWrongTileFlashesDropsItsLettersAndBringsEveryTileBackAfterTwoSeconds) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    const Engine::SpriteRenderer& frame = *harness.Get("AnswerFrame").GetComponent<Engine::SpriteRenderer>();
    // A copy, because the reference above follows the live colour; this is the baseline for the
    // flash and for its end.
    const Engine::Color frameColor = frame.GetColor();

    DropOnField(harness, "12");
    harness.RunFor(INTO_FIELD_SECONDS);
    EXPECT_EQ(FieldText(), "12");
    EXPECT_FALSE(LevelOf().IsOver());
    EXPECT_EQ(Plays(LevelOf().wrongSFX), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Warning), 1u);
    EXPECT_TRUE(AllDraggersActive(false));

    // 0.25 + 0.3 = 0.55 s after the release: the flash is under way, but the number has not fallen
    // yet.
    harness.RunFor(0.3);
    EXPECT_GT(frame.GetColor().r - frameColor.r, 0.1f) << "flashing red";
    EXPECT_NEAR(frame.GetColor().a, frameColor.a, 1e-4f) << "its own alpha";
    EXPECT_EQ(FieldText(), "12");
    harness.RunFor(0.2);
    EXPECT_EQ(FieldText(), "") << "the number fell out half a second after the drop";
    // One falling letter for each character of "12".
    EXPECT_EQ(LevelOf()._inputFieldDropAnimation->Spawned().size(), 2u);

    // No second tile during the failure: it stays where it is.
    const glm::vec3 other = Tile(harness, "10").Position();
    Carry(harness, "10", {other + glm::vec3(0.0f, 0.5f, 0.0f)});
    EXPECT_LT(glm::length(Tile(harness, "10").Position() - other), 1e-3f);
    // The waits since the first release now add up to 0.25 + 0.3 + 0.2 + 1.2 = 1.95 s, besides the
    // frames of the second drag. The next 0.2 s has to take the level past its reset.
    harness.RunFor(1.2);
    EXPECT_EQ(Plays(LevelOf().resetSFX), 0u) << "not yet 2 s after the drop";
    harness.RunFor(0.2);
    EXPECT_EQ(Plays(LevelOf().resetSFX), 1u);
    // Compared exactly, because the tile jumps home in one step. Its scale takes longer, which is
    // why the full check waits another 0.6 s.
    EXPECT_EQ(Tile(harness, "12").Position(), LevelOf()._draggableCharacters[1].StartPosition)
        << "back at once, regrowing";
    harness.RunFor(0.6);
    ExpectEveryTileHome();
    EXPECT_NEAR(frame.GetColor().r, frameColor.r, 1e-3f) << "the flash is over";
    EXPECT_EQ(Plays(LevelOf().wrongSFX), 1u);

    // A win after the failure shows that the reset left the level playable.
    DropOnField(harness, "16");
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

struct TileCase {
    const char* number;
    bool wins;
};

class Level193Tiles : public ::testing::TestWithParam<TileCase> {};

// Runs each tile in a fresh level, so no result depends on an earlier failure. A wrong tile must
// give exactly one shake sound, the right one none.
TEST_P(Level193Tiles, OfTheShelfsTilesOnlyTheSixteenWins) {
    const TileCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    Engine::Audio::Silent().ClearRecord();
    DropOnField(harness, c.number);
    harness.RunFor(INTO_FIELD_SECONDS);
    EXPECT_EQ(FieldText(), c.number);
    EXPECT_EQ(LevelOf().IsOver(), c.wins);
    EXPECT_EQ(Plays(LevelOf().wrongSFX), c.wins ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Shelf, Level193Tiles,
                         ::testing::Values(TileCase{"10", false}, TileCase{"12", false}, TileCase{"16", true},
                                           TileCase{"24", false}));

struct LabelCase {
    const char* label;
    bool wins;
};

class Level193Answer : public ::testing::TestWithParam<LabelCase> {};

// A rule test: no tile of the shelf reads like the answer without being it, so the sixteen's label is
// rewritten by hand to show the field's text must match the answer exactly.
TEST_P(Level193Answer, WithALabelSetByHandOnlyTheExactAnswerWins) {
    const LabelCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    Engine::Audio::Silent().ClearRecord();
    // Index 2 is the sixteen's record. Only its label changes, so the drop below still finds the
    // object as Tile16.
    LevelOf()._draggableCharacters[2].NumberText->SetText(c.label);
    DropOnField(harness, "16");
    harness.RunFor(INTO_FIELD_SECONDS);
    EXPECT_EQ(FieldText(), c.label);
    EXPECT_EQ(LevelOf().IsOver(), c.wins);
    EXPECT_EQ(Plays(LevelOf().wrongSFX), c.wins ? 0u : 1u);
}

// The labels with a space show that nothing is trimmed, and "61" shows that the same digits in
// another order do not pass.
INSTANTIATE_TEST_SUITE_P(Labels, Level193Answer,
                         ::testing::Values(LabelCase{"16", true}, LabelCase{" 16", false},
                                           LabelCase{"16 ", false}, LabelCase{"61", false}));

// Released away from the field, at once or after crossing it: back home, nothing judged.
TEST(Level193Test, ATileLetGoAwayFromTheFieldReturnsSilently) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    Engine::Audio::Silent().ClearRecord();
    // The field reaches to about x = 1.04, and a tile centred at x = 2.0 has its left edge at
    // 1.525, so this path ends clear of the drop area.
    Carry(harness, "24", {{2.0f, 0.0f, 0.0f}});
    harness.Frames(1);
    EXPECT_EQ(Tile(harness, "24").Position(), LevelOf()._draggableCharacters[3].StartPosition);
    // Passes over the field and ends beyond it: entering has set a target, and leaving must clear
    // it, or the release would count as a drop.
    Carry(harness, "10", {FieldPoint(harness), {-2.0f, 1.8f, 0.0f}});
    harness.Frames(1);
    EXPECT_EQ(Tile(harness, "10").Position(), LevelOf()._draggableCharacters[0].StartPosition);
    harness.RunFor(0.6);
    ExpectEveryTileHome();
    EXPECT_EQ(FieldText(), "");
    EXPECT_EQ(Plays(LevelOf().wrongSFX), 0u);
    EXPECT_EQ(Plays(LevelOf().resetSFX), 0u);
    // No finish status within a second means that the level is still open.
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);
}

}  // namespace
