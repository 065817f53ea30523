/*
 * Tests the overlay in a running game UI, above a home screen whose button shows by its click
 * count whether a tap gets through. Show fills in a Guid for its caller, the holder, and the
 * overlay stays up until each holder has given its own id back to Hide or HideAsync. The two flags
 * after the id choose the busy visuals: transparent for none, forced for at once, and neither for
 * a delay of one second in real time. Changes are checked after a few frames, because taking the
 * overlay down is not finished within the call.
 */
#include "game/common/UI/TaskOverlayController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/shell/UI/Layouts/HomeLayoutController.h"
#include "tests/game/shell/UI/GameUITestScene.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using namespace Plumwick;
using Plumwick::Testing::CapturingLogSink;
using Plumwick::Testing::GameUI::GameUITestScene;

// Hide logs this line and then the next one for an id it does not know, while HideAsync stops
// after this one.
constexpr const char* GET_CALLER_INFO_LINE =
    "TaskOverlayController --> GetCallerInfo() --> callerId doesn't exist!";
constexpr const char* HIDE_LINE = "TaskOverlayController --> Hide() --> callerId doesn't exist!";

// The overlay over a shown home screen whose button counts the taps that reach it.
class TaskOverlayControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        home = &scene.ShowHomeWithButton(clicks);
        overlay = scene.Await(scene.manager->TaskOverlayController());
        // A failed ASSERT in SetUp makes gtest skip the test body, so the tests may use both
        // pointers without checking them.
        ASSERT_NE(overlay, nullptr);
        busy = overlay->BusyVisualsCanvasGroup();
        ASSERT_NE(busy, nullptr);
    }

    // The time scale is static, so it is put back here even when a test that changed it has ended
    // early.
    void TearDown() override { Engine::Time::SetTimeScale(1.0f); }

    // True when a tap in the middle of the screen reaches the home screen's button.
    bool TapReachesHome() {
        // The count before the tap is kept because `clicks` runs on through the whole test and is
        // not reset.
        const int before = clicks;
        scene.Tap();
        return clicks > before;
    }

    // Runs frames until `seconds` of real time have passed since `start`.
    void RunUntil(double start, double seconds) {
        // The time is counted from `start` and not from the call, so several calls with the same
        // `start` name points on one timeline. The small allowance keeps a rounding error from
        // costing one more frame.
        while (Engine::Time::RealtimeSinceStartupAsDouble() - start < seconds - 1e-9) {
            scene.engine.Frame();
        }
    }

    Guid ShowTransparent() {
        Guid id;
        overlay->Show(id, true, false);
        return id;
    }

    // Declared before the scene, so that it also takes in what the scene logs while it is built
    // and torn down.
    CapturingLogSink log;
    GameUITestScene scene;
    int clicks = 0;
    HomeLayoutController* home = nullptr;
    TaskOverlayController* overlay = nullptr;
    Engine::CanvasGroup* busy = nullptr;
};

