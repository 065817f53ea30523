/*
 * Tests the countdown view by driving a headless engine with frames of a chosen length and
 * watching the label it writes to. The fixture puts a label and a timer on one object; Run() steps
 * the frames and collects the label's changes, and IsOpen() tells whether the view is still
 * showing. The last test calls the duration formatter directly and needs no engine.
 */
#include "game/shell/UI/TimerView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Plumwick::TimerView;
using Seconds = TimerView::Duration;

class TimerViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RectTransform& rect = Engine::RectTransform::Create("Timer", nullptr);
        label = &rect.GetSceneObject().AddComponent<Engine::UIText>();
        timer = &rect.GetSceneObject().AddComponent<TimerView>();
        // The timer is given its label before any test starts it, because the label is where the
        // tests read the countdown.
        timer->SetTimerText(label);
    }

    // Open means both that the object is active and that the component is enabled; losing either
    // one counts as closed.
    bool IsOpen() const { return timer->GetSceneObject().ActiveSelf() && timer->Enabled(); }

    // Frames of `frameSeconds` until `seconds` have passed; the label after every change.
    std::vector<std::string> Run(double seconds, double frameSeconds) {
        std::vector<std::string> shown;
        // The small margin absorbs rounding. Adding 0.1 nine times gives slightly less than 0.9,
        // so without it Run(0.9, 0.1) would step a tenth frame and could reach the first whole
        // second.
        for (double t = 0.0; t < seconds - 1e-9; t += frameSeconds) {
            const std::string before = label->Text();
            engine.Frame(frameSeconds);
            // Frames that leave the label alone add nothing, so the list holds the steps and not
            // one entry per frame.
            if (label->Text() != before) {
                shown.push_back(label->Text());
            }
        }
        return shown;
    }

    Plumwick::Testing::HeadlessEngine engine;
    Engine::UIText* label = nullptr;
    TimerView* timer = nullptr;
};

TEST_F(TimerViewTest, StartsClosed) {
    engine.Frame();
    EXPECT_FALSE(IsOpen());
}

TEST_F(TimerViewTest, CountsDownInWholeSecondsThenCallsBackOnceAndCloses) {
    int calls = 0;
    // The empty third argument leaves the view on its default format.
    timer->Initialize(
        Seconds(3.0), [&calls] { ++calls; }, std::nullopt);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(label->Text(), "00:00:03");
    EXPECT_EQ(Run(0.9, 0.1), std::vector<std::string>{});
    // The two runs together cover 3.4 s of a 3 s countdown, which leaves room for a step to land a
    // frame late through rounding.
    EXPECT_EQ(Run(2.5, 0.1), (std::vector<std::string>{"00:00:02", "00:00:01", "00:00:00"}));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(IsOpen());
    // Frames after the end show that the callback is not repeated.
    Run(2.0, 0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_DOUBLE_EQ(timer->RemainingTime().count(), 0.0);
}

// Frames of 0.7 s: a step comes only once a whole second has passed, and the fraction beyond it is
// dropped, so the view runs slow, never fast.
TEST_F(TimerViewTest, LateFramesLoseTheFractions) {
    // One frame of 0.7 s is too short for a step. The second reaches 1.4 s, takes one second off
    // and drops 0.4 s, so the next step needs two frames again. After 2.8 s one second is still
    // left.
    timer->Initialize(Seconds(3.0), {}, std::nullopt);
    Run(1.4, 0.7);
    EXPECT_EQ(label->Text(), "00:00:02");
    Run(1.4, 0.7);
    EXPECT_EQ(label->Text(), "00:00:01");
    EXPECT_TRUE(IsOpen());
}

TEST_F(TimerViewTest, ZeroOrNegativeTimeClosesWithoutCallingBack) {
    for (const double seconds : {0.0, -5.0}) {
        int calls = 0;
        // The view starts closed, so it is opened first to show that Initialize() is what closes
        // it.
        timer->Open();
        timer->Initialize(
            Seconds(seconds), [&calls] { ++calls; }, std::nullopt);
        Run(2.0, 0.1);
        EXPECT_FALSE(IsOpen()) << seconds;
        EXPECT_EQ(calls, 0) << seconds;
    }
}

TEST_F(TimerViewTest, UsesTheGivenFormat) {
    // The backslash makes the colon literal, and a single m writes minutes without a leading zero:
    // 125 s is 2 minutes and 5 seconds.
    timer->Initialize(Seconds(125.0), {}, std::string("m\\:ss"));
    EXPECT_EQ(label->Text(), "2:05");
}

struct FormatCase {
    double seconds;
    const char* format;
    const char* expected;
};

TEST(TimerViewFormat, FormatsDurations) {
    // 3.9 s is cut to 3, not rounded. 90000 s is one day (86400) and one hour (3600), so the
    // default shows only the hour while the format with d shows both. A negative time is written
    // without its sign, and quoted letters are copied as they are.
    const FormatCase cases[] = {
        {3.0, TimerView::DEFAULT_FORMAT, "00:00:03"},
        {3.9, TimerView::DEFAULT_FORMAT, "00:00:03"},
        {3661.0, TimerView::DEFAULT_FORMAT, "01:01:01"},
        // Whole days are not part of the hours.
        {90000.0, TimerView::DEFAULT_FORMAT, "01:00:00"},
        {90000.0, "d\\.hh\\:mm", "1.01:00"},
        {-62.0, TimerView::DEFAULT_FORMAT, "00:01:02"},
        {62.0, "mm'm 'ss's'", "01m 02s"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(TimerView::FormatDuration(Seconds(c.seconds), c.format), c.expected)
            << c.seconds << " " << c.format;
    }
}

}  // namespace
