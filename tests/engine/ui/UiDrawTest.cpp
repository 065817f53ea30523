/*
 * Checks the draw list built from a scene: the order of its items, their clipping, colours and
 * positions, and that a change to a graphic shows in the next build. A test sets up objects, calls
 * Built to update the canvases and collect the list, and looks items up by the name of the object
 * they came from. With a main camera the overlay vertices are world units on its view; without one
 * they stay screen pixels, and the tests that compare a drawn item with its mesh rely on that.
 */
#include "engine/ui/UiDraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "tests/engine/ui/UiCoreTestScene.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Canvas;
using Engine::CanvasRenderMode;
using Engine::DrawList;
using Engine::SceneObject;
using Plumwick::Testing::UiCoreTestScene;

// Names the source objects in the order in which their items are drawn. An item whose source is
// empty gives "?", so it still takes its place and a comparison fails instead of skipping it.
std::vector<std::string> Order(const DrawList& list) {
    std::vector<std::string> names;
    for (size_t i = 0; i < list.Items().size(); ++i) {
        const Engine::Ref<Engine::Component> source = list.ItemSource(i);
        names.push_back(source ? source->GetSceneObject().Name() : "?");
    }
    return names;
}

// Finds the first item that came from an object of this name, or null if none was drawn. The
// pointer leads into the list, so it is good only as long as the list lives: with ItemOf(Built(),
// ...) that is the end of the statement. Names must be unique within a test for the result to be
// clear.
const Engine::DrawItem* ItemOf(const DrawList& list, const std::string& name) {
    for (size_t i = 0; i < list.Items().size(); ++i) {
        if (const auto source = list.ItemSource(i); source && source->GetSceneObject().Name() == name) {
            return &list.Items()[i];
        }
    }
    return nullptr;
}

class UiDrawTest : public ::testing::Test {
protected:
    static Engine::SpriteRenderer& Sprite(const char* name, int order) {
        auto& renderer = SceneObject::Create(name).AddComponent<Engine::SpriteRenderer>();
        renderer.SetSprite(Engine::Sprite::Shape(Engine::SpriteShape::Rect));
        renderer.SetSortingOrder(order);
        return renderer;
    }

    // The canvases are updated first, so that the list is built from the current layout and not
    // from the one before the test's last change.
    static DrawList Built() {
        Canvas::ForceUpdateCanvases();
        return DrawList::Build();
    }

    Plumwick::Testing::HeadlessEngine engine;
};

TEST_F(UiDrawTest, ACanvasDrawsInHierarchyOrder) {
    UiCoreTestScene::MainCamera();
    Canvas& canvas = UiCoreTestScene::OverlayCanvas();
    Engine::Image& panel = UiCoreTestScene::ImageAt("Panel", canvas.GetTransform(), {0, 0}, {400, 400});
    Engine::Image& icon = UiCoreTestScene::ImageAt("Icon", panel.GetTransform(), {0, 0}, {50, 50});
    UiCoreTestScene::ImageAt("Label", canvas.GetTransform(), {0, 0}, {100, 30});
    // Depth does not reorder UI: the child still draws over its parent.
    icon.GetRectTransform().SetAnchoredPosition3D({0, 0, 50});
    EXPECT_EQ(Order(Built()), (std::vector<std::string>{"Panel", "Icon", "Label"}));
    // The panel moves behind its sibling and takes its child along, so Label is now drawn first
    // and lies under both.
    panel.GetTransform().SetAsLastSibling();
    EXPECT_EQ(Order(Built()), (std::vector<std::string>{"Label", "Panel", "Icon"}));
}

