#include "engine/render/SdlRenderBackend.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <string>

#include <glm/geometric.hpp>

#include "engine/render/Camera.h"
#include "engine/render/CameraBackground.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/ShapeMesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TemporaryFolder.h"

namespace {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

constexpr Rgb BLACK{0, 0, 0};
constexpr Rgb BLUE{0, 0, 255};
constexpr Rgb RED{255, 0, 0};

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

Rgb PixelAt(const SDL_Surface& surface, int x, int y) {
    const auto* p = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch + x * 4;
    return {p[0], p[1], p[2]};
}

// A window-sized output of 100 x 100 with a 9:16 game area of 45 x 80 in the middle; the camera
// (size 5) shows a red unit square at the origin on blue.
class SdlRenderBackendTest : public ::testing::Test {
protected:
    SdlRenderBackendTest() {
        Engine::detail::ScreenControl::SetSize(45, 80);
        Engine::SceneObject& camera = Engine::SceneObject::Create("Main Camera");
        camera.SetTag(Engine::Camera::MAIN_CAMERA_TAG);
        camera.GetTransform().SetPosition({0, 0, -10});
        camera.AddComponent<Engine::Camera>();
        camera.AddComponent<Engine::CameraBackground>().color = {0, 0, 1, 1};
        Engine::SceneObject& square = Engine::SceneObject::Create("Square");
        auto& renderer = square.AddComponent<Engine::SpriteRenderer>();
        renderer.SetSprite(Engine::Sprite::Shape(Engine::SpriteShape::Rect));
        renderer.SetColor({1, 0, 0, 1});
        // Past the view's right edge: it must not spill into the bar beside the area.
        Engine::SceneObject& wide = Engine::SceneObject::Create("Wide");
        wide.GetTransform().SetPosition({4.0f, -4.0f, 0});
        wide.GetTransform().SetLocalScale({4.0f, 1.0f, 1.0f});
        wide.AddComponent<Engine::SpriteRenderer>().SetSprite(
            Engine::Sprite::Shape(Engine::SpriteShape::Rect));
        wide.GetComponent<Engine::SpriteRenderer>()->SetColor({1, 0, 0, 1});

        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32));
        sdlRenderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
    }
    ~SdlRenderBackendTest() override { Engine::detail::ScreenControl::Reset(); }

    void Draw(std::optional<Engine::SdlRenderBackend::OutputRect> rect) {
        Engine::SdlRenderBackend backend(sdlRenderer.get());
        backend.SetOutputRect(rect);
        backend.Draw(Engine::DrawList::Build());
        SDL_RenderFlush(sdlRenderer.get());
    }

    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface;
    std::unique_ptr<SDL_Renderer, RendererDeleter> sdlRenderer;
};

TEST_F(SdlRenderBackendTest, OutputRectPlacesTheViewInsideBlackBars) {
    Draw(Engine::SdlRenderBackend::OutputRect{27, 10, 45, 80});
    // Bars on every side of the area.
    EXPECT_EQ(PixelAt(*surface, 5, 50), BLACK);
    EXPECT_EQ(PixelAt(*surface, 95, 50), BLACK);
    EXPECT_EQ(PixelAt(*surface, 50, 3), BLACK);
    EXPECT_EQ(PixelAt(*surface, 50, 95), BLACK);
    // The area's corners show the background, its centre the square (8 pixels per unit).
    EXPECT_EQ(PixelAt(*surface, 28, 11), BLUE);
    EXPECT_EQ(PixelAt(*surface, 70, 88), BLUE);
    EXPECT_EQ(PixelAt(*surface, 49, 50), RED);
    EXPECT_EQ(PixelAt(*surface, 49 + 6, 50), BLUE);
    // The wide bar reaches the area's right edge and stops there.
    EXPECT_EQ(PixelAt(*surface, 70, 82), RED);
    EXPECT_EQ(PixelAt(*surface, 74, 82), BLACK);
}

TEST_F(SdlRenderBackendTest, WithoutAnOutputRectTheViewFillsTheOutput) {
    Draw(std::nullopt);
    EXPECT_EQ(PixelAt(*surface, 1, 1), BLUE);
    EXPECT_EQ(PixelAt(*surface, 98, 2), BLUE);
    EXPECT_EQ(PixelAt(*surface, 50, 50), RED);
}

