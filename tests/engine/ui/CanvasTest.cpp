/*
 * Checks how a canvas turns screen size, scale factor and camera into the rects and positions of
 * the objects under it, and how canvases are found and listed. Most geometry checks follow one
 * path: set up the canvas and its children, run a frame or force the canvases, then read world
 * positions or convert screen points. The numbers assume a screen of 1080 x 1920, whose centre is
 * 540, 960. Screen size is shared by all tests, so the fixture puts it back after each one.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiFrame.h"
#include "tests/engine/ui/UiCoreTestScene.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Canvas;
using Engine::CanvasRenderMode;
using Engine::CanvasScaler;
using Engine::RectTransform;
using Engine::RectTransformUtility;
using Plumwick::Testing::UiCoreTestScene;

// Default tolerance for pixels and canvas units. It is too coarse for the world scale of a camera
// canvas, about 0.005, which gets its own 1e-6.
constexpr float EPS = 1e-3f;

// Checks each axis on its own, so one failure does not hide the other. Failures are reported at
// these lines and not at the caller's, so loops should add a SCOPED_TRACE.
void ExpectVec(const glm::vec2& actual, const glm::vec2& expected, float eps = EPS) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
}

class CanvasTest : public ::testing::Test {
protected:
    // The screen size outlives the fixture; without the reset a test that calls SetSize would
    // change the screen for the tests after it.
    ~CanvasTest() override { Engine::detail::ScreenControl::Reset(); }

    Plumwick::Testing::HeadlessEngine engine;
};

struct ScalerCase {
    int screenWidth;
    int screenHeight;
    CanvasScaler::ScaleMode mode;
    // Weighs the two axes: 0 follows the width, 1 the height. ConstantPixelSize ignores it.
    float match;
    // The scale factor, in pixels per canvas unit.
    float expected;
};

// The cases work from a reference of 1080 x 1920, which the test leaves as the scaler has it. For
// 2160 x 1920 the width ratio is 2 and the height ratio 1, so match 0 gives 2, match 1 gives 1,
// and match 0.5 gives 1.414 with a root rect of about 1527 x 1358 units.
TEST_F(CanvasTest, ScalerFitsTheReferenceResolution) {
    const ScalerCase cases[] = {
        {1080, 1920, CanvasScaler::ScaleMode::ScaleWithScreenSize, 0.0f, 1.0f},
        {540, 960, CanvasScaler::ScaleMode::ScaleWithScreenSize, 0.5f, 0.5f},
        {2160, 1920, CanvasScaler::ScaleMode::ScaleWithScreenSize, 0.0f, 2.0f},
        {2160, 1920, CanvasScaler::ScaleMode::ScaleWithScreenSize, 1.0f, 1.0f},
        // Halfway on a log scale: the geometric mean of 2 and 1.
        {2160, 1920, CanvasScaler::ScaleMode::ScaleWithScreenSize, 0.5f, std::sqrt(2.0f)},
        {2160, 1920, CanvasScaler::ScaleMode::ConstantPixelSize, 1.0f, 1.5f},
    };
    Canvas& canvas = UiCoreTestScene::OverlayCanvas();
    CanvasScaler& scaler = canvas.GetSceneObject().AddComponent<CanvasScaler>();
    // Counts only in the ConstantPixelSize case. Being set from the start, it also shows that the
    // other mode does not let it into the result.
    scaler.SetScaleFactor(1.5f);
    const auto& rect = *canvas.GetComponent<RectTransform>();
    for (const ScalerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenWidth << "x" << c.screenHeight << " match " << c.match);
        Engine::detail::ScreenControl::SetSize(c.screenWidth, c.screenHeight);
        scaler.SetUiScaleMode(c.mode);
        scaler.SetMatchWidthOrHeight(c.match);
        engine.Frame();
        EXPECT_NEAR(canvas.ScaleFactor(), c.expected, EPS);
        // The root rect is the screen in canvas units.
        ExpectVec(rect.GetRect().Size(), glm::vec2(c.screenWidth, c.screenHeight) / c.expected);
    }
}

TEST_F(CanvasTest, OverlayCanvasSpaceIsScreenPixels) {
    Canvas& canvas = UiCoreTestScene::OverlayCanvas();
    canvas.SetScaleFactor(2.0f);
    RectTransform& full = RectTransform::Create("Full", &canvas.GetTransform());
    // Anchors on opposite corners with a zero size delta make the rect equal to its parent's, so
    // its corners show where the canvas itself lies.
    full.SetAnchorMin({0, 0});
    full.SetAnchorMax({1, 1});
    full.SetSizeDelta({0, 0});
    Engine::Image& button = UiCoreTestScene::ImageAt("Button", canvas.GetTransform(), {50, 100}, {40, 20});
    engine.Frame();

    // Corner 0 is the lower left and corner 2 the upper right.
    const auto corners = full.GetWorldCorners();
    ExpectVec(glm::vec2(corners[0]), {0, 0});
    ExpectVec(glm::vec2(corners[2]), {1080, 1920});
    // Canvas units are scaled by the factor: 50 units right of the centre is 100 pixels.
    const RectTransform& rect = button.GetRectTransform();
    // The same point is used in both directions: world to screen here, then back to local units.
    // At factor 2 an offset of 10, -6 pixels becomes 5, -3 units. The 40 x 20 image covers 80 x 40
    // pixels, so 39, 19 from its centre is inside and 41, 0 is outside.
    const glm::vec2 centre(540 + 100, 960 + 200);
    ExpectVec(RectTransformUtility::WorldToScreenPoint(nullptr, rect.GetTransform().Position()), centre);
    glm::vec2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, centre + glm::vec2(10, -6),
                                                                         nullptr, local));
    ExpectVec(local, {5, -3});
    EXPECT_TRUE(
        RectTransformUtility::RectangleContainsScreenPoint(rect, centre + glm::vec2(39, 19), nullptr));
    EXPECT_FALSE(
        RectTransformUtility::RectangleContainsScreenPoint(rect, centre + glm::vec2(41, 0), nullptr));
    EXPECT_EQ(canvas.EventCamera(), nullptr);
}

TEST_F(CanvasTest, CameraCanvasLiesOnTheCameraPlane) {
    Engine::Camera& camera = UiCoreTestScene::MainCamera({3, 1, -10});
    Canvas& canvas = UiCoreTestScene::OverlayCanvas();
    canvas.SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    // The camera stands at z = -10, so a distance of 10 puts the canvas origin at z = 0, straight
    // ahead of the camera.
    canvas.SetPlaneDistance(10.0f);
    Engine::Image& button = UiCoreTestScene::ImageAt("Button", canvas.GetTransform(), {100, 200}, {40, 20});
    engine.Frame();

    EXPECT_EQ(canvas.EventCamera(), &camera);
    const glm::vec3 origin = canvas.GetTransform().Position();
    EXPECT_NEAR(origin.x, 3.0f, EPS);
    EXPECT_NEAR(origin.y, 1.0f, EPS);
    EXPECT_NEAR(origin.z, 0.0f, EPS);
    // One canvas unit is one pixel of the 10-unit-high view over 1920 pixels.
    EXPECT_NEAR(canvas.GetTransform().LossyScale().x, 10.0f / 1920.0f, 1e-6f);

    const RectTransform& rect = button.GetRectTransform();
    // Same pixel position as an overlay canvas of factor 1 would give, though the image's world
    // position is only about 0.52 and 1.04 units from the canvas origin. One unit is one pixel
    // here, so local offsets equal screen offsets. The wider 0.05 pixel tolerance is still only
    // about 0.00026 world units.
    const glm::vec2 centre(540 + 100, 960 + 200);
    ExpectVec(RectTransformUtility::WorldToScreenPoint(&camera, rect.GetTransform().Position()), centre,
              0.05f);
    glm::vec2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, centre + glm::vec2(10, -6),
                                                                         &camera, local));
    ExpectVec(local, {10, -6}, 0.05f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rect, centre + glm::vec2(19, 9), &camera));
    EXPECT_FALSE(
        RectTransformUtility::RectangleContainsScreenPoint(rect, centre + glm::vec2(21, 0), &camera));
    // Without a world camera the main camera serves.
    canvas.SetWorldCamera(nullptr);
    EXPECT_EQ(canvas.EventCamera(), &camera);
}

TEST_F(CanvasTest, ForcingCanvasesRunsLayoutThenReappliesTheRects) {
    Canvas& canvas = UiCoreTestScene::OverlayCanvas();
    RectTransform& panel = RectTransform::Create("Panel", &canvas.GetTransform());
    RectTransform& corner = RectTransform::Create("Corner", &panel.GetTransform());
    // Both anchors on the parent's upper right corner: this object's position shows whether the
    // panel's new size has reached its children.
    corner.SetAnchorMin({1, 1});
    corner.SetAnchorMax({1, 1});
    int runs = 0;
    // A layout pass that writes sizes the way a layout group does, and forces the canvases itself.
    const auto pass = Engine::UiFrame::AddLayoutPass([&] {
        ++runs;
        panel.SetSizeDelta({300.0f, 200.0f});
        // The nested call must not start the layout passes again, or this pass would call itself
        // without end.
        Canvas::ForceUpdateCanvases();
    });
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(runs, 1);  // not again from inside itself
    // The panel is centred and 300 x 200, so its corner is 150 and 100 from the screen centre:
    // 690, 1060. That holds only if rects are applied again after the pass has written the size.
    EXPECT_NEAR(corner.GetTransform().Position().x, 540.0f + 150.0f, EPS);
    EXPECT_NEAR(corner.GetTransform().Position().y, 960.0f + 100.0f, EPS);
    engine.Frame();
    EXPECT_EQ(runs, 2);
    // The pass holds references to this test's locals, so it must be removed before they go out of
    // scope.
    Engine::UiFrame::RemoveLayoutPass(pass);
    engine.Frame();
    EXPECT_EQ(runs, 2);
}

TEST_F(CanvasTest, ScreenResizeLaysTheCanvasTreeOutAgainAtTheNextPass) {
    Canvas& canvas = UiCoreTestScene::OverlayCanvas();
    RectTransform& panel = RectTransform::Create("Panel", &canvas.GetTransform());
    panel.StretchOverParent();
    RectTransform& corner = RectTransform::Create("Corner", &panel.GetTransform());
    corner.SetAnchorMin({1, 1});
    corner.SetAnchorMax({1, 1});
    engine.Frame();
    ExpectVec(glm::vec2(corner.GetTransform().Position()), {1080, 1920});
    // Only the screen changes. The new size has to pass from the root rect to the stretched panel
    // and from there to the corner, with no object in between being touched by the test.
    Engine::detail::ScreenControl::SetSize(800, 600);
    engine.Frame();
    ExpectVec(glm::vec2(corner.GetTransform().Position()), {800, 600});
    ExpectVec(panel.GetRect().Size(), {800, 600});
}

TEST_F(CanvasTest, RootCanvasesComeInHierarchyOrderWithoutInactiveNestedOrDestroyedOnes) {
    Canvas& first = UiCoreTestScene::OverlayCanvas("First");
    Canvas& second = UiCoreTestScene::OverlayCanvas("Second");
    Canvas& inactive = UiCoreTestScene::OverlayCanvas("Inactive");
    Canvas& doomed = UiCoreTestScene::OverlayCanvas("Doomed");
    RectTransform& panel = RectTransform::Create("Panel", &first.GetTransform());
    panel.GetSceneObject().AddComponent<Canvas>();
    Canvas& kept = UiCoreTestScene::OverlayCanvas("Kept");
    Engine::DontDestroyOnLoad(kept.GetSceneObject());
    inactive.GetSceneObject().SetActive(false);
    // The list is compared both before and after the next frame: a canvas marked for destruction
    // must be left out at once, not only when the frame has run.
    Engine::Destroy(doomed.GetSceneObject());
    // Second was created after First, so moving it to the front tells hierarchy order apart from
    // creation order.
    second.GetTransform().SetAsFirstSibling();
    // The scene's own roots in their order, then the one that survives scene loads.
    EXPECT_EQ(Canvas::RootCanvases(), (std::vector<Canvas*>{&second, &first, &kept}));
    engine.Frame();
    EXPECT_EQ(Canvas::RootCanvases(), (std::vector<Canvas*>{&second, &first, &kept}));
}

TEST_F(CanvasTest, FindForAndRootCanvasOfNestedCanvases) {
    Canvas& root = UiCoreTestScene::OverlayCanvas("Root");
    RectTransform& panel = RectTransform::Create("Panel", &root.GetTransform());
    Canvas& nested = panel.GetSceneObject().AddComponent<Canvas>();
    RectTransform& leaf = RectTransform::Create("Leaf", &panel.GetTransform());
    nested.SetEnabled(false);
    EXPECT_EQ(Canvas::FindFor(leaf.GetTransform()), &nested);  // disabled ones count
    // The search starts at the given object itself, so a canvas finds itself and not only canvases
    // above it.
    EXPECT_EQ(Canvas::FindFor(root.GetTransform()), &root);
    EXPECT_TRUE(root.IsRootCanvas());
    EXPECT_FALSE(nested.IsRootCanvas());
    EXPECT_EQ(&nested.RootCanvas(), &root);
    EXPECT_FALSE(nested.IsDrawn());
    // Now the nested canvas is enabled and its root is not: being drawn needs both.
    nested.SetEnabled(true);
    root.SetEnabled(false);
    EXPECT_FALSE(nested.IsDrawn());
    // A disabled canvas keeps its objects active.
    EXPECT_TRUE(leaf.GetSceneObject().ActiveInHierarchy());
    // A disabled root is still listed, unlike an inactive one.
    EXPECT_EQ(Canvas::RootCanvases(), (std::vector<Canvas*>{&root}));
}

}  // namespace