TEST_F(UiDrawTest, OverlayDrawsAfterTheWorldOnTheCameraView) {
    UiCoreTestScene::MainCamera();
    Sprite("sprite in front", 1000);
    // Created before the other canvas but with the higher sorting order, so a list that followed
    // creation order would fail.
    Canvas& second = UiCoreTestScene::OverlayCanvas("Second");
    second.SetSortingOrder(2);
    UiCoreTestScene::ImageAt("second overlay", second.GetTransform(), {0, 0}, {10, 10});
    Canvas& first = UiCoreTestScene::OverlayCanvas("First");
    first.SetSortingOrder(1);
    // Anchors at opposite corners with a size delta of zero stretch the image over the whole
    // canvas.
    Engine::RectTransform& full =
        UiCoreTestScene::ImageAt("full screen", first.GetTransform(), {0, 0}, {0, 0}).GetRectTransform();
    full.SetAnchorMin({0, 0});
    full.SetAnchorMax({1, 1});
    const DrawList list = Built();
    EXPECT_EQ(Order(list), (std::vector<std::string>{"sprite in front", "full screen", "second overlay"}));
    // Screen pixels become world points on the camera's view: 10 units high, 9:16.
    const Engine::DrawItem* item = ItemOf(list, "full screen");
    ASSERT_NE(item, nullptr);
    // The bounds start inside out, so the first vertex replaces both.
    glm::vec2 min(1e9f);
    glm::vec2 max(-1e9f);
    for (const Engine::DrawVertex& v : item->vertices) {
        min = glm::min(min, glm::vec2(v.position));
        max = glm::max(max, glm::vec2(v.position));
    }
    EXPECT_NEAR(min.y, -5.0f, 1e-3f);
    EXPECT_NEAR(max.y, 5.0f, 1e-3f);
    // Half the height is 5, so half the width is 5 * 1080 / 1920 = 2.8125.
    EXPECT_NEAR(max.x, 5.0f * 1080.0f / 1920.0f, 1e-3f);
}

TEST_F(UiDrawTest, CameraCanvasSortsAmongRenderersByLayerAndOrder) {
    Engine::Camera& camera = UiCoreTestScene::MainCamera();
    Sprite("order 0", 0);
    Sprite("order 10", 10);
    Canvas& canvas = UiCoreTestScene::OverlayCanvas();
    canvas.SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    // Ten units is also the distance from the camera to the sprites at the origin, so depth does
    // not decide the order here.
    canvas.SetPlaneDistance(10.0f);
    canvas.SetSortingOrder(5);
    UiCoreTestScene::ImageAt("ui", canvas.GetTransform(), {0, 0}, {100, 100});
    UiCoreTestScene::ImageAt("ui child", canvas.GetTransform(), {0, 0}, {10, 10});
    // Order 5 falls between the sprites at 0 and 10, and the images of the canvas stay together as
    // one run.
    EXPECT_EQ(Order(Built()), (std::vector<std::string>{"order 0", "ui", "ui child", "order 10"}));
    // The layer counts before the order: the canvas still has order 5 but now goes ahead of the
    // sprite with order 0.
    canvas.SetSortingLayerName("BeforeDefault");
    EXPECT_EQ(Order(Built()), (std::vector<std::string>{"ui", "ui child", "order 0", "order 10"}));
    // A nested canvas with its own sorting leaves its parent's batch.
    canvas.SetSortingLayerName("Default");
    Canvas& nested = Engine::RectTransform::Create("Nested", &canvas.GetTransform())
                         .GetSceneObject()
                         .AddComponent<Canvas>();
    UiCoreTestScene::ImageAt("nested ui", nested.GetTransform(), {0, 0}, {10, 10});
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(20);
    // With order 20 the nested image goes past the sprite at 10, while the rest of its parent
    // canvas stays at 5.
    EXPECT_EQ(Order(Built()),
              (std::vector<std::string>{"order 0", "ui", "ui child", "order 10", "nested ui"}));
}

