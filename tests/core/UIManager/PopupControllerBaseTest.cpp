/*
 * Measures a popup's opening and closing frame by frame and checks its visibility, input blocking
 * and notifications around them. The fixture loads the popup through the manager and records
 * samples of content scale, group alpha, backdrop alpha and the foreground disabler. The manager's
 * active popup changes as soon as Open or Close is called, while the visuals follow over time. The
 * disabler is on during both transitions, and taps made then do not reach the button.
 */
#include "core/UIManager/PopupControllerBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/time/Time.h"
#include "tests/core/UIManager/UIManagerTestScene.h"

namespace {

using namespace Plumwick::Testing::UIManager;

// The popup's state after one frame; time counts from the start of the recording, not of the
// engine.
struct Sample {
    double time;
    float scale;
    float alpha;
    float backdropAlpha;
    bool disablerOn;
};

// A popup loaded through the manager, over a shown layout, with a button in its content.
class PopupControllerBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.manager->Init();
        popup = scene.Load<TestPopup>().Result();
        ASSERT_NE(popup, nullptr);
        // These paths must match the loaded popup's hierarchy; the Backdrop result below is used
        // without a null check.
        content = popup->GetTransform().Find("Canvas/Content");
        backdrop =
            popup->GetTransform().Find("Canvas/Backdrop")->GetSceneObject().GetComponent<Engine::Image>();
        UIManagerTestScene::ButtonOf(*popup).onClick.AddListener([this] { ++clicks; });
    }

    // Steps frames for `seconds`, sampling after each.
    std::vector<Sample> Record(double seconds) {
        std::vector<Sample> samples;
        const double start = Engine::Time::TimeSinceStart();
        // The small tolerance keeps rounding in the summed frame times from adding one more frame
        // at the end.
        while (Engine::Time::TimeSinceStart() - start < seconds - 1e-9) {
            scene.engine.Frame();
            samples.push_back(Sample{Engine::Time::TimeSinceStart() - start, content->LocalScale().x,
                                     popup->GetCanvasGroup()->Alpha(), backdrop->GetColor().a,
                                     popup->ForegroundDisabler()->Enabled()});
        }
        return samples;
    }

    // Time of the first sample with the disabler off, or -1 if it stayed on, which then fails the
    // caller's comparison with 0.2.
    static double DisablerOffAt(const std::vector<Sample>& samples) {
        const auto off =
            std::find_if(samples.begin(), samples.end(), [](const Sample& s) { return !s.disablerOn; });
        return off != samples.end() ? off->time : -1.0;
    }

    UIManagerTestScene scene;
    TestPopup* popup = nullptr;
    Engine::Transform* content = nullptr;
    Engine::Image* backdrop = nullptr;
    int clicks = 0;
};

TEST_F(PopupControllerBaseTest, OpensWithAFadeAtNinetyPercentThenAnOvershootWhileTheBackdropFadesIn) {
    popup->Open();
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_TRUE(popup->GetCanvas()->Enabled());
    EXPECT_TRUE(popup->ForegroundDisabler()->Enabled());
    // No frame has passed since Open, so the start values are set inside the call and the popup
    // does not flash at full size.
    EXPECT_FLOAT_EQ(content->LocalScale().x, 0.9f);
    EXPECT_FLOAT_EQ(popup->GetCanvasGroup()->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(backdrop->GetColor().a, 0.0f);
    EXPECT_EQ(scene.manager->ActivePopupController(), popup);

    const std::vector<Sample> samples = Record(0.3);
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.time);
        if (s.time < 0.1 - 1e-6) {
            EXPECT_FLOAT_EQ(s.scale, 0.9f) << "the content keeps its size while it fades in";
            EXPECT_LT(s.alpha, 1.0f);
        }
        // Samples close to 0.1 s are left out of both checks, since a frame can land on either
        // side of the change from fade to scaling.
        if (s.time > 0.1 + 0.011) {
            EXPECT_FLOAT_EQ(s.alpha, 1.0f);
            EXPECT_NEAR(s.backdropAlpha, BACKDROP_COLOR.a, 1e-4f) << "the backdrop fades in over 0.1 s";
        }
    }
    const auto peak = std::max_element(samples.begin(), samples.end(),
                                       [](const Sample& a, const Sample& b) { return a.scale < b.scale; });
    // The peak is due at 0.1 s + 0.08 s = 0.18 s. The tolerances are needed because frames sample
    // the curve at intervals and may miss its exact top.
    EXPECT_NEAR(peak->scale, 1.05f, 0.005f);
    EXPECT_NEAR(peak->time, 0.18, 0.015);
    EXPECT_NEAR(DisablerOffAt(samples), 0.2, 0.025) << "0.1 s fade, 0.08 s up, 0.02 s back";
    EXPECT_FLOAT_EQ(samples.back().scale, 1.0f);
    EXPECT_EQ(backdrop->GetColor(), BACKDROP_COLOR);
}