TEST_F(SdlRenderBackendTest, RendererScreenshotHoldsOnlyTheGivenRectangle) {
    Draw(Engine::SdlRenderBackend::OutputRect{27, 10, 45, 80});
    Plumwick::Testing::TemporaryFolder folder;
    const auto file = folder.Path() / "area.png";
    ASSERT_TRUE(Engine::Screenshot::WriteRendererPng(sdlRenderer.get(), 27, 10, 45, 80, file));
    const std::unique_ptr<SDL_Surface, SurfaceDeleter> loaded(IMG_Load(file.c_str()));
    ASSERT_NE(loaded, nullptr);
    const std::unique_ptr<SDL_Surface, SurfaceDeleter> picture(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_EQ(picture->w, 45);
    ASSERT_EQ(picture->h, 80);
    EXPECT_EQ(PixelAt(*picture, 0, 0), BLUE);
    EXPECT_EQ(PixelAt(*picture, 44, 79), BLUE);
    EXPECT_EQ(PixelAt(*picture, 22, 40), RED);

    EXPECT_FALSE(Engine::Screenshot::WriteRendererPng(sdlRenderer.get(), 0, 0, 10, 10,
                                                      folder.Path() / "no" / "x.png"));
    EXPECT_TRUE(log.Contains("Screenshot: could not write"));
}

// A mesh that lands a hair outside its texture (as clipped and sliced UI can) is still drawn, and
// what comes after it in the frame too.
TEST_F(SdlRenderBackendTest, ATextureCoordinateAHairOutsideTheTextureDrawsAndTheFrameGoesOn) {
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
    const std::shared_ptr<const Engine::Texture> texture = Engine::Texture::FromSurface(white);
    const auto quad = [](glm::vec2 min, glm::vec2 max, Engine::Color color, float uvMax) {
        Engine::DrawItem item;
        item.vertices = {{{min.x, min.y, 0}, color, {-0.0004f, -0.0004f}},
                         {{max.x, min.y, 0}, color, {uvMax, -0.0004f}},
                         {{max.x, max.y, 0}, color, {uvMax, uvMax}},
                         {{min.x, max.y, 0}, color, {-0.0004f, uvMax}}};
        item.indices = {0, 1, 2, 0, 2, 3};
        return item;
    };
    Engine::DrawList::SetExternalSource([&](std::vector<Engine::DrawList::ExternalBatch>& batches) {
        Engine::DrawList::ExternalBatch batch;
        batch.overlay = true;
        // Screen pixels of the 45 x 80 area: a green textured box at the bottom left, then a red one
        // at the top right.
        Engine::DrawItem textured = quad({2, 2}, {20, 20}, {0, 1, 0, 1}, 1.0004f);
        textured.texture = texture;
        batch.items.push_back(textured);
        batch.items.push_back(quad({25, 60}, {43, 78}, {1, 0, 0, 1}, 1.0f));
        batch.sources.resize(2);
        batches.push_back(std::move(batch));
    });
    Draw(std::nullopt);
    Engine::DrawList::SetExternalSource(nullptr);
    // 100 x 100 output for a 45 x 80 view: x scales by 100/45, y by 100/80 (top down).
    EXPECT_EQ(PixelAt(*surface, 24, 100 - 14), (Rgb{0, 255, 0}));
    EXPECT_EQ(PixelAt(*surface, 75, 100 - 86), RED);
    EXPECT_FALSE(log.Contains("Render: drawing failed"));
}

// Shapes have smooth outlines: a white circle on black shows partly covered pixels all the way
// round, brightening steadily from the background into the shape, and shapes keep their size.
TEST(SdlRenderBackendEdgesTest, ShapeOutlinesFadeAcrossOnePixel) {
    Plumwick::Testing::HeadlessEngine engine;
    Engine::detail::ScreenControl::SetSize(100, 100);
    Engine::SceneObject& camera = Engine::SceneObject::Create("Main Camera");
    camera.SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.AddComponent<Engine::Camera>();  // size 5: 10 pixels per unit
    camera.AddComponent<Engine::CameraBackground>().color = {0, 0, 0, 1};
    Engine::SceneObject& circle = Engine::SceneObject::Create("Circle");
    circle.GetTransform().SetPosition({-1.5f, 0, 0});
    circle.GetTransform().SetLocalScale({6.0f, 6.0f, 1.0f});
    circle.AddComponent<Engine::SpriteRenderer>().SetSprite(
        Engine::Sprite::Shape(Engine::SpriteShape::Circle));
    // A unit square: 80 to 90 pixels across.
    Engine::SceneObject& square = Engine::SceneObject::Create("Square");
    square.GetTransform().SetPosition({3.5f, 0, 0});
    square.AddComponent<Engine::SpriteRenderer>().SetSprite(Engine::Sprite::Shape(Engine::SpriteShape::Rect));

    const std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
        SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32));
    const std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(SDL_CreateSoftwareRenderer(surface.get()));
    {
        Engine::SdlRenderBackend backend(renderer.get());
        backend.Draw(Engine::DrawList::Build());
        SDL_RenderFlush(renderer.get());
    }
    Engine::detail::ScreenControl::Reset();

    // The circle: radius 30 pixels around (35, 50).
    int partial = 0;
    for (int y = 15; y < 85; ++y) {
        for (int x = 0; x < 70; ++x) {
            const int red = PixelAt(*surface, x, y).r;
            partial += red > 0 && red < 255 ? 1 : 0;
        }
    }
    // Roughly one partly covered pixel per pixel of the outline (about 190 of them).
    EXPECT_GT(partial, 120);
    int previous = 0;
    bool sawPartial = false;
    for (int x = 0; x <= 35; ++x) {
        const int red = PixelAt(*surface, x, 50).r;
        EXPECT_GE(red, previous) << "x = " << x;
        sawPartial = sawPartial || (red > 0 && red < 255);
        previous = red;
    }
    EXPECT_TRUE(sawPartial);
    EXPECT_EQ(PixelAt(*surface, 35, 50), (Rgb{255, 255, 255}));
    EXPECT_EQ(PixelAt(*surface, 2, 50), BLACK);
    // The square, ten pixels wide, still covers ten pixels' worth of a row: its outline fades
    // across its true edge instead of growing the shape.
    float covered = 0.0f;
    for (int x = 72; x < 100; ++x) {
        covered += static_cast<float>(PixelAt(*surface, x, 50).r) / 255.0f;
    }
    EXPECT_NEAR(covered, 10.0f, 0.25f);
}

}  // namespace

