/*
 * Renders small scenes headlessly, saves the last frame as a PNG and compares single pixels with
 * the expected colours. The fixture sets up a fixed screen, a camera with a blue background and a
 * temporary folder; Shape adds sprites to that scene. A test must run a frame before it captures,
 * then Read loads the file back and At translates a world position into a pixel. The last two
 * tests cover a file that cannot be written and a texture that cannot be loaded.
 */
#include "engine/render/Screenshot.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/CameraBackground.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::SceneObject;
using Engine::SpriteRenderer;
using Engine::SpriteShape;

// Channels are ints from 0 to 255, so that a failed check prints numbers and not characters.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// GoogleTest finds this operator by the argument type and uses it to print both colours when a
// comparison fails.
std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

constexpr Rgb BLUE{0, 0, 255};
constexpr Rgb RED{255, 0, 0};
constexpr Rgb YELLOW{255, 255, 0};

// A 90 x 160 screen under a camera of size 5: 16 pixels per world unit, the origin at the centre.
class ScreenshotTest : public ::testing::Test {
protected:
    ScreenshotTest() {
        // The scale follows from the height: a camera of size 5 shows 10 units, and 160 / 10 is 16
        // pixels per unit. The width then covers 90 / 16 = 5.625 units.
        Engine::detail::ScreenControl::SetSize(90, 160);
        SceneObject& camera = SceneObject::Create("Main Camera");
        camera.SetTag(Engine::Camera::MAIN_CAMERA_TAG);
        camera.GetTransform().SetPosition({0, 0, -10});
        camera.AddComponent<Engine::Camera>();
        camera.AddComponent<Engine::CameraBackground>().color = {0, 0, 1, 1};
        _folder = Plumwick::Testing::MakeTempFolder("plumwick-shot-");
    }
    ~ScreenshotTest() override {
        std::filesystem::remove_all(_folder);
        // The screen size is global, so it must not leak into other tests.
        Engine::detail::ScreenControl::Reset();
    }

    // Returns the renderer so that a caller can chain further settings such as the sorting order.
    static SpriteRenderer& Shape(const char* name, SpriteShape shape, glm::vec3 position, glm::vec3 scale,
                                 Engine::Color color) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetLocalScale(scale);
        SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(Engine::Sprite::Shape(shape));
        renderer.SetColor(color);
        return renderer;
    }

    // Reads back a written PNG.
    struct Image {
        // Owns the surface and frees it with SDL's own function. It stays null when loading fails,
        // which callers check before using At.
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{nullptr, SDL_FreeSurface};
        Rgb At(float worldX, float worldY) const {
            // The origin is at pixel (45, 80) and rows count downwards, hence the minus for y.
            // World (1.8, 0.1) becomes pixel (73, 78). The point must lie on the screen, as no
            // range check is made.
            const int x = static_cast<int>(45.0f + worldX * 16.0f);
            const int y = static_cast<int>(80.0f - worldY * 16.0f);
            // The pitch is the length of a row in bytes and may include padding, so the row is
            // found by bytes and not by width.
            const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
            Uint8 r, g, b;
            SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + x * surface->format->BytesPerPixel),
                       surface->format, &r, &g, &b);
            return {r, g, b};
        }
    };
    Image Read(const std::filesystem::path& file) const {
        Image image;
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        if (loaded != nullptr) {
            // Converting to one 32-bit format lets At read each pixel as a Uint32, whatever format
            // the PNG was loaded in. The conversion makes a new surface, so the loaded one is
            // freed separately.
            image.surface.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
            SDL_FreeSurface(loaded);
        }
        return image;
    }

    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;
    std::filesystem::path _folder;
};

TEST_F(ScreenshotTest, RedCircleOnABlueBackground) {
    Shape("circle", SpriteShape::Circle, {0, 0, 0}, {4, 4, 1}, {1, 0, 0, 1});
    engine.Frames(2);
    const std::filesystem::path file = _folder / "shot.png";
    ASSERT_TRUE(Engine::Screenshot::CaptureLastFrame(file));
    const Image image = Read(file);
    ASSERT_NE(image.surface, nullptr);
    EXPECT_EQ(image.surface->w, 90);
    EXPECT_EQ(image.surface->h, 160);
    struct Spot {
        float x, y;
        Rgb expected;
    };
    // Scale 4 gives a circle of radius 2. The point (1.6, 1.6) is 2.26 from the centre, so it is
    // blue for a circle but would be red for a square of the same size.
    const Spot spots[] = {
        {0.1f, 0.1f, RED},  {1.8f, 0.1f, RED},  {-1.8f, 0.1f, RED}, {0.1f, 1.8f, RED},    {0.1f, -1.8f, RED},
        {2.5f, 0.1f, BLUE}, {1.6f, 1.6f, BLUE}, {0.1f, 4.5f, BLUE}, {-2.7f, -4.9f, BLUE},
    };
    for (const Spot& spot : spots) {
        EXPECT_EQ(image.At(spot.x, spot.y), spot.expected) << "at " << spot.x << ", " << spot.y;
    }
}

