/*
 * Plays through the first level and the shell screens around it in three languages and checks that
 * the shown texts fit their boxes. A level harness runs the game; each screen is opened, given
 * time to settle, optionally saved as a picture, and walked by ExpectTextsFit(). The steps form
 * one journey: the skip panel needs an open level, the home screen comes after the level is won,
 * and the shop, gift and offer are opened over home. Each of these is taken off before the next
 * one is shown.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/UIManager/UIControllerBase.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextInfo.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/UIManager.h"
#include "game/levels/framework/SkipLevelPanelController.h"
#include "game/offers/MilestoneOfferService.h"
#include "game/offers/Popups/MilestoneOfferPopupController.h"
#include "game/shell/UI/Layouts/HomeLayoutController.h"
#include "game/shell/UI/NavigationService.h"
#include "game/shell/UI/Panels/DailyGiftPanelController.h"
#include "game/shell/UI/Panels/IAPPanelController.h"
#include "tests/support/FindBelow.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/LevelSteps.h"

namespace {

using Plumwick::Testing::FindBelow;
using Plumwick::Testing::LevelHarness;

// A glyph's side bearing may reach a pixel or so past its box without anything showing cut.
constexpr float SLACK = 2.0f;

// Looked up again at each use, so no reference to the manager is kept while the game moves between
// the level and home.
Plumwick::UIManager& Ui() {
    return *Plumwick::GameServices::Instance()->UIManager();
}

template <class T>
T* Await(LevelHarness& harness, Engine::Task<T*> task) {
    // A task that does not complete in time fails the test here and gives null, so callers check
    // the pointer before using it.
    EXPECT_TRUE(Plumwick::Testing::RunUntil(harness, [&] { return task.IsCompleted(); }));
    return task.IsCompleted() ? task.Result() : nullptr;
}

// Every shown text under `root` is laid out whole inside its own rectangle: nothing cut off, nothing
// spilling over its box.
void ExpectTextsFit(const Engine::Transform& root, const std::string& screen) {
    // The tree is walked with a list of objects still to visit instead of recursion. The last one
    // added is taken first.
    std::vector<const Engine::Transform*> pending{&root};
    // A screen without any text would pass every check below, so the texts are counted and the
    // count has to be above zero at the end.
    int checked = 0;
    while (!pending.empty()) {
        const Engine::Transform* t = pending.back();
        pending.pop_back();
        // An inactive object is left before its children are added, so everything below it is
        // skipped too.
        if (!t->GetSceneObject().ActiveInHierarchy()) {
            continue;
        }
        // Children are added before the object's own text is looked at, because an object without
        // text can still hold others that have one.
        for (int i = 0; i < t->ChildCount(); ++i) {
            pending.push_back(&t->GetChild(i));
        }
        const Engine::UIText* text = t->GetSceneObject().GetComponent<Engine::UIText>();
        if (text == nullptr || !text->Enabled() || text->Text().empty()) {
            continue;
        }
        ++checked;
        const Engine::TextInfo& info = text->GetTextInfo();
        const Engine::RectTransform* box = t->GetSceneObject().GetComponent<Engine::RectTransform>();
        if (box == nullptr) {
            continue;
        }
        const Engine::Rect rect = box->GetRect();
        // The allowed area is the rectangle widened on each side. A box from -50 to 50 accepts
        // glyphs from -52 to 52.
        const glm::vec2 low = glm::vec2(rect.x, rect.y) - glm::vec2(SLACK);
        const glm::vec2 high = glm::vec2(rect.x + rect.width, rect.y + rect.height) + glm::vec2(SLACK);
        // Names the screen, the text and the object, so a failure can be traced without a picture.
        const std::string where = screen + ": \"" + text->Text() + "\" (" + t->GetSceneObject().Name() + ")";
        // Truncation is checked on its own because a text that was cut short can still have bounds
        // well inside its box.
        EXPECT_FALSE(info.isTruncated) << where;
        // With no characters laid out there are no bounds worth comparing.
        if (info.characters.empty()) {
            continue;
        }
        EXPECT_TRUE(info.boundsMin.x >= low.x && info.boundsMin.y >= low.y && info.boundsMax.x <= high.x &&
                    info.boundsMax.y <= high.y)
            << where << " lies in (" << info.boundsMin.x << ", " << info.boundsMin.y << ")-("
            << info.boundsMax.x << ", " << info.boundsMax.y << "), its box is (" << low.x << ", " << low.y
            << ")-(" << high.x << ", " << high.y << ")";
    }
    EXPECT_GT(checked, 0) << screen << " shows no text";
}

// With PLUMWICK_SCREEN_PICTURES naming a folder, the frame is written there for a person to look at.
void Picture(const std::string& name) {
    // An unset variable and an empty one both mean that no pictures are wanted.
    const char* folder = std::getenv("PLUMWICK_SCREEN_PICTURES");
    if (folder == nullptr || *folder == '\0') {
        return;
    }
    EXPECT_TRUE(Engine::Screenshot::WritePng(Engine::Rendering::LastFrame(), 1080, 1920,
                                             std::filesystem::path(folder) / (name + ".png")));
}

// Takes a screen off, as its close would, without what a close button starts besides.
void Hide(LevelHarness& harness, KerboStudio::Core::UI::UIControllerBase& screen) {
    // The task is kept so that the harness can step the game until the screen reports itself
    // hidden.
    const Engine::Task<> hidden = screen.SetActivationStateAsync(false);
    EXPECT_TRUE(Plumwick::Testing::RunUntil(harness, [&] { return hidden.IsCompleted(); }));
    // A further second lets whatever follows the hiding settle before the next screen is opened.
    harness.RunFor(1.0);
}

// The parameter is the locale the game runs in.
class ShellScreensLook : public ::testing::TestWithParam<const char*> {};

// The screens a player meets around the first level, in a left-to-right, a right-to-left and a
// CJK language.
TEST_P(ShellScreensLook, TheirTextsFitTheirBoxes) {
    const std::string locale = GetParam();
    LevelHarness harness(LevelHarness::Level(1, locale));
    // Nothing below makes sense without an open level, so the test stops here if there is none.
    ASSERT_TRUE(harness.LevelOpen());

    SkipLevelPanelController* skip = SkipLevelPanelController::Instance();
    ASSERT_NE(skip, nullptr);
    skip->EnableSkipLevelPanel();
    harness.RunFor(1.0);
    // Makes sure the panel is really open, since otherwise the picture and the text check would
    // say nothing about it.
    ASSERT_TRUE(skip->IsOpen());
    Picture("skip-" + locale);
    ExpectTextsFit(skip->GetTransform(), "skip panel");
    // Closed through its own button handler, so that the level can be played on afterwards.
    skip->CloseButtonClicked();
    harness.RunFor(1.0);

    // Level 1 won as a player wins it, then home.
    harness.Drag("Triangle", harness.ScreenPointOf(harness.Get("Circle")));
    harness.RunFor(0.5);
    harness.Tap("PlayButton");
    // The result is empty if the level did not finish, and the way home would then start from the
    // wrong place.
    ASSERT_TRUE(harness.RunUntilFinished().has_value());
    harness.RunFor(3.0);
    Plumwick::GameServices::Instance()->NavigationService()->BackToMainMenu();
    harness.RunFor(3.0);
    // Home is asked for only after the transition has had time to run. Visibility is then checked
    // separately, because a loaded screen is not necessarily a shown one.
    Plumwick::HomeLayoutController* homeLayout = Await(harness, Ui().HomeLayoutController());
    ASSERT_NE(homeLayout, nullptr);
    ASSERT_TRUE(homeLayout->IsVisible());
    Picture("home-" + locale);
    ExpectTextsFit(homeLayout->GetTransform(), "home screen");
    // The balance stays on one line and stops short of the plus beside it.
    const Engine::Transform* counter = FindBelow(homeLayout->GetTransform(), "CoinCounter");
    ASSERT_NE(counter, nullptr);
    const Engine::Transform* amount = FindBelow(*counter, "Amount");
    const Engine::Transform* plus = FindBelow(*counter, "Plus");
    // Both objects are needed for the comparison below, so a missing one ends the test before it
    // is dereferenced.
    ASSERT_TRUE(amount != nullptr && plus != nullptr);
    EXPECT_EQ(amount->GetSceneObject().GetComponent<Engine::UIText>()->GetTextInfo().LineCount(), 1);
    // Corner 2 gives the right edge of the amount and corner 0 the left edge of the plus. The
    // amount has to end strictly before the plus begins.
    EXPECT_LT(amount->GetSceneObject().GetComponent<Engine::RectTransform>()->GetWorldCorners()[2].x,
              plus->GetSceneObject().GetComponent<Engine::RectTransform>()->GetWorldCorners()[0].x);

    Plumwick::IAPPanelController* shop = Await(harness, Ui().IAPPanelController());
    ASSERT_NE(shop, nullptr);
    shop->Show();
    harness.RunFor(2.0);
    Picture("shop-" + locale);
    ExpectTextsFit(shop->GetTransform(), "shop");
    // Taken off so that the next picture and text check concern one screen alone.
    Hide(harness, *shop);

    Plumwick::DailyGiftPanelController* gift = Await(harness, Ui().DailyGiftPanelController());
    ASSERT_NE(gift, nullptr);
    gift->Show();
    harness.RunFor(2.0);
    Picture("daily-gift-" + locale);
    ExpectTextsFit(gift->GetTransform(), "daily gift");
    Hide(harness, *gift);

    Plumwick::MilestoneOfferPopupController* milestone = Await(harness, Ui().MilestoneOfferPopupController());
    ASSERT_NE(milestone, nullptr);
    // The offer is shown through a task instead of Show(), and its animation time is counted only
    // after that task has completed.
    const Engine::Task<bool> shown = milestone->ShowAsync(
        Plumwick::Offers::MilestoneOfferType::CoinPack, Plumwick::Offers::MilestoneOfferUIType::CenterPopup);
    ASSERT_TRUE(Plumwick::Testing::RunUntil(harness, [&] { return shown.IsCompleted(); }));
    harness.RunFor(2.0);
    Picture("milestone-" + locale);
    ExpectTextsFit(milestone->GetTransform(), "milestone offer");
}

// Each locale becomes a test of its own with the locale as its suffix, such as "/ar", so one
// language can be run alone.
INSTANTIATE_TEST_SUITE_P(Locales, ShellScreensLook, ::testing::Values("en", "ar", "ja"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
