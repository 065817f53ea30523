#include "game/shell/UI/Panels/LevelMenuPanelController.h"

#include <gtest/gtest.h>

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "core/EventBus/EventBus.h"
#include "core/UI/CustomScrollRect.h"
#include "core/UI/SnappingScrollRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/common/Events/SoundEventContainer.h"
#include "game/common/UI/TaskOverlayController.h"
#include "game/shell/UI/LevelMenu/LevelButton.h"
#include "game/shell/UI/LevelMenu/LevelMenuTemplate.h"
#include "game/shell/UI/LevelMenuCloseButton.h"
#include "tests/game/shell/UI/LevelMenu/LevelMenuTestSupport.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using KerboStudio::Core::Messaging::EventBus;
using Plumwick::LevelButton;
using Plumwick::LevelMenuPanelController;
using Plumwick::LevelMenuTemplate;
using Plumwick::GameEvents::Gameplay::SoundEventContainer;
using Plumwick::Levels::LevelStatus;
using Plumwick::Testing::CapturingLogSink;
using Plumwick::Testing::LevelMenu::LevelMenuScene;

// One page is as wide as the card, so the button container has to measure the page count times
// this width.
constexpr float PAGE_WIDTH = LevelMenuTemplate::CARD_WIDTH;

// Counts its triggers instead of tweening.
class CountingTrigger final : public AnimationTrigger {
public:
    void TriggerAnimation() override { ++count; }
    int count = 0;
};

class LevelMenuPanelControllerTest : public ::testing::Test {
protected:
    // The panel is fetched on first use and kept, so later calls in a test reach the same panel
    // even after it was hidden.
    LevelMenuPanelController& Menu() {
        if (_menu == nullptr) {
            _menu = scene.ui.Await(scene.ui.manager->LevelMenuPanelController());
        }
        return *_menu;
    }

    // Shows the menu and lets its entrance and layout settle.
    void Show() {
        // There is no check here that the panel appeared, because one case expects the showing to
        // fail; callers ask Shown().
        scene.ui.Await(Menu().ShowAsync(), nullptr, 600);
        scene.Frames(30);
    }

    // Lets a close run to its end.
    void Settle() { scene.Frames(60); }

    // Levels count from 1 and the list from 0, so level 25 is entry 24. A level without a button
    // makes at() throw instead of reading past the end.
    LevelButton& Button(int levelNumber) {
        return *Menu().levelButtonList.at(static_cast<size_t>(levelNumber - 1));
    }

    // The tap goes to the button's place on screen, so the level has to lie on the page in view;
    // level 26, for example, needs the menu to have opened on the second page.
    void Tap(int levelNumber) {
        scene.ui.Tap(LevelMenuScene::CentreOf(*Button(levelNumber).GetComponent<Engine::RectTransform>()));
    }

    // A point on the header strip, left of the close button.
    // Whole pixels, so a drag's travel is exactly what the case says.
    glm::vec2 HeaderPoint() {
        return glm::round(LevelMenuScene::CentreOf(
            *LevelMenuScene::FindRect(Menu().GetSceneObject(), "Header"), {0.3f, 0.5f}));
    }

    // Active with its canvas on: a panel that was loaded but never shown is active with its canvas off.
    bool Shown() {
        const Engine::Canvas* canvas = Menu().GetSceneObject().GetComponentInChildren<Engine::Canvas>(true);
        return Menu().IsVisible() && canvas != nullptr && canvas->Enabled();
    }

    // Reads the status from the images the player sees, not from the supplier's data. The four
    // flags add up as integers, so a sum other than 1 means that no image or several are on; the
    // failure is recorded and the first match in the order below is still returned.
    static LevelStatus ShownStatus(const LevelButton& button) {
        const bool completed = button.completedLevelImage->ActiveSelf();
        const bool skipped = button.skippedLevelImage->ActiveSelf();
        const bool current = button.currentLevelImage->ActiveSelf();
        const bool locked = button.lockedLevelImage->ActiveSelf();
        EXPECT_EQ(completed + skipped + current + locked, 1) << button.GetSceneObject().Name();
        return completed ? LevelStatus::Completed
               : skipped ? LevelStatus::Skipped
               : current ? LevelStatus::Current
                         : LevelStatus::Locked;
    }

