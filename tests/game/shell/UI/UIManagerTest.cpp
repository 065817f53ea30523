/*
 * Tests how the UI manager loads, keeps and finds the game's screens. A table pairs each
 * identifier with its expected number, its kind, the accessor that loads it and a lookup that must
 * not load it. One parameterised test runs on each row, and others use the table as a whole to
 * check that screens and templates stay distinct. The remaining tests cover the navigation stack,
 * the interface views that share a load with the typed accessors, and the foreground panel.
 * Loading takes frames, so requests go through the test scene's Await().
 */
#include "game/common/UI/UIManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/UIManager/LayoutControllerBase.h"
#include "core/UIManager/PanelControllerBase.h"
#include "core/UIManager/PopupControllerBase.h"
#include "game/common/UI/IDailyGiftPanel.h"
#include "game/common/UI/IGameplayLayout.h"
#include "game/common/UI/ILevelEndCoinRewardPanel.h"
#include "game/common/UI/ILevelSuccesLayout.h"
#include "game/common/UI/TaskOverlayController.h"
#include "game/levels/framework/FirstAskingPermissionPopupController.h"
#include "game/levels/framework/SettingsAskingPermissionPopupController.h"
#include "game/offers/Popups/FailOfferCountdownPopupController.h"
#include "game/offers/Popups/FailOfferPopupController.h"
#include "game/offers/Popups/FlashPackOfferPopupController.h"
#include "game/offers/Popups/LevelEndOfferPopupController.h"
#include "game/offers/Popups/MilestoneOfferPopupController.h"
#include "game/shell/UI/ForegroundPanelController.h"
#include "game/shell/UI/GameUIBuilder.h"
#include "game/shell/UI/Layouts/GameplayLayoutController.h"
#include "game/shell/UI/Layouts/HomeLayoutController.h"
#include "game/shell/UI/Layouts/LevelSuccesLayoutController.h"
#include "game/shell/UI/Panels/ComingSoonPanelController.h"
#include "game/shell/UI/Panels/DailyGiftPanelController.h"
#include "game/shell/UI/Panels/IAPPanelController.h"
#include "game/shell/UI/Panels/IngameSettingsPanelController.h"
#include "game/shell/UI/Panels/LevelEndCoinRewardPanelController.h"
#include "game/shell/UI/Panels/LevelMenuPanelController.h"
#include "game/shell/UI/Panels/MainSettingsPanelController.h"
#include "game/shell/UI/Popups/DailyGiftRewardChoicePopupController.h"
#include "game/shell/UI/Popups/EconomyMigrationPopupController.h"
#include "game/shell/UI/Popups/RateUsPopupController.h"
#include "game/shell/UI/Popups/RewardedAdPopupController.h"
#include "game/shell/UI/UIContainer.h"
#include "tests/game/shell/UI/GameUITestScene.h"

