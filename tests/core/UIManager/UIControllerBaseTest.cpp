/*
 * Checks what InitBase makes of a controller's object tree: the canvas it looks up, the canvas
 * group it adds or reuses, and the transparent image it lays on top. MakeController builds the
 * tree but leaves InitBase to the test, so a test can alter the tree first or call InitBase twice.
 * The manager of the shared test scene supplies the bridge that InitBase takes. The manager's own
 * Init is not called here.
 */
#include "core/UIManager/UIControllerBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/UIManager/UIManagerTestScene.h"
#include "tests/support/CapturingLogSink.h"

namespace Plumwick::Testing::UIManager {

// Counts the OnInit calls, which shows whether InitBase ran to its end, and makes inherited
// accessors public so that the tests can read them.
class CountingInitLayout final : public UI::LayoutControllerBase {
public:
    int inits = 0;
    using UI::UIControllerBase::GetCanvas;
    using UI::UIControllerBase::GetCanvasGroup;
    using UI::UIControllerBase::IsInitialized;

protected:
    void OnInit() override { ++inits; }
};

}  // namespace Plumwick::Testing::UIManager

namespace {

using namespace Plumwick::Testing::UIManager;
using Plumwick::Testing::CapturingLogSink;

class UIControllerBaseTest : public ::testing::Test {
protected:
    // A controller object with an inactive child holding the canvas, as screen templates have it.
    CountingInitLayout& MakeController(bool withCanvas) {
        // Placed straight under the master canvas, outside the manager's containers, since these
        // tests load nothing.
        Engine::RectTransform& root =
            UIManagerTestScene::Stretched("Screen", scene.masterCanvas->GetTransform());
        CountingInitLayout& controller = root.GetSceneObject().AddComponent<CountingInitLayout>();
        Engine::RectTransform& holder = UIManagerTestScene::Stretched("Holder", root.GetTransform());
        if (withCanvas) {
            Engine::RectTransform& canvasRect =
                UIManagerTestScene::Stretched("Canvas", holder.GetTransform());
            canvasRect.GetSceneObject().AddComponent<Engine::Canvas>();
            // The content image gives the disabler something to cover, and counts as the first of
            // the two images that SecondInitBaseOnlyLogs expects.
            UIManagerTestScene::Stretched("Content", canvasRect.GetTransform())
                .GetSceneObject()
                .AddComponent<Engine::Image>();
        }
        // Switched off last, after the tree is complete. A search that skips inactive objects
        // would not find the canvas below it.
        holder.GetSceneObject().SetActive(false);
        return controller;
    }