TEST_F(ScreenshotTest, SortingMasksAndTexturesShowInThePicture) {
    Shape("circle", SpriteShape::Circle, {0, 0, 0}, {4, 4, 1}, {1, 0, 0, 1});
    // A green square in front of the circle's right edge, sorted above it though it is farther away.
    Shape("square", SpriteShape::Rect, {2, 0, 5}, {1, 1, 1}, {0, 1, 0, 1}).SetSortingOrder(1);
    // A yellow bar whose right half lies outside its mask.
    Shape("bar", SpriteShape::Rect, {0, -3.5f, 0}, {4, 1, 1}, {1, 1, 0, 1})
        .SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
    SceneObject& mask = SceneObject::Create("mask");
    mask.GetTransform().SetPosition({-1, -3.5f, 0});
    // The mask covers x from -2 to 0 while the bar runs from -2 to 2.
    mask.GetTransform().SetLocalScale({2, 1, 1});
    mask.AddComponent<Engine::SpriteMask>().SetSprite(Engine::Sprite::Shape(SpriteShape::Rect));
    // A 16 x 16 texture in quarters, top magenta and cyan, bottom white and black, 8 pixels per unit
    // (SDL2's software triangles sample textures under 8 pixels wrongly, so the test stays above that).
    const std::filesystem::path png = _folder / "tiles.png";
    {
        SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
        const Uint32 quarters[2][2] = {
            {SDL_MapRGBA(pixels->format, 255, 0, 255, 255), SDL_MapRGBA(pixels->format, 0, 255, 255, 255)},
            {SDL_MapRGBA(pixels->format, 255, 255, 255, 255), SDL_MapRGBA(pixels->format, 0, 0, 0, 255)}};
        // Row 0 is the top of the picture; dividing by 8 selects the upper or lower and the left
        // or right quarter.
        for (int y = 0; y < 16; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch);
            for (int x = 0; x < 16; ++x) {
                row[x] = quarters[y / 8][x / 8];
            }
        }
        // The file has to be complete before the sprite is loaded from it below.
        ASSERT_EQ(IMG_SavePNG(pixels, png.string().c_str()), 0);
        SDL_FreeSurface(pixels);
    }
    SceneObject& tiles = SceneObject::Create("tiles");
    tiles.GetTransform().SetPosition({0, 3.5f, 0});
    // At 8 pixels per unit the 16 pixels span 2 units, so the sprite covers x from -1 to 1 and y
    // from 2.5 to 4.5. Each quarter is one unit wide and is sampled at its centre further down.
    const auto sprite = Engine::Sprite::Load(png, 8.0f);
    ASSERT_NE(sprite, nullptr);
    tiles.AddComponent<SpriteRenderer>().SetSprite(sprite);

    engine.Frame();
    const std::filesystem::path file = _folder / "shot.png";
    ASSERT_TRUE(Engine::Screenshot::CaptureLastFrame(file));
    const Image image = Read(file);
    ASSERT_NE(image.surface, nullptr);
    EXPECT_EQ(image.At(0.0f, 0.1f), RED);
    // This point lies inside both the circle and the square, so green shows that sorting order
    // beats depth.
    EXPECT_EQ(image.At(1.8f, 0.1f), (Rgb{0, 255, 0}));
    EXPECT_EQ(image.At(-1.0f, -3.5f), YELLOW);
    // Inside the bar but outside the mask, so the background shows through.
    EXPECT_EQ(image.At(1.0f, -3.5f), BLUE);
    EXPECT_EQ(image.At(-0.5f, 4.0f), (Rgb{255, 0, 255}));
    EXPECT_EQ(image.At(0.5f, 4.0f), (Rgb{0, 255, 255}));
    EXPECT_EQ(image.At(-0.5f, 3.0f), (Rgb{255, 255, 255}));
    EXPECT_EQ(image.At(0.5f, 3.0f), (Rgb{0, 0, 0}));
}

TEST_F(ScreenshotTest, HalfTransparentSpriteBlendsWithWhatIsBehind) {
    Shape("veil", SpriteShape::Rect, {0, 0, 0}, {2, 2, 1}, {1, 0, 0, 0.5f});
    engine.Frame();
    const std::filesystem::path file = _folder / "shot.png";
    ASSERT_TRUE(Engine::Screenshot::CaptureLastFrame(file));
    const Rgb mixed = Read(file).At(0.1f, 0.1f);
    // Half of red over half of blue is 127.5 in each channel; the margin of 2 allows for rounding
    // in the blend.
    EXPECT_NEAR(mixed.r, 128, 2);
    EXPECT_EQ(mixed.g, 0);
    EXPECT_NEAR(mixed.b, 127, 2);
}

TEST_F(ScreenshotTest, UnwritableFileIsReportedNotThrown) {
    // A frame is drawn first, so that there is a picture and it is the writing that fails.
    engine.Frame();
    // On Linux no ordinary folder can be created under /proc, not even by root, so the write fails
    // whatever rights the test runs with.
    EXPECT_FALSE(Engine::Screenshot::CaptureLastFrame("/proc/plumwick-no/shot.png"));
    EXPECT_TRUE(log.Contains("Screenshot: could not write /proc/plumwick-no/shot.png"));
}

TEST_F(ScreenshotTest, MissingTextureFileIsAnErrorLineAndNoSprite) {
    // The caller gets a null sprite and must check for it; the reason is found in the log.
    EXPECT_EQ(Engine::Sprite::Load(_folder / "missing.png"), nullptr);
    EXPECT_TRUE(log.Contains("Texture: could not load"));
}

}  // namespace