namespace {

// A large shape on a 270 x 480 software frame (48 pixels per unit), white on black, at an offset
// that puts its centre between pixels.
struct RoundCase {
    const char* name;
    Engine::SpriteShape shape;
    Engine::ShapeOptions options;
    glm::vec2 scale;  // units
    // The share of the pixel at (x, y) from the top left that the true shape covers, with the
    // outline fading over one pixel centred on it.
    float (*expected)(float x, float y);
};

constexpr float PIXELS_PER_UNIT = 48.0f;
constexpr glm::vec2 OFFSET{0.0137f, -0.0071f};  // units
constexpr int FRAME_WIDTH = 270;
constexpr int FRAME_HEIGHT = 480;

// Distance of the pixel centre from the shape's centre, in pixels.
glm::vec2 FromCentre(float x, float y) {
    return {x + 0.5f - (FRAME_WIDTH * 0.5f + OFFSET.x * PIXELS_PER_UNIT),
            y + 0.5f - (FRAME_HEIGHT * 0.5f - OFFSET.y * PIXELS_PER_UNIT)};
}

float Ramp(float inside) {
    return std::clamp(inside + 0.5f, 0.0f, 1.0f);
}

const RoundCase ROUND_CASES[] = {
    {"circle 130 px across",
     Engine::SpriteShape::Circle,
     {},
     {130.0f / PIXELS_PER_UNIT, 130.0f / PIXELS_PER_UNIT},
     [](float x, float y) { return Ramp(65.0f - glm::length(FromCentre(x, y))); }},
    {"circle 300 px across",
     Engine::SpriteShape::Circle,
     {},
     {300.0f / PIXELS_PER_UNIT, 300.0f / PIXELS_PER_UNIT},
     [](float x, float y) { return Ramp(150.0f - glm::length(FromCentre(x, y))); }},
    // A stroke: the ring's band is 6 pixels wide all the way round.
    {"ring 200 px across",
     Engine::SpriteShape::Ring,
     {.innerRatio = 0.94f},
     {200.0f / PIXELS_PER_UNIT, 200.0f / PIXELS_PER_UNIT},
     [](float x, float y) {
         const float r = glm::length(FromCentre(x, y));
         return std::min(Ramp(100.0f - r), Ramp(r - 94.0f));
     }},
    // A capsule 240 x 80 px: two half circles of radius 40 joined by a band.
    {"capsule 240 x 80 px",
     Engine::SpriteShape::RoundedRect,
     {.cornerRadius = 0.5f, .aspect = 3.0f},
     {240.0f / PIXELS_PER_UNIT, 80.0f / PIXELS_PER_UNIT},
     [](float x, float y) {
         const glm::vec2 p = FromCentre(x, y);
         const glm::vec2 spine(std::clamp(p.x, -80.0f, 80.0f), 0.0f);
         return Ramp(40.0f - glm::length(p - spine));
     }},
};

class LargeRoundShapes : public ::testing::TestWithParam<RoundCase> {};

// SDL's software renderer puts vertices on whole pixels: an outline drawn through it as geometry
// steps along the facets. Every pixel of the frame matches the true shape's coverage instead.
TEST_P(LargeRoundShapes, AreDrawnWithTheCoverageOfTheTrueShape) {
    const RoundCase& c = GetParam();
    Plumwick::Testing::HeadlessEngine engine;
    Engine::detail::ScreenControl::SetSize(FRAME_WIDTH, FRAME_HEIGHT);
    Engine::SceneObject& camera = Engine::SceneObject::Create("Main Camera");
    camera.SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.AddComponent<Engine::Camera>().SetOrthographicSize(FRAME_HEIGHT * 0.5f / PIXELS_PER_UNIT);
    camera.AddComponent<Engine::CameraBackground>().color = {0, 0, 0, 1};
    Engine::SceneObject& shape = Engine::SceneObject::Create("Shape");
    shape.GetTransform().SetPosition({OFFSET.x, OFFSET.y, 0});
    shape.GetTransform().SetLocalScale({c.scale.x, c.scale.y, 1.0f});
    auto& renderer = shape.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(Engine::Sprite::Shape(c.shape, c.options));
    renderer.SetColor({1, 1, 1, 1});

    const std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
        SDL_CreateRGBSurfaceWithFormat(0, FRAME_WIDTH, FRAME_HEIGHT, 32, SDL_PIXELFORMAT_RGBA32));
    const std::unique_ptr<SDL_Renderer, RendererDeleter> software(SDL_CreateSoftwareRenderer(surface.get()));
    {
        Engine::SdlRenderBackend backend(software.get());
        backend.Draw(Engine::DrawList::Build());
        SDL_RenderFlush(software.get());
    }
    float worst = 0.0f;
    int worstX = 0, worstY = 0;
    for (int y = 0; y < FRAME_HEIGHT; ++y) {
        for (int x = 0; x < FRAME_WIDTH; ++x) {
            const float drawn = static_cast<float>(PixelAt(*surface, x, y).r) / 255.0f;
            const float error = std::abs(drawn - c.expected(static_cast<float>(x), static_cast<float>(y)));
            if (error > worst) {
                worst = error;
                worstX = x;
                worstY = y;
            }
        }
    }
    // The shape's own chords stray up to a quarter pixel from the arc.
    EXPECT_LT(worst, 0.3f) << c.name << ": pixel (" << worstX << ", " << worstY << ")";
    Engine::detail::ScreenControl::Reset();
}

INSTANTIATE_TEST_SUITE_P(Shapes, LargeRoundShapes, ::testing::ValuesIn(ROUND_CASES),
                         [](const ::testing::TestParamInfo<RoundCase>& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

}  // namespace
