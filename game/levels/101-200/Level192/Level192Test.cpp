// Levels 192 and 199 share the number carousel: the rules are tested here once, for both levels
// where they act alike; Level199Test.cpp holds what only level 199 does.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "core/UI/InputFieldDropAnimation.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/levels/101-200/Level192/Level192.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/carousel/NumberCarouselLevel.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level192;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Levels::NumberCarouselLevel;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

// Blanks around the number are ignored and one sign may stand directly before the digits. Anything
// else gives no value, including numbers just past the int range, so an overflow can't wrap round
// into a right answer.
TEST(NumberCarouselParse, ReadsAWholeNumberWithBlanksAndOneSignAndNothingElse) {
    const struct {
        const char* text;
        std::optional<int> number;
    } cases[] = {
        {"1", 1},
        {"01", 1},
        {" +1 ", 1},
        {"\t8\n", 8},
        {"8 ", 8},
        {"-1", -1},
        {"-0", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"1.0", std::nullopt},
        {"1,0", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"--1", std::nullopt},
        {"- 1", std::nullopt},
        {"1 1", std::nullopt},
        {"one", std::nullopt},
        {"1a", std::nullopt},
        {"0x1", std::nullopt},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        // The quotes make blanks and empty text visible in a failure message.
        EXPECT_EQ(NumberCarouselLevel::ParseWholeNumber(c.text), c.number) << "'" << c.text << "'";
    }
}

// Looked up by the base class, so the same tests run on level 192 and level 199.
NumberCarouselLevel& Level() {
    return TheComponent<NumberCarouselLevel>();
}

// Labels are hidden by alpha while paging, so visibility is read from the text renderer and not
// from the active flag.
float LabelAlpha(LevelHarness& harness, int index) {
    return harness.Get("Label" + std::to_string(index)).GetComponent<Engine::TextRenderer>()->Alpha();
}

// Works for objects drawn by a sprite renderer, such as the arrows and the button face. Labels and
// the answer field draw with other components and are read separately.
Engine::Color ColorOf(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetComponent<Engine::SpriteRenderer>()->GetColor();
}

Engine::InputField& Field(LevelHarness& harness) {
    return *harness.Get("AnswerField").GetComponent<Engine::InputField>();
}

// Pages right and lets the fade end.
void PageRight(LevelHarness& harness, int times) {
    // An arrow tapped during a fade is ignored, so without the 0.4 second wait repeated taps would
    // be lost. Taps beyond the last label change nothing.
    for (int i = 0; i < times; ++i) {
        harness.Tap("RightArrow");
        harness.RunFor(0.4);
    }
}

void Submit(LevelHarness& harness, const std::string& typed) {
    // The field is tapped first so that the typed text goes to it. There is no wait after the
    // submit, so callers see the state directly after it.
    harness.Tap("AnswerField");
    harness.Type(typed);
    harness.Tap("SubmitButton");
}

struct Solve {
    int levelId;
    // Taps on the right arrow before submitting, and so also the index of the label then showing.
    int pages;
    const char* typed;
};

class NumberCarouselSolveTest : public ::testing::TestWithParam<Solve> {};