namespace {

using namespace Plumwick;
using KerboStudio::Core::UI::UIControllerBase;
using Plumwick::Testing::GameUI::GameUITestScene;

// The family of base class a screen must belong to; HasKind() turns it into a check.
enum class Kind { Layout, Panel, Popup };

// One row of the table. The controller's type is hidden inside the two functions, so rows of
// different screens fit in one vector.
struct Screen {
    UIControllerID id;
    int32_t value;
    Kind kind;
    std::string name;
    // Runs the screen's property to its end; `atOnce` tells whether it was done without a frame.
    std::function<UIControllerBase*(GameUITestScene&, bool& atOnce)> request;
    // Looks the screen up by type and gives null while it has not been loaded.
    std::function<UIControllerBase*(const UIManager&)> ifInstantiated;
};

// GoogleTest finds this by name and prints the screen's name in place of the raw bytes of the
// struct.
void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

// T is deduced from the accessor's return type and used in the lookup as well, so the two
// functions of a row cannot ask for different controllers.
template <class T>
Screen Row(UIControllerID id, int32_t value, Kind kind, const char* name,
           Engine::Task<T*> (UIManager::*property)()) {
    return Screen{
        id,
        value,
        kind,
        name,
        [property](GameUITestScene& scene, bool& atOnce) -> UIControllerBase* {
            Engine::Task<T*> task = (scene.manager->*property)();
            // Read before awaiting, because Await() may step frames and the task is moved away on
            // the next line.
            atOnce = task.IsCompleted();
            return scene.Await(std::move(task));
        },
        [](const UIManager& manager) -> UIControllerBase* { return manager.GetUIIfInstantiated<T>(); }};
}

const std::vector<Screen>& Screens() {
    using M = UIManager;
    using I = UIControllerID;
    // The numbers are written out instead of taken from the enum, so renumbering an identifier
    // fails a test. The vector is built on the first call and kept, so references to its rows stay
    // valid for the whole run.
    static const std::vector<Screen> s_screens{
        Row(I::HomeLayout, 1000, Kind::Layout, "HomeLayout", &M::HomeLayoutController),
        Row(I::GameplayLayout, 1010, Kind::Layout, "GameplayLayout", &M::GameplayLayoutController),
        Row(I::LevelSuccesLayout, 1020, Kind::Layout, "LevelSuccesLayout", &M::LevelSuccesLayoutController),
        Row(I::IAPPanel, 10000, Kind::Panel, "IAPPanel", &M::IAPPanelController),
        Row(I::IngameSettingsPanel, 10010, Kind::Panel, "IngameSettingsPanel",
            &M::IngameSettingsPanelController),
        Row(I::MainSettingsPanel, 10020, Kind::Panel, "MainSettingsPanel", &M::MainSettingsPanelController),
        Row(I::LevelMenuPanel, 10030, Kind::Panel, "LevelMenuPanel", &M::LevelMenuPanelController),
        Row(I::ComingSoonPanel, 10040, Kind::Panel, "ComingSoonPanel", &M::ComingSoonPanelController),
        Row(I::DailyGiftPanel, 10050, Kind::Panel, "DailyGiftPanel", &M::DailyGiftPanelController),
        Row(I::LevelendCoinRewardPanel, 10060, Kind::Panel, "LevelendCoinRewardPanel",
            &M::LevelEndCoinRewardPanelController),
        Row(I::RateUsPopup, 20010, Kind::Popup, "RateUsPopup", &M::RateUsPopupController),
        Row(I::RewardedAdPopup, 20020, Kind::Popup, "RewardedAdPopup", &M::RewardedAdPopupController),
        Row(I::FirstAskingPermissionPopup, 20030, Kind::Popup, "FirstAskingPermissionPopup",
            &M::FirstAskingPermissionPopupController),
        Row(I::SettingsAskingPermissionPopup, 20040, Kind::Popup, "SettingsAskingPermissionPopup",
            &M::SettingsAskingPermissionPopupController),
        Row(I::FlashpackOfferPopup, 20050, Kind::Popup, "FlashpackOfferPopup",
            &M::FlashpackOfferPopupController),
        Row(I::FailOfferPopup, 20060, Kind::Popup, "FailOfferPopup", &M::FailOfferPopupController),
        Row(I::FailOfferCountdownPopup, 20065, Kind::Popup, "FailOfferCountdownPopup",
            &M::FailOfferCountdownPopupController),
        Row(I::LevelEndOfferPopup, 20070, Kind::Popup, "LevelEndOfferPopup",
            &M::LevelEndOfferPopupController),
        Row(I::MilestoneOfferPopup, 20080, Kind::Popup, "MilestoneOfferPopup",
            &M::MilestoneOfferPopupController),
        Row(I::DailyGiftRewardChoicePopup, 20090, Kind::Popup, "DailyGiftRewardChoicePopup",
            &M::DailyGiftRewardChoicePopupController),
        Row(I::EconomyMigrationPopup, 20200, Kind::Popup, "EconomyMigrationPopup",
            &M::EconomyMigrationPopupController),
        Row(I::TaskOverlay, 30000, Kind::Popup, "TaskOverlay", &M::TaskOverlayController),
    };
    return s_screens;
}

// Decides by the controller's real type at run time, whatever its name says.
bool HasKind(UIControllerBase& controller, Kind kind) {
    switch (kind) {
        case Kind::Layout:
            return dynamic_cast<KerboStudio::Core::UI::LayoutControllerBase*>(&controller) != nullptr;
        case Kind::Panel:
            return dynamic_cast<KerboStudio::Core::UI::PanelControllerBase*>(&controller) != nullptr;
        case Kind::Popup:
            // A popup must not be a panel as well. Without the second half, a class derived from
            // both bases would pass as either kind.
            return dynamic_cast<KerboStudio::Core::UI::PopupControllerBase*>(&controller) != nullptr &&
                   dynamic_cast<KerboStudio::Core::UI::PanelControllerBase*>(&controller) == nullptr;
    }
    // Reached only with a value outside the enum.
    return false;
}

class UIManagerScreenTest : public ::testing::TestWithParam<Screen> {
protected:
    // Made anew for each row, so no screen has been loaded when a test begins.
    GameUITestScene scene;
};

TEST_P(UIManagerScreenTest, PropertyLoadsItsControllerFromTheContainerOfItsIdentifierOnceAndKeepsIt) {
    const Screen& screen = GetParam();
    // Ties the enumerator to the number written in the table.
    EXPECT_EQ(static_cast<int32_t>(screen.id), screen.value);
    EXPECT_EQ(screen.ifInstantiated(*scene.manager), nullptr) << "asking never loads a screen";
    EXPECT_EQ(scene.manager->GetUIIfInstantiated(screen.id), nullptr) << "nor does asking by identifier";
    // Some frames pass to show that the lookups above did not quietly start a load that would
    // finish later.
    scene.engine.Frames(5);
    EXPECT_EQ(screen.ifInstantiated(*scene.manager), nullptr);
    EXPECT_EQ(scene.manager->GetUIIfInstantiated(screen.id), nullptr);

    // Starts as true so that the check for false below can only pass if the request has written to
    // it.
    bool atOnce = true;
    UIControllerBase* first = screen.request(scene, atOnce);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(atOnce) << "the first request loads the screen over frames";
    EXPECT_TRUE(HasKind(*first, screen.kind));
    // A loaded screen sits directly under its container, so the parent leads to the identifier it
    // was loaded for.
    const UIContainer* container =
        first->GetTransform().Parent()->GetSceneObject().GetComponent<UIContainer>();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->UIControllerId(), screen.id);
    // Loading and showing are separate steps: a screen that has only been loaded must not be on
    // the stack.
    EXPECT_TRUE(scene.manager->NavigationStack().empty()) << "a loaded screen waits to be shown";

