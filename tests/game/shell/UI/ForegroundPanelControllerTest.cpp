/*
 * Steps a headless engine through the foreground panel's fade and checks opacity and active state
 * along the way. The fixture builds the controller and its image by hand and wires them together,
 * with no UI manager involved. Time moves only when a test calls Run.
 */
#include "game/shell/UI/ForegroundPanelController.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/HeadlessEngine.h"

namespace {

class ForegroundPanelControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RectTransform& root = Engine::RectTransform::Create("Foreground", nullptr);
        controller = &root.GetSceneObject().AddComponent<ForegroundPanelController>();
        Engine::RectTransform& imageRect = Engine::RectTransform::Create("Image", &root.GetTransform());
        image = &imageRect.GetSceneObject().AddComponent<Engine::Image>();
        image->SetColor(Engine::Color{0.2f, 0.3f, 0.4f, 0.0f});
        // Starts switched off and fully clear, the opposite of what a fade must show first, so the
        // call itself has to switch the image on and raise its alpha.
        imageRect.GetSceneObject().SetActive(false);
        controller->foregroundPanel = image;
    }

    void Run(double seconds) {
        // The small margin absorbs rounding in the summed steps, so 0.25 s gives five frames and
        // not a sixth.
        for (double t = 0.0; t < seconds - 1e-9; t += 0.05) {
            engine.Frame(0.05);
        }
    }

    bool Shown() const { return image->GetSceneObject().ActiveSelf(); }

    Plumwick::Testing::HeadlessEngine engine;
    ForegroundPanelController* controller = nullptr;
    Engine::Image* image = nullptr;
};

TEST_F(ForegroundPanelControllerTest, ShowsAtFullOpacityThenFadesOutAndSwitchesOff) {
    controller->FadeInOutPanel(0.5f);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f);
    // The colour itself stays.
    EXPECT_FLOAT_EQ(image->GetColor().r, 0.2f);
    Run(0.25);
    EXPECT_GT(image->GetColor().a, 0.0f);
    EXPECT_LT(image->GetColor().a, 1.0f);
    EXPECT_TRUE(Shown());
    // Brings the total to 0.6 s, past the end of the 0.5 s fade.
    Run(0.35);
    EXPECT_FALSE(Shown());
}

TEST_F(ForegroundPanelControllerTest, ASecondCallDuringTheFadeStartsAgainFromFullOpacity) {
    controller->FadeInOutPanel(0.5f);
    Run(0.4);
    controller->FadeInOutPanel(0.5f);
    EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f);
    // Now 0.7 s after the first call but 0.3 s into the second fade, so a first fade still running
    // would have switched the image off.
    Run(0.3);
    // The first fade would have ended by now.
    EXPECT_TRUE(Shown());
    EXPECT_GT(image->GetColor().a, 0.0f);
    Run(0.3);
    EXPECT_FALSE(Shown());
}

}  // namespace