    // Declared before the scene, so it already captures while the scene is built and is destroyed
    // after it.
    CapturingLogSink log;
    UIManagerTestScene scene;
};

TEST_F(UIControllerBaseTest, InitBaseDisablesTheCanvasAndLaysATransparentStretchedDisablerOverIt) {
    CountingInitLayout& controller = MakeController(true);
    controller.InitBase(scene.manager->Bridge());

    ASSERT_TRUE(controller.IsInitialized());
    EXPECT_EQ(controller.inits, 1);
    Engine::Canvas* canvas = controller.GetCanvas();
    ASSERT_NE(canvas, nullptr) << "found below an inactive child";
    EXPECT_FALSE(canvas->Enabled());
    ASSERT_NE(controller.GetCanvasGroup(), nullptr);
    // The group has to sit on the canvas object itself, not on the controller's root or the
    // holder.
    EXPECT_EQ(controller.GetCanvasGroup(), canvas->GetComponent<Engine::CanvasGroup>());

    Engine::Image* disabler = controller.ForegroundDisabler();
    ASSERT_NE(disabler, nullptr);
    EXPECT_EQ(disabler->Name(), "ForegroundDisabler (Built-in)");
    const Engine::Transform& canvasTransform = canvas->GetTransform();
    EXPECT_EQ(&canvasTransform.GetChild(canvasTransform.ChildCount() - 1), &disabler->GetTransform())
        << "the last child, so it covers the content";
    // Alpha is zero but the image is enabled: it is there to catch touches, not to be seen.
    EXPECT_EQ(disabler->GetColor(), (Engine::Color{0.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(disabler->Enabled());
    const Engine::RectTransform& rect = disabler->GetRectTransform();
    // Anchors from 0 to 1 with zero offsets make the rect equal to its parent, so it follows the
    // canvas at whatever size that has.
    EXPECT_EQ(rect.AnchorMin(), glm::vec2(0.0f));
    EXPECT_EQ(rect.AnchorMax(), glm::vec2(1.0f));
    EXPECT_EQ(rect.Pivot(), glm::vec2(0.5f));
    EXPECT_EQ(rect.OffsetMin(), glm::vec2(0.0f));
    EXPECT_EQ(rect.OffsetMax(), glm::vec2(0.0f));
    EXPECT_EQ(disabler->GetTransform().LocalScale(), glm::vec3(1.0f));
}

TEST_F(UIControllerBaseTest, InitBaseKeepsAnExistingCanvasGroup) {
    CountingInitLayout& controller = MakeController(true);
    // The argument true includes inactive objects, which is needed because the holder is switched
    // off.
    Engine::Canvas* canvas = controller.GetSceneObject().GetComponentInChildren<Engine::Canvas>(true);
    Engine::CanvasGroup& group = canvas->GetSceneObject().AddComponent<Engine::CanvasGroup>();
    controller.InitBase(scene.manager->Bridge());
    EXPECT_EQ(controller.GetCanvasGroup(), &group);
    // Counting the groups as well rules out a second one added beside the first.
    EXPECT_EQ(canvas->GetSceneObject().GetComponents<Engine::CanvasGroup>().size(), 1u);
}

TEST_F(UIControllerBaseTest, SecondInitBaseOnlyLogs) {
    CountingInitLayout& controller = MakeController(true);
    controller.InitBase(scene.manager->Bridge());
    controller.InitBase(scene.manager->Bridge());
    EXPECT_EQ(controller.inits, 1);
    EXPECT_EQ(
        log.Lines(Engine::LogSeverity::Error),
        std::vector<std::string>{"UIControllerBase --> InitBase() --> Screen "
                                 "(Plumwick.Testing.UIManager.CountingInitLayout) is already initialized!"});
    // The content image plus one disabler gives 2; a second pass that built another disabler would
    // give 3.
    EXPECT_EQ(controller.GetSceneObject().GetComponentsInChildren<Engine::Image>(true).size(), 2u)
        << "one disabler only";
}

TEST_F(UIControllerBaseTest, WithoutACanvasItStaysUninitialisedAndActivationsOnlyReportIt) {
    CountingInitLayout& controller = MakeController(false);
    controller.InitBase(scene.manager->Bridge());
    EXPECT_FALSE(controller.IsInitialized());
    EXPECT_EQ(controller.inits, 0);
    EXPECT_EQ(controller.ForegroundDisabler(), nullptr);
    EXPECT_EQ(log.Lines(Engine::LogSeverity::Error),
              std::vector<std::string>{"UIControllerBase --> InitBase() --> Screen --> There is no canvas!"});

    // Drops the line that InitBase logged, so that the next check sees the activation's line
    // alone.
    log.Clear();
    Engine::Task<> shown = controller.SetActivationStateAsync(true);
    EXPECT_TRUE(shown.IsCompletedSuccessfully()) << "the sequence goes on";
    EXPECT_EQ(log.Lines(Engine::LogSeverity::Error),
              std::vector<std::string>{"Screen --> There is no canvas!"});
    // The controller becomes the active layout even though it has no canvas to show, so the stack
    // and the screen can differ here.
    EXPECT_EQ(scene.manager->ActiveLayoutController(), &controller);
}

}  // namespace
