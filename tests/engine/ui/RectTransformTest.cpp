#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Rect;
using Engine::RectTransform;

constexpr float EPS = 1e-3f;

void ExpectVec(const glm::vec2& actual, const glm::vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, EPS);
    EXPECT_NEAR(actual.y, expected.y, EPS);
}

class RectTransformTest : public ::testing::Test {
protected:
    // A 200 x 100 parent centred on its own origin, so its rect runs from (-100, -50) to (100, 50).
    RectTransformTest() : parent(RectTransform::Create("Parent")) { parent.SetSizeDelta({200.0f, 100.0f}); }

    RectTransform& Child(const char* name = "Child") {
        return RectTransform::Create(name, &parent.GetTransform());
    }

    Plumwick::Testing::HeadlessEngine engine;
    RectTransform& parent;
};

struct LayoutCase {
    const char* name;
    glm::vec2 anchorMin;
    glm::vec2 anchorMax;
    glm::vec2 pivot;
    glm::vec2 anchoredPosition;
    glm::vec2 sizeDelta;
    glm::vec2 expectedLocal;
    Rect expectedRect;
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectInItsParent) {
    const LayoutCase cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 20},
         {50, 40},
         {10, 20},
         {-25, -20, 50, 40}},
        {"bottom left corner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {20, 10}, {-95, -45}, {0, 0, 20, 10}},
        {"top right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {20, 10}, {95, 45}, {-20, -10, 20, 10}},
        {"full stretch with padding",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -10},
         {0, 0},
         {-90, -45, 180, 90}},
        {"horizontal stretch, pivot top left",
         {0, 0.5f},
         {1, 0.5f},
         {0, 1},
         {10, 0},
         {-40, 30},
         {-90, 0},
         {0, -30, 160, 30}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& child = Child(c.name);
        child.SetAnchorMin(c.anchorMin);
        child.SetAnchorMax(c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetAnchoredPosition(c.anchoredPosition);
        child.SetSizeDelta(c.sizeDelta);
        ExpectVec(glm::vec2(child.GetTransform().LocalPosition()), c.expectedLocal);
        const Rect rect = child.GetRect();
        ExpectVec(rect.Min(), c.expectedRect.Min());
        ExpectVec(rect.Size(), c.expectedRect.Size());
        ExpectVec(child.AnchoredPosition(), c.anchoredPosition);
    }
}

TEST_F(RectTransformTest, OffsetsPadAStretchedRect) {
    RectTransform& child = Child();
    child.SetAnchorMin({0, 0});
    child.SetAnchorMax({1, 1});
    child.SetOffsetMin({10, 20});
    child.SetOffsetMax({-30, -40});
    ExpectVec(child.OffsetMin(), {10, 20});
    ExpectVec(child.OffsetMax(), {-30, -40});
    ExpectVec(child.GetRect().Size(), {160, 40});
    const auto corners = child.GetWorldCorners();
    ExpectVec(glm::vec2(corners[0]), {-90, -30});
    ExpectVec(glm::vec2(corners[2]), {70, 10});

    // Zero offsets fill the parent exactly.
    child.SetOffsetMin({0, 0});
    child.SetOffsetMax({0, 0});
    ExpectVec(glm::vec2(child.GetWorldCorners()[0]), {-100, -50});
    ExpectVec(glm::vec2(child.GetWorldCorners()[2]), {100, 50});
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndParentEdgeInsets) {
    RectTransform& stretched = Child("stretched");
    stretched.SetAnchorMin({0, 0});
    stretched.SetAnchorMax({1, 1});
    stretched.SetSizeDelta({0, 0});
    stretched.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50.0f);
    EXPECT_NEAR(stretched.GetRect().width, 50.0f, EPS);
    EXPECT_NEAR(stretched.SizeDelta().x, -150.0f, EPS);
    EXPECT_NEAR(stretched.GetRect().height, 100.0f, EPS);

    RectTransform& top = Child("top");
    top.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10.0f, 30.0f);
    EXPECT_NEAR(top.GetWorldCorners()[1].y, 40.0f, EPS);  // 10 below the parent's top edge at 50
    EXPECT_NEAR(top.GetRect().height, 30.0f, EPS);
    RectTransform& left = Child("left");
    left.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 5.0f, 20.0f);
    EXPECT_NEAR(left.GetWorldCorners()[0].x, -95.0f, EPS);
    EXPECT_NEAR(left.GetWorldCorners()[2].x, -75.0f, EPS);
}

TEST_F(RectTransformTest, ResizingTheParentMovesAnchoredChildrenAtOnce) {
    RectTransform& corner = Child();
    corner.SetAnchorMin({1, 1});
    corner.SetAnchorMax({1, 1});
    RectTransform& grandChild = RectTransform::Create("GrandChild", &corner.GetTransform());
    grandChild.SetAnchoredPosition({1, 2});
    parent.SetSizeDelta({400.0f, 300.0f});
    ExpectVec(glm::vec2(corner.GetTransform().Position()), {200, 150});
    ExpectVec(glm::vec2(grandChild.GetTransform().Position()), {201, 152});
}