    // Declared before the scene, so the sink already listens while the scene is built and is
    // destroyed after it.
    CapturingLogSink log;
    LevelMenuScene scene;

private:
    // Null until the first Menu() call.
    LevelMenuPanelController* _menu = nullptr;
};

// Levels 3 to 23 and 27 to 30 have no stored status and are expected to be locked. A page holds 24
// buttons, so the page is (level - 1) / 24 in whole numbers: level 24 gives 23 / 24 = 0, level 25
// gives 24 / 24 = 1.
TEST_F(LevelMenuPanelControllerTest, EachButtonShowsItsLevelsStatusNumberAndPage) {
    scene.levelManager->total = 30;
    scene.supplier.reached = 26;
    scene.supplier.statuses = {{1, LevelStatus::Completed},
                               {2, LevelStatus::Skipped},
                               {24, LevelStatus::Completed},
                               {25, LevelStatus::Skipped},
                               {26, LevelStatus::Current}};
    Show();

    ASSERT_TRUE(Shown());
    ASSERT_EQ(Menu().levelButtonList.size(), 30u);
    struct Case {
        int level;
        LevelStatus status;
        int page;
    };
    const Case cases[] = {{1, LevelStatus::Completed, 0}, {2, LevelStatus::Skipped, 0},
                          {3, LevelStatus::Locked, 0},    {24, LevelStatus::Completed, 0},
                          {25, LevelStatus::Skipped, 1},  {26, LevelStatus::Current, 1},
                          {30, LevelStatus::Locked, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        LevelButton& button = Button(c.level);
        EXPECT_EQ(ShownStatus(button), c.status);
        EXPECT_EQ(button.LevelNumber(), c.level);
        EXPECT_EQ(button.GetSceneObject().Name(), "LevelButton_" + std::to_string(c.level));
        EXPECT_EQ(button.levelTexts.at(0)->Text(), std::to_string(c.level));
        // Completed and skipped levels can be played again; only a locked one refuses the press.
        EXPECT_EQ(button.levelButton->Interactable(), c.status != LevelStatus::Locked);
        EXPECT_EQ(button.GetTransform().Parent(), Menu()._levelButtonContainer.at(c.page).Get());
        EXPECT_TRUE(button.GetSceneObject().ActiveInHierarchy());
    }
    // Read one after another, in level order.
    std::vector<int32_t> expectedReads;
    // Each level is read once, locked ones included, and no read may overtake another.
    for (int level = 1; level <= 30; ++level) {
        expectedReads.push_back(level);
    }
    EXPECT_EQ(scene.supplier.statusReads, expectedReads);
}

// The page follows from (reached - 1) / 24 in whole numbers: 49 gives 48 / 24 = 2, and 300 gives
// 299 / 24 = 12.
struct PageCase {
    int reached;
    int page;
};

class LevelMenuPageTest : public LevelMenuPanelControllerTest,
                          public ::testing::WithParamInterface<PageCase> {};

TEST_P(LevelMenuPageTest, OpensOnThePageOfTheReachedLevel) {
    scene.supplier.reached = GetParam().reached;
    Show();

    EXPECT_EQ(Menu()._snappingScrollRect->CurrentPageIndex(), GetParam().page);
    // These cases leave the order length at the scene's default, which fills 13 pages of 24; with
    // 300 levels, 12 pages are full and the last holds 12 buttons.
    EXPECT_EQ(Menu()._snappingScrollRect->pageCount, 13);
    EXPECT_FLOAT_EQ(Menu()._layoutHorizontalContainer->GetRect().width, 13 * PAGE_WIDTH);
    // The reached level's button lies inside the visible page.
    const Engine::RectTransform& pager = *Menu()._snappingScrollRect->GetComponent<Engine::RectTransform>();
    const glm::vec2 button =
        LevelMenuScene::CentreOf(*Button(GetParam().reached).GetComponent<Engine::RectTransform>());
    // Corners 0 and 2 are opposite ones, so their x values are the left and right edges of the
    // view.
    const auto corners = pager.GetWorldCorners();
    EXPECT_GT(button.x, corners[0].x);
    EXPECT_LT(button.x, corners[2].x);
}

// 24 and 25 lie on either side of the first page break, where a count that is off by one would
// show.
INSTANTIATE_TEST_SUITE_P(ReachedLevels, LevelMenuPageTest,
                         ::testing::Values(PageCase{1, 0}, PageCase{24, 0}, PageCase{25, 1}, PageCase{49, 2},
                                           PageCase{300, 12}));

// With 24 levels to a page, 21 levels need one page, 30 need two and 300 need 13. Reached level
// 280 lies on page 279 / 24 = 11, one before the last.
struct DotCase {
    int total;
    int reached;
    int pages;
    int page;
};

class LevelMenuDotTest : public LevelMenuPanelControllerTest, public ::testing::WithParamInterface<DotCase> {
protected:
    // Counts only icons that are switched on, so a spare one kept in the list does not pass for a
    // page.
    int ActiveDots() {
        int active = 0;
        for (const auto& icon : Menu()._snappingScrollRect->pageIcons) {
            active += icon->GetSceneObject().ActiveSelf() ? 1 : 0;
        }
        return active;
    }
    // The dots grown to the current-page size.
    std::vector<int> GrownDots() {
        std::vector<int> grown;
        const auto& icons = Menu()._snappingScrollRect->pageIcons;
        for (size_t i = 0; i < icons.size(); ++i) {
            // A dot still in the middle of its tween matches neither size, so the page change has
            // to settle before this is asked.
            if (std::abs(icons[i]->LocalScale().x - SnappingScrollRect::SNAP_ICON_SCALE) < 1e-3f) {
                grown.push_back(static_cast<int>(i));
            }
        }
        return grown;
    }
};

// One dot per page of the current order, the current one grown from the very first showing, and
// swipes that never move the highlight past the last page.
TEST_P(LevelMenuDotTest, OneDotPerPageTheCurrentGrownAndSwipesStayOnThePages) {
    const DotCase c = GetParam();
    scene.levelManager->total = c.total;
    scene.supplier.reached = c.reached;
    Show();

    EXPECT_EQ(ActiveDots(), c.pages);
    EXPECT_EQ(GrownDots(), std::vector<int>{c.page}) << "the current page's dot grows on the first showing";

    const glm::vec2 centre =
        LevelMenuScene::CentreOf(*Menu()._snappingScrollRect->GetComponent<Engine::RectTransform>());
    // Three swipes are enough to run into the end in each case. From page 11 of 13 the expected
    // pages are 12, 12 and 12, from page 0 of 2 they are 1, 1 and 1, and a single page stays at 0.
    for (int swipe = 0; swipe < 3; ++swipe) {
        SCOPED_TRACE(swipe);
        scene.Drag(centre, centre - glm::vec2(500.0f, 0.0f));
        Settle();
        ASSERT_TRUE(Shown());
        EXPECT_EQ(Menu()._snappingScrollRect->CurrentPageIndex(), std::min(c.page + swipe + 1, c.pages - 1));
        EXPECT_EQ(GrownDots(), std::vector<int>{Menu()._snappingScrollRect->CurrentPageIndex()});
        EXPECT_EQ(ActiveDots(), c.pages);
    }
    // A single page has nowhere to scroll to, so the position must be back at 0 after the swipes.
    if (c.pages == 1) {
        EXPECT_NEAR(Menu()._snappingScrollRect->scrollRect->HorizontalNormalizedPosition(), 0.0f, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, LevelMenuDotTest,
                         ::testing::Values(DotCase{21, 21, 1, 0}, DotCase{30, 1, 2, 0},
                                           DotCase{300, 280, 13, 11}));

TEST_F(LevelMenuPanelControllerTest, ASecondShowingReusesTheButtonsWithFreshStatuses) {
    scene.levelManager->total = 30;
    scene.supplier.statuses = {{1, LevelStatus::Current}};
    Show();
    // The address is kept to prove later that the second showing uses the same button object and
    // not an equal new one.
    const LevelButton* first = &Button(1);
    Menu().HideLayout();
    Settle();

    scene.supplier.statuses = {{1, LevelStatus::Completed}, {2, LevelStatus::Current}};
    Show();

    EXPECT_EQ(&Button(1), first);
    EXPECT_EQ(Menu().levelButtonList.size(), 30u);
    // The search includes inactive objects, so the template counts too, as would any leftover copy
    // from a second build.
    EXPECT_EQ(Menu().GetSceneObject().GetComponentsInChildren<LevelButton>(true).size(), 31u)
        << "30 buttons and the template";
    EXPECT_EQ(ShownStatus(Button(1)), LevelStatus::Completed);
    EXPECT_EQ(ShownStatus(Button(2)), LevelStatus::Current);
}

// 60 levels fill three pages and 30 fill two. The list keeps its 60 buttons, those for levels 31
// to 60 are switched off, and the page count and container width must shrink with the order.
// Reached level 30 lies on page 29 / 24 = 1, now the last one.
TEST_F(LevelMenuPanelControllerTest, AShorterOrderDeactivatesTheButtonsPastItsEnd) {
    scene.levelManager->total = 60;
    Show();
    Menu().HideLayout();
    Settle();

    scene.levelManager->total = 30;
    scene.supplier.reached = 30;
    Show();

    ASSERT_TRUE(Shown());
    EXPECT_EQ(Menu().levelButtonList.size(), 60u);
    for (int level = 1; level <= 60; ++level) {
        EXPECT_EQ(Button(level).GetSceneObject().ActiveSelf(), level <= 30) << level;
    }
    EXPECT_EQ(Menu()._snappingScrollRect->pageCount, 2);
    EXPECT_EQ(Menu()._snappingScrollRect->CurrentPageIndex(), 1);
    EXPECT_FLOAT_EQ(Menu()._layoutHorizontalContainer->GetRect().width, 2 * PAGE_WIDTH);
}

// With ten levels the container is exactly one page wide, which leaves no scroll range; the
// showing must get through that without an error in the log.
TEST_F(LevelMenuPanelControllerTest, ASinglePageOrderStillShows) {
    scene.levelManager->total = 10;
    scene.supplier.reached = 4;
    Show();

    EXPECT_TRUE(Shown());
    EXPECT_EQ(Menu().levelButtonList.size(), 10u);
    EXPECT_FLOAT_EQ(Menu()._layoutHorizontalContainer->GetRect().width, PAGE_WIDTH);
    EXPECT_TRUE(log.Lines(Engine::LogSeverity::Error).empty());
}

TEST_F(LevelMenuPanelControllerTest, PressingALevelClosesTheMenuThenUnloadsAndStartsThatLevel) {
    scene.supplier.reached = 27;
    scene.supplier.statuses = {
        {25, LevelStatus::Completed}, {26, LevelStatus::Skipped}, {27, LevelStatus::Current}};
    // The event is static while the handler writes to the local variable pressed by reference, so
    // the subscription has to end before the test returns.
    int pressed = 0;
    const Engine::EventToken token =
        LevelButton::LevelStartButtonPressed().Subscribe([&pressed](int level) { pressed = level; });
    Show();

    // Level 26 is a skipped one behind the reached level 27. Both lie on the second page, where
    // the menu opens, so the tap finds the button.
    Tap(26);
    Settle();

    EXPECT_EQ(pressed, 26);
    // The order counts: the level that is open has to be unloaded before the chosen one starts.
    EXPECT_EQ(scene.levelManager->calls, (std::vector<std::string>{"unload", "start 26"}));
    EXPECT_FALSE(Shown());
    Plumwick::TaskOverlayController* overlay =
        scene.ui.manager->GetUIIfInstantiated<Plumwick::TaskOverlayController>();
    // An overlay that exists shows that the start put it up; being hidden now shows that it was
    // released.
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->IsVisible());
    LevelButton::LevelStartButtonPressed().Unsubscribe(token);
}

TEST_F(LevelMenuPanelControllerTest, ALockedLevelCannotBePressed) {
    scene.supplier.statuses = {{1, LevelStatus::Current}};
    Show();

    // Level 2 has no stored status, so its button is locked. The tap lands on it, yet no call may
    // reach the level manager and the menu has to stay open.
    Tap(2);
    Settle();

    EXPECT_TRUE(scene.levelManager->calls.empty());
    EXPECT_TRUE(Shown());
}

// A fresh record stores nothing for the level it starts at; a reached level without an entry
// shows as the current one and can be played, the levels after it stay locked.
TEST_F(LevelMenuPanelControllerTest, TheReachedLevelWithoutAStoredStatusShowsAsCurrent) {
    struct Case {
        int reached;
        std::map<int32_t, LevelStatus> statuses;
    };
    // In the second case levels 1 and 2 have entries and level 3 does not: 3 must show as current
    // and 4 as locked.
    const Case cases[] = {{1, {}}, {3, {{1, LevelStatus::Completed}, {2, LevelStatus::Skipped}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("reached " + std::to_string(c.reached));
        scene.supplier.reached = c.reached;
        scene.supplier.statuses = c.statuses;
        Show();

        EXPECT_EQ(ShownStatus(Button(c.reached)), LevelStatus::Current);
        EXPECT_TRUE(Button(c.reached).levelButton->Interactable());
        EXPECT_EQ(ShownStatus(Button(c.reached + 1)), LevelStatus::Locked);
        EXPECT_FALSE(Button(c.reached + 1).levelButton->Interactable());
        // The menu is closed between the cases so that the next Show is a new showing and reads
        // the changed statuses.
        Menu().HideLayout();
        Settle();
    }
}

TEST_F(LevelMenuPanelControllerTest, AFailedStartIsLoggedAndTheOverlayReleased) {
    scene.supplier.statuses = {{1, LevelStatus::Current}};
    // The failure comes after the menu has begun to close, so the menu stays closed. The overlay
    // must still go away, or it would be left over the screen.
    scene.levelManager->failStart = true;
    Show();

    Tap(1);
    Settle();

    EXPECT_TRUE(log.Contains("level scene missing"));
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(scene.ui.manager->GetUIIfInstantiated<Plumwick::TaskOverlayController>()->IsVisible());
}

TEST_F(LevelMenuPanelControllerTest, TheCurrentLevelPlaysItsTriggersOnEveryShowing) {
    scene.levelManager->total = 30;
    scene.supplier.reached = 3;
    scene.supplier.statuses = {{3, LevelStatus::Current}};
    Engine::SceneObject& holder = Engine::SceneObject::Create("Counter");
    CountingTrigger& counter = holder.AddComponent<CountingTrigger>();
    // The trigger is added to the template before the first Show builds the buttons from it. The
    // counter sits on an object outside the template, so the copies refer to the same one, and a
    // count of 1 means that only the current level's button fired.
    Menu()._levelButtonPrefab->currentLevelAnimationTriggers.emplace_back(&counter);

    Show();
    EXPECT_EQ(counter.count, 1);
    Menu().HideLayout();
    Settle();
    Show();
    EXPECT_EQ(counter.count, 2);
}

TEST_F(LevelMenuPanelControllerTest, AFailedStatusReadIsLoggedAndTheMenuStaysHidden) {
    scene.levelManager->total = 30;
    // The read for level 5 throws after its button was made: buttons 1 to 4 are complete, the list
    // ends at five, and levels 6 to 30 are not reached.
    scene.supplier.failingLevel = 5;
    scene.supplier.statuses = {{1, LevelStatus::Completed}};
    Show();

    EXPECT_FALSE(Shown());
    // One failed showing gives one log entry, not one for each button left over.
    EXPECT_EQ(log.Count("LevelMenuPanelController"), 1u);
    EXPECT_TRUE(log.Contains("Show"));
    EXPECT_TRUE(log.Contains("progression record unreadable"));
    // The buttons handled so far keep their new state.
    EXPECT_EQ(ShownStatus(Button(1)), LevelStatus::Completed);
    EXPECT_EQ(Button(4).LevelNumber(), 4);
    EXPECT_EQ(Menu().levelButtonList.size(), 5u);
}

// Closing from code stays silent; the cue belongs to a close by the player, whether with the close
// button or by dragging.
TEST_F(LevelMenuPanelControllerTest, HideLayoutClosesWithoutASoundCue) {
    int closedCues = 0;
    auto token = EventBus::Subscribe(
        [&closedCues](const SoundEventContainer::LevelSelectPanelClosedEvent&) { ++closedCues; });
    Show();

    Menu().HideLayout();
    Settle();

    EXPECT_FALSE(Shown());
    EXPECT_EQ(closedCues, 0);
    EventBus::Unsubscribe(token);
}

// The travel is measured from where the drag began, with y pointing up, so a negative y pulls the
// card down.
struct DragCase {
    const char* name;
    glm::vec2 travel;
    bool closes;
};

class LevelMenuDragTest : public LevelMenuPanelControllerTest,
                          public ::testing::WithParamInterface<DragCase> {};

TEST_P(LevelMenuDragTest, ADragOnTheCardClosesUnlessItEndsFarEnoughUp) {
    int closedCues = 0;
    auto token = EventBus::Subscribe(
        [&closedCues](const SoundEventContainer::LevelSelectPanelClosedEvent&) { ++closedCues; });
    Show();

    // The travel counts from where the drag began, past the drag threshold.
    const glm::vec2 from = HeaderPoint();
    // The first 30 units only get the drag recognised and do not count. In the threshold case the
    // finger ends 90 above its start, of which 60 are travel. A sideways case has a y of 0 and
    // therefore starts with the upward step.
    const glm::vec2 begin = from + glm::vec2(0.0f, GetParam().travel.y < 0.0f ? -30.0f : 30.0f);
    scene.Drag(from, begin, begin + GetParam().travel);
    Settle();

    EXPECT_EQ(Shown(), !GetParam().closes);
    EXPECT_EQ(closedCues, GetParam().closes ? 1 : 0);
    // The drag-away close gives the drag area back once it is over.
    EXPECT_TRUE(Menu()._scrollRect->Enabled());
    EventBus::Unsubscribe(token);
}

// 59 and 60 mark the limit: upward travel below 60 closes the menu, and 60 itself already keeps it
// open.
INSTANTIATE_TEST_SUITE_P(Travels, LevelMenuDragTest,
                         ::testing::Values(DragCase{"Down", {0.0f, -300.0f}, true},
                                           DragCase{"Sideways", {250.0f, 0.0f}, true},
                                           DragCase{"UpJustShort", {0.0f, 59.0f}, true},
                                           DragCase{"UpAtThreshold", {0.0f, 60.0f}, false},
                                           DragCase{"UpFar", {0.0f, 200.0f}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The touches are sent by hand instead of through Drag, because the card has to be measured while
// the finger is still down.
TEST_F(LevelMenuPanelControllerTest, ADownwardDragMovesTheCardWithTheFinger) {
    Show();
    const Engine::RectTransform& sheet = *Menu()._scrollRect->content;
    const float restingTop = sheet.GetWorldCorners()[1].y;
    const glm::vec2 from = HeaderPoint();

    Engine::InputSource::TouchDown(9, from);
    scene.Frames(1);
    // Six steps of 40 move the finger by 240. The check asks for a little over 100 only, so it
    // does not depend on how much of the way is used up before the card starts to follow.
    for (int i = 1; i <= 6; ++i) {
        Engine::InputSource::TouchMove(9, from - glm::vec2(0.0f, 40.0f * static_cast<float>(i)));
        scene.Frames(1);
    }

    EXPECT_LT(sheet.GetWorldCorners()[1].y, restingTop - 100.0f);
    // The touch has to end under the same finger number, and the frames after it let the release
    // play out within this test.
    Engine::InputSource::TouchUp(9, from - glm::vec2(0.0f, 240.0f));
    Settle();
}

TEST_F(LevelMenuPanelControllerTest, AMenuClosedWithItsCloseButtonCanBeDraggedAwayWhenShownAgain) {
    int closedCues = 0;
    auto token = EventBus::Subscribe(
        [&closedCues](const SoundEventContainer::LevelSelectPanelClosedEvent&) { ++closedCues; });
    Show();
    const float firstTop = Menu()._scrollRect->content->GetWorldCorners()[1].y;
    scene.ui.Tap(
        LevelMenuScene::CentreOf(*Menu()._levelMenuCloseButton->GetComponent<Engine::RectTransform>()));
    Settle();
    ASSERT_FALSE(Shown());
    EXPECT_EQ(closedCues, 1);
    // The close button leaves the drag area off, unlike a close by dragging. The next showing has
    // to switch it on again, or the card could not be pulled away.
    EXPECT_FALSE(Menu()._scrollRect->Enabled());

    Show();
    EXPECT_TRUE(Menu()._scrollRect->Enabled());
    const Engine::RectTransform& sheet = *Menu()._scrollRect->content;
    const float restingTop = sheet.GetWorldCorners()[1].y;
    EXPECT_FLOAT_EQ(restingTop, firstTop) << "the card is back in its place";
    const glm::vec2 from = HeaderPoint();
    Engine::InputSource::TouchDown(9, from);
    scene.Frames(1);
    for (int i = 1; i <= 6; ++i) {
        Engine::InputSource::TouchMove(9, from - glm::vec2(0.0f, 40.0f * static_cast<float>(i)));
        scene.Frames(1);
    }
    EXPECT_LT(sheet.GetWorldCorners()[1].y, restingTop - 100.0f) << "the card follows the drag again";
    Engine::InputSource::TouchUp(9, from - glm::vec2(0.0f, 240.0f));
    Settle();

    EXPECT_FALSE(Shown());
    // One cue came from the close button and one from the drag, so neither way of closing is
    // silent or counted twice.
    EXPECT_EQ(closedCues, 2);
    EventBus::Unsubscribe(token);
}

TEST_F(LevelMenuPanelControllerTest, AMenuDraggedAwayComesBackInPlaceWhenShownAgain) {
    Show();
    const Engine::RectTransform& sheet = *Menu()._scrollRect->content;
    const float firstTop = sheet.GetWorldCorners()[1].y;
    const glm::vec2 from = HeaderPoint();
    // Pulling down by 400 closes the menu and leaves the card away from its resting place, which
    // the next showing has to undo.
    scene.Drag(from, from - glm::vec2(0.0f, 400.0f));
    Settle();
    ASSERT_FALSE(Shown());

    Show();
    // The sheet springs back from where the drag left it.
    Settle();

    EXPECT_TRUE(Shown());
    EXPECT_NEAR(sheet.GetWorldCorners()[1].y, firstTop, 0.5f);
    EXPECT_TRUE(Menu()._scrollRect->Enabled());
}

TEST_F(LevelMenuPanelControllerTest, ASwipeOnTheGridTurnsThePageAndKeepsTheMenuOpen) {
    Show();
    ASSERT_EQ(Menu()._snappingScrollRect->CurrentPageIndex(), 0);
    // The swipe starts in the middle of a button on purpose: the drag has to win over the press.
    // It also has to reach the pager and not the card, since a sideways drag on the header would
    // close the menu.
    const glm::vec2 from = LevelMenuScene::CentreOf(*Button(6).GetComponent<Engine::RectTransform>());

    scene.Drag(from, from - glm::vec2(500.0f, 0.0f));
    Settle();

    EXPECT_TRUE(Shown());
    EXPECT_EQ(Menu()._snappingScrollRect->CurrentPageIndex(), 1);
    EXPECT_TRUE(scene.levelManager->calls.empty()) << "a swipe over a button is no press";
    const auto pager = Menu()._snappingScrollRect->GetComponent<Engine::RectTransform>()->GetWorldCorners();
    // Level 25 is the first on the second page, so finding it between the edges shows that the
    // page really moved and not just its index.
    const glm::vec2 level25 = LevelMenuScene::CentreOf(*Button(25).GetComponent<Engine::RectTransform>());
    EXPECT_GT(level25.x, pager[0].x);
    EXPECT_LT(level25.x, pager[2].x);
}

}  // namespace
