/*
 * Exercises three scroll helpers: a pager that snaps a scroll rect to whole pages, a scroll rect
 * that accepts drags on one side of their starting point, and an observer that reports the length
 * of a swipe. MakeScroll builds the view and its content, and MakePager adds the pager and its
 * icons on top. Some tests send real pointer moves through the scene, others call the drag
 * handlers directly to control the exact position. After a snap the engine has to run for a while,
 * because the scroll position and the icons are animated.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/UI/CustomScrollRect.h"
#include "core/UI/ScrollObserver.h"
#include "core/UI/SnappingScrollRect.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/ui/WidgetTestScene.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using Engine::RectTransform;
using Plumwick::Testing::CapturingLogSink;
using Plumwick::Testing::WidgetTestScene;

constexpr glm::vec2 CENTRE = WidgetTestScene::SCREEN_CENTRE;
constexpr float VIEW = 400.0f;

// A 400x400 view at the screen centre over content hanging from its top left corner.
class ScrollRectsTest : public ::testing::Test {
protected:
    template <class TScroll>
    TScroll& MakeScroll(glm::vec2 contentSize) {
        view = &scene.Box("View", {VIEW, VIEW});
        content = &RectTransform::Create("Content", &view->GetTransform());
        // With anchors and pivot all in the top left corner, the anchored position is zero at rest
        // and afterwards equals the distance scrolled.
        content->SetAnchorMin({0.0f, 1.0f});
        content->SetAnchorMax({0.0f, 1.0f});
        content->SetPivot({0.0f, 1.0f});
        content->SetSizeDelta(contentSize);
        TScroll& scroll = view->GetSceneObject().template AddComponent<TScroll>();
        scroll.content = *content;
        return scroll;
    }

    // Three 400-wide pages side by side, paged horizontally, with one icon per page.
    SnappingScrollRect& MakePager(Engine::ScrollRect::MovementType movement, int icons = 3) {
        // Three pages in a view one page wide leave 1200 - 400 = 800 units of travel, so the pages
        // rest at normalized positions 0, 0.5 and 1.
        Engine::ScrollRect& scroll = MakeScroll<Engine::ScrollRect>({3.0f * VIEW, VIEW});
        scroll.vertical = false;
        scroll.movementType = movement;
        SnappingScrollRect& pager = view->GetSceneObject().AddComponent<SnappingScrollRect>();
        for (int i = 0; i < icons; ++i) {
            Engine::Transform& icon = Engine::SceneObject::Create("Icon" + std::to_string(i)).GetTransform();
            // A scale the pager never uses itself, so a later reading of 1 proves that it set the
            // icons.
            icon.SetLocalScale(glm::vec3(2.0f));
            pager.pageIcons.emplace_back(icon);
        }
        scene.engine.Frame();
        scroller = &scroll;
        return pager;
    }

    float IconScale(const SnappingScrollRect& pager, int index) const {
        return pager.pageIcons[static_cast<size_t>(index)]->LocalScale().x;
    }

    WidgetTestScene scene;
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    Engine::ScrollRect* scroller = nullptr;
};

TEST_F(ScrollRectsTest, SnapsPastAThirdOfAPageStepToTheNearestPage) {
    struct Case {
        float position;
        int page;
    };
    // Step 0.5, threshold 0.165, from page 0.
    const Case cases[] = {{0.1f, 0}, {0.16f, 0}, {0.2f, 1}, {0.6f, 1}, {0.9f, 2}, {1.0f, 2}};
    SnappingScrollRect& pager = MakePager(Engine::ScrollRect::MovementType::Clamped);
    EXPECT_FLOAT_EQ(IconScale(pager, 0), 1.0f) << "icons start at scale 1";
    // 0.16 stays under the threshold and returns to page 0. 0.2 is just 0.4 of a step and would
    // round to 0, yet once past the threshold the pager moves at least one page. 0.6 is 1.2 steps
    // and gives page 1; 0.9 is 1.8 steps and gives page 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        // The threshold is measured from the current page, so each case has to start from page 0
        // again.
        pager.SetPageInstant(0, 3);
        scroller->SetHorizontalNormalizedPosition(c.position);
        pager.OnEndDrag(Engine::PointerEventData{});
        scene.engine.RunFor(0.5);
        EXPECT_EQ(pager.CurrentPageIndex(), c.page);
        EXPECT_NEAR(scroller->HorizontalNormalizedPosition(), 0.5f * static_cast<float>(c.page), 1e-3f);
    }
}

TEST_F(ScrollRectsTest, SnapsBackwardsFromALaterPage) {
    SnappingScrollRect& pager = MakePager(Engine::ScrollRect::MovementType::Clamped);
    pager.SetPageInstant(2, 3);
    scroller->SetHorizontalNormalizedPosition(0.1f);  // δ = -0.9: back two pages
    pager.OnEndDrag(Engine::PointerEventData{});
    scene.engine.RunFor(0.5);
    // A distance of 0.9 is 1.8 steps, which rounds to two pages back from page 2.
    EXPECT_EQ(pager.CurrentPageIndex(), 0);
}

TEST_F(ScrollRectsTest, ARealDragOfHalfAPageSnapsToTheNextPageAndGrowsItsIcon) {
    SnappingScrollRect& pager = MakePager(Engine::ScrollRect::MovementType::Elastic);
    // At most 220 of the 800 units of travel, or 0.275: above the 0.165 threshold but short of a
    // whole step.
    scene.DragAndHold(CENTRE, CENTRE - glm::vec2(220.0f, 0.0f), 4);
    scene.Release(CENTRE - glm::vec2(220.0f, 0.0f));
    scene.engine.RunFor(1.0);
    EXPECT_EQ(pager.CurrentPageIndex(), 1);
    EXPECT_NEAR(scroller->HorizontalNormalizedPosition(), 0.5f, 1e-3f);
    EXPECT_NEAR(IconScale(pager, 1), SnappingScrollRect::SNAP_ICON_SCALE, 1e-4f);
    EXPECT_NEAR(IconScale(pager, 0), 1.0f, 1e-4f);
}

TEST_F(ScrollRectsTest, OnTheLastPageAFurtherDragClampsAndReSnapsToIt) {
    SnappingScrollRect& pager = MakePager(Engine::ScrollRect::MovementType::Elastic);
    pager.SetPageInstant(2, 3);
    // Elastic movement lets the content follow the pointer past its end, so the pager receives a
    // position above 1 and must not turn it into a page that does not exist.
    scene.DragAndHold(CENTRE, CENTRE - glm::vec2(300.0f, 0.0f), 4);
    EXPECT_GT(scroller->HorizontalNormalizedPosition(), 1.0f) << "pulled past the end";
    scene.Release(CENTRE - glm::vec2(300.0f, 0.0f));
    scene.engine.RunFor(1.0);
    EXPECT_EQ(pager.CurrentPageIndex(), 2);
    EXPECT_NEAR(scroller->HorizontalNormalizedPosition(), 1.0f, 1e-3f);
}

TEST_F(ScrollRectsTest, SetPageInstantClampsThePageAndShowsOnlyTheIconsOfThePages) {
    SnappingScrollRect& pager = MakePager(Engine::ScrollRect::MovementType::Clamped, 15);
    // Page 20 of 13 is clamped to the last index, 12, which sits at 12 / 12 = 1. Of the 15 icons,
    // the two beyond the page count are switched off.
    pager.SetPageInstant(20, 13);
    EXPECT_EQ(pager.CurrentPageIndex(), 12);
    EXPECT_EQ(pager.pageCount, 13);
    EXPECT_NEAR(scroller->HorizontalNormalizedPosition(), 1.0f, 1e-5f);
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pager.pageIcons[static_cast<size_t>(i)]->GetSceneObject().ActiveSelf(), i < 13);
        EXPECT_FLOAT_EQ(IconScale(pager, i), i == 12 ? SnappingScrollRect::SNAP_ICON_SCALE : 1.0f);
    }
    // The step is 1 / (pages - 1), which has no value for a single page, so such a count is
    // refused with an exception.
    EXPECT_THROW(pager.SetPageInstant(0, 1), std::invalid_argument);
    EXPECT_THROW(pager.SetStepSize(0), std::invalid_argument);
}

TEST_F(ScrollRectsTest, EditorValidationKeepsDesignerValuesInRange) {
    SnappingScrollRect& pager = MakePager(Engine::ScrollRect::MovementType::Clamped);
    pager.pageCount = 1;
    pager.snapThreshold = 2.0f;
    // Raises the page count to its minimum of 2 and lowers the threshold to 0.9, then the step
    // follows from the corrected count: 1 / (2 - 1) = 1.
    pager.OnValidate();
    EXPECT_EQ(pager.pageCount, 2);
    EXPECT_FLOAT_EQ(pager.snapThreshold, 0.9f);
    EXPECT_FLOAT_EQ(pager.StepSize(), 1.0f);
}

TEST_F(ScrollRectsTest, ADownScrollAreaIgnoresDragsAboveWhereTheDragBegan) {
    CustomScrollRect& scroll = MakeScroll<CustomScrollRect>({VIEW, 1200.0f});
    // The content already rests at its top edge, so a restricted type would hold back the downward
    // movement measured below.
    scroll.movementType = Engine::ScrollRect::MovementType::Unrestricted;
    scene.engine.Frame();
    scene.DragAndHold(CENTRE, CENTRE + glm::vec2(0.0f, 20.0f), 1);  // the drag begins here
    scene.MoveTo(CENTRE + glm::vec2(0.0f, 120.0f));
    scene.MoveTo(CENTRE + glm::vec2(0.0f, 60.0f));  // moved down, but still above the start
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0.0f);
    EXPECT_EQ(scroll.LastDragPosition(), CENTRE + glm::vec2(0.0f, 20.0f));
    scene.MoveTo(CENTRE - glm::vec2(0.0f, 80.0f));
    // The distance runs from where the drag began, not from the last ignored position: -80 - 20 =
    // -100.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, -100.0f);
    EXPECT_EQ(scroll.LastDragPosition(), CENTRE - glm::vec2(0.0f, 80.0f));
}

TEST_F(ScrollRectsTest, EachDirectionPassesOnlyDragsToItsSideOfTheStart) {
    struct Case {
        ScrollDirection direction;
        glm::vec2 passed;
        glm::vec2 ignored;
    };
    // Up and Down name the side of the start on which the pointer must be. The horizontal pair is
    // reversed: Left passes a pointer to the right of the start, Right one to the left.
    const Case cases[] = {
        {ScrollDirection::Up, {0.0f, 30.0f}, {0.0f, -30.0f}},
        {ScrollDirection::Down, {0.0f, -30.0f}, {0.0f, 30.0f}},
        {ScrollDirection::Left, {30.0f, 0.0f}, {-30.0f, 0.0f}},
        {ScrollDirection::Right, {-30.0f, 0.0f}, {30.0f, 0.0f}},
    };
    CustomScrollRect& scroll = MakeScroll<CustomScrollRect>({VIEW, 1200.0f});
    scene.engine.Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        scroll.SetDirection(c.direction);
        Engine::PointerEventData pointer;
        pointer.position = CENTRE;
        scroll.OnBeginDrag(pointer);
        // The ignored move comes first, while the last position is still the starting point, so a
        // drag wrongly let through would show at once.
        pointer.position = CENTRE + c.ignored;
        scroll.OnDrag(pointer);
        EXPECT_EQ(scroll.LastDragPosition(), CENTRE);
        pointer.position = CENTRE + c.passed;
        scroll.OnDrag(pointer);
        EXPECT_EQ(scroll.LastDragPosition(), CENTRE + c.passed);
        scroll.OnEndDrag(pointer);
    }
    // A value outside the enum is accepted by the setter and raises the exception only when a drag
    // has to be judged.
    scroll.SetDirection(static_cast<ScrollDirection>(9));
    EXPECT_THROW(scroll.OnDrag(Engine::PointerEventData{}), std::out_of_range);
}

TEST_F(ScrollRectsTest, TheObserverReportsADownwardSwipeAsANegativeDistanceAndLogsIt) {
    CapturingLogSink log;
    RectTransform& area = scene.Box("Swipe", {VIEW, VIEW});
    auto& observer = area.GetSceneObject().AddComponent<ScrollObserver>();
    std::vector<float> local;
    std::vector<float> global;
    observer.ScrollEndedLocal.Subscribe([&](float distance) { local.push_back(distance); });
    // The global event is static and outlives the test, while the lambda refers to a local vector;
    // the token is kept so that the subscription can be removed before the vector goes.
    const Engine::EventToken token =
        ScrollObserver::ScrollEndedGlobal().Subscribe([&](float distance) { global.push_back(distance); });
    scene.Press(CENTRE);
    scene.MoveTo(CENTRE - glm::vec2(0.0f, 20.0f));  // the drag begins here
    scene.MoveTo(CENTRE - glm::vec2(0.0f, 320.0f));
    scene.Release(CENTRE - glm::vec2(0.0f, 320.0f));
    ScrollObserver::ScrollEndedGlobal().Unsubscribe(token);
    // The distance counts from the point where the drag began, 20 below the centre, to the
    // release: -320 + 20 = -300.
    EXPECT_EQ(local, std::vector<float>{-300.0f});
    EXPECT_EQ(global, std::vector<float>{-300.0f});
    // The logged text is Turkish for "Scroll ended. Scroll distance: -300".
    EXPECT_EQ(log.Count("Scroll bitti. Kaydırma mesafesi: -300"), 1u);
}

}  // namespace