TEST_F(RectTransformTest, OutsideMovesOfTheTransformAreKept) {
    RectTransform& child = Child();
    child.SetAnchoredPosition({10, 10});
    // A tween moves the Transform directly; the UI pass must not pull it back.
    child.GetTransform().SetLocalPosition({40, -5, 0});
    engine.Frame();
    ExpectVec(glm::vec2(child.GetTransform().LocalPosition()), {40, -5});
    ExpectVec(child.AnchoredPosition(), {40, -5});
    // A later explicit set wins over the moved position.
    child.SetAnchoredPosition({0, 0});
    engine.Frame();
    ExpectVec(glm::vec2(child.GetTransform().LocalPosition()), {0, 0});
}

TEST_F(RectTransformTest, TheFramePassPicksUpReparenting) {
    RectTransform& other = RectTransform::Create("Other");
    other.SetSizeDelta({20.0f, 20.0f});
    other.SetPivot({0, 0});
    RectTransform& child = Child();
    child.SetAnchorMin({1, 1});
    child.SetAnchorMax({1, 1});
    child.SetAnchoredPosition({3, 4});
    child.GetTransform().SetParent(&other.GetTransform(), false);
    engine.Frame();
    // Anchored at the new parent's top right corner, (20, 20) from its origin.
    ExpectVec(glm::vec2(child.GetTransform().LocalPosition()), {23, 24});
    ExpectVec(child.AnchoredPosition(), {3, 4});
}

// The UI pass re-applies only rects whose inputs changed; each way an input changes between two
// passes must still reach the whole tree below it.
TEST_F(RectTransformTest, EveryChangeBetweenPassesReachesTheTreeBelowIt) {
    // A stretched rect with a child in its top right corner, reparented under a bigger parent.
    RectTransform& bigger = RectTransform::Create("Bigger");
    bigger.SetSizeDelta({400.0f, 300.0f});
    RectTransform& stretched = Child("Stretched");
    stretched.StretchOverParent();
    RectTransform& corner = RectTransform::Create("Corner", &stretched.GetTransform());
    corner.SetAnchorMin({1, 1});
    corner.SetAnchorMax({1, 1});
    engine.Frame();
    ExpectVec(glm::vec2(corner.GetTransform().LocalPosition()), {100, 50});
    stretched.GetTransform().SetParent(&bigger.GetTransform(), false);
    engine.Frame();
    ExpectVec(glm::vec2(corner.GetTransform().LocalPosition()), {200, 150});

    // A rect on an inactive object never wakes, yet is laid out in its parent: a copy of one
    // under the corner's parent lands at its anchors too.
    Engine::SceneObject& hidden = Engine::SceneObject::Create("Hidden", parent.GetTransform());
    hidden.SetActive(false);
    hidden.GetTransform().SetLocalPosition({7, 7, 0});
    hidden.AddComponent<RectTransform>();
    engine.Frame();
    ExpectVec(glm::vec2(hidden.GetTransform().LocalPosition()), {0, 0});
    Engine::SceneObject& copy = Engine::Instantiate(corner.GetSceneObject(), &parent.GetTransform());
    engine.Frame();
    ExpectVec(glm::vec2(copy.GetTransform().LocalPosition()), {100, 50});

    // A parent that gains a rect lays out the children that were roots until then.
    Engine::SceneObject& holder = Engine::SceneObject::Create("Holder");
    RectTransform& held = RectTransform::Create("Held", &holder.GetTransform());
    held.SetAnchorMin({1, 1});
    held.SetAnchorMax({1, 1});
    engine.Frame();
    ExpectVec(glm::vec2(held.GetTransform().LocalPosition()), {0, 0});
    RectTransform& holderRect = holder.AddComponent<RectTransform>();
    holderRect.SetSizeDelta({10.0f, 20.0f});
    engine.Frame();
    ExpectVec(glm::vec2(held.GetTransform().LocalPosition()), {5, 10});

    // A parent that loses its rect while it stays leaves them to lay out as roots again.
    Engine::Destroy(holderRect);
    engine.Frame();
    engine.Frame();
    ExpectVec(glm::vec2(held.GetTransform().LocalPosition()), {0, 0});
}

TEST_F(RectTransformTest, CreateMakesAUiObject) {
    RectTransform& rect = RectTransform::Create("Thing", &parent.GetTransform());
    EXPECT_EQ(rect.GetSceneObject().Layer(), Engine::LAYER_UI);
    EXPECT_EQ(rect.GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(rect.ParentRectTransform(), &parent);
    EXPECT_EQ(RectTransform::Create("Root").ParentRectTransform(), nullptr);
}

}  // namespace
