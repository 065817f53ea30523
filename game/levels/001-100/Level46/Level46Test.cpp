/*
 * Checks the level in two layers: the fill arithmetic alone through the static functions, then the
 * whole scene played through a harness. The played test runs once for each order of the two short
 * strips, and after each drop it compares the stored amount, the drawn width and the state of the
 * button. It also taps the button too early, to show that only a full strip lets it win.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIText.h"
#include "game/levels/001-100/Level46/Level46.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level46;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 46;
constexpr int DRAG_STEPS = 30;
// The three strips have grown in.
constexpr double INTRO_SECONDS = 1.5;
// A strip slides to the long strip's end before it counts.
constexpr double SLIDE_SECONDS = 0.3;

// Start plus both amounts is 0.5 + 0.3 + 0.2. The order is varied because float sums round
// differently depending on which part is added first.
TEST(Level46Rules, OneShortStripLeavesTheLongStripShortAndBothFillItExactly) {
    const float medium = Level46::MEDIUM_BAR_AMOUNT;
    const float small = Level46::SMALL_BAR_AMOUNT;
    const struct {
        const char* order;
        float first;
        float second;
        float afterOne;
    } cases[] = {{"medium then small", medium, small, 0.8f}, {"small then medium", small, medium, 0.7f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        const float one = Level46::AddFill(Level46::START_FILL, c.first);
        // A partial sum may be off by a rounding step, so it is compared with tolerance.
        EXPECT_FLOAT_EQ(one, c.afterOne);
        EXPECT_FALSE(Level46::IsFull(one));
        const float both = Level46::AddFill(one, c.second);
        // Compared without tolerance because IsFull asks for at least 1.0: a sum one rounding step
        // short would leave the button shut.
        EXPECT_EQ(both, 1.0f) << "exactly full in float arithmetic";
        EXPECT_TRUE(Level46::IsFull(both));
    }
    // 0.9 + 0.3 would be 1.2; the cap brings it back to 1.
    EXPECT_EQ(Level46::AddFill(0.9f, 0.3f), 1.0f) << "never over full";
}

// One order of play: which strips are dragged, by object name, and the amount expected after the
// first.
struct Order {
    const char* name;
    const char* first;
    const char* second;
    float afterFirst;
};

class Level46Test : public ::testing::TestWithParam<Order> {};

TEST_P(Level46Test, BothShortStripsFillTheLongOneAndOnlyThenTheButtonWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(INTRO_SECONDS);
    const Level46& level = *harness.Get("Level46").GetComponent<Level46>();
    const Engine::SpriteRenderer& fill = *harness.Get("LongBarFill").GetComponent<Engine::SpriteRenderer>();
    const auto& button = *harness.Get("Button").GetComponent<Plumwick::Tools::Toucher>();
    EXPECT_FLOAT_EQ(fill.Size().x, 2.0f) << "half of four units";

    // Aims at the track's centre, which does not move, while the fill's centre shifts with its
    // width.
    harness.Drag(GetParam().first, harness.ScreenPointOf(harness.Get("LongBar")), DRAG_STEPS);
    harness.RunFor(SLIDE_SECONDS);
    EXPECT_FALSE(harness.Get(GetParam().first).ActiveSelf()) << "taken in";
    EXPECT_FLOAT_EQ(level.FilledAmount(), GetParam().afterFirst);
    EXPECT_FLOAT_EQ(fill.Size().x, GetParam().afterFirst * Level46::WIDTH_PER_FILL);
    EXPECT_FALSE(button.isActive);
    // An early tap must do nothing. The level is given 1.5 seconds in which it could wrongly
    // finish.
    harness.Tap("Button");
    EXPECT_EQ(harness.RunUntilFinished(1.5), std::nullopt) << "the button is still shut";
    EXPECT_FALSE(harness.Get("ButtonFilling").ActiveSelf());

    harness.Drag(GetParam().second, harness.ScreenPointOf(harness.Get("LongBar")), DRAG_STEPS);
    harness.RunFor(SLIDE_SECONDS);
    EXPECT_EQ(level.FilledAmount(), 1.0f);
    EXPECT_FLOAT_EQ(fill.Size().x, Level46::WIDTH_PER_FILL);
    // The same button that ignored the earlier tap is now active, without being tapped in between.
    EXPECT_TRUE(button.isActive);
    EXPECT_TRUE(harness.Get("ButtonFilling").ActiveSelf());
    EXPECT_FALSE(harness.Get("ButtonOuter").ActiveSelf()) << "a second later";
    // Together with the slide time already run, this passes the one-second delay of the outer
    // layer.
    harness.RunFor(1.1);
    EXPECT_TRUE(harness.Get("ButtonOuter").ActiveSelf());
    const ::LevelText& label = *harness.Get("ButtonLabel").GetComponent<::LevelText>();
    // The label must have moved on from its locked text to the key the level names for the open
    // button.
    EXPECT_EQ(label.text->Text(), label.existingKeys.at(Level46::BUTTON_TEXT_INDEX));
    EXPECT_FALSE(harness.Get("QuestionText").ActiveSelf()) << "the question gives way";

    harness.Tap("Button");
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(BothOrders, Level46Test,
                         ::testing::Values(Order{"MediumFirst", "MediumBar", "SmallBar", 0.8f},
                                           Order{"SmallFirst", "SmallBar", "MediumBar", 0.7f}),
                         [](const ::testing::TestParamInfo<Order>& info) {
                             // GoogleTest appends this to the test's name, so each name must be
                             // unique and made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

}  // namespace