TEST_F(TaskOverlayControllerTest, BlocksEveryTapWhileHeldAndReleasesWithItsHolder) {
    // The comparison for the rest: if the button did not work at all, the checks below would
    // wrongly read that as blocking.
    ASSERT_TRUE(TapReachesHome()) << "the button works without the overlay";
    EXPECT_FALSE(overlay->IsVisible());

    const Guid id = ShowTransparent();
    EXPECT_FALSE(id.IsEmpty());
    EXPECT_TRUE(overlay->IsVisible());
    EXPECT_TRUE(overlay->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(TapReachesHome());
    scene.engine.RunFor(2.0);
    EXPECT_FALSE(TapReachesHome()) << "there is no time limit";
    // Blocking does not depend on being seen: the taps above were stopped at an alpha of zero.
    EXPECT_FLOAT_EQ(busy->Alpha(), 0.0f) << "a transparent overlay draws nothing";

    overlay->Hide(id);
    scene.engine.Frames(3);
    EXPECT_FALSE(overlay->IsVisible());
    EXPECT_TRUE(overlay->GetSceneObject().ActiveSelf()) << "only the canvas goes off";
    EXPECT_TRUE(TapReachesHome());
}

// Three holders are let go in the orders first, third, second and then second, third, first. The
// overlay must count holders and not go by the oldest or the newest. The second pass also shows
// that it can be used again after it was fully released.
TEST_F(TaskOverlayControllerTest, StaysUpUntilTheLastOfSeveralHoldersLetsGoInEitherOrder) {
    for (const bool firstReleasedFirst : {true, false}) {
        SCOPED_TRACE(firstReleasedFirst ? "first released first" : "second released first");
        const Guid first = ShowTransparent();
        const Guid second = ShowTransparent();
        Guid third;
        // The third holder has other flags than the first two; they affect the visuals and not the
        // holding.
        overlay->Show(third, false, true);
        EXPECT_NE(first, second);
        EXPECT_NE(second, third);
        EXPECT_FALSE(TapReachesHome());

        overlay->Hide(firstReleasedFirst ? first : second);
        scene.engine.Frames(3);
        EXPECT_TRUE(overlay->IsVisible());
        EXPECT_FALSE(TapReachesHome());

        overlay->Hide(third);
        scene.engine.Frames(3);
        EXPECT_TRUE(overlay->IsVisible());
        EXPECT_FALSE(TapReachesHome());

        overlay->Hide(firstReleasedFirst ? second : first);
        scene.engine.Frames(3);
        EXPECT_FALSE(overlay->IsVisible());
        EXPECT_TRUE(TapReachesHome());
    }
    // All ids were valid when they were given back, so neither of the two lines for an unknown id
    // may appear.
    EXPECT_FALSE(log.Contains("callerId doesn't exist!"));
}

TEST_F(TaskOverlayControllerTest, UnknownOrReleasedIdLogsInformationThenErrorAndChangesNothing) {
    const Guid held = ShowTransparent();
    const Guid released = ShowTransparent();
    overlay->Hide(released);
    log.Clear();

    // An id that was valid once, an empty one and one that Show did not hand out. All three are
    // treated alike.
    for (const Guid& stale : {released, Guid(), Guid::NewGuid()}) {
        SCOPED_TRACE(stale.ToString());
        log.Clear();
        overlay->Hide(stale);
        const std::vector<Engine::LogEntry> entries = log.Entries();
        // Fatal, because the entries are read by index below. Exactly two means that nothing else
        // is logged.
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].severity, Engine::LogSeverity::Info);
        EXPECT_NE(entries[0].text.find(GET_CALLER_INFO_LINE), std::string::npos) << entries[0].text;
        EXPECT_EQ(entries[1].severity, Engine::LogSeverity::Error);
        EXPECT_NE(entries[1].text.find(HIDE_LINE), std::string::npos) << entries[1].text;
        scene.engine.Frames(3);
        EXPECT_TRUE(overlay->IsVisible()) << "the real holder still holds it";
        EXPECT_FALSE(TapReachesHome());
    }

    // After all the bad ids the real one still works, so none of them has disturbed the list of
    // holders.
    overlay->Hide(held);
    scene.engine.Frames(3);
    EXPECT_TRUE(TapReachesHome());
}

TEST_F(TaskOverlayControllerTest, ComesOnTopOfTheNavigationStackAndSwallowsTheBackKey) {
    // A copy of the stack from before, compared as a whole at the end.
    const std::vector<KerboStudio::Core::UI::IBackButtonSignalReceiver*> before =
        scene.manager->NavigationStack();
    const auto* activeLayout = scene.manager->ActiveLayoutController();
    const Guid first = ShowTransparent();
    scene.engine.Frames(3);
    ASSERT_FALSE(scene.manager->NavigationStack().empty());
    EXPECT_EQ(scene.manager->NavigationStack().back(), overlay);
    EXPECT_EQ(scene.manager->ActivePopupController(), overlay);

    const Guid second = ShowTransparent();
    std::vector<KerboStudio::Core::UI::IBackButtonSignalReceiver*> stack = scene.manager->NavigationStack();
    EXPECT_EQ(std::count(stack.begin(), stack.end(), overlay), 1)
        << "a second holder moves it, not copies it";

    // The overlay is on top and takes the key without acting on it, so it neither closes nor lets
    // the layout below go back.
    scene.PressBack();
    EXPECT_TRUE(overlay->IsVisible()) << "the back key does nothing to the overlay";
    EXPECT_EQ(scene.manager->NavigationStack().back(), overlay);
    EXPECT_EQ(scene.manager->ActiveLayoutController(), activeLayout);

    overlay->Hide(first);
    overlay->Hide(second);
    scene.engine.Frames(3);
    stack = scene.manager->NavigationStack();
    EXPECT_EQ(std::count(stack.begin(), stack.end(), overlay), 0);
    // Compares contents and order, so the overlay has left without moving or dropping a screen.
    EXPECT_EQ(stack, before) << "the screens under it are as they were";
}

struct BusyCase {
    const char* name;
    float timeScale;
    double releaseAfter;  // real seconds; negative: held throughout
};

