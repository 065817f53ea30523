/*
 * Checks what DrawList::Build collects from the scene: which renderers are drawn, in which order,
 * through which view and clipped by which masks. Each test sets up sprites with the Sprite helper,
 * then looks at a freshly built list through Order, which gives the names in draw order, or
 * DrawnArea, which measures the triangles left after clipping. The list depends on a main camera,
 * so the fixture creates one before the test body runs. DrawListMaskTest adds a square and a mask
 * to that scene.
 */
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/CameraBackground.h"
#include "engine/render/Rendering.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::DrawList;
using Engine::SceneObject;
using Engine::SortingLayer;
using Engine::SpriteMaskInteraction;
using Engine::SpriteRenderer;
using Engine::SpriteShape;

class DrawListTest : public ::testing::Test {
protected:
    // The engine member already exists when this body runs, so objects can be created here.
    // Without this camera Build returns an empty list and the order tests would have nothing to
    // compare.
    DrawListTest() {
        SceneObject& camera = SceneObject::Create("Main Camera");
        camera.SetTag(Engine::Camera::MAIN_CAMERA_TAG);
        camera.GetTransform().SetPosition({0, 0, -10});
        camera.AddComponent<Engine::Camera>();
    }

    // The built-in shapes are one unit in size, so a transform's scale is also the sprite's size
    // in world units. A null parent makes the object a root.
    static SpriteRenderer& Sprite(const char* name, SpriteShape shape = SpriteShape::Rect,
                                  Engine::Transform* parent = nullptr) {
        SceneObject& object =
            parent != nullptr ? SceneObject::Create(name, *parent) : SceneObject::Create(name);
        SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(Engine::Sprite::Shape(shape));
        return renderer;
    }

    // Names come from the first item drawn to the last, so a later name covers an earlier one.
    static std::vector<std::string> Order() {
        std::vector<std::string> names;
        const DrawList list = DrawList::Build();
        for (const Engine::DrawItem& item : list.Items()) {
            names.push_back(item.renderer->GetSceneObject().Name());
        }
        return names;
    }

    // Adds up the triangles of the items whose object has this name. A part drawn twice counts
    // twice, which lets a test notice overlapping pieces; a name that is not in the list gives 0.
    static float DrawnArea(const char* name) {
        float area = 0.0f;
        const DrawList list = DrawList::Build();
        for (const Engine::DrawItem& item : list.Items()) {
            if (item.renderer->GetSceneObject().Name() != name) {
                continue;
            }
            // Comparing i + 2 with the size avoids subtracting from an unsigned size, which would
            // wrap around on an empty item.
            for (size_t i = 0; i + 2 < item.indices.size(); i += 3) {
                const glm::vec3 a = item.vertices[item.indices[i]].position;
                const glm::vec3 b = item.vertices[item.indices[i + 1]].position;
                const glm::vec3 c = item.vertices[item.indices[i + 2]].position;
                // Half the length of the cross product in x and y. The absolute value makes the
                // winding irrelevant, and z plays no part.
                area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
            }
        }
        return area;
    }

    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;
};

TEST_F(DrawListTest, LayerThenOrderThenDepthThenHierarchy) {
    Sprite("after").SetSortingLayerName("AfterDefault");
    Sprite("before").SetSortingLayerName("BeforeDefault");
    Sprite("default order 5").SetSortingOrder(5);
    Sprite("default order -1").SetSortingOrder(-1);
    Sprite("near").GetTransform().SetPosition({0, 0, -9});
    Sprite("far").GetTransform().SetPosition({0, 0, 4});
    Sprite("first in hierarchy");
    Sprite("second in hierarchy");
    // Z only breaks ties: a near sprite with a lower order still draws below.
    SpriteRenderer& nearLow = Sprite("near but order -2");
    nearLow.SetSortingOrder(-2);
    nearLow.GetTransform().SetPosition({0, 0, -9});
    // The camera looks along +z from -10, so z 4 is farther than z 0 and is drawn first. Among the
    // sprites of order 0 that gives far, then the two at z 0 in hierarchy order, then near at z
    // -9. The extra parentheses keep the commas in the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(Order(), (std::vector<std::string>{"before", "near but order -2", "default order -1", "far",
                                                 "first in hierarchy", "second in hierarchy", "near",
                                                 "default order 5", "after"}));
}

