/*
 * Checks where layout groups, a grid and a content size fitter put their children, measured from
 * the parent's upper left corner with top growing downwards. The table tests build a new parent
 * with children for each case, run one frame so the layout pass happens, compare, and switch the
 * parent off before the next case. The later tests are about timing: what leaves rects untouched,
 * what waits for the next frame and what takes effect at once. The last one nests a row in a
 * column to follow sizes from the outer group to the inner one.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/WidgetTestScene.h"

namespace {

using Engine::ContentSizeFitter;
using Engine::GridLayoutGroup;
using Engine::HorizontalLayoutGroup;
using Engine::LayoutElement;
using Engine::LayoutRebuilder;
using Engine::RectOffset;
using Engine::RectTransform;
using Engine::TextAnchor;
using Engine::VerticalLayoutGroup;
using Plumwick::Testing::WidgetTestScene;

// Where a child sits in its parent: left and top edge distances, width and height.
struct Placement {
    float left;
    float top;
    float width;
    float height;
};

// World y grows upwards, so the top distance is the parent's top minus the child's. In a parent
// 100 high centred on 0 the top edge is at 50, and a child whose top is at 23 gets 27.
Placement PlacementIn(const RectTransform& child, const RectTransform& parent) {
    const auto c = child.GetWorldCorners();
    const auto p = parent.GetWorldCorners();
    // Corners: bottom left, top left, top right, bottom right.
    return {c[1].x - p[1].x, p[1].y - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
}

void ExpectPlacement(const Placement& actual, const Placement& expected, size_t index) {
    SCOPED_TRACE("child " + std::to_string(index));
    // The tolerance leaves room for expected values written with three decimals, such as 93.333
    // for 280 / 3.
    EXPECT_NEAR(actual.left, expected.left, 1e-2f);
    EXPECT_NEAR(actual.top, expected.top, 1e-2f);
    EXPECT_NEAR(actual.width, expected.width, 1e-2f);
    EXPECT_NEAR(actual.height, expected.height, 1e-2f);
}

class LayoutGroupTest : public ::testing::Test {
protected:
    RectTransform& Parent(glm::vec2 size) { return scene.Box("Parent", size, {0.0f, 0.0f}, nullptr, false); }

    // Children sized 40x30 by hand, asking through a layout element for the sizes given.
    std::vector<RectTransform*> Children(RectTransform& parent, int count, float minWidth,
                                         float preferredWidth, float minHeight, float preferredHeight) {
        std::vector<RectTransform*> children;
        for (int i = 0; i < count; ++i) {
            // Names count from 0 in each call, so a child added by a second call is "Child0"
            // again. Tests tell children apart by their index in the returned vector, which is in
            // creation order.
            RectTransform& child = scene.Box("Child" + std::to_string(i), {40.0f, 30.0f}, {0.0f, 0.0f},
                                             &parent.GetTransform(), false);
            auto& element = child.GetSceneObject().AddComponent<LayoutElement>();
            // Tests pass -1 for a size the child does not ask for.
            element.minWidth = minWidth;
            element.preferredWidth = preferredWidth;
            element.minHeight = minHeight;
            element.preferredHeight = preferredHeight;
            children.push_back(&child);
        }
        return children;
    }

    void ExpectPlacements(const std::vector<RectTransform*>& children, const RectTransform& parent,
                          const std::vector<Placement>& expected) {
        // A fatal failure leaves only this helper and the calling test goes on. It still keeps the
        // loop from reading past the end of `expected`.
        ASSERT_EQ(children.size(), expected.size());
        for (size_t i = 0; i < children.size(); ++i) {
            ExpectPlacement(PlacementIn(*children[i], parent), expected[i], i);
        }
    }

    WidgetTestScene scene;
};

TEST_F(LayoutGroupTest, HorizontalAndVerticalGroupsPlaceAndSizeTheirChildren) {
    struct Case {
        const char* name;
        bool vertical;
        // When neither width nor height is controlled, the children keep the 40 x 30 they were
        // made with and the group only positions them.
        bool controlWidth;
        bool controlHeight;
        // With expansion the row shares out all its room: 300 less 10 padding and two gaps of 5
        // leaves 280, or 93.333 each. The second child then starts at 10 + 93.333 + 5 = 108.333.
        bool expandWidth;
        bool expandHeight;
        // Alignment places the block of children as a whole. Three widths of 40 and two gaps of 5
        // make 130, and centred in the 290 right of the padding they start at 10 + 80 = 90.
        // Vertically (100 - 30) / 2 gives 35.
        TextAnchor alignment;
        // The order is left, right, top, bottom. In the column case the right padding of 10 gives
        // 300 - 10 - 50 = 240, and the bottom padding of 5 ends the column at 95. Its height is 3
        // x 20 + 2 x 4 = 68, so it starts at 27.
        RectOffset padding;
        float spacing;
        float minWidth;
        // In the squeezed case the children need at least 150 and would like 450. The 300
        // available lie halfway between, so each child gets the width halfway between 50 and 150,
        // which is 100.
        float preferredWidth;
        std::vector<Placement> expected;
    };
    // clang-format off
    const Case cases[] = {
        //                                                    vert   ctrlW ctrlH  expW   expH
        {"row at preferred sizes",                            false, true, true,  false, false,
         TextAnchor::UpperLeft, {10, 0, 0, 0}, 5.0f, -1.0f, 50.0f,
         {{10, 0, 50, 20}, {65, 0, 50, 20}, {120, 0, 50, 20}}},
        {"row expanding into the free space",                 false, true, true,  true,  true,
         TextAnchor::UpperLeft, {10, 0, 0, 0}, 5.0f, -1.0f, 50.0f,
         {{10, 0, 93.333f, 100}, {108.333f, 0, 93.333f, 100}, {206.667f, 0, 93.333f, 100}}},
        {"row of hand-sized children centred",                false, false, false, false, false,
         TextAnchor::MiddleCenter, {10, 0, 0, 0}, 5.0f, -1.0f, 50.0f,
         {{90, 35, 40, 30}, {135, 35, 40, 30}, {180, 35, 40, 30}}},
        {"row squeezed between its min and preferred widths", false, true, true,  false, false,
         TextAnchor::UpperLeft, {0, 0, 0, 0}, 0.0f, 50.0f, 150.0f,
         {{0, 0, 100, 20}, {100, 0, 100, 20}, {200, 0, 100, 20}}},
        {"column in the lower right with padding",            true,  true, true,  false, false,
         TextAnchor::LowerRight, {0, 10, 0, 5}, 4.0f, -1.0f, 50.0f,
         {{240, 27, 50, 20}, {240, 51, 50, 20}, {240, 75, 50, 20}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& parent = Parent({300.0f, 100.0f});
        const auto children = Children(parent, 3, c.minWidth, c.preferredWidth, -1.0f, 20.0f);
        // Both groups share this base class, so the settings below are written once for rows and
        // columns.
        Engine::HorizontalOrVerticalLayoutGroup* group = nullptr;
        if (c.vertical) {
            group = &parent.GetSceneObject().AddComponent<VerticalLayoutGroup>();
        } else {
            group = &parent.GetSceneObject().AddComponent<HorizontalLayoutGroup>();
        }
        // Every setting is assigned in each case, so none of the expected values depends on a
        // group's defaults.
        group->childControlWidth = c.controlWidth;
        group->childControlHeight = c.controlHeight;
        group->childForceExpandWidth = c.expandWidth;
        group->childForceExpandHeight = c.expandHeight;
        group->childAlignment = c.alignment;
        group->padding = c.padding;
        group->spacing = c.spacing;
        scene.engine.Frame();
        ExpectPlacements(children, parent, c.expected);
        // The parent stays in the scene after its case, so it is switched off before the next case
        // adds its own.
        parent.GetSceneObject().SetActive(false);
    }
}

TEST_F(LayoutGroupTest, GridFillsCellsFromItsStartCornerAlongItsStartAxis) {
    using Corner = GridLayoutGroup::Corner;
    using Axis = GridLayoutGroup::Axis;
    using Constraint = GridLayoutGroup::Constraint;
    struct Case {
        const char* name;
        Corner corner;
        Axis axis;
        Constraint constraint;
        TextAnchor alignment;
        // Only the left and top distances are listed, as all cells have the same size. Each list
        // follows child order, which shows the direction of filling.
        std::vector<glm::vec2> leftTop;
    };
    // clang-format off
    const Case cases[] = {
        {"rows of as many as fit", Corner::UpperLeft, Axis::Horizontal, Constraint::Flexible,
         TextAnchor::UpperLeft, {{0, 0}, {110, 0}, {220, 0}, {0, 110}, {110, 110}}},
        {"two columns", Corner::UpperLeft, Axis::Horizontal, Constraint::FixedColumnCount,
         TextAnchor::UpperLeft, {{0, 0}, {110, 0}, {0, 110}, {110, 110}, {0, 220}}},
        {"from the upper right", Corner::UpperRight, Axis::Horizontal, Constraint::Flexible,
         TextAnchor::UpperLeft, {{220, 0}, {110, 0}, {0, 0}, {220, 110}, {110, 110}}},
        {"columns first", Corner::UpperLeft, Axis::Vertical, Constraint::Flexible,
         TextAnchor::UpperLeft, {{0, 0}, {0, 110}, {0, 220}, {110, 0}, {110, 110}}},
        {"two columns centred", Corner::UpperLeft, Axis::Horizontal, Constraint::FixedColumnCount,
         TextAnchor::MiddleCenter, {{55, 0}, {165, 0}, {55, 110}, {165, 110}, {55, 220}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Three cells of 100 and two gaps of 10 fill 320 exactly, so three fit each way. Five
        // children then leave the second row or column incomplete, which shows where a partly
        // filled line begins.
        RectTransform& parent = Parent({320.0f, 320.0f});
        // The children ask for no size at all, and the grid gives them its cell size in place of
        // their 40 x 30.
        const auto children = Children(parent, 5, -1.0f, -1.0f, -1.0f, -1.0f);
        auto& grid = parent.GetSceneObject().AddComponent<GridLayoutGroup>();
        grid.cellSize = {100.0f, 100.0f};
        grid.spacing = {10.0f, 10.0f};
        grid.startCorner = c.corner;
        grid.startAxis = c.axis;
        grid.constraint = c.constraint;
        // Set in every case, but the flexible ones expect three cells to a line, so the count
        // matters only with a fixed column count.
        grid.constraintCount = 2;
        // Two columns are 210 wide, so centring them starts at (320 - 210) / 2 = 55. Their three
        // rows take up the full 320, which keeps the top at 0.
        grid.childAlignment = c.alignment;
        scene.engine.Frame();
        std::vector<Placement> expected;
        for (const glm::vec2& p : c.leftTop) {
            expected.push_back({p.x, p.y, 100.0f, 100.0f});
        }
        ExpectPlacements(children, parent, expected);
        parent.GetSceneObject().SetActive(false);
    }
}

TEST_F(LayoutGroupTest, ContentSizeFitterSizesTheRectToItsGroupPerAxis) {
    using Fit = ContentSizeFitter::FitMode;
    struct Case {
        const char* name;
        Fit horizontal;
        Fit vertical;
        // Heights add the gaps and padding to the children. Preferred is 3 x 30 + 2 x 5 + 20 =
        // 120, and minimum is 3 x 10 + 10 + 20 = 60. The preferred width is that of one child, 50,
        // as a column is as wide as its widest child and has no side padding here.
        glm::vec2 expectedSize;
    };
    const Case cases[] = {
        {"preferred height, width kept", Fit::Unconstrained, Fit::PreferredSize, {300.0f, 120.0f}},
        {"min height", Fit::Unconstrained, Fit::MinSize, {300.0f, 60.0f}},
        {"preferred both", Fit::PreferredSize, Fit::PreferredSize, {50.0f, 120.0f}},
        {"unconstrained", Fit::Unconstrained, Fit::Unconstrained, {300.0f, 100.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& parent = Parent({300.0f, 100.0f});
        const auto children = Children(parent, 3, -1.0f, 50.0f, 10.0f, 30.0f);
        auto& group = parent.GetSceneObject().AddComponent<VerticalLayoutGroup>();
        // Without forced expansion the children do not take up spare room, so their sizes come
        // from their layout elements.
        group.childForceExpandWidth = false;
        group.childForceExpandHeight = false;
        group.padding = {0, 0, 10, 10};
        group.spacing = 5.0f;
        auto& fitter = parent.GetSceneObject().AddComponent<ContentSizeFitter>();
        fitter.horizontalFit = c.horizontal;
        fitter.verticalFit = c.vertical;
        scene.engine.Frame();
        EXPECT_NEAR(parent.GetRect().width, c.expectedSize.x, 1e-3f);
        EXPECT_NEAR(parent.GetRect().height, c.expectedSize.y, 1e-3f);
        // The children are laid out in the fitted rect: the last one ends at the bottom padding.
        const Placement last = PlacementIn(*children.back(), parent);
        if (c.vertical == Fit::PreferredSize) {
            // The children start at 10, 45 and 80. The last one is 30 high and ends at 110, which
            // is 120 less the bottom padding.
            EXPECT_NEAR(last.top + last.height, c.expectedSize.y - 10.0f, 1e-3f);
        }
        parent.GetSceneObject().SetActive(false);
    }
}

TEST_F(LayoutGroupTest, RectsAreStaleInTheFrameOfAChangeUntilAForcedRebuild) {
    RectTransform& parent = Parent({300.0f, 100.0f});
    // Not const, unlike in the other tests, because a third child is appended further down.
    auto children = Children(parent, 2, -1.0f, 50.0f, -1.0f, 20.0f);
    auto& group = parent.GetSceneObject().AddComponent<HorizontalLayoutGroup>();
    group.childForceExpandWidth = false;
    group.childForceExpandHeight = false;
    scene.engine.Frame();
    ExpectPlacements(children, parent, {{0, 0, 50, 20}, {50, 0, 50, 20}});

    // A new child and a wider first child: nothing moves until the layout is rebuilt.
    children.push_back(Children(parent, 1, -1.0f, 50.0f, -1.0f, 20.0f).front());
    // The first child now asks for 80, but its neighbour must stay at 50, since writing the value
    // moves nothing by itself.
    children[0]->GetSceneObject().GetComponent<LayoutElement>()->preferredWidth = 80.0f;
    EXPECT_NEAR(PlacementIn(*children[1], parent).left, 50.0f, 1e-3f);
    // The new child is 40 wide and was made at the parent's centre, so its left edge is at (300 -
    // 40) / 2 = 130.
    EXPECT_NEAR(PlacementIn(*children[2], parent).left, 130.0f, 1e-3f) << "still where it was made";

    // Works within the call, without a frame. The widths 80, 50 and 50 then follow one another
    // from the left with no spacing.
    LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
    ExpectPlacements(children, parent, {{0, 0, 80, 20}, {80, 0, 50, 20}, {130, 0, 50, 20}});

    // Without the forced rebuild the frame's layout pass brings it up to date.
    children[2]->GetSceneObject().SetActive(false);
    children[1]->GetSceneObject().GetComponent<LayoutElement>()->preferredWidth = 10.0f;
    // This frame takes in both changes, the third child switched off and the second narrowed to
    // 10. Only the second is compared.
    scene.engine.Frame();
    ExpectPlacement(PlacementIn(*children[1], parent), {80, 0, 10, 20}, 1);
}

TEST_F(LayoutGroupTest, ChildMovedByHandStaysUntilTheLayoutChanges) {
    RectTransform& parent = Parent({300.0f, 100.0f});
    const auto children = Children(parent, 2, -1.0f, 50.0f, -1.0f, 20.0f);
    auto& group = parent.GetSceneObject().AddComponent<HorizontalLayoutGroup>();
    group.childForceExpandWidth = false;
    group.childForceExpandHeight = false;
    // The first layout has to be over before the child is moved, or a pass still due would put it
    // back.
    scene.engine.Frames(2);

    // A tween lifting the second child (the letter places of a level jump this way).
    const glm::vec2 laidOut = children[1]->AnchoredPosition();
    children[1]->SetAnchoredPosition(laidOut + glm::vec2(0.0f, 30.0f));
    // Several frames pass with no layout change, and none of them may put the child back. A group
    // that rewrote positions in every frame would cancel such an animation.
    scene.engine.Frames(3);
    EXPECT_EQ(children[1]->AnchoredPosition(), laidOut + glm::vec2(0.0f, 30.0f));

    // Asking for a rebuild through the child reaches the group it belongs to.
    LayoutRebuilder::MarkLayoutForRebuild(*children[1]);
    // The call only marks the layout. The lifted position stays until the UI pass of the next
    // frame returns the child to its place.
    EXPECT_EQ(children[1]->AnchoredPosition(), laidOut + glm::vec2(0.0f, 30.0f)) << "at the next UI pass";
    scene.engine.Frame();
    EXPECT_EQ(children[1]->AnchoredPosition(), laidOut);

    // Nothing is marked here: the group notices the changed spacing by itself. The second child
    // moves to 50 + 10 = 60.
    group.spacing = 10.0f;
    scene.engine.Frame();
    ExpectPlacement(PlacementIn(*children[1], parent), {60, 0, 50, 20}, 1);
}

TEST_F(LayoutGroupTest, NestedGroupLaysOutItsChildrenInTheSizeItsParentGroupGaveIt) {
    RectTransform& parent = Parent({300.0f, 200.0f});
    auto& column = parent.GetSceneObject().AddComponent<VerticalLayoutGroup>();
    // With forced expansion in height the row would be given the column's spare room and not stay
    // at its preferred 40.
    column.childForceExpandHeight = false;
    RectTransform& row = scene.Box("Row", {10.0f, 10.0f}, {0.0f, 0.0f}, &parent.GetTransform(), false);
    // Not expanding in height, so the row is not flexible in the column either.
    row.GetSceneObject().AddComponent<HorizontalLayoutGroup>().childForceExpandHeight = false;
    // The cells decide the row's height of 40, while the column decides its width of 300, so sizes
    // pass both up and down in one frame.
    const auto cells = Children(row, 2, -1.0f, 20.0f, -1.0f, 40.0f);
    // A child that opts out keeps its own rect.
    RectTransform& free = scene.Box("Free", {33.0f, 33.0f}, {0.0f, 0.0f}, &parent.GetTransform(), false);
    free.GetSceneObject().AddComponent<LayoutElement>().ignoreLayout = true;
    scene.engine.Frame();

    // The 10 x 10 the row was made with is replaced by the column's full width and the height its
    // cells prefer.
    ExpectPlacement(PlacementIn(row, parent), {0, 0, 300, 40}, 0);
    // Each cell asks for 20, which leaves 260 of the 300 to share out: 20 + 130 = 150 each.
    ExpectPlacements(cells, row, {{0, 0, 150, 40}, {150, 0, 150, 40}});
    EXPECT_EQ(free.SizeDelta(), glm::vec2(33.0f, 33.0f));
    // The ignored child is neither resized nor moved and stays centred in the 300 wide parent,
    // half its width of 33 to the left of 150.
    EXPECT_NEAR(PlacementIn(free, parent).left, 150.0f - 16.5f, 1e-3f);
}

}  // namespace
