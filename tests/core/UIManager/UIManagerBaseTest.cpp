/*
 * Tests the manager's three jobs: loading a screen on request, tracking the stack of open screens,
 * and passing the back key to the top one. UIManagerBaseTest calls Init before each of its tests,
 * and the stack and back-key fixtures build on it; the Init tests use plain TEST so that they can
 * call it themselves. Loading and fading need frames, so those tests step the scene's engine,
 * while stack changes are checked right after the call. The overlay and the back key are linked to
 * loading: while a screen loads, the overlay is on and the key is dropped.
 */
#include "core/UIManager/UIManagerBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "tests/core/UIManager/UIManagerTestScene.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using namespace Plumwick::Testing::UIManager;
using Plumwick::Testing::CapturingLogSink;

// Builds the prefix shared by the GetUIAsync log lines, so the tests spell out only the part that
// differs.
std::string GetUILine(const std::string& message) {
    return "UIManagerBase --> GetUIAsync() --> " + message;
}

class UIManagerBaseTest : public ::testing::Test {
protected:
    // Runs after the scene's constructor has handed the manager its canvas and overlay, and before
    // the test body.
    void SetUp() override { scene.manager->Init(); }

    // Declared before the scene so that it also captures what is logged while the scene is built
    // or torn down.
    CapturingLogSink log;
    UIManagerTestScene scene;
};

// ---- loading a screen ----

TEST_F(UIManagerBaseTest,
       FirstRequestLoadsOverFramesUnderTheOverlayAndLaterRequestsGetTheSameControllerAtOnce) {
    // Get only starts the load, and no frame has run when the next lines look at the task and the
    // overlay.
    Engine::Task<TestLayout*> first = scene.manager->Get<TestLayout>();
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_TRUE(scene.overlay->Enabled());
    scene.engine.Frame();
    EXPECT_FALSE(first.IsCompleted()) << "a load takes at least two frames";
    EXPECT_TRUE(scene.overlay->Enabled());
    // Bounded to ten further frames, so a load that never ends fails the assertion below instead
    // of hanging the run.
    for (int frame = 0; frame < 10 && !first.IsCompleted(); ++frame) {
        scene.engine.Frame();
    }
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    TestLayout* layout = first.Result();
    ASSERT_NE(layout, nullptr);
    EXPECT_FALSE(scene.overlay->Enabled());
    EXPECT_TRUE(layout->IsInitialized());
    EXPECT_FALSE(layout->GetCanvas()->Enabled()) << "a new screen is invisible until it is shown";
    EXPECT_FALSE(layout->IsVisible());
    // The loaded screen is parented under the container registered for its identifier;
    // AddContainer in the test scene gives that object its name.
    EXPECT_EQ(layout->GetTransform().Parent()->GetSceneObject().Name(), "Container Screens/Home");
    EXPECT_EQ(layout->GetTransform().LocalPosition(), glm::vec3(0.0f));

    const int64_t frameBefore = Engine::Time::FrameCount();
    Engine::Task<TestLayout*> second = scene.manager->Get<TestLayout>();
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(second.Result(), layout);
    EXPECT_EQ(Engine::Time::FrameCount(), frameBefore);
    EXPECT_TRUE(log.Lines(Engine::LogSeverity::Error).empty());
}

TEST_F(UIManagerBaseTest, SecondRequestDuringTheLoadYieldsNullAndTheFirstStillLoads) {
    Engine::Task<TestPopup*> first = scene.manager->Get<TestPopup>();
    // Both requests are made in the same frame. The second is not joined to the first load but
    // ends at once with null, so a caller has to expect a null result without a fault.
    Engine::Task<TestPopup*> second = scene.manager->Get<TestPopup>();
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(second.Result(), nullptr);
    EXPECT_TRUE(log.Contains(GetUILine("Plumwick.Testing.UIManager.TestPopup is already being loaded!")));

    // At the scene's 1/100 s per frame, 0.2 s is about 20 frames, well above the two that a load
    // takes at least.
    scene.RunFor(0.2);
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_NE(first.Result(), nullptr);
}

TEST_F(UIManagerBaseTest, UnregisteredTypeYieldsNullWithTheRegistryLine) {
    Engine::Task<UnregisteredLayout*> task = scene.manager->Get<UnregisteredLayout>();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), nullptr);
    EXPECT_EQ(log.Lines(Engine::LogSeverity::Error),
              std::vector<std::string>{GetUILine(
                  "UIControllerId isn't registered! --> Plumwick.Testing.UIManager.UnregisteredLayout")});
    // The type is refused before any load starts, so the overlay must not be left on.
    EXPECT_FALSE(scene.overlay->Enabled());
}