TEST_F(DrawListTest, SortingGroupDrawsItsSubtreeAsOneUnit) {
    SceneObject& group = SceneObject::Create("group");
    Engine::SortingGroup& sortingGroup = group.AddComponent<Engine::SortingGroup>();
    // Order 1 places the whole group between the outside sprites of order 0 and 2.
    sortingGroup.SetSortingOrder(1);
    Sprite("inside high", SpriteShape::Rect, &group.GetTransform()).SetSortingOrder(100);
    Sprite("inside low", SpriteShape::Rect, &group.GetTransform()).SetSortingOrder(-100);
    Sprite("outside 0").SetSortingOrder(0);
    Sprite("outside 2").SetSortingOrder(2);
    // The children's own orders only rank them inside the group.
    EXPECT_EQ(Order(), (std::vector<std::string>{"outside 0", "inside low", "inside high", "outside 2"}));

    // A disabled group no longer binds its children.
    sortingGroup.SetEnabled(false);
    // Now all four orders compete directly: -100, 0, 2, 100.
    EXPECT_EQ(Order(), (std::vector<std::string>{"inside low", "outside 0", "outside 2", "inside high"}));
}

TEST_F(DrawListTest, NestedSortingGroupsAndDepthOfTheGroup) {
    SceneObject& outer = SceneObject::Create("outer");
    outer.AddComponent<Engine::SortingGroup>().SetSortingLayerName("AfterDefault");
    SceneObject& inner = SceneObject::Create("inner", outer.GetTransform());
    // Inside the outer group the inner one ranks as a single entry of order -1, below the outer
    // child's 0. The inner child's 50 therefore never meets the outer child's order.
    inner.AddComponent<Engine::SortingGroup>().SetSortingOrder(-1);
    Sprite("inner child", SpriteShape::Rect, &inner.GetTransform()).SetSortingOrder(50);
    Sprite("outer child", SpriteShape::Rect, &outer.GetTransform());
    Sprite("plain far").GetTransform().SetPosition({0, 0, 5});
    Sprite("plain near").GetTransform().SetPosition({0, 0, -5});
    // The plain sprites stay in the default layer and come before the outer group's layer; between
    // them, z 5 is farther than z -5.
    EXPECT_EQ(Order(), (std::vector<std::string>{"plain far", "plain near", "inner child", "outer child"}));
}

// The list is kept as renderers come and go, but the order is still the hierarchy's at Build.
TEST_F(DrawListTest, ClonesAndSiblingMovesKeepHierarchyOrder) {
    SceneObject& parent = SceneObject::Create("parent");
    SpriteRenderer& a = Sprite("a");
    Sprite("child", SpriteShape::Rect, &parent.GetTransform());
    Sprite("b");
    // The clone becomes the last root object, so it draws after b and not next to its original.
    Engine::Instantiate(a.GetSceneObject()).SetName("clone of a");
    EXPECT_EQ(Order(), (std::vector<std::string>{"child", "a", "b", "clone of a"}));

    parent.GetTransform().SetAsLastSibling();
    // The new child goes behind the existing one, and both follow the parent to the end of the
    // hierarchy.
    a.GetTransform().SetParent(&parent.GetTransform());
    EXPECT_EQ(Order(), (std::vector<std::string>{"b", "clone of a", "child", "a"}));

    // Destroying the parent takes along the child and also a, which was moved under it.
    Engine::DestroyImmediate(parent);
    EXPECT_EQ(Order(), (std::vector<std::string>{"b", "clone of a"}));
}

