/*
 * Checks the geometry an image produces for each of its types, and then what reaches the screen.
 * The first fixture asks the image for its mesh straight after a setting changes, with no frame in
 * between, and compares covered area, vertex positions and texture coordinates with values worked
 * out by hand. Area shows how much is covered and the vertices show where, so most tests check
 * both. The second fixture draws the whole scene to a picture file, reads it back and compares lit
 * pixels with the expected box.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <numbers>
#include <set>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"
#include "tests/engine/ui/DrawnFrame.h"
#include "tests/engine/ui/UiCoreTestScene.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Engine::Image;
using Engine::UiMesh;
using Plumwick::Testing::UiCoreTestScene;

// Used for areas in square canvas units and also for positions scaled to 0..1, where it allows 2
// units across the 200 wide rect and 1 unit up the 100 high one.
constexpr float EPS = 1e-2f;

// A 200 x 100 image centred on its origin: x in -100..100, y in -50..50.
class ImageTest : public ::testing::Test {
protected:
    ImageTest()
        : canvas(UiCoreTestScene::OverlayCanvas()),
          image(UiCoreTestScene::ImageAt("Image", canvas.GetTransform(), {0, 0}, {200, 100})) {}

    // Starts from an empty mesh on each call, so two calls in one test can be compared without
    // leftovers.
    UiMesh Mesh() const {
        UiMesh mesh;
        image.PopulateMesh(mesh);
        return mesh;
    }

    // Zero-area triangles, which SDL's software renderer can pair into a wrong quad.
    static int FlatTriangles(const UiMesh& mesh) {
        // Each group of three indices is copied into a mesh of its own, so that the shared Area
        // helper can measure it. An empty mesh has none, and counts 0.
        int flat = 0;
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            UiMesh triangle;
            triangle.vertices = {mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]],
                                 mesh.vertices[mesh.indices[i + 2]]};
            triangle.indices = {0, 1, 2};
            flat += UiCoreTestScene::Area(triangle) <= 1e-4f ? 1 : 0;
        }
        return flat;
    }

    static std::shared_ptr<const Engine::Sprite> TextureSprite(int width, int height, float pixelsPerUnit,
                                                               glm::vec4 border = glm::vec4(0.0f)) {
        // The pixels are not filled in, because these tests look at the mesh, which depends on the
        // sprite's size, pixels per unit and border.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        return Engine::Sprite::Create(Engine::Texture::FromSurface(surface), pixelsPerUnit, border);
    }

    Plumwick::Testing::HeadlessEngine engine;
    Engine::Canvas& canvas;
    Image& image;
};

TEST_F(ImageTest, WithoutSpriteItIsARectInItsColour) {
    image.SetColor({0.2f, 0.4f, 0.6f, 0.8f});
    const UiMesh mesh = Mesh();
    EXPECT_NEAR(UiCoreTestScene::Area(mesh), 200.0f * 100.0f, EPS);
    for (const Engine::UiVertex& v : mesh.vertices) {
        EXPECT_EQ(v.color, (Engine::Color{0.2f, 0.4f, 0.6f, 0.8f}));
    }
    // No sprite means no texture: the colour comes from the vertices alone.
    EXPECT_EQ(image.MainTexture(), nullptr);
    // Alpha alone keeps the colour's RGB.
    image.SetAlpha(0.1f);
    EXPECT_EQ(image.GetColor(), (Engine::Color{0.2f, 0.4f, 0.6f, 0.1f}));
}

struct FillCase {
    const char* name;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    // Equals the amount in these cases because the sweep is measured across the rect scaled to
    // 0..1. An eighth from the bottom ends in the corner, a triangle of 100 x 50 units, or 2500 of
    // 20000. At a true 45 degrees it would stop 50 units along the edge and cover just 1250.
    float expectedShare;  // of the rect's area
    // Every vertex, in 0..1 across the rect, lies where the fill may reach.
    std::function<bool(glm::vec2)> inside;
};

TEST_F(ImageTest, FillKeepsTheFilledPartOfTheRect) {
    using M = Image::FillMethod;
    // For the amounts 0 and 1, where the area alone says enough.
    const auto any = [](glm::vec2) { return true; };
    const FillCase cases[] = {
        {"radial 360 from the top clockwise, a quarter: the top right quarter", M::Radial360,
         static_cast<int>(Image::OriginRadial360::Top), true, 0.25f, 0.25f,
         [](glm::vec2 p) { return p.x >= 0.5f - EPS && p.y >= 0.5f - EPS; }},
        {"radial 360 from the top counter-clockwise: the top left quarter", M::Radial360,
         static_cast<int>(Image::OriginRadial360::Top), false, 0.25f, 0.25f,
         [](glm::vec2 p) { return p.x <= 0.5f + EPS && p.y >= 0.5f - EPS; }},
        {"radial 360 from the bottom, an eighth reaches the corner", M::Radial360,
         static_cast<int>(Image::OriginRadial360::Bottom), true, 0.125f, 0.125f,
         [](glm::vec2 p) { return p.x <= 0.5f + EPS && p.y <= 0.5f + EPS && p.y <= p.x + EPS; }},
        {"radial 360 three quarters", M::Radial360, static_cast<int>(Image::OriginRadial360::Top), true,
         0.75f, 0.75f, [](glm::vec2 p) { return !(p.x < 0.5f - EPS && p.y > 0.5f + EPS); }},
        {"radial 90 from the bottom left, half: above the diagonal", M::Radial90,
         static_cast<int>(Image::OriginRadial90::BottomLeft), true, 0.5f, 0.5f,
         [](glm::vec2 p) { return p.y >= p.x - EPS; }},
        {"radial 180 from the bottom, half: the left half", M::Radial180,
         static_cast<int>(Image::OriginRadial180::Bottom), true, 0.5f, 0.5f,
         [](glm::vec2 p) { return p.x <= 0.5f + EPS; }},
        {"horizontal from the right", M::Horizontal, static_cast<int>(Image::OriginHorizontal::Right), true,
         0.3f, 0.3f, [](glm::vec2 p) { return p.x >= 0.7f - EPS; }},
        {"vertical from the bottom", M::Vertical, static_cast<int>(Image::OriginVertical::Bottom), true, 0.4f,
         0.4f, [](glm::vec2 p) { return p.y <= 0.4f + EPS; }},
        {"nothing at 0", M::Radial360, 0, true, 0.0f, 0.0f, any},
        {"everything at 1", M::Radial360, 0, true, 1.0f, 1.0f, any},
    };
    image.SetType(Image::ImageType::Filled);
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets method, origin, direction and amount, so nothing carries over from the
        // case before.
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillClockwise(c.clockwise);
        image.SetFillAmount(c.amount);
        const UiMesh mesh = Mesh();
        EXPECT_NEAR(UiCoreTestScene::Area(mesh) / (200.0f * 100.0f), c.expectedShare, 1e-3f);
        // Cuts through vertices leave no zero-area triangles (the software renderer misdraws them).
        EXPECT_EQ(FlatTriangles(mesh), 0);
        for (const Engine::UiVertex& v : mesh.vertices) {
            // Maps the rect to 0..1 with y up: the vertex (0, 50) becomes (0.5, 1), the middle of
            // the top edge.
            const glm::vec2 p((v.position.x + 100.0f) / 200.0f, (v.position.y + 50.0f) / 100.0f);
            EXPECT_TRUE(c.inside(p)) << p.x << ", " << p.y;
        }
    }
    image.SetFillAmount(3.0f);
    // Amounts above 1 are clamped when set, so the getter returns 1 and not 3.
    EXPECT_EQ(image.FillAmount(), 1.0f);
}

TEST_F(ImageTest, FillClipsAShapeSpriteAndKeepsItsUvs) {
    image.SetSprite(TextureSprite(64, 32, 100.0f));
    image.SetType(Image::ImageType::Filled);
    image.SetFillMethod(Image::FillMethod::Horizontal);
    image.SetFillAmount(0.5f);
    const UiMesh mesh = Mesh();
    // The 200 x 100 rect is cut to its left 100 units; the origin is left at its default.
    EXPECT_NEAR(UiCoreTestScene::Area(mesh), 100.0f * 100.0f, EPS);
    for (const Engine::UiVertex& v : mesh.vertices) {
        // The uv follows the position: the left half of the texture.
        EXPECT_NEAR(v.uv.x, (v.position.x + 100.0f) / 200.0f, 1e-4f);
        // The cut edge at x = 0 has u = 0.5. A fill that squeezed the whole texture into the
        // remaining half would give 1 there.
        EXPECT_LE(v.uv.x, 0.5f + 1e-4f);
    }
}

TEST_F(ImageTest, SlicedKeepsTheBordersAndStretchesTheMiddle) {
    // 40 x 20 pixels at 10 per unit over the canvas's 100 reference: 10 pixels are 100 canvas units.
    image.SetSprite(TextureSprite(40, 20, 10.0f, {4, 2, 4, 2}));
    image.SetType(Image::ImageType::Sliced);
    image.GetRectTransform().SetSizeDelta({200, 100});
    // The sprite's 10 pixels per unit over the canvas's reference of 100.
    EXPECT_NEAR(image.PixelsPerUnit(), 0.1f, 1e-6f);
    // Borders of 4 and 2 pixels are 40 and 20 units.
    std::set<int> xs;
    // Rounded to whole units, so that nearly equal floats from neighbouring cells fall together
    // and just the grid lines remain.
    std::set<int> ys;
    const UiMesh mesh = Mesh();
    for (const Engine::UiVertex& v : mesh.vertices) {
        xs.insert(static_cast<int>(std::lround(v.position.x)));
        ys.insert(static_cast<int>(std::lround(v.position.y)));
        if (std::lround(v.position.x) == -60) {
            EXPECT_NEAR(v.uv.x, 0.1f, 1e-4f);  // 4 of 40 pixels
        }
    }
    EXPECT_EQ(xs, (std::set<int>{-100, -60, 60, 100}));
    EXPECT_EQ(ys, (std::set<int>{-50, -30, 30, 50}));
    // Nine cells of two triangles each, 54 indices.
    EXPECT_EQ(mesh.indices.size(), 9u * 6u);
    EXPECT_NEAR(UiCoreTestScene::Area(mesh), 200.0f * 100.0f, EPS);
    // Without its centre, the middle cell is left out.
    image.SetFillCenter(false);
    // The middle cell runs from -60 to 60 and from -30 to 30, so 7200 of the 20000 square units
    // go.
    EXPECT_NEAR(UiCoreTestScene::Area(Mesh()), 200.0f * 100.0f - 120.0f * 60.0f, EPS);
}

TEST_F(ImageTest, SlicedRoundedRectKeepsCircularCornersOfItsRadiusAtAnySize) {
    struct Case {
        glm::vec2 size;
        float pixelsPerUnitMultiplier;
        float radius;  // canvas units: 20 pixels of corner over 100 per unit, over the multiplier
    };
    const Case cases[] = {{{200, 100}, 1.0f, 20.0f},
                          {{400, 100}, 0.5f, 40.0f},
                          {{100, 300}, 1.0f, 20.0f},
                          {{40, 100}, 1.0f, 20.0f}};  // no middle column left
    image.SetSprite(Engine::Sprite::Shape(Engine::SpriteShape::RoundedRect));
    image.SetType(Image::ImageType::Sliced);
    // The default 8 points per corner arc: each corner is a fan of 8 slices of a quarter turn.
    const float cornerFan = 8.0f * 0.5f * std::sin(std::numbers::pi_v<float> / 16.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.x << " x " << c.size.y);
        image.GetRectTransform().SetSizeDelta(c.size);
        image.SetPixelsPerUnitMultiplier(c.pixelsPerUnitMultiplier);
        // The end of each round turns the centre off, so it has to come back on before the full
        // shape is measured.
        image.SetFillCenter(true);
        const glm::vec2 half = c.size * 0.5f;
        const float r = c.radius;
        int cornerPoints = 0;
        const UiMesh mesh = Mesh();
        for (const Engine::UiVertex& v : mesh.vertices) {
            const glm::vec2 p(v.position);
            // The offset from the nearest corner's arc centre. At 200 x 100 with r = 20 that
            // centre is (80, 30), so a vertex at (100, 30) gives (20, 0). Both parts are positive
            // just inside a corner cell.
            const glm::vec2 inset = glm::abs(p) - (half - r);
            if (inset.x > 1e-3f && inset.y > 1e-3f) {
                // In a corner cell: on the arc around the corner's centre, r in from both sides.
                EXPECT_NEAR(glm::length(inset), r, 1e-3f) << p.x << ", " << p.y;
                ++cornerPoints;
            }
        }
        // An arc of 8 slices has 9 points, but its two ends lie on the cell's border, where one
        // part of the inset is 0, so 7 are counted for each corner. Vertices shared between
        // triangles may be repeated, hence "at least".
        EXPECT_GE(cornerPoints, 4 * 7);
        EXPECT_EQ(FlatTriangles(mesh), 0);
        // The rect loses its four corner squares and gets four fans back. For 200 x 100 with r =
        // 20 that is 20000 - 1600 + about 1248.6. The fan is a little smaller than a true quarter
        // circle, 0.780 r² against 0.785 r².
        const float area = c.size.x * c.size.y - 4.0f * r * r + 4.0f * cornerFan * r * r;
        EXPECT_NEAR(UiCoreTestScene::Area(mesh), area, 0.05f);
        // Without its centre the middle cell is cut out of the shape.
        image.SetFillCenter(false);
        // At 200 x 100 the middle cell is 160 x 60. For the 40 wide case its width is 0, so the
        // area must stay the same.
        EXPECT_NEAR(UiCoreTestScene::Area(Mesh()), area - (c.size.x - 2 * r) * (c.size.y - 2 * r), 0.05f);
    }
}

TEST_F(ImageTest, TiledRepeatsTheSpriteAndCutsTheLastTiles) {
    // 75 x 100 units per tile in a 200 x 100 rect: two whole tiles and a part one.
    image.SetSprite(TextureSprite(75, 100, 100.0f));
    image.SetType(Image::ImageType::Tiled);
    const UiMesh mesh = Mesh();
    EXPECT_NEAR(UiCoreTestScene::Area(mesh), 200.0f * 100.0f, EPS);
    float maxU = 0.0f;
    for (const Engine::UiVertex& v : mesh.vertices) {
        EXPECT_LE(v.position.x, 100.0f + EPS);
        // The tiles begin at -100, -25 and 50. Vertices at exactly 50 are left out because the
        // second tile ends there with the full width of the texture, which would hide the value
        // being looked for.
        if (v.position.x > 50.0f) {
            maxU = std::max(maxU, v.uv.x);
        }
    }
    // The third tile shows 50 of its 75 units.
    EXPECT_NEAR(maxU, 50.0f / 75.0f, 1e-3f);
}

TEST_F(ImageTest, NativeSizeAndPreserveAspect) {
    image.SetSprite(TextureSprite(64, 32, 50.0f));
    image.SetNativeSize();
    // 64 pixels at 50 per unit are 1.28 units, times the canvas's reference of 100 gives 128; the
    // height follows in the same way, 32 to 64.
    EXPECT_EQ(image.GetRectTransform().SizeDelta(), glm::vec2(128, 64));

    image.GetRectTransform().SetSizeDelta({200, 200});
    image.SetPreserveAspect(true);
    const UiMesh mesh = Mesh();
    // The sprite is twice as wide as high, so in a 200 x 200 rect it fills the width and takes 100
    // of the height, centred between -50 and 50.
    EXPECT_NEAR(UiCoreTestScene::Area(mesh), 200.0f * 100.0f, EPS);
    for (const Engine::UiVertex& v : mesh.vertices) {
        EXPECT_LE(std::abs(v.position.y), 50.0f + EPS);
    }
    // A shape sprite is 100 pixels at 100 per unit: 100 canvas units.
    image.SetSprite(Engine::Sprite::Shape(Engine::SpriteShape::Circle));
    image.SetNativeSize();
    EXPECT_EQ(image.GetRectTransform().SizeDelta(), glm::vec2(100, 100));
}

// A 100 x 100 pixel screen with an 80 x 80 white image at its centre (pixels 10..90), drawn to a
// PNG and read back: what the player sees, through the software renderer.
class ImageDrawnTest : public ::testing::Test {
protected:
    ImageDrawnTest() {
        // The screen size is set before the canvas is created, so the canvas is built for the
        // small screen.
        Engine::detail::ScreenControl::SetSize(SIDE, SIDE);
        Engine::Canvas& canvas = UiCoreTestScene::OverlayCanvas();
        image = &UiCoreTestScene::ImageAt("Image", canvas.GetTransform(), {0, 0}, {80, 80});
    }
    // The size is global state, so it is put back for the tests that count on the default screen.
    ~ImageDrawnTest() override { Engine::detail::ScreenControl::Reset(); }

    // Which pixels came out lit, indexed [x][y] with y up.
    std::vector<std::vector<bool>> Lit() const {
        const Plumwick::Testing::Picture surface =
            Plumwick::Testing::DrawnFrame(SIDE, SIDE, folder / "frame.png");
        std::vector<std::vector<bool>> lit(SIDE, std::vector<bool>(SIDE, false));
        // Without a picture nothing counts as lit, and the loops below stay off a null surface.
        if (surface == nullptr) {
            return lit;
        }
        for (int y = 0; y < SIDE; ++y) {
            // Rows are stepped by the surface's pitch in bytes, which may be larger than 4 x SIDE.
            const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < SIDE; ++x) {
                // Byte 0 of an RGBA pixel is red, which is enough to tell white from a dark
                // background. The surface's rows run from the top, so row 0 is stored as y = 99.
                lit[static_cast<size_t>(x)][static_cast<size_t>(SIDE - 1 - y)] = row[x * 4] > 127;
            }
        }
        return lit;
    }

    static constexpr int SIDE = 100;
    Plumwick::Testing::HeadlessEngine engine;
    Plumwick::Testing::TemporaryFolder folder;
    // A pointer rather than a reference, because the image can be created only in the
    // constructor's body, after the screen size is set.
    Image* image = nullptr;
};

TEST_F(ImageDrawnTest, LinearFillDrawsTheRectangleCutAtTheAmountFromItsOrigin) {
    struct Case {
        const char* name;
        Image::FillMethod method;
        int origin;
        // The lit pixel box: x from, x to, y from, y to (ends excluded); 0.3 of 80 is 24 pixels.
        int box[4];
    };
    using M = Image::FillMethod;
    // SetFillOrigin takes a plain int whose meaning depends on the fill method, so the horizontal
    // and the vertical origins come from separate enums.
    const int LEFT = static_cast<int>(Image::OriginHorizontal::Left);
    const int RIGHT = static_cast<int>(Image::OriginHorizontal::Right);
    const int BOTTOM = static_cast<int>(Image::OriginVertical::Bottom);
    const int TOP = static_cast<int>(Image::OriginVertical::Top);
    const Case cases[] = {
        {"horizontal from the left", M::Horizontal, LEFT, {10, 34, 10, 90}},
        {"horizontal from the right", M::Horizontal, RIGHT, {66, 90, 10, 90}},
        {"vertical from the bottom", M::Vertical, BOTTOM, {10, 90, 10, 34}},
        {"vertical from the top", M::Vertical, TOP, {10, 90, 66, 90}},
    };
    // Having no sprite and having a rectangle shape must give the same picture, so each case is
    // drawn with both.
    const std::shared_ptr<const Engine::Sprite> sprites[] = {
        nullptr, Engine::Sprite::Shape(Engine::SpriteShape::Rect)};
    image->SetType(Image::ImageType::Filled);
    for (const auto& sprite : sprites) {
        image->SetSprite(sprite);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (sprite ? ", rect sprite" : ", no sprite"));
            image->SetFillMethod(c.method);
            image->SetFillOrigin(c.origin);
            image->SetFillAmount(0.3f);
            const std::vector<std::vector<bool>> lit = Lit();
            // Pixels on the box's edges may go either way with the rasteriser's rounding.
            const auto near = [](int v, int edge) { return v >= edge - 1 && v <= edge; };
            // Mismatches are added up so that a bad frame gives one failure with a count, not
            // thousands of messages.
            int wrong = 0;
            for (int x = 0; x < SIDE; ++x) {
                for (int y = 0; y < SIDE; ++y) {
                    // For the edge at 34 this skips pixels 33 and 34, so 32 must still be lit and
                    // 35 dark.
                    if (near(x, c.box[0]) || near(x, c.box[1]) || near(y, c.box[2]) || near(y, c.box[3])) {
                        continue;
                    }
                    const bool inside = x >= c.box[0] && x < c.box[1] && y >= c.box[2] && y < c.box[3];
                    // Pixels outside the box count as well: a fill that spills over is as wrong as
                    // one that falls short.
                    wrong += lit[static_cast<size_t>(x)][static_cast<size_t>(y)] != inside ? 1 : 0;
                }
            }
            EXPECT_EQ(wrong, 0);
        }
    }
}

}  // namespace