    // The second request must give the same object without a frame passing. A different pointer
    // would mean that the screen had been built twice.
    UIControllerBase* second = screen.request(scene, atOnce);
    EXPECT_TRUE(atOnce) << "later requests return at once";
    EXPECT_EQ(second, first);
    EXPECT_EQ(screen.ifInstantiated(*scene.manager), first);
    EXPECT_EQ(scene.manager->GetUIIfInstantiated(screen.id), first) << "its identifier finds the same screen";
}

// The row's name becomes the test's suffix, so names have to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(EveryIdentifier, UIManagerScreenTest, ::testing::ValuesIn(Screens()),
                         [](const ::testing::TestParamInfo<Screen>& info) { return info.param.name; });

class UIManagerTest : public ::testing::Test {
protected:
    GameUITestScene scene;
};

TEST_F(UIManagerTest, EachScreenHasItsOwnContainerAndTemplate) {
    const std::vector<UIControllerID> ids = GameUIBuilder::ScreenIds();
    // Ties the table to the builder: a screen added to one and not the other makes the sizes
    // differ.
    EXPECT_EQ(ids.size(), Screens().size());
    const std::set<UIControllerID> distinct(ids.begin(), ids.end());
    // A set drops duplicates, so equal sizes mean that no identifier is listed twice.
    EXPECT_EQ(distinct.size(), ids.size());
    EXPECT_EQ(distinct.count(UIControllerID::None), 0u);
    std::set<std::string> keys;
    for (const UIControllerID id : ids) {
        keys.insert(GameUIBuilder::TemplateKey(id));
    }
    // Two identifiers sharing a template key would leave fewer keys than identifiers.
    EXPECT_EQ(keys.size(), ids.size());
    EXPECT_EQ(GameUIBuilder::TemplateKey(UIControllerID::None), "");
}

TEST_F(UIManagerTest, ScreensLoadedTogetherAreDistinctAndEachStaysWithItsProperty) {
    std::vector<UIControllerBase*> loaded;
    bool atOnce = false;
    // The screens are loaded one after another into the same scene and stay there, unlike in the
    // parameterised test, where each has a scene to itself.
    for (const Screen& screen : Screens()) {
        loaded.push_back(screen.request(scene, atOnce));
    }
    const std::set<UIControllerBase*> distinct(loaded.begin(), loaded.end());
    EXPECT_EQ(distinct.size(), loaded.size());
    // A single null would still count as distinct, so it is ruled out separately.
    EXPECT_EQ(distinct.count(nullptr), 0u);
    // Checked only after the last load, so a later screen that took an earlier one's place would
    // be noticed.
    for (size_t i = 0; i < loaded.size(); ++i) {
        SCOPED_TRACE(Screens()[i].name);
        EXPECT_EQ(Screens()[i].ifInstantiated(*scene.manager), loaded[i]);
    }
}