TEST_F(DrawListTest, HiddenRenderersAreLeftOut) {
    Sprite("shown");
    Sprite("disabled").SetEnabled(false);
    Sprite("inactive").GetSceneObject().SetActive(false);
    Sprite("transparent").SetColor({1, 1, 1, 0});
    Sprite("no sprite").SetSprite(nullptr);
    SpriteRenderer& destroyed = Sprite("destroyed");
    // No frame runs between this call and Build, so an object marked for destruction must already
    // be left out.
    Engine::Destroy(destroyed.GetSceneObject());
    EXPECT_EQ(Order(), (std::vector<std::string>{"shown"}));
}

TEST_F(DrawListTest, NoMainCameraNoView) {
    // A visible sprite is needed here: the empty list must come from the missing camera, not from
    // an empty scene.
    Sprite("shown");
    Engine::Destroy(*SceneObject::Find("Main Camera"));
    engine.Frame();
    const DrawList list = DrawList::Build();
    EXPECT_FALSE(list.GetView().has_value());
    EXPECT_TRUE(list.Items().empty());
}

TEST_F(DrawListTest, ViewAndBackgroundComeFromTheMainCamera) {
    SceneObject& camera = *SceneObject::Find("Main Camera");
    camera.AddComponent<Engine::CameraBackground>().color = {0.2f, 0.4f, 0.6f, 1.0f};
    camera.GetComponent<Engine::Camera>()->SetOrthographicSize(4.0f);
    camera.GetTransform().SetPosition({1, 2, -10});
    const DrawList list = DrawList::Build();
    // The view is dereferenced below, so the test has to stop here if there is none.
    ASSERT_TRUE(list.GetView().has_value());
    EXPECT_EQ(list.Background(), (Engine::Color{0.2f, 0.4f, 0.6f, 1.0f}));
    EXPECT_FLOAT_EQ(list.GetView()->halfHeight, 4.0f);
    EXPECT_FLOAT_EQ(list.GetView()->halfWidth, 4.0f * 1080.0f / 1920.0f);
    const glm::vec2 centre = list.WorldToViewport({1, 2, 0});
    EXPECT_FLOAT_EQ(centre.x, 0.5f);
    EXPECT_FLOAT_EQ(centre.y, 0.5f);
    // The camera sits at y 2 with half height 4, so y 6 is the top edge, viewport 1.
    EXPECT_FLOAT_EQ(list.WorldToViewport({1, 6, 0}).y, 1.0f);
}

TEST_F(DrawListTest, RenderStageKeepsTheLastFramesList) {
    Sprite("shown");
    // The sprite exists, but the kept list is filled by a frame, not by creating a renderer.
    EXPECT_TRUE(Engine::Rendering::LastFrame().Items().empty());
    engine.Frame();
    ASSERT_EQ(Engine::Rendering::LastFrame().Items().size(), 1u);
    Engine::Destroy(*SceneObject::Find("shown"));
    engine.Frame();
    EXPECT_TRUE(Engine::Rendering::LastFrame().Items().empty());
}

// A 2 x 2 square sprite and a unit mask over its right half.
class DrawListMaskTest : public DrawListTest {
protected:
    DrawListMaskTest()
        : square(Sprite("square")), mask(SceneObject::Create("mask").AddComponent<Engine::SpriteMask>()) {
        // The square covers -1 to 1 on both axes, area 4. The mask covers x from 0 to 1 over the
        // full height, so 2 of those 4 units lie inside it.
        square.GetTransform().SetLocalScale({2, 2, 1});
        mask.SetSprite(Engine::Sprite::Shape(SpriteShape::Rect));
        mask.GetTransform().SetPosition({0.5f, 0, 0});
        mask.GetTransform().SetLocalScale({1, 2, 1});
    }
    SpriteRenderer& square;
    Engine::SpriteMask& mask;
};

TEST_F(DrawListMaskTest, InteractionIsPerRendererAndSwitchedAtRunTime) {
    // Placed far outside the mask and left without an interaction, this sprite must keep its full
    // area of 1.
    Sprite("other").GetTransform().SetPosition({10, 0, 0});
    EXPECT_NEAR(DrawnArea("square"), 4.0f, 1e-4f);
    square.SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_NEAR(DrawnArea("square"), 2.0f, 1e-4f);
    EXPECT_NEAR(DrawnArea("other"), 1.0f, 1e-4f);
    square.SetMaskInteraction(SpriteMaskInteraction::None);
    EXPECT_NEAR(DrawnArea("square"), 4.0f, 1e-4f);
}