TEST_P(NumberCarouselSolveTest, TheLevelsNumberWinsOnWhicheverLabelShows) {
    LevelHarness harness(LevelHarness::Level(GetParam().levelId));
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_EQ(Field(harness).GetContentType(), Engine::InputField::ContentType::IntegerNumber);
    EXPECT_EQ(LabelAlpha(harness, 0), 1.0f);
    EXPECT_EQ(LabelAlpha(harness, 1), 0.0f);
    PageRight(harness, GetParam().pages);
    EXPECT_EQ(Level().Index(), GetParam().pages);
    Submit(harness, GetParam().typed);
    EXPECT_TRUE(Level().IsOver());
    // Checked before the finish is awaited: the win itself switches the other labels off.
    for (int i = 0; i < NumberCarouselLevel::LABELS; ++i) {
        EXPECT_EQ(harness.Get("Label" + std::to_string(i)).ActiveSelf(), i == GetParam().pages)
            << "only the label showing stays";
    }
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

// Each level is solved on two different labels, once with a leading zero, since the number is
// compared by value and not as text.
INSTANTIATE_TEST_SUITE_P(Levels, NumberCarouselSolveTest,
                         ::testing::Values(Solve{192, 2, "1"}, Solve{192, 0, "01"}, Solve{199, 3, "8"},
                                           Solve{199, 1, "08"}),
                         [](const ::testing::TestParamInfo<Solve>& info) {
                             // Test names must be unique within the suite, so a further case needs
                             // a new pair of level and page.
                             return "Level" + std::to_string(info.param.levelId) + "Page" +
                                    std::to_string(info.param.pages);
                         });

class NumberCarouselRulesTest : public ::testing::TestWithParam<int> {};

TEST_P(NumberCarouselRulesTest, AWrongNumberTurnsEverythingRedAndAfterASecondStartsOverOnTheFirstLabel) {
    LevelHarness harness(LevelHarness::Level(GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    // The left arrow is drawn as off on the first label.
    const Engine::Color leftStart = ColorOf(harness, "LeftArrow");
    // Starting colours are taken before paging, because leaving the first label changes the left
    // arrow. The right arrow is on here and later serves as the colour of a usable arrow.
    const Engine::Color rightStart = ColorOf(harness, "RightArrow");
    const Engine::Color faceStart = ColorOf(harness, "SubmitButtonFace");
    const Engine::Color labelStart = harness.Get("Label2").GetComponent<Engine::TextRenderer>()->GetColor();
    const Engine::Color areaStart = harness.Get("AnswerField").GetComponent<Engine::Image>()->GetColor();
    // Moving off the first label makes the later return to index 0 visible.
    PageRight(harness, 2);
    ASSERT_EQ(Level().Index(), 2);

    // Two digits, so two falling letters are expected below, while the field's own text is already
    // empty.
    Submit(harness, "35");
    EXPECT_TRUE(Level().IsFailing());
    EXPECT_EQ(Field(harness).Text(), "");
    EXPECT_EQ(harness.Get("AnswerField").GetComponent<InputFieldDropAnimation>()->Spawned().size(), 2u);
    EXPECT_EQ(harness.Get("Label2").GetComponent<Engine::TextRenderer>()->GetColor(),
              NumberCarouselLevel::FailMainColor);
    // Compared without letting time pass: the fail colours are set at once and not faded in.
    EXPECT_EQ(ColorOf(harness, "LeftArrow"), NumberCarouselLevel::FailMainColor);
    EXPECT_EQ(ColorOf(harness, "RightArrow"), NumberCarouselLevel::FailMainColor);
    EXPECT_EQ(ColorOf(harness, "SubmitButtonFace"), NumberCarouselLevel::FailMainColor);
    EXPECT_EQ(harness.Get("AnswerField").GetComponent<Engine::Image>()->GetColor(),
              NumberCarouselLevel::FailAreaColor);
    EXPECT_EQ(Field(harness).TextComponent()->GetColor(), NumberCarouselLevel::FailMainColor);

    // Inside the window neither the arrows nor a right answer do anything.
    harness.Tap("LeftArrow");
    // Part of the one second window. The fade would be well under way by now if the tap had been
    // accepted.
    harness.RunFor(0.3);
    EXPECT_EQ(Level().Index(), 2);
    // The right answer for the level under test, refused here because of the window and not
    // because of its value.
    Submit(harness, GetParam() == 192 ? "1" : "8");
    EXPECT_FALSE(Level().IsOver());
    EXPECT_EQ(LabelAlpha(harness, 2), 1.0f);

    // With the 0.3 seconds above this makes 1.1, just past the window.
    harness.RunFor(0.8);
    EXPECT_FALSE(Level().IsFailing());
    EXPECT_EQ(Level().Index(), 0);
    EXPECT_EQ(Field(harness).Text(), "");
    EXPECT_EQ(LabelAlpha(harness, 0), 1.0f);
    EXPECT_EQ(LabelAlpha(harness, 2), 0.0f);
    Engine::Color labelNow = harness.Get("Label2").GetComponent<Engine::TextRenderer>()->GetColor();
    // Label2 is hidden again and its alpha was checked above; levelling it here leaves just the
    // colour to compare.
    labelNow.a = labelStart.a;
    EXPECT_EQ(labelNow, labelStart);
    EXPECT_EQ(ColorOf(harness, "SubmitButtonFace"), faceStart);
    EXPECT_EQ(ColorOf(harness, "RightArrow"), rightStart);
    EXPECT_EQ(ColorOf(harness, "LeftArrow"), leftStart) << "shown as off on the first label again";
    EXPECT_EQ(harness.Get("AnswerField").GetComponent<Engine::Image>()->GetColor(), areaStart);
    EXPECT_EQ(ColorOf(harness, "SubmitPulse").a, 0.0f);

    // Usable again, and the answer now wins.
    PageRight(harness, 1);
    EXPECT_EQ(Level().Index(), 1);
    // Label 1 has neighbours on both sides, so the left arrow now matches the right arrow's
    // starting colour.
    EXPECT_EQ(ColorOf(harness, "LeftArrow"), rightStart) << "both arrows on";
    Submit(harness, GetParam() == 192 ? "1" : "8");
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST_P(NumberCarouselRulesTest, AnEmptySubmissionIsWrongToo) {
    LevelHarness harness(LevelHarness::Level(GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Tap("SubmitButton");
    EXPECT_TRUE(Level().IsFailing());
    // A little over the one second window. The level has no finish status afterwards, since a
    // wrong answer starts it over instead of ending it.
    harness.RunFor(1.1);
    EXPECT_FALSE(Level().IsFailing());
    EXPECT_FALSE(harness.FinishStatus().has_value());
}

TEST_P(NumberCarouselRulesTest, ArrowsWaitForTheFadeAndStopAtBothEnds) {
    LevelHarness harness(LevelHarness::Level(GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Tap("LeftArrow");
    // Waits as long as a real page change would take, so a fade started by mistake would show.
    harness.RunFor(0.4);
    EXPECT_EQ(Level().Index(), 0) << "nothing left of the first label";
    EXPECT_FALSE(Level().IsAnimating());

    harness.Tap("RightArrow");
    EXPECT_TRUE(Level().IsAnimating());
    EXPECT_EQ(Level().Index(), 0) << "the index moves when the fade ends";
    harness.Tap("RightArrow");
    // The second tap is dropped and not queued: the index ends at 1, not 2.
    harness.RunFor(0.4);
    EXPECT_EQ(Level().Index(), 1) << "the press during the fade was ignored";
    EXPECT_EQ(LabelAlpha(harness, 0), 0.0f);
    EXPECT_EQ(LabelAlpha(harness, 1), 1.0f);

    // From index 1 two of the five taps move on, to 2 and 3, and the other three meet the end.
    PageRight(harness, 5);
    EXPECT_EQ(Level().Index(), NumberCarouselLevel::LABELS - 1);
    EXPECT_EQ(LabelAlpha(harness, NumberCarouselLevel::LABELS - 1), 1.0f);
}

TEST_P(NumberCarouselRulesTest, TheAnswerWinsWhileAPageChangeIsStillFading) {
    LevelHarness harness(LevelHarness::Level(GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Tap("AnswerField");
    harness.Type(GetParam() == 192 ? "1" : "8");
    // The answer is typed before paging, so the submit falls within the fade. Unlike the window
    // after a wrong answer, a fade does not block it.
    harness.Tap("RightArrow");
    ASSERT_TRUE(Level().IsAnimating());
    harness.Tap("SubmitButton");
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(Levels, NumberCarouselRulesTest, ::testing::Values(192, 199),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

// On level 192 an arrow with nowhere to go loses its touch component's enabled state as well as
// its colour.
TEST(Level192Test, TheArrowAtEitherEndIsSwitchedOffAndDrawnDark) {
    LevelHarness harness(LevelHarness::Level(192));
    ASSERT_TRUE(harness.LevelOpen());
    auto* left = harness.Get("LeftArrow").GetComponent<Plumwick::Tools::Toucher>();
    auto* right = harness.Get("RightArrow").GetComponent<Plumwick::Tools::Toucher>();
    EXPECT_FALSE(left->Enabled());
    EXPECT_TRUE(right->Enabled());
    EXPECT_EQ(ColorOf(harness, "LeftArrow"), Level192::DisabledNavColor);
    // Three steps reach the last of the four labels, where the two arrows swap roles.
    PageRight(harness, 3);
    EXPECT_TRUE(left->Enabled());
    EXPECT_FALSE(right->Enabled());
    EXPECT_EQ(ColorOf(harness, "RightArrow"), Level192::DisabledNavColor);
}

}  // namespace