TEST_F(UiDrawTest, RectMasksClipAndIntersect) {
    UiCoreTestScene::MainCamera();
    Canvas& canvas = UiCoreTestScene::OverlayCanvas();
    Engine::Image& viewport = UiCoreTestScene::ImageAt("Viewport", canvas.GetTransform(), {0, 0}, {100, 100});
    viewport.GetSceneObject().AddComponent<Engine::RectMask>();
    Engine::Image& wide = UiCoreTestScene::ImageAt("Wide", viewport.GetTransform(), {0, 0}, {300, 50});
    Canvas::ForceUpdateCanvases();
    // Sums the triangles as UiCoreTestScene::Area does, but for a draw item. The scale is applied
    // twice because an area grows with the square of the length.
    const auto area = [](const Engine::DrawItem& item, float pixels) {
        float sum = 0.0f;
        for (size_t i = 0; i + 2 < item.indices.size(); i += 3) {
            const glm::vec3 a = item.vertices[item.indices[i]].position;
            const glm::vec3 b = item.vertices[item.indices[i + 1]].position;
            const glm::vec3 c = item.vertices[item.indices[i + 2]].position;
            sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return sum * pixels * pixels;  // world units back to screen pixels
    };
    // The view is 10 units high on a screen of 1920 pixels, which makes 192 pixels per unit.
    const float pixelsPerUnit = 192.0f;
    DrawList list = Built();
    ASSERT_NE(ItemOf(list, "Wide"), nullptr);
    // The image is 300 wide but the mask lets only 100 through; its height of 50 fits inside and
    // stays whole.
    EXPECT_NEAR(area(*ItemOf(list, "Wide"), pixelsPerUnit), 100.0f * 50.0f, 1.0f);

    // A second mask further down cuts the rest to where both overlap.
    Engine::RectTransform& inner = Engine::RectTransform::Create("Inner", &viewport.GetTransform());
    inner.SetSizeDelta({100, 100});
    inner.SetAnchoredPosition({80, 0});
    inner.GetSceneObject().AddComponent<Engine::RectMask>();
    wide.GetTransform().SetParent(&inner.GetTransform(), false);
    // Undoes the parent's offset of 80, so the image is centred on the viewport again and spans
    // -150 to 150. The viewport covers -50 to 50 and the inner mask 30 to 130, which leaves 30 to
    // 50: a strip 20 wide.
    wide.GetRectTransform().SetAnchoredPosition({-80, 0});
    list = Built();
    ASSERT_NE(ItemOf(list, "Wide"), nullptr);
    EXPECT_NEAR(area(*ItemOf(list, "Wide"), pixelsPerUnit), 20.0f * 50.0f, 1.0f);

    // Masks that do not overlap leave nothing.
    inner.SetAnchoredPosition({200, 0});
    // The inner mask now covers 150 to 250 and the viewport ends at 50. The image gets no item at
    // all, not an empty one.
    EXPECT_EQ(ItemOf(Built(), "Wide"), nullptr);
}

TEST_F(UiDrawTest, GroupAlphaAndDisabledCanvases) {
    UiCoreTestScene::MainCamera();
    Canvas& canvas = UiCoreTestScene::OverlayCanvas();
    Engine::Image& image = UiCoreTestScene::ImageAt("Image", canvas.GetTransform(), {0, 0}, {10, 10});
    image.SetColor({1, 1, 1, 0.8f});
    Engine::CanvasGroup& group = canvas.GetSceneObject().AddComponent<Engine::CanvasGroup>();
    group.SetAlpha(0.5f);
    const DrawList list = Built();
    ASSERT_NE(ItemOf(list, "Image"), nullptr);
    // The group's alpha multiplies the image's own: 0.8 * 0.5 = 0.4. DrawnAlpha must report the
    // same product.
    EXPECT_NEAR(ItemOf(list, "Image")->vertices.front().color.a, 0.4f, 1e-5f);
    EXPECT_NEAR(image.DrawnAlpha(), 0.4f, 1e-5f);

    group.SetAlpha(0.0f);
    EXPECT_EQ(ItemOf(Built(), "Image"), nullptr);
    // Full alpha again, so that only the disabled canvas can be the reason for the missing item
    // below.
    group.SetAlpha(1.0f);
    canvas.SetEnabled(false);
    EXPECT_EQ(ItemOf(Built(), "Image"), nullptr);
    // Disabling the canvas component stops the drawing but leaves the objects under it active.
    EXPECT_TRUE(image.GetSceneObject().ActiveInHierarchy());
}

TEST_F(UiDrawTest, TintMultipliesTheDrawnColourAndLeavesTheGraphicsOwn) {
    UiCoreTestScene::MainCamera();
    Canvas& canvas = UiCoreTestScene::OverlayCanvas();
    Engine::Image& image = UiCoreTestScene::ImageAt("Image", canvas.GetTransform(), {0, 0}, {10, 10});
    image.SetColor({0.5f, 1.0f, 0.8f, 0.8f});
    image.SetTint({0.5f, 0.2f, 1.0f, 0.5f});
    EXPECT_EQ(image.GetColor(), (Engine::Color{0.5f, 1.0f, 0.8f, 0.8f}));
    EXPECT_NEAR(image.DrawnAlpha(), 0.4f, 1e-5f);
    const DrawList list = Built();
    ASSERT_NE(ItemOf(list, "Image"), nullptr);
    // Each channel is the colour times the tint: 0.5 * 0.5, 1.0 * 0.2, 0.8 * 1.0 and 0.8 * 0.5.
    for (const Engine::DrawVertex& v : ItemOf(list, "Image")->vertices) {
        EXPECT_NEAR(v.color.r, 0.25f, 1e-5f);
        EXPECT_NEAR(v.color.g, 0.2f, 1e-5f);
        EXPECT_NEAR(v.color.b, 0.8f, 1e-5f);
        EXPECT_NEAR(v.color.a, 0.4f, 1e-5f);
    }
    // A fully transparent tint hides the graphic.
    image.SetTint({1.0f, 1.0f, 1.0f, 0.0f});
    EXPECT_EQ(ItemOf(Built(), "Image"), nullptr);
}

TEST_F(UiDrawTest, WithoutCameraOverlayUiStillDraws) {
    Canvas& canvas = UiCoreTestScene::OverlayCanvas();
    UiCoreTestScene::ImageAt("Image", canvas.GetTransform(), {0, 0}, {10, 10});
    const DrawList list = Built();
    ASSERT_TRUE(list.GetView().has_value());
    // Half of the 1080 x 1920 screen in pixels, where a camera would give world units.
    EXPECT_EQ(list.GetView()->halfWidth, 540.0f);
    EXPECT_EQ(list.GetView()->halfHeight, 960.0f);
    ASSERT_NE(ItemOf(list, "Image"), nullptr);
    // The view is the screen: vertices stay in pixels.
    EXPECT_NEAR(ItemOf(list, "Image")->vertices.front().position.x, 535.0f, 1e-3f);
}

// The graphic's item in the list next to one built from its mesh as it is now, by hand: a kept
// mesh that missed a change shows here.
void ExpectDrawnAsItIsNow(const DrawList& list, const Engine::Graphic& graphic) {
    // The list was built before this call, so reading the mesh below cannot refresh what was
    // drawn. An assertion that fails here ends only this helper, and the calling test goes on.
    const Engine::DrawItem* item = ItemOf(list, graphic.GetSceneObject().Name());
    ASSERT_NE(item, nullptr);
    std::vector<Engine::UiMesh> meshes;
    graphic.PopulateMeshes(meshes);
    // Items are looked up by name and the first one is taken, so the comparison holds only for a
    // graphic with a single mesh.
    ASSERT_EQ(meshes.size(), 1u);
    const Engine::UiMesh& mesh = meshes.front();
    ASSERT_EQ(item->vertices.size(), mesh.vertices.size());
    EXPECT_EQ(item->indices, mesh.indices);
    EXPECT_EQ(item->texture, mesh.texture);
    const glm::mat4 toWorld = graphic.GetTransform().LocalToWorldMatrix();
    // The mesh carries the graphic's own colour. The tint and the alpha of the groups above it
    // come on top when it is drawn, so both are multiplied in by hand below.
    const float alpha = Engine::CanvasGroup::AlphaOf(graphic.GetTransform());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Engine::UiVertex& v = mesh.vertices[i];
        const glm::vec3 world(toWorld * glm::vec4(v.position, 1.0f));
        const Engine::DrawVertex& drawn = item->vertices[i];
        // Overlay vertices are screen pixels; the view is the screen, centred on the camera.
        EXPECT_NEAR(drawn.position.x, world.x, 1e-3f) << i;
        EXPECT_NEAR(drawn.position.y, world.y, 1e-3f) << i;
        EXPECT_NEAR(drawn.color.r, v.color.r * graphic.Tint().r, 1e-5f) << i;
        EXPECT_NEAR(drawn.color.a, v.color.a * graphic.Tint().a * alpha, 1e-5f) << i;
        EXPECT_NEAR(drawn.uv.x, v.uv.x, 1e-5f) << i;
        EXPECT_NEAR(drawn.uv.y, v.uv.y, 1e-5f) << i;
    }
}