TEST_F(DrawListMaskTest, MaskFollowsItsTransformAndItsActiveState) {
    square.SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    mask.GetTransform().SetPosition({1.0f, 0, 0});  // half of the mask now hangs off the square
    // The mask now covers x from 0.5 to 1.5, of which 0.5 x 2 lies on the square.
    EXPECT_NEAR(DrawnArea("square"), 1.0f, 1e-4f);
    mask.GetTransform().SetLocalScale({4, 4, 1});
    // Four units wide around x 1, the mask reaches from -1 to 3 and covers the whole square.
    EXPECT_NEAR(DrawnArea("square"), 4.0f, 1e-4f);
    // No active mask: a renderer that shows only inside masks shows nothing.
    mask.GetSceneObject().SetActive(false);
    EXPECT_EQ(DrawnArea("square"), 0.0f);
    EXPECT_TRUE(Order().empty());
    mask.GetSceneObject().SetActive(true);
    // The object is active again but the component is off, which must count as no mask just the
    // same.
    mask.SetEnabled(false);
    EXPECT_TRUE(Order().empty());
}

TEST_F(DrawListMaskTest, ClonedMaskMasksAndDestroyedMaskStops) {
    square.SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    SceneObject& copy = Engine::Instantiate(mask.GetSceneObject());
    // The copy keeps the original's sprite and scale, so at -0.5 it covers the left half, and the
    // two together show the whole square.
    copy.GetTransform().SetPosition({-0.5f, 0, 0});
    EXPECT_NEAR(DrawnArea("square"), 4.0f, 1e-4f);
    Engine::DestroyImmediate(mask.GetSceneObject());
    EXPECT_NEAR(DrawnArea("square"), 2.0f, 1e-4f);
}

TEST_F(DrawListMaskTest, OneMaskSharedByPartsAndMasksUnited) {
    square.SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    SpriteRenderer& part = Sprite("part", SpriteShape::Circle);
    part.GetTransform().SetPosition({0.5f, 0, 0});
    part.SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    // The circle of radius 0.5 lies entirely inside the mask, so nothing is cut: pi / 4. The
    // tolerance is wide because a circle made of triangles is slightly smaller than a true one.
    EXPECT_NEAR(DrawnArea("part"), 3.14159f / 4.0f, 0.01f);
    // A second mask over the left half, overlapping the first by a quarter: the union, drawn once.
    Engine::SpriteMask& left = SceneObject::Create("left mask").AddComponent<Engine::SpriteMask>();
    left.SetSprite(Engine::Sprite::Shape(SpriteShape::Rect));
    left.GetTransform().SetPosition({-0.25f, 0, 0});
    left.GetTransform().SetLocalScale({1.5f, 2, 1});
    // The masks overlap from x 0 to 0.5. Drawing that strip once per mask would add 0.5 x 2 and
    // give 5.
    EXPECT_NEAR(DrawnArea("square"), 4.0f, 1e-4f);
}

TEST_F(DrawListMaskTest, ClippedShapeKeepsItsColour) {
    square.SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    square.SetColor({1, 0, 0, 0.5f});
    const DrawList list = DrawList::Build();
    ASSERT_EQ(list.Items().size(), 1u);
    for (const Engine::DrawVertex& v : list.Items()[0].vertices) {
        EXPECT_NEAR(v.color.r, 1.0f, 1e-5f);
        EXPECT_NEAR(v.color.g, 0.0f, 1e-5f);
        EXPECT_NEAR(v.color.a, 0.5f, 1e-5f);
        // The mask starts at x 0, so no vertex may remain left of it; those created at the cut
        // must carry the same colour as the rest.
        EXPECT_GE(v.position.x, -1e-5f);
    }
}

}  // namespace
