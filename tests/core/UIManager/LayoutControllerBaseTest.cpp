/*
 * Drives layout controllers through showing, hiding and navigation, and checks the state they
 * share through the manager: the navigation stack and the active layout. Each layout is built by
 * hand under the master canvas and bound to the manager's bridge. Navigation hides one layout and
 * shows another, using functions stored on the layouts to find the previous or next one. All of
 * these changes finish without a frame being stepped.
 */
#include "core/UIManager/LayoutControllerBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/UIManager/UIManagerTestScene.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using namespace Plumwick::Testing::UIManager;
using Plumwick::Testing::CapturingLogSink;

// Adds no behaviour, so the tests exercise the base class itself; the using-declaration makes
// GetCanvas public here.
class NamedLayout final : public UI::LayoutControllerBase {
public:
    using UI::UIControllerBase::GetCanvas;
};

class LayoutControllerBaseTest : public ::testing::Test {
protected:
    // InitBase comes last, when the layout already has its Canvas child and its place under the
    // master canvas.
    NamedLayout& Make(const std::string& name) {
        Engine::RectTransform& root = UIManagerTestScene::Stretched(name, scene.masterCanvas->GetTransform());
        NamedLayout& layout = root.GetSceneObject().AddComponent<NamedLayout>();
        UIManagerTestScene::Stretched("Canvas", root.GetTransform())
            .GetSceneObject()
            .AddComponent<Engine::Canvas>();
        layout.InitBase(scene.manager->Bridge());
        return layout;
    }

    // No frame is stepped here, so the task must already be complete when it arrives. A failed
    // ASSERT leaves just this helper: the test is marked failed but carries on.
    static void Finish(const Engine::Task<>& task) { ASSERT_TRUE(task.IsCompletedSuccessfully()); }

    CapturingLogSink log;
    UIManagerTestScene scene;
};

TEST_F(LayoutControllerBaseTest, ShownItIsVisibleOnTopAndActiveWithItsDisablerOffAndHiddenItLeavesTheStack) {
    NamedLayout& home = Make("Home");
    std::vector<std::string> calls;
    const Engine::EventToken token =
        UI::UIControllerBase::VisibilityChanged.Subscribe([&](UI::UIControllerBase&) {
            // Records the stack as it is at the moment of the event, which a check after the call
            // could not show.
            calls.push_back(std::string("visibility, on stack: ") +
                            (scene.manager->NavigationStack().empty() ? "no" : "yes"));
        });
    Finish(home.SetActivationStateAsync(true, [&](bool isActive) {
        calls.push_back(std::string("callback ") + (isActive ? "true" : "false"));
    }));
    EXPECT_TRUE(home.IsVisible());
    EXPECT_TRUE(home.GetSceneObject().ActiveSelf());
    EXPECT_TRUE(home.IsFocused());
    EXPECT_EQ(scene.manager->ActiveLayoutController(), &home);
    EXPECT_FALSE(home.ForegroundDisabler()->Enabled());
    // The layout joins the stack after its visibility is announced.
    EXPECT_EQ(calls, (std::vector<std::string>{"visibility, on stack: no", "callback true"}));

    Finish(home.SetActivationStateAsync(false));
    // The handler refers to local variables of this test, so it must be removed before they go out
    // of scope.
    UI::UIControllerBase::VisibilityChanged.Unsubscribe(token);
    EXPECT_FALSE(home.IsVisible());
    EXPECT_FALSE(home.GetSceneObject().ActiveSelf());
    EXPECT_TRUE(scene.manager->NavigationStack().empty());
    EXPECT_EQ(scene.manager->ActiveLayoutController(), nullptr);
    // Hiding runs in the other order: the layout has left the stack by the time its visibility is
    // announced. No callback was passed, so the event is the last entry.
    EXPECT_EQ(calls.back(), "visibility, on stack: no");
}

TEST_F(LayoutControllerBaseTest, NavigateFromActiveLayoutHidesTheActiveOneAndRemembersItAsPrevious) {
    NamedLayout& home = Make("Home");
    NamedLayout& game = Make("Game");
    Finish(home.SetActivationStateAsync(true));

    Finish(game.NavigateFromActiveLayoutAsync());
    EXPECT_FALSE(home.IsVisible());
    EXPECT_TRUE(game.IsVisible());
    EXPECT_EQ(scene.manager->ActiveLayoutController(), &game);
    // The stack holds just the new layout: the one navigated from is removed, not kept underneath.
    // The way back is the stored function checked next.
    EXPECT_EQ(scene.manager->NavigationStack(), std::vector<UI::IBackButtonSignalReceiver*>{&game});
    ASSERT_TRUE(game.PreviousUILayoutFunction);
    EXPECT_EQ(game.PreviousUILayoutFunction(), &home);

    Finish(game.NavigateToPreviousLayoutAsync());
    EXPECT_TRUE(home.IsVisible());
    EXPECT_FALSE(game.IsVisible());
    EXPECT_EQ(scene.manager->ActiveLayoutController(), &home);
}

TEST_F(LayoutControllerBaseTest, NavigateFromActiveLayoutWithoutOneLogsAndChangesNothing) {
    NamedLayout& game = Make("Game");
    Finish(game.NavigateFromActiveLayoutAsync());
    EXPECT_EQ(
        log.Lines(Engine::LogSeverity::Error),
        std::vector<std::string>{
            "NavigateFromActiveLayoutAsync --> ActiveLayoutController() --> There is no active layout!"});
    EXPECT_FALSE(game.IsVisible());
    // With no active layout nothing is remembered either, so the function stays empty and must be
    // tested before it is called.
    EXPECT_FALSE(game.PreviousUILayoutFunction);
    EXPECT_TRUE(scene.manager->NavigationStack().empty());
}

TEST_F(LayoutControllerBaseTest, NavigateToNextShowsWhatTheFunctionReturnsAndWithoutOneOnlyHides) {
    NamedLayout& home = Make("Home");
    NamedLayout& next = Make("Next");
    Finish(home.SetActivationStateAsync(true));
    home.NextUILayoutFunction = [&next]() -> UI::LayoutControllerBase* { return &next; };
    Finish(home.NavigateToNextLayoutAsync());
    EXPECT_FALSE(home.IsVisible());
    EXPECT_TRUE(next.IsVisible());

    // This layout has no next function, so it is hidden, nothing replaces it and no layout is
    // active afterwards.
    Finish(next.NavigateToNextLayoutAsync());
    EXPECT_FALSE(next.IsVisible());
    EXPECT_EQ(scene.manager->ActiveLayoutController(), nullptr);
}

}  // namespace
