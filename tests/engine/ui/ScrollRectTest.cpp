/*
 * Drives a scroll view with simulated finger moves and direct calls, then checks the content's
 * anchored position, the velocity and the reported normalized positions. MakeScroll hangs the
 * content from the view's top left corner, so ContentY is 0 at the top end and grows as the
 * content moves up. The range on an axis is the content size minus the 400-unit view. Drag
 * distances are measured from the position at which the drag began, not from the press, so the
 * expected values leave out the first step.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/engine/ui/WidgetTestScene.h"

namespace {

using Engine::RectTransform;
using Engine::ScrollRect;
using Plumwick::Testing::WidgetTestScene;

constexpr glm::vec2 CENTRE = WidgetTestScene::SCREEN_CENTRE;
constexpr float VIEW = 400.0f;

// A 400x400 view at the screen centre; its content hangs from the view's top left corner.
class ScrollRectTest : public ::testing::Test {
protected:
    // Fills view and content, which ContentY and the tests read afterwards. The listener is
    // attached before the first frame, so a report caused by the initial layout would land in
    // reports too.
    ScrollRect& MakeScroll(glm::vec2 contentSize, ScrollRect::MovementType movement) {
        view = &scene.Box("View", {VIEW, VIEW});
        content = &RectTransform::Create("Content", &view->GetTransform());
        content->SetAnchorMin({0.0f, 1.0f});
        content->SetAnchorMax({0.0f, 1.0f});
        content->SetPivot({0.0f, 1.0f});
        content->SetSizeDelta(contentSize);
        ScrollRect& scroll = view->GetSceneObject().AddComponent<ScrollRect>();
        scroll.content = *content;
        scroll.movementType = movement;
        scroll.onValueChanged.AddListener([this](glm::vec2 position) { reports.push_back(position); });
        scene.engine.Frame();
        return scroll;
    }

    float ContentY() const { return content->AnchoredPosition().y; }

    WidgetTestScene scene;
    // Both stay null until MakeScroll, or a test that builds its own view, sets them; ContentY
    // must not be called before that.
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    std::vector<glm::vec2> reports;
};

TEST_F(ScrollRectTest, DragMovesTheContentWithTheFingerFromWhereTheDragBegan) {
    ScrollRect& scroll = MakeScroll({VIEW, 1200.0f}, ScrollRect::MovementType::Elastic);
    scroll.horizontal = false;
    scene.DragAndHold(CENTRE, CENTRE + glm::vec2(0.0f, 20.0f), 1);
    EXPECT_FLOAT_EQ(ContentY(), 0.0f) << "the frame the drag begins is its starting point";
    // The finger goes from 20 to 320, which is 300 units of drag. The 30 units sideways must have
    // no effect.
    scene.MoveTo(CENTRE + glm::vec2(30.0f, 320.0f));
    EXPECT_FLOAT_EQ(ContentY(), 300.0f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 0.0f) << "horizontal scrolling is off";
    EXPECT_TRUE(scroll.IsDragging());
    ASSERT_FALSE(reports.empty());
    // 1200 units of content in a 400-unit view leave 800 to scroll, and vertical 1 is the top, so
    // 300 units down reads 1 - 0.375 = 0.625.
    EXPECT_NEAR(reports.back().y, 1.0f - 300.0f / 800.0f, 1e-4f);
}

TEST_F(ScrollRectTest, ElasticContentPulledPastAnEdgeLagsTheFingerAndSpringsBackAfterRelease) {
    ScrollRect& scroll = MakeScroll({VIEW, 1200.0f}, ScrollRect::MovementType::Elastic);
    // Pulling down at the top end.
    scene.DragAndHold(CENTRE, CENTRE - glm::vec2(0.0f, 210.0f), 2);
    const float pulled = ContentY();
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -200.0f) << "the rubber band gives less than the finger moved";
    scene.Release(CENTRE - glm::vec2(0.0f, 210.0f));
    // The finger's last speed carries it a little further down before the spring wins.
    scene.engine.Frames(6);
    // After six frames the content must be on its way back but not there yet, so the return is a
    // movement and not a jump.
    EXPECT_GT(ContentY(), pulled);
    EXPECT_LT(ContentY(), 0.0f);
    scene.engine.RunFor(1.0);
    EXPECT_NEAR(ContentY(), 0.0f, 0.5f);
    scene.engine.RunFor(1.0);
    // An exact comparison: the spring has to end at zero velocity, not merely come ever closer to
    // it.
    EXPECT_EQ(scroll.Velocity(), glm::vec2(0.0f));
}

TEST_F(ScrollRectTest, ClampedContentNeverLeavesTheView) {
    MakeScroll({VIEW, 1200.0f}, ScrollRect::MovementType::Clamped);
    scene.DragAndHold(CENTRE, CENTRE - glm::vec2(0.0f, 210.0f), 2);
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);
    // The finger moves further than the 800 units of range, so the content has to stop at the end.
    // The second that runs after the release shows that the remaining speed does not carry it past
    // the edge.
    scene.MoveTo(CENTRE + glm::vec2(0.0f, 900.0f));
    EXPECT_FLOAT_EQ(ContentY(), 800.0f) << "the bottom of the content at the bottom of the view";
    scene.Release(CENTRE + glm::vec2(0.0f, 900.0f));
    scene.engine.RunFor(1.0);
    EXPECT_FLOAT_EQ(ContentY(), 800.0f);
}

TEST_F(ScrollRectTest, InertiaGlidesOnAndDecaysByTheDecelerationRatePerSecondOfVirtualTime) {
    // With 99600 units of range the glide stays far from the ends, so neither the spring nor an
    // edge alters the speed being measured.
    ScrollRect& scroll = MakeScroll({VIEW, 100000.0f}, ScrollRect::MovementType::Elastic);
    scene.DragAndHold(CENTRE - glm::vec2(0.0f, 150.0f), CENTRE + glm::vec2(0.0f, 150.0f), 6);
    scene.Release(CENTRE + glm::vec2(0.0f, 150.0f));
    const float released = scroll.Velocity().y;
    ASSERT_GT(released, 1000.0f);
    const float y0 = ContentY();
    scene.engine.Frames(60);
    // Sixty frames make up one second of virtual time, after which the remaining fraction of the
    // speed is the deceleration rate itself.
    EXPECT_NEAR(scroll.Velocity().y / released, scroll.decelerationRate, 1e-3f);
    EXPECT_GT(ContentY(), y0);
    scene.engine.RunFor(5.0);
    // Decay by a factor alone would not reach zero, so the exact check needs a cut-off for small
    // speeds. The ten frames below confirm that the content is then at rest.
    EXPECT_EQ(scroll.Velocity().y, 0.0f);
    const float rest = ContentY();
    scene.engine.Frames(10);
    EXPECT_FLOAT_EQ(ContentY(), rest);
}

TEST_F(ScrollRectTest, PressOnAGlidingListCatchesIt) {
    ScrollRect& scroll = MakeScroll({VIEW, 100000.0f}, ScrollRect::MovementType::Elastic);
    scene.DragAndHold(CENTRE - glm::vec2(0.0f, 150.0f), CENTRE + glm::vec2(0.0f, 150.0f), 6);
    scene.Release(CENTRE + glm::vec2(0.0f, 150.0f));
    scene.engine.Frames(5);
    ASSERT_GT(scroll.Velocity().y, 100.0f);
    scene.Press(CENTRE);
    // Read straight after the press with no finger movement, so the press alone ends the glide and
    // no drag is needed.
    EXPECT_EQ(scroll.Velocity(), glm::vec2(0.0f));
    const float caught = ContentY();
    scene.engine.Frames(10);
    EXPECT_FLOAT_EQ(ContentY(), caught);
}

TEST_F(ScrollRectTest, WithoutInertiaOrAfterStopMovementTheContentStaysWhereItWasLeft) {
    ScrollRect& scroll = MakeScroll({VIEW, 100000.0f}, ScrollRect::MovementType::Elastic);
    scroll.inertia = false;
    scene.DragAndHold(CENTRE - glm::vec2(0.0f, 150.0f), CENTRE + glm::vec2(0.0f, 150.0f), 6);
    scene.Release(CENTRE + glm::vec2(0.0f, 150.0f));
    // Taken after the release, so a later change could only come from the scroll view moving on by
    // itself.
    const float left = ContentY();
    scene.engine.Frames(30);
    EXPECT_FLOAT_EQ(ContentY(), left);

    scroll.SetVelocity({0.0f, 2000.0f});
    scroll.StopMovement();
    scene.engine.Frames(30);
    EXPECT_FLOAT_EQ(ContentY(), left);
}

TEST_F(ScrollRectTest, NormalizedPositionRoundTripsAndMapsOntoTheContentRange) {
    ScrollRect& scroll = MakeScroll({1000.0f, 1200.0f}, ScrollRect::MovementType::Elastic);
    struct Case {
        glm::vec2 normalized;
        glm::vec2 anchored;
    };
    // 600 hidden across, 800 hidden down; vertical 1 is the top end.
    const Case cases[] = {
        {{0.0f, 1.0f}, {0.0f, 0.0f}},
        {{1.0f, 0.0f}, {-600.0f, 800.0f}},
        {{0.25f, 0.75f}, {-150.0f, 200.0f}},
        {{0.5f, 0.5f}, {-300.0f, 400.0f}},
    };
    // Across, the position is -600 * x; down, it is 800 * (1 - y). So (0.25, 0.75) gives (-150,
    // 200), and reading the position back must return the same pair.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.normalized.x);
        scroll.SetNormalizedPosition(c.normalized);
        EXPECT_NEAR(content->AnchoredPosition().x, c.anchored.x, 1e-3f);
        EXPECT_NEAR(content->AnchoredPosition().y, c.anchored.y, 1e-3f);
        EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), c.normalized.x, 1e-5f);
        EXPECT_NEAR(scroll.VerticalNormalizedPosition(), c.normalized.y, 1e-5f);
    }
    scroll.SetVelocity({500.0f, 500.0f});
    scroll.SetHorizontalNormalizedPosition(0.1f);
    EXPECT_EQ(scroll.Velocity().x, 0.0f) << "a jump ends the glide on its axis";
    EXPECT_EQ(scroll.Velocity().y, 500.0f);
}

TEST_F(ScrollRectTest, ValueChangedReportsEachFrameTheContentMovesAndNotWhileItRests) {
    ScrollRect& scroll = MakeScroll({VIEW, 1200.0f}, ScrollRect::MovementType::Clamped);
    scene.engine.Frames(5);
    EXPECT_TRUE(reports.empty());
    scroll.SetVerticalNormalizedPosition(0.5f);
    scene.engine.Frames(5);
    // Five frames run after the jump, but only one of them sees the content move, so there is
    // exactly one report.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NEAR(reports[0].y, 0.5f, 1e-5f);
}

// Passes a drag on only while the finger is below where it began (the level menu's close swipe).
class DownOnlyScrollRect final : public ScrollRect {
public:
    // The base must see the start of every drag, even one whose moves are held back later, or it
    // would have no starting point for OnDrag.
    void OnBeginDrag(const Engine::PointerEventData& pointer) override {
        ScrollRect::OnBeginDrag(pointer);
        _start = pointer.position;
    }
    void OnDrag(const Engine::PointerEventData& pointer) override {
        // Moves at or above the start are dropped without telling the base, which keeps its own
        // starting point; the next one let through is therefore measured from where the drag
        // began.
        if (pointer.position.y - _start.y < 0.0f) {
            ScrollRect::OnDrag(pointer);
        }
    }

private:
    glm::vec2 _start{0.0f};
};

TEST_F(ScrollRectTest, SubclassDecidesWhichDragsReachTheScrollRect) {
    view = &scene.Box("View", {VIEW, VIEW});
    content = &scene.Box("Content", {VIEW, 1200.0f}, {0.0f, 0.0f}, &view->GetTransform(), false);
    auto& scroll = view->GetSceneObject().AddComponent<DownOnlyScrollRect>();
    scroll.content = *content;
    // Unrestricted movement keeps clamping and the rubber band out of the result, so -100 is the
    // finger's own distance.
    scroll.movementType = ScrollRect::MovementType::Unrestricted;
    scene.engine.Frame();
    scene.DragAndHold(CENTRE, CENTRE + glm::vec2(0.0f, 20.0f), 1);
    scene.MoveTo(CENTRE + glm::vec2(0.0f, 120.0f));
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);
    // The drag began at 20. The move to 120 was above that and was dropped; -80 is 100 below it,
    // so the content goes straight to -100.
    scene.MoveTo(CENTRE - glm::vec2(0.0f, 80.0f));
    EXPECT_FLOAT_EQ(ContentY(), -100.0f);
}

}  // namespace