// Each pass follows one holder along a real-time line that starts at Show. The pass with time
// scale zero shows that the delay does not run on game time, which stands still there.
TEST_F(TaskOverlayControllerTest, BusyVisualsOfANonForcedHolderAppearAfterOneSecondOfRealTimeOnly) {
    const BusyCase cases[] = {
        {"held, normal time", 1.0f, -1.0},
        {"held, time scale zero", 0.0f, -1.0},
        {"released within the second", 1.0f, 0.6},
    };
    for (const BusyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Time::SetTimeScale(c.timeScale);
        Guid id;
        overlay->Show(id, false, false);
        const double start = Engine::Time::RealtimeSinceStartupAsDouble();
        EXPECT_FLOAT_EQ(busy->Alpha(), 0.0f);
        if (c.releaseAfter >= 0.0) {
            RunUntil(start, c.releaseAfter);
            overlay->Hide(id);
            // Runs on well past the one-second mark, where visuals still pending after the release
            // at 0.6 seconds would appear.
            RunUntil(start, 2.0);
            EXPECT_FLOAT_EQ(busy->Alpha(), 0.0f) << "a short task never shows them";
            EXPECT_TRUE(TapReachesHome());
            continue;
        }
        // Checked at 0.98 and again at 1.02 seconds, which holds the moment of appearing to within
        // 0.02 seconds on either side.
        RunUntil(start, 0.98);
        EXPECT_FLOAT_EQ(busy->Alpha(), 0.0f);
        RunUntil(start, 1.02);
        EXPECT_FLOAT_EQ(busy->Alpha(), 1.0f);
        overlay->Hide(id);
        scene.engine.Frames(3);
        // Normal time comes back before the overlay's state is checked and the next pass begins,
        // so nothing is left waiting on a stopped clock.
        Engine::Time::SetTimeScale(1.0f);
        scene.engine.Frames(3);
        EXPECT_FALSE(overlay->IsVisible());
        // The visuals are cleared by hand, so that the next pass begins from zero.
        busy->SetAlpha(0.0f);
    }
}

TEST_F(TaskOverlayControllerTest, ForcedHolderShowsTheBusyVisualsAtOnceAndALaterTransparentOneHidesThem) {
    Guid forced;
    overlay->Show(forced, false, true);
    // Checked with no frame in between: forced visuals are there when Show returns.
    EXPECT_FLOAT_EQ(busy->Alpha(), 1.0f);

    Guid transparent;
    overlay->Show(transparent, true, false);
    // The forced holder has not let go, and yet its visuals are gone. Holding adds up over the
    // holders, but the look does not.
    EXPECT_FLOAT_EQ(busy->Alpha(), 0.0f) << "the latest holder's flags decide";

    // A delayed holder followed by a transparent one: the delayed showing is called off.
    Guid delayed;
    overlay->Show(delayed, false, false);
    overlay->Show(transparent, true, false);
    // Half a second beyond the delay, so visuals that had not been called off would be showing by
    // now.
    scene.engine.RunFor(1.5);
    EXPECT_FLOAT_EQ(busy->Alpha(), 0.0f);
}

TEST_F(TaskOverlayControllerTest, HideAsyncFadesAForcedHoldersVisualsBeforeReleasing) {
    Guid forced;
    overlay->Show(forced, false, true);
    // Started but not awaited, so that the test can look at the fade halfway.
    Engine::Task<> hiding = overlay->HideAsync(forced, 0.5f);
    scene.engine.RunFor(0.25);
    EXPECT_FALSE(hiding.IsCompleted());
    // At 0.25 of 0.5 seconds the alpha must lie between the ends. The exact value is left open, so
    // the shape of the fade may change.
    EXPECT_GT(busy->Alpha(), 0.0f);
    EXPECT_LT(busy->Alpha(), 1.0f);
    // The holder is released only after the fade, so taps stay blocked while the visuals go.
    EXPECT_FALSE(TapReachesHome());

    scene.Await(std::move(hiding));
    scene.engine.Frames(3);
    EXPECT_FLOAT_EQ(busy->Alpha(), 0.0f);
    EXPECT_FALSE(overlay->IsVisible());
    EXPECT_TRUE(TapReachesHome());

    log.Clear();
    // The id is already released. The task must still complete, with the lookup's line and no fade
    // or call to Hide after it.
    scene.Await(overlay->HideAsync(forced, 0.5f));
    EXPECT_EQ(log.Count(GET_CALLER_INFO_LINE), 1u);
    EXPECT_EQ(log.Count(HIDE_LINE), 0u) << "an unknown id does not reach Hide";
}

}  // namespace