TEST_F(UiDrawTest, EveryChangeOfTheLookIsDrawnTheNextFrame) {
    Canvas& canvas = UiCoreTestScene::OverlayCanvas();
    Engine::Image& panel = UiCoreTestScene::ImageAt("Panel", canvas.GetTransform(), {0, 0}, {400, 400});
    Engine::Image& image = UiCoreTestScene::ImageAt("Image", panel.GetTransform(), {10, 20}, {100, 50});
    // The group sits on the parent, so its alpha has to reach the image through the hierarchy.
    Engine::CanvasGroup& group = panel.GetSceneObject().AddComponent<Engine::CanvasGroup>();
    Engine::RectTransform& rect = image.GetRectTransform();
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The changes add up: each is applied on top of those before it, so their order matters. The
    // fill amount and method come after the switch to a filled image, and the sprite is removed
    // while the image is still filled. The first entry changes nothing and checks the starting
    // look.
    const Change changes[] = {
        {"nothing", [] {}},
        {"colour",
         [&] {
             image.SetColor({0.2f, 0.4f, 0.6f, 0.8f});
         }},
        {"alpha", [&] { image.SetAlpha(0.5f); }},
        {"tint",
         [&] {
             image.SetTint({0.5f, 1.0f, 1.0f, 0.9f});
         }},
        {"sprite", [&] { image.SetSprite(Engine::Sprite::Shape(Engine::SpriteShape::Circle)); }},
        {"filled", [&] { image.SetType(Engine::Image::ImageType::Filled); }},
        {"fill amount", [&] { image.SetFillAmount(0.3f); }},
        {"fill method", [&] { image.SetFillMethod(Engine::Image::FillMethod::Horizontal); }},
        {"size",
         [&] {
             rect.SetSizeDelta({160, 90});
         }},
        {"pivot",
         [&] {
             rect.SetPivot({0.0f, 1.0f});
         }},
        {"anchored position",
         [&] {
             rect.SetAnchoredPosition({-30, 5});
         }},
        {"rotation",
         [&] {
             image.GetTransform().SetLocalEulerAngles({0, 0, 30});
         }},
        {"parent moved",
         [&] {
             panel.GetTransform().SetLocalPosition({100, -40, 0});
         }},
        {"parent scaled",
         [&] {
             panel.GetTransform().SetLocalScale({2, 0.5f, 1});
         }},
        {"group alpha", [&] { group.SetAlpha(0.25f); }},
        {"canvas scale", [&] { canvas.SetScaleFactor(1.5f); }},
        {"sprite removed", [&] { image.SetSprite(nullptr); }},
        {"simple again", [&] { image.SetType(Engine::Image::ImageType::Simple); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply();
        // The list is built right after a single change, so a change that fails to renew the kept
        // mesh is caught under its own name in the trace.
        ExpectDrawnAsItIsNow(Built(), image);
        // And again with nothing changed: the kept mesh.
        ExpectDrawnAsItIsNow(Built(), image);
    }
}

TEST_F(UiDrawTest, ANewTextIsDrawnTheNextFrame) {
    Canvas& canvas = UiCoreTestScene::OverlayCanvas();
    Engine::RectTransform& rect = Engine::RectTransform::Create("Text", &canvas.GetTransform());
    rect.SetSizeDelta({300, 100});
    Engine::UIText& text = rect.GetSceneObject().AddComponent<Engine::UIText>();
    text.SetFontSize(20.0f);
    text.SetText("ab");
    // The temporary list lives until the end of this statement, so only the count is kept, not the
    // item.
    const size_t two = ItemOf(Built(), "Text")->vertices.size();
    ExpectDrawnAsItIsNow(Built(), text);
    text.SetText("abcd");
    // Twice the letters must give twice the vertices, which rules out a mesh left over from "ab".
    EXPECT_EQ(ItemOf(Built(), "Text")->vertices.size(), two * 2);
    ExpectDrawnAsItIsNow(Built(), text);
    text.SetColor({1, 0, 0, 1});
    ExpectDrawnAsItIsNow(Built(), text);
    text.SetFontSize(30.0f);
    ExpectDrawnAsItIsNow(Built(), text);
    // The narrower rect has to reach the mesh too, although no setter of the text is called.
    rect.SetSizeDelta({40, 100});
    ExpectDrawnAsItIsNow(Built(), text);
}

TEST_F(UiDrawTest, LargeRoundImagesGetMoreOutlinePoints) {
    Canvas& canvas = UiCoreTestScene::OverlayCanvas();
    Engine::RectTransform& holder = Engine::RectTransform::Create("Holder", &canvas.GetTransform());
    Engine::Image& image = UiCoreTestScene::ImageAt("Image", holder.GetTransform(), {0, 0}, {40, 40});
    image.SetSprite(Engine::Sprite::Shape(Engine::SpriteShape::Circle));
    // Outlives the loop: it ends as the vertex count at side 1000, which the scaled case at the
    // end must match.
    size_t previous = 0;
    for (const float side : {40.0f, 400.0f, 1000.0f}) {
        SCOPED_TRACE(side);
        image.GetRectTransform().SetSizeDelta({side, side});
        const DrawList list = Built();
        const Engine::DrawItem* item = ItemOf(list, "Image");
        ASSERT_NE(item, nullptr);
        EXPECT_GE(item->vertices.size(), previous);
        previous = item->vertices.size();
        // No chord strays from the circle by more than a quarter pixel.
        const size_t segments = item->vertices.size() - 1;
        // The middle of a chord lies radius * (1 - cos(pi / segments)) inside the circle. At side
        // 40 this needs at least 20 segments, at side 1000 at least 98. The limit is slightly
        // above a quarter to leave room for rounding.
        EXPECT_LE(side * 0.5f * (1.0f - std::cos(3.14159265f / static_cast<float>(segments))), 0.26f);
    }
    EXPECT_GT(previous, 65u);
    // The same on a scaled parent.
    image.GetRectTransform().SetSizeDelta({40, 40});
    // 40 * 25 = 1000 pixels on the screen, so the outline must be as fine as for the largest rect
    // above. Points chosen by the rect's own size alone would be too few.
    holder.GetTransform().SetLocalScale({25, 25, 1});
    EXPECT_EQ(ItemOf(Built(), "Image")->vertices.size(), previous);
}

}  // namespace