TEST_F(UIManagerTest, AShownLayoutBecomesTheActiveOneButTheHomeScreenStaysOffTheStack) {
    HomeLayoutController* home = scene.Await(scene.manager->HomeLayoutController());
    ASSERT_NE(home, nullptr);
    // Shows the screen directly, so its effect on the navigation stack can be seen before any
    // navigation happens.
    scene.Await(home->SetActivationStateAsync(true));
    EXPECT_TRUE(home->IsVisible());
    // Home is where the back key cannot leave: it never joins the navigation stack.
    EXPECT_EQ(scene.manager->ActiveLayoutController(), nullptr);

    GameplayLayoutController* gameplay = scene.Await(scene.manager->GameplayLayoutController());
    ASSERT_NE(gameplay, nullptr);
    // Moves on from home to a layout that does join the stack, which shows that the exception
    // above belongs to home and not to layouts in general.
    scene.Await(home->NavigateToAsync(gameplay));
    EXPECT_TRUE(gameplay->IsVisible());
    EXPECT_EQ(scene.manager->ActiveLayoutController(), gameplay);
    // Calling back() on an empty vector is undefined, so the test stops here if nothing was
    // pushed.
    ASSERT_FALSE(scene.manager->NavigationStack().empty());
    EXPECT_EQ(scene.manager->NavigationStack().back(), gameplay);
}

// The screens as the folders below the shell see them: the typed accessor's own controller, from the
// one load whichever accessor starts it.
template <class T, class TView>
void ExpectTheTypedScreen(GameUITestScene& scene, Engine::Task<TView*> (UIManager::*view)(),
                          Engine::Task<T*> (UIManager::*typed)()) {
    // The view is asked for first so that it is the accessor that starts the load. The check that
    // follows needs a screen not yet loaded in this scene.
    Engine::Task<TView*> viewTask = (scene.manager->*view)();
    EXPECT_FALSE(viewTask.IsCompleted()) << "the first request loads the screen over frames";
    TView* seen = scene.Await(std::move(viewTask));
    ASSERT_NE(seen, nullptr);
    // Nothing is awaited before the check, so a completed task means that the typed accessor found
    // the finished screen and did not load another.
    Engine::Task<T*> typedTask = (scene.manager->*typed)();
    EXPECT_TRUE(typedTask.IsCompleted()) << "the typed accessor finds the screen already made";
    T* controller = scene.Await(std::move(typedTask));
    ASSERT_NE(controller, nullptr);
    // The view is another type of the same object and its address may differ from the
    // controller's. The cast converts the controller's pointer first, so the comparison is about
    // the object.
    EXPECT_EQ(seen, static_cast<TView*>(controller));
    EXPECT_TRUE((scene.manager->*view)().IsCompleted()) << "a later view of it comes at once";
}

TEST_F(UIManagerTest, ViewsOfTheScreensAreTheTypedControllersFromTheSameLoad) {
    using M = UIManager;
    {
        // Names the screen in any failure reported inside the helper, which is shared by all the
        // blocks. They also share one scene, so each screen can be passed to the helper only once.
        SCOPED_TRACE("HomeLayout");
        ExpectTheTypedScreen(scene, &M::HomeLayout, &M::HomeLayoutController);
    }
    {
        SCOPED_TRACE("GameplayLayout");
        ExpectTheTypedScreen(scene, &M::GameplayLayout, &M::GameplayLayoutController);
    }
    {
        SCOPED_TRACE("LevelSuccesLayout");
        ExpectTheTypedScreen(scene, &M::LevelSuccesLayout, &M::LevelSuccesLayoutController);
    }
    {
        SCOPED_TRACE("ComingSoonPanel");
        ExpectTheTypedScreen(scene, &M::ComingSoonPanel, &M::ComingSoonPanelController);
    }
    {
        SCOPED_TRACE("DailyGiftPanel");
        ExpectTheTypedScreen(scene, &M::DailyGiftPanel, &M::DailyGiftPanelController);
    }
    {
        SCOPED_TRACE("LevelEndCoinRewardPanel");
        ExpectTheTypedScreen(scene, &M::LevelEndCoinRewardPanel, &M::LevelEndCoinRewardPanelController);
    }
}

// The foreground panel comes back as a plain pointer and not as a task, so no frames are stepped
// before it is used.
TEST_F(UIManagerTest, HandsOutItsForegroundPanel) {
    ::ForegroundPanelController* foreground = scene.manager->ForegroundPanelController();
    ASSERT_NE(foreground, nullptr);
    // It has to sit somewhere below the manager's own object, not merely exist in the scene.
    EXPECT_TRUE(foreground->GetTransform().IsChildOf(scene.manager->GetTransform()));
    EXPECT_NE(foreground->foregroundPanel.Get(), nullptr);
}

}  // namespace
