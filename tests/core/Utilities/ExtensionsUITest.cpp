/*
 * Runs the UI helpers of Extensions and ExtensionMethods against real scene objects in a headless
 * engine. The base fixture builds an overlay canvas and a helper that places rects by screen
 * pixel, and a second fixture adds a scroll view with known rows on top of it. Tests set up a
 * layout, call a helper, let the engine advance where a tween is involved, and compare positions,
 * pivots or corner counts with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "core/Utilities/ExtensionMethods.h"
#include "core/Utilities/Extensions.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::RectTransform;

// An overlay canvas on the default 1080 x 1920 screen: canvas units are screen pixels.
class ExtensionsUITest : public ::testing::Test {
protected:
    // The engine member is declared first and so exists before this body creates scene objects.
    // One frame is run so that tests start from a canvas the engine has already processed.
    ExtensionsUITest() {
        canvasRect = &RectTransform::Create("Canvas");
        canvas = &canvasRect->GetSceneObject().AddComponent<Engine::Canvas>();
        engine.Frame();
    }
    // The keyboard is reached through static calls, so an open state or a height set by one test
    // would otherwise carry over to the next.
    ~ExtensionsUITest() override { Engine::TouchScreenKeyboard::Reset(); }

    // A rect with the given size whose centre sits `centre` pixels from the screen's bottom left.
    RectTransform& RectAt(glm::vec2 centre, glm::vec2 size, Engine::Transform* parent = nullptr) {
        RectTransform& rect =
            RectTransform::Create("Rect", parent != nullptr ? parent : &canvasRect->GetTransform());
        // With both anchors on the parent's bottom left corner, the anchored position counts from
        // that corner and the size delta is the full size.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(centre);
        // Brings the rect up to date at once, so callers can measure it without running a frame.
        rect.ForceUpdateRectTransforms();
        return rect;
    }

    // Gives a texture of the wanted size. Nothing is drawn on it, as the tests depend only on its
    // dimensions and identity.
    static std::shared_ptr<const Engine::Texture> MakeTexture(int width, int height) {
        return Engine::Texture::FromSurface(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    }

    Plumwick::Testing::HeadlessEngine engine;
    RectTransform* canvasRect = nullptr;
    Engine::Canvas* canvas = nullptr;
};

TEST_F(ExtensionsUITest, AddListenerOnceRunsAtTheNextRaiseOnly) {
    auto& button = RectTransform::Create("Button").GetSceneObject().AddComponent<Engine::Button>();
    Engine::UiEvent<int> valueChanged;
    int clicks = 0;
    std::vector<int> values;
    ExtensionMethods::AddListenerOnce(button.onClick, [&] { ++clicks; });
    // Raising 5 calls the listener, which raises 6 from inside. The listener must therefore be
    // removed before it is called: removing it afterwards would let it call itself without end.
    // The only recorded value is 5.
    ExtensionMethods::AddListenerOnce(valueChanged, [&](int value) {
        values.push_back(value);
        valueChanged.Invoke(value + 1);  // raised again from inside: not called a second time
    });
    button.onClick.Invoke();
    button.onClick.Invoke();
    valueChanged.Invoke(5);
    valueChanged.Invoke(9);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(values, (std::vector<int>{5}));
}

TEST_F(ExtensionsUITest, ScreenToCanvasPoint) {
    RectTransform& rect = RectTransform::Create("Scaled");
    rect.SetAnchoredPosition({100, 50});
    rect.GetTransform().SetLocalScale({2, 4, 1});
    // In screen space the rect's own position and scale do not count, and the middle of the 1080 x
    // 1920 screen maps to zero. Otherwise the position is subtracted first: (300 - 100) / 2 = 100
    // and (250 - 50) / 2 = 100, where the y scale of 4 would have given 50.
    const struct {
        glm::vec2 screen;
        bool isScreenSpace;
        glm::vec2 expected;
    } cases[] = {
        {{540, 960}, true, {0, 0}},
        {{0, 0}, true, {-540, -960}},
        {{300, 250}, false, {100, 100}},  // divided by the x scale on both axes
        {{100, 50}, false, {0, 0}},
    };
    for (const auto& c : cases) {
        const glm::vec2 point = ExtensionMethods::ScreenToCanvasPoint(rect, c.screen, c.isScreenSpace);
        EXPECT_EQ(point, c.expected) << c.screen.x << ", " << c.screen.y << " screen space "
                                     << c.isScreenSpace;
    }
}

TEST_F(ExtensionsUITest, AnchorPosPathGoesThroughThePointsWithTheRectAsTarget) {
    RectTransform& rect = RectAt({0, 0}, {10, 10});
    std::vector<glm::vec2> seen;
    // From the start at (0, 0) the path is 200 pixels long and takes one second at even speed, so
    // it reaches the corner (100, 0) at half time.
    ExtensionMethods::DOAnchorPosPath(rect, {{100, 0, 0}, {100, 100, 0}}, 1, Engine::PathType::Linear,
                                      Engine::PathMode::Full3D, 0)
        .SetEase(Engine::Ease::Linear);
    engine.RunFor(0.5);
    // Frames need not fall exactly on the half second. At 200 pixels per second, 4 pixels allow
    // for 0.02 seconds either way.
    EXPECT_NEAR(rect.AnchoredPosition().x, 100, 4);
    EXPECT_NEAR(rect.AnchoredPosition().y, 0, 4);
    // Runs past the end, to 1.1 seconds, so the tween has finished and the end point can be
    // checked closely.
    engine.RunFor(0.6);
    EXPECT_NEAR(rect.AnchoredPosition().x, 100, 1e-3f);
    EXPECT_NEAR(rect.AnchoredPosition().y, 100, 1e-3f);

    ExtensionMethods::DOAnchorPosPath(rect, {{0, 0, 0}}, 1);
    // A count of 1 shows that the tween is registered under the rect and that the finished first
    // one is no longer counted.
    EXPECT_EQ(Engine::Tweens::Kill(rect), 1);
}

TEST_F(ExtensionsUITest, SetPivotFromSpriteUsesTheSpritesPivotOverTheRectInPixels) {
    Engine::Image& image = RectAt({500, 500}, {10, 10}).GetSceneObject().AddComponent<Engine::Image>();
    const glm::vec2 before = image.GetRectTransform().Pivot();
    Extensions::SetPivotFromSprite(image);  // no sprite: nothing
    EXPECT_EQ(image.GetRectTransform().Pivot(), before);

    // The pivot (0.25, 0.75) on a 200 x 100 sprite lies at pixel (50, 75). That pixel position,
    // divided by the current rect size, is what the helper must set.
    image.SetSprite(Engine::Sprite::Create(MakeTexture(200, 100), 100, glm::vec4(0), {0.25f, 0.75f}));
    // Without this the rect would still be 10 x 10, and the same pixels would give a pivot far
    // outside 0 to 1.
    image.SetNativeSize();
    Extensions::SetPivotFromSprite(image);
    EXPECT_EQ(image.GetRectTransform().Pivot(), glm::vec2(0.25f, 0.75f));
    // At twice the native size the same pixels are half as far in.
    image.GetRectTransform().SetSizeDelta({400, 200});
    // 50 / 400 = 0.125 and 75 / 200 = 0.375. These fractions are exact in binary, so plain
    // equality works.
    Extensions::SetPivotFromSprite(image);
    EXPECT_EQ(image.GetRectTransform().Pivot(), glm::vec2(0.125f, 0.375f));
}

TEST_F(ExtensionsUITest, SetMaterialMainTextureFromSpriteAtlas) {
    Engine::Material material;
    const auto sheet = MakeTexture(64, 32);
    // This sprite covers the whole sheet, so the offset is 0 and the scale 1 on both axes.
    Extensions::SetMaterialMainTextureFromSpriteAtlas(material, *Engine::Sprite::Create(sheet));
    EXPECT_EQ(material.MainTexture(), sheet);
    EXPECT_EQ(material.MainTextureOffset(), glm::vec2(0));
    EXPECT_EQ(material.MainTextureScale(), glm::vec2(1));
    // A scale other than 1 is set first, so the last check proves that a sprite without a texture
    // also resets the tiling and does not merely clear the texture.
    material.SetMainTextureScale({3, 3});
    Extensions::SetMaterialMainTextureFromSpriteAtlas(material,
                                                      *Engine::Sprite::Shape(Engine::SpriteShape::Star));
    EXPECT_EQ(material.MainTexture(), nullptr);
    EXPECT_EQ(material.MainTextureScale(), glm::vec2(1));
}

// A 400 x 400 view; the content (400 x 1200) hangs from the view's top left corner and holds six
// 400 x 200 rows, row i with its centre 100 + 200 i below the content's top.
class ExtensionsScrollTest : public ExtensionsUITest {
protected:
    ExtensionsScrollTest() {
        RectTransform& view = RectAt({540, 960}, {400, 400});
        scroll = &view.GetSceneObject().AddComponent<Engine::ScrollRect>();
        content = &RectTransform::Create("Content", &view.GetTransform());
        // Anchor and pivot both sit at the top left, so an anchored position of (0, 0) means
        // scrolled to the start, and a growing y moves the content up to show later rows.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta({400, 1200});
        scroll->content = *content;
        for (int i = 0; i < 6; ++i) {
            RectTransform& row = RectTransform::Create("Row", &content->GetTransform());
            row.SetAnchorMin({0, 1});
            row.SetAnchorMax({0, 1});
            row.SetSizeDelta({400, 200});
            row.SetAnchoredPosition({200, -100.0f - 200.0f * i});
            rows.push_back(&row);
        }
        // Lets the engine process the new hierarchy once before a test scrolls it.
        engine.Frame();
    }

    Engine::ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<RectTransform*> rows;
};

TEST_F(ExtensionsScrollTest, ScrollToPutsTheTargetAtTheContentsOriginAndStopsTheScroll) {
    // Gives the view some momentum, so that a velocity of zero afterwards is the helper's doing.
    scroll->SetVelocity({0, 900});
    // Row 2 has its centre at (200, -500) in the content, so the content moves to (-200, 500). No
    // clamping takes place here: x leaves its range although the content is no wider than the
    // view.
    Extensions::ScrollTo(*scroll, rows[2]);
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0));
    EXPECT_NEAR(content->AnchoredPosition().x, -200, 1e-3f);
    EXPECT_NEAR(content->AnchoredPosition().y, 500, 1e-3f);

    const glm::vec2 kept = content->AnchoredPosition();
    // A null target is accepted and changes nothing, on this path and on the single-axis one.
    Extensions::ScrollTo(*scroll, nullptr);
    Extensions::ScrollHorizontallyTo(*scroll, nullptr, 10);
    EXPECT_EQ(content->AnchoredPosition(), kept);
}

// The wanted y is the row's distance below the top plus the offset, limited to 0 up to 1200 - 400
// = 800. Row 5 asks for 1100 and gets 800; row 0 with -300 asks for -200 and gets 0.
TEST_F(ExtensionsScrollTest, ScrollOnOneAxisAddsTheOffsetAndClampsToTheContent) {
    const struct {
        const char* name;
        int row;
        float offset;
        float expectedY;
    } cases[] = {
        {"a middle row", 2, 0, 500},
        {"with an offset", 2, -100, 400},
        {"the last row stops at the content's end", 5, 0, 800},
        {"past the start stops at the top", 0, -300, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the start for each case, since a previous one has moved the content. The 7 is
        // an arbitrary mark that shows whether x was touched.
        content->SetAnchoredPosition({7, 0});
        Extensions::ScrollVerticallyTo(*scroll, rows[c.row], c.offset);
        EXPECT_NEAR(content->AnchoredPosition().y, c.expectedY, 1e-2f);
        EXPECT_NEAR(content->AnchoredPosition().x, 7, 1e-3f);  // the other axis is kept
    }
    // Content as wide as the view has no horizontal range: clamping brings it back to x 0.
    Extensions::ScrollHorizontallyTo(*scroll, rows[3], 0);
    EXPECT_NEAR(content->AnchoredPosition().x, 0, 1e-2f);
}

TEST_F(ExtensionsUITest, CornersVisibleOnTheScreenAndInGivenBounds) {
    // A corner counts when min <= value < max on both axes. The rect at (50, 50) has corners on 0,
    // which count, while the one at (1030, 1870) has corners on 1080 and 1920, which do not,
    // leaving only (980, 1820).
    const struct {
        const char* name;
        glm::vec2 centre;
        glm::vec2 size;
        std::optional<Engine::Rect> bounds;
        int corners;
    } cases[] = {
        {"inside", {540, 960}, {100, 100}, std::nullopt, 4},
        {"over the right edge", {1080, 960}, {100, 100}, std::nullopt, 2},
        {"over the bottom left corner", {0, 0}, {100, 100}, std::nullopt, 1},
        {"off screen", {-500, 960}, {100, 100}, std::nullopt, 0},
        {"min edges count as inside", {50, 50}, {100, 100}, std::nullopt, 4},
        {"max edges count as outside", {1030, 1870}, {100, 100}, std::nullopt, 1},
        {"inside given bounds", {150, 150}, {100, 100}, Engine::Rect{0, 0, 300, 300}, 4},
        {"outside given bounds", {540, 960}, {100, 100}, Engine::Rect{0, 0, 300, 300}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RectTransform& rect = RectAt(c.centre, c.size);
        // No camera is passed, because on an overlay canvas the corner positions are already
        // screen pixels.
        EXPECT_EQ(Extensions::CountCornersVisibleFrom(rect, nullptr, c.bounds), c.corners);
        EXPECT_EQ(Extensions::IsFullyVisibleFrom(rect, nullptr, c.bounds), c.corners == 4);
        // IsVisibleFrom is called without bounds and measures against the screen, so it can be
        // compared only in cases that give none.
        if (!c.bounds) {
            EXPECT_EQ(Extensions::IsVisibleFrom(rect, nullptr), c.corners > 0);
        }
    }
}

TEST_F(ExtensionsUITest, CornersSeenThroughACamera) {
    const Engine::Camera& camera = []() -> Engine::Camera& {
        Engine::SceneObject& object = Engine::SceneObject::Create("Camera");
        // Puts the camera ten units in front of the z = 0 plane in which both rects lie. They
        // differ only in their sideways position.
        object.GetTransform().SetPosition({0, 0, -10});
        return object.AddComponent<Engine::Camera>();
    }();
    // World-space rects of one unit: at the origin in view, far to the right out of it.
    RectTransform& near = RectTransform::Create("Near");
    near.SetSizeDelta({1, 1});
    RectTransform& far = RectTransform::Create("Far");
    far.SetSizeDelta({1, 1});
    far.SetAnchoredPosition({100, 0});
    EXPECT_TRUE(Extensions::IsFullyVisibleFrom(near, &camera));
    EXPECT_FALSE(Extensions::IsVisibleFrom(far, &camera));
}

TEST_F(ExtensionsUITest, BoundsAndScreenSpaceRectOfARect) {
    RectTransform& rect = RectAt({300, 400}, {100, 50});
    // The scale doubles 100 x 50 to 200 x 100 about the centre, which stays at (300, 400).
    rect.GetTransform().SetLocalScale({2, 2, 1});
    const Engine::Bounds bounds = Extensions::ToBounds(rect);
    EXPECT_NEAR(bounds.center.x, 300, 1e-3f);
    EXPECT_NEAR(bounds.center.y, 400, 1e-3f);
    EXPECT_NEAR(bounds.Size().x, 200, 1e-3f);
    EXPECT_NEAR(bounds.Size().y, 100, 1e-3f);
    // A quarter turn swaps the sides of the enclosing box, so its width becomes the former height
    // of 100.
    rect.GetTransform().SetEulerAngles({0, 0, 90});
    EXPECT_NEAR(Extensions::ToBounds(rect).Size().x, 100, 1e-3f);

    const Engine::Rect screen = Extensions::ToScreenSpaceRect(rect);
    EXPECT_NEAR(screen.x, 300 + 300, 1e-3f);
    EXPECT_NEAR(screen.y, 1920 - 400 - 400, 1e-3f);
    // The rect is still turned here, yet the expected size is 200 x 100: the scale counts and the
    // rotation does not.
    EXPECT_NEAR(screen.width, 200, 1e-3f);
    EXPECT_NEAR(screen.height, 100, 1e-3f);
}

TEST_F(ExtensionsUITest, VirtualKeyboardHeightInPixelsAndInCanvasUnits) {
    EXPECT_EQ(Extensions::GetRawVirtualKeyboardHeight(true), 0);
    Engine::TouchScreenKeyboard::Open("hello");
    Engine::TouchScreenKeyboard::SetHeightFraction(0.25f);
    // A quarter of the 1920 pixel screen height is 480.
    EXPECT_EQ(Extensions::GetRawVirtualKeyboardHeight(false), 480);
    EXPECT_EQ(Extensions::GetRawVirtualKeyboardHeight(true), 480);
    canvas->SetScaleFactor(2);
    // Pixels are divided by the canvas scale factor: 480 / 2 = 240.
    EXPECT_FLOAT_EQ(Extensions::GetVirtualKeyboardHeight(*canvas, true), 240);
    Engine::TouchScreenKeyboard::Close();
    EXPECT_FLOAT_EQ(Extensions::GetVirtualKeyboardHeight(*canvas, false), 0);
}

}  // namespace