TEST_F(PopupControllerBaseTest, ClosesWithAFadeAndShrinkAndLeavesTheBackdropColour) {
    popup->Open();
    // Used here just to step past the 0.2 s opening; the samples are dropped.
    Record(0.3);
    popup->Close();
    EXPECT_TRUE(popup->ForegroundDisabler()->Enabled());
    // The manager lets go of the popup at once, although it stays visible until the fade ends.
    EXPECT_EQ(scene.manager->ActivePopupController(), nullptr);

    // Halfway with the tween package's default ease (out-quad): three quarters of the way.
    const std::vector<Sample> samples = Record(0.1);
    // Out-quad at half time gives 1 - 0.5 * 0.5 = 0.75, so alpha is 1 - 0.75 = 0.25 and the scale,
    // going from 1 to 0.7, is 1 - 0.3 * 0.75 = 0.775.
    EXPECT_NEAR(samples.back().alpha, 0.25f, 0.01f);
    EXPECT_NEAR(samples.back().scale, 0.775f, 0.005f);
    EXPECT_TRUE(popup->IsVisible());

    // Brings the total to about 0.23 s, just past the 0.2 s close.
    scene.RunFor(0.13);
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_FALSE(popup->GetCanvas()->Enabled());
    // The content keeps its shrunken size after closing, while the backdrop colour below is
    // unchanged.
    EXPECT_FLOAT_EQ(content->LocalScale().x, 0.7f);
    EXPECT_FALSE(popup->ForegroundDisabler()->Enabled());
    EXPECT_EQ(backdrop->GetColor(), BACKDROP_COLOR);
}

TEST_F(PopupControllerBaseTest, TakesNoTouchWhileItChangesState) {
    popup->Open();
    // 0.05 s lies inside the 0.2 s opening; the later wait of 0.3 s goes past its end, so the same
    // tap then counts.
    scene.RunFor(0.05);
    scene.Tap(UIManagerTestScene::PointIn(UIManagerTestScene::ButtonOf(*popup)));
    EXPECT_EQ(clicks, 0) << "opening";

    scene.RunFor(0.3);
    scene.Tap(UIManagerTestScene::PointIn(UIManagerTestScene::ButtonOf(*popup)));
    EXPECT_EQ(clicks, 1) << "open";

    popup->Close();
    scene.RunFor(0.05);
    scene.Tap(UIManagerTestScene::PointIn(UIManagerTestScene::ButtonOf(*popup)));
    EXPECT_EQ(clicks, 1) << "closing";
}

TEST_F(PopupControllerBaseTest, RaisesVisibilityChangedAndTheCallbackOnceTheVisibilityIsSet) {
    std::vector<std::string> calls;
    const Engine::EventToken token =
        UI::UIControllerBase::VisibilityChanged.Subscribe([&](UI::UIControllerBase& controller) {
            calls.push_back(std::string("visibility:") + (controller.IsVisible() ? "shown" : "hidden"));
        });
    popup
        ->SetActivationStateAsync(
            true,
            [&](bool isActive) { calls.push_back(std::string("callback:") + (isActive ? "true" : "false")); })
        .Forget();
    // Requested before any frame has passed since the show request. The expected list proves that
    // the two do not mix: the show's event and callback both come before those of the hide.
    Engine::Task<> hiding = popup->SetActivationStateAsync(false, [&](bool isActive) {
        calls.push_back(std::string("callback:") + (isActive ? "true" : "false"));
    });
    scene.RunFor(0.3);
    EXPECT_TRUE(hiding.IsCompletedSuccessfully());
    // The handler writes to a local vector, so it is removed before the test returns.
    UI::UIControllerBase::VisibilityChanged.Unsubscribe(token);
    EXPECT_EQ(calls, (std::vector<std::string>{"visibility:shown", "callback:true", "visibility:hidden",
                                               "callback:false"}));
}

}  // namespace