// A screen that cannot be made must not stay "being loaded" nor leave the overlay on: the next
// request tries again and ends the same way, and the back key keeps working.
TEST_F(UIManagerBaseTest, FailedLoadReleasesTheGuardAndTheOverlaySoTheScreenCanBeRequestedAgain) {
    // Pending stands for a task still unfinished when Load reaches its frame limit. No case
    // expects it, so a stuck load shows up as a failed comparison.
    enum class Outcome { Faulted, Null, Controller, Pending };
    struct Case {
        const char* name;
        std::function<Outcome(UIManagerTestScene&)> request;
        Outcome expected;
        std::string line;  // logged once per request, when not empty
    };
    // The tag object carries the controller type into a generic lambda, and the returned lambda
    // has that type fixed. This lets requests for different types share one std::function
    // signature in the table.
    auto requestOf = [](auto typeTag) {
        using T = typename decltype(typeTag)::type;
        return [](UIManagerTestScene& s) {
            Engine::Task<T*> task = s.Load<T>();
            if (!task.IsCompleted()) {
                return Outcome::Pending;
            }
            // Asked before Result(), so the result is read only from a task that completed without
            // a fault.
            if (task.IsFaulted()) {
                return Outcome::Faulted;
            }
            return task.Result() == nullptr ? Outcome::Null : Outcome::Controller;
        };
    };
    const std::vector<Case> cases = {
        {"template without a controller", requestOf(std::type_identity<OtherLayout>{}), Outcome::Null,
         GetUILine("No UI element found that type of Plumwick.Testing.UIManager.OtherLayout")},
        {"unknown addressable key", requestOf(std::type_identity<MissingTemplateLayout>{}), Outcome::Faulted,
         "Addressables: loading 'Screens/NotRegistered' failed"},
        {"no container for the identifier", requestOf(std::type_identity<NoContainerLayout>{}),
         Outcome::Faulted, ""},
        {"controller of another type", requestOf(std::type_identity<MismatchedLayout>{}), Outcome::Faulted,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared once per case and not per attempt, so the line's count equals the attempt
        // number: 1 after the first request, 2 after the second.
        log.Clear();
        for (int attempt = 1; attempt <= 2; ++attempt) {
            SCOPED_TRACE(attempt);
            EXPECT_EQ(c.request(scene), c.expected);
            EXPECT_FALSE(scene.overlay->Enabled());
            if (!c.line.empty()) {
                EXPECT_EQ(log.Count(c.line), static_cast<size_t>(attempt));
            }
            // This line would appear on the second attempt if the first had left its type marked
            // as loading.
            EXPECT_FALSE(log.Contains("is already being loaded!"));
        }
    }
}

TEST_F(UIManagerBaseTest, TemplateThatFailsOnceLoadsAtTheNextRequest) {
    // With 1 the builder throws on its first run and succeeds on the second, so the same key
    // serves both requests.
    UIManagerTestScene::RegisterThrowingTemplate(1);
    Engine::Task<ThrowingLayout*> failed = scene.Load<ThrowingLayout>();
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_FALSE(scene.overlay->Enabled());

    Engine::Task<ThrowingLayout*> retried = scene.Load<ThrowingLayout>();
    ASSERT_TRUE(retried.IsCompletedSuccessfully());
    ASSERT_NE(retried.Result(), nullptr);
    EXPECT_TRUE(retried.Result()->IsVisible() == false);
    EXPECT_FALSE(scene.overlay->Enabled());
}

TEST_F(UIManagerBaseTest, ControllerAlreadyInTheSceneIsTakenWithoutALoadAndCanJoinTheStack) {
    // Placed after Init and outside any container, so the request has to find it in the scene and
    // not through the registered template.
    Engine::RectTransform& rect =
        UIManagerTestScene::Stretched("Placed Home", scene.masterCanvas->GetTransform());
    TestLayout& placed = rect.GetSceneObject().AddComponent<TestLayout>();
    // Without a canvas, InitBase would leave the controller uninitialized, and the visibility
    // check at the end would fail.
    UIManagerTestScene::Stretched("Canvas", rect.GetTransform())
        .GetSceneObject()
        .AddComponent<Engine::Canvas>();

    Engine::Task<TestLayout*> task = scene.manager->Get<TestLayout>();
    // Complete without a single frame stepped, which shows that no load was started.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), &placed);
    EXPECT_FALSE(scene.overlay->Enabled());

    placed.SetActivationStateAsync(true).Forget();
    EXPECT_EQ(scene.manager->ActiveLayoutController(), &placed);
    EXPECT_TRUE(placed.IsVisible());
}

// ---- Init ----

TEST(UIManagerBaseInit, SecondInitOnlyLogs) {
    CapturingLogSink log;
    UIManagerTestScene scene;
    scene.manager->Init();
    scene.manager->Init();
    EXPECT_EQ(log.Lines(Engine::LogSeverity::Error),
              std::vector<std::string>{"UIManagerBase --> Init() --> UIManager is already initialized!"});
}

TEST(UIManagerBaseInit, TakesTheMasterCanvasPartsAndSwitchesTheOverlayOff) {
    UIManagerTestScene scene;
    // Switched on first, so that finding it off afterwards can only be the work of Init.
    scene.overlay->SetEnabled(true);
    scene.manager->Init();
    EXPECT_EQ(scene.manager->CanvasScaler(), scene.masterCanvas->GetComponent<Engine::CanvasScaler>());
    EXPECT_EQ(scene.manager->MasterCanvasRectTransform(),
              scene.masterCanvas->GetComponent<Engine::RectTransform>());
    EXPECT_FALSE(scene.overlay->Enabled());
}

TEST(UIManagerBaseInit, TwoContainersWithOneIdentifierThrow) {
    UIManagerTestScene scene;
    Engine::RectTransform& rect = UIManagerTestScene::Stretched("Second Home", scene.manager->GetTransform());
    // The scene already has a container for Home under the manager. Two with one identifier would
    // make the lookup ambiguous, so Init throws.
    rect.GetSceneObject().AddComponent<TestContainer>().SetUIControllerId(ScreenId::Home);
    EXPECT_THROW(scene.manager->Init(), std::invalid_argument);
}

// ---- the navigation stack ----

class NavigationStackTest : public UIManagerBaseTest {
protected:
    template <class T>
    T& Make(const std::string& name) {
        T& controller = Engine::SceneObject::Create(name).AddComponent<T>();
        // Logs an error because there is no canvas, but still has to be called; these tests
        // therefore compare events and stack contents, not the error log.
        controller.InitBase(scene.manager->Bridge());
        return controller;
    }

    void Push(UI::IBackButtonSignalReceiver& receiver) { bridge.AddToNavigationStack(receiver); }
    void Pop(UI::IBackButtonSignalReceiver& receiver) { bridge.RemoveFromNavigationStack(receiver); }

    // Turns both change events into one list, which keeps their relative order. Call it after the
    // setup pushes when only later changes matter. The handlers capture this fixture, whose scene
    // owns the manager.
    void Record() {
        scene.manager->ActiveLayoutChanged.Subscribe([this](UI::LayoutControllerBase* layout) {
            events.push_back("layout:" + (layout != nullptr ? layout->Name() : std::string("null")));
        });
        scene.manager->ActivePopupChanged.Subscribe([this](UI::PopupControllerBase* popup) {
            events.push_back("popup:" + (popup != nullptr ? popup->Name() : std::string("null")));
        });
    }

    // Made while the fixture is constructed, hence before SetUp calls Init on the manager.
    UI::UIControllerBridge bridge = scene.manager->Bridge();
    std::vector<std::string> events;
};

TEST_F(NavigationStackTest, RemovingThePopupOverALayoutLeavesTheLayoutActiveAndNoPopup) {
    TestLayout& layout = Make<TestLayout>("L");
    TestPopup& popup = Make<TestPopup>("P");
    Record();
    Push(layout);
    Push(popup);
    EXPECT_EQ(scene.manager->ActiveLayoutController(), &layout);
    EXPECT_EQ(scene.manager->ActivePopupController(), &popup);
    EXPECT_TRUE(scene.manager->CheckIfFocused(popup));
    EXPECT_FALSE(scene.manager->CheckIfFocused(layout));

    Pop(popup);
    EXPECT_EQ(scene.manager->ActiveLayoutController(), &layout);
    EXPECT_EQ(scene.manager->ActivePopupController(), nullptr);
    EXPECT_TRUE(scene.manager->CheckIfFocused(layout));
    // The two pushes announce one controller each. The pop announces both kinds: the layout again,
    // now that it is on top, and null because no popup is left on the stack.
    EXPECT_EQ(events, (std::vector<std::string>{"layout:L", "popup:P", "layout:L", "popup:null"}));

    Pop(layout);
    EXPECT_EQ(scene.manager->ActiveLayoutController(), nullptr);
    EXPECT_EQ(events.back(), "popup:null");
    // Emptying the stack announces layout first and popup second, both with null.
    EXPECT_EQ(events[events.size() - 2], "layout:null");
}

TEST_F(NavigationStackTest, UncoveringALowerPopupMakesItActiveWithoutItsEvent) {
    TestPopup& a = Make<TestPopup>("A");
    TestLayout& l = Make<TestLayout>("L");
    TestPopup& b = Make<TestPopup>("B");
    Push(a);
    Push(l);
    Push(b);
    // Subscribed after the three pushes, so the list holds only what the pop of the top popup
    // causes.
    Record();
    Pop(b);
    EXPECT_EQ(scene.manager->ActiveLayoutController(), &l);
    EXPECT_EQ(scene.manager->ActivePopupController(), &a);
    // The stack is A, L after the pop. L is on top and is announced; A becomes the active popup
    // again but is not, so a subscriber to ActivePopupChanged alone misses it.
    EXPECT_EQ(events, (std::vector<std::string>{"layout:L"}));
}

TEST_F(NavigationStackTest, PushingAReceiverAgainMovesItToTheTopAndRemovingAStrangerChangesNothing) {
    TestLayout& l = Make<TestLayout>("L");
    TestPopup& a = Make<TestPopup>("A");
    TestPopup& stranger = Make<TestPopup>("S");
    Push(l);
    Push(a);
    Push(l);
    // The stack is listed bottom first. Pushing l, a, l gives a, l: the old entry of l is taken
    // out and not kept as a duplicate.
    EXPECT_EQ(scene.manager->NavigationStack(), (std::vector<UI::IBackButtonSignalReceiver*>{&a, &l}));
    EXPECT_EQ(scene.manager->ActivePopupController(), &a) << "joining never changes the other of the two";

    Record();
    Pop(stranger);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(scene.manager->NavigationStack().size(), 2u);
}

TEST_F(NavigationStackTest, DestroyedReceiverDropsOffTheStack) {
    TestLayout& l = Make<TestLayout>("L");
    TestPopup& a = Make<TestPopup>("A");
    Push(l);
    Push(a);
    Engine::Destroy(a.GetSceneObject());
    // The object is gone after this frame, and nothing has popped it; the stack has to drop it
    // without a call to RemoveFromNavigationStack.
    scene.engine.Frame();
    EXPECT_TRUE(scene.manager->CheckIfFocused(l));
    scene.PressBack();
    EXPECT_EQ(l.backPresses, 1);
}

// ---- the back key ----

class BackKeyTest : public UIManagerBaseTest {
protected:
    // Leaves the layout shown and the popup loaded but closed, so a test decides when the popup
    // joins the stack. The base SetUp comes first because it initializes the manager before the
    // first request.
    void SetUp() override {
        UIManagerBaseTest::SetUp();
        layout = scene.Load<TestLayout>().Result();
        layout->SetActivationStateAsync(true).Forget();
        // Five frames at 1/100 s, so that the layout's change of state is over before a test
        // presses the key.
        scene.RunFor(0.05);
        popup = scene.Load<TestPopup>().Result();
    }

    TestLayout* layout = nullptr;
    TestPopup* popup = nullptr;
};

TEST_F(BackKeyTest, ClosesTheTopScreenThenReachesTheOneBelow) {
    popup->Open();
    // Lets the fade-in end; a key pressed earlier would be dropped, as the next test shows.
    scene.RunFor(0.3);
    // The popup's handler closes it, which takes it off the stack, so the second press below goes
    // to the layout.
    scene.PressBack();
    EXPECT_EQ(popup->backPresses, 1);
    EXPECT_EQ(layout->backPresses, 0);
    scene.RunFor(0.3);
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_EQ(scene.manager->ActivePopupController(), nullptr);

    scene.PressBack();
    EXPECT_EQ(popup->backPresses, 1);
    EXPECT_EQ(layout->backPresses, 1);
}

TEST_F(BackKeyTest, IsDroppedWhileTheTopScreenChangesState) {
    popup->Open();
    // No frame has run since Open, so the key goes down in the first frame of the fade.
    scene.PressBack();
    EXPECT_EQ(popup->backPresses, 0) << "the popup is still fading in";
    EXPECT_EQ(layout->backPresses, 0);
    scene.RunFor(0.3);
    EXPECT_EQ(popup->backPresses, 0) << "a dropped key is not queued";
    scene.PressBack();
    EXPECT_EQ(popup->backPresses, 1);
}

TEST_F(BackKeyTest, IsDroppedWhileAScreenLoads) {
    Engine::Task<TestPanel*> loading = scene.manager->Get<TestPanel>();
    // PressBack steps two frames with the key going down in the first. A load takes at least two,
    // so it is still running when the key arrives.
    scene.PressBack();
    EXPECT_EQ(layout->backPresses, 0);
    scene.RunFor(0.2);
    ASSERT_TRUE(loading.IsCompletedSuccessfully());
    scene.PressBack();
    EXPECT_EQ(layout->backPresses, 1);
}

}  // namespace
