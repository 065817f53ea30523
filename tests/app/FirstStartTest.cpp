#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/ShellUi.h"
#include "game/common/UI/UIManager.h"
#include "game/shell/StartUp/GameInitializer.h"
#include "game/shell/UI/Layouts/GameplayLayoutController.h"
#include "game/shell/UI/Layouts/HomeLayoutController.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/FramePicture.h"
#include "tests/support/HeadlessGame.h"

namespace {

using Plumwick::Testing::FramePicture;

// A tenth of the 1080 x 1920 screen: enough to tell the screens apart, cheap to draw every frame.
constexpr int WIDTH = 108;
constexpr int HEIGHT = 192;
const Engine::Color SPLASH_BACKGROUND{0.08f, 0.09f, 0.16f, 1.0f};
constexpr float TOLERANCE = 0.03f;

template <class T>
T* Screen() {
    Plumwick::GameServices* services = Plumwick::GameServices::Instance();
    Plumwick::UIManager* manager = services != nullptr ? services->UIManager() : nullptr;
    return manager != nullptr ? manager->GetUIIfInstantiated<T>() : nullptr;
}

// A new player's first start, frame by frame: the splash with the game's name from the first
// frame, and then level 1, with no frame of the home screen or of the level's bar on the splash.
TEST(FirstStart, TheSplashShowsFromTheFirstFrameAndGivesWayToTheFirstLevelWithoutTheHomeScreen) {
    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessGame game;
    // Frames as the headless game steps them: the virtual clock never runs ahead of the disk, so a
    // busy machine sees the same frames.
    const auto step = [] { Engine::Runtime::FrameAfterPendingJobs(); };
    step();

    const FramePicture first = FramePicture::LastFrame(WIDTH, HEIGHT);
    EXPECT_GT(first.ShareNear(SPLASH_BACKGROUND, TOLERANCE), 0.9f) << "the splash's own background";
    EXPECT_LT(first.ShareNear(Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, TOLERANCE), 0.05f) << "no white screen";
    // The name stands a little above the middle.
    EXPECT_LT(first.ShareNear(SPLASH_BACKGROUND, TOLERANCE, 10, 70, 88, 26), 0.95f) << "the game's name";

    bool splashSeen = false;
    bool levelShown = false;
    for (int frame = 1; frame < 8 * 60 && !levelShown; ++frame) {
        SCOPED_TRACE(frame);
        const Engine::SceneObject* splash = Engine::SceneObject::Find("SplashCanvas");
        const Engine::CanvasGroup* group =
            splash != nullptr ? splash->GetComponent<Engine::CanvasGroup>() : nullptr;
        const float splashAlpha = group != nullptr && splash->ActiveInHierarchy() ? group->Alpha() : 0.0f;
        const auto* home = Screen<Plumwick::HomeLayoutController>();
        const bool homeVisible = home != nullptr && home->IsVisible();
        const FramePicture picture = FramePicture::LastFrame(WIDTH, HEIGHT);

        // The home screen's Play button is the one large green on it; level 1 has none before it
        // is solved.
        EXPECT_LT(picture.ShareNear(Plumwick::ShellUi::Colors::POSITIVE, 0.08f), 0.002f)
            << "the home screen shows";
        if (splashAlpha > 0.999f) {
            splashSeen = true;
            // The screens the start-up opens beneath stay beneath, the level's top bar as well.
            EXPECT_GT(picture.ShareNear(SPLASH_BACKGROUND, TOLERANCE, 0, 0, WIDTH, 24), 0.98f)
                << "something drawn over the splash";
        } else if (splashSeen) {
            // From the splash's fade on, what shows beneath it is the level, not the home screen.
            EXPECT_FALSE(homeVisible);
            const auto* gameplay = Screen<Plumwick::GameplayLayoutController>();
            EXPECT_TRUE(gameplay != nullptr && gameplay->IsVisible());
            levelShown = splashAlpha < 0.001f;
        }
        step();
    }
    EXPECT_TRUE(splashSeen);
    EXPECT_TRUE(levelShown) << "the start ends in level 1 with the splash faded";
    Plumwick::GameInitializer::ResetForTests();
}

}  // namespace
