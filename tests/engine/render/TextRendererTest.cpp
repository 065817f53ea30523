#include "engine/render/TextRenderer.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/CameraBackground.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Engine::SceneObject;
using Engine::TextRenderer;

constexpr int SCREEN_WIDTH = 180;
constexpr int SCREEN_HEIGHT = 320;
constexpr float PIXELS_PER_UNIT = 32.0f;  // camera size 5 over 320 pixels

// White text on a blue background under a camera of size 5 at the origin.
class TextRendererTest : public ::testing::Test {
protected:
    TextRendererTest() {
        Engine::detail::ScreenControl::SetSize(SCREEN_WIDTH, SCREEN_HEIGHT);
        SceneObject& camera = SceneObject::Create("Main Camera");
        camera.SetTag(Engine::Camera::MAIN_CAMERA_TAG);
        camera.GetTransform().SetPosition({0, 0, -10});
        _camera = &camera.AddComponent<Engine::Camera>();
        camera.AddComponent<Engine::CameraBackground>().color = {0, 0, 1, 1};
        _folder = Plumwick::Testing::MakeTempFolder("plumwick-text-");
    }
    ~TextRendererTest() override {
        std::filesystem::remove_all(_folder);
        Engine::detail::ScreenControl::Reset();
    }

    static TextRenderer& Text(const char* text, glm::vec3 position = {0, 0, 0}) {
        SceneObject& object = SceneObject::Create("text");
        object.GetTransform().SetPosition(position);
        TextRenderer& renderer = object.AddComponent<TextRenderer>();
        renderer.SetFontSize(20.0f);  // two world units
        renderer.SetRectSize({5.0f, 3.0f});
        renderer.SetHorizontalAlignment(Engine::HorizontalAlignment::Center);
        renderer.SetVerticalAlignment(Engine::VerticalAlignment::Middle);
        renderer.SetText(text);
        return renderer;
    }

    // Pixels of an RGBA surface whose red is high: the white ink over the blue background.
    static int InkIn(const SDL_Surface* surface, glm::vec2 worldMin, glm::vec2 worldMax) {
        const int x0 = static_cast<int>(SCREEN_WIDTH / 2 + worldMin.x * PIXELS_PER_UNIT);
        const int x1 = static_cast<int>(SCREEN_WIDTH / 2 + worldMax.x * PIXELS_PER_UNIT);
        const int y0 = static_cast<int>(SCREEN_HEIGHT / 2 - worldMax.y * PIXELS_PER_UNIT);
        const int y1 = static_cast<int>(SCREEN_HEIGHT / 2 - worldMin.y * PIXELS_PER_UNIT);
        int ink = 0;
        for (int y = std::max(0, y0); y < std::min(surface->h, y1); ++y) {
            const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
            for (int x = std::max(0, x0); x < std::min(surface->w, x1); ++x) {
                Uint8 r, g, b;
                SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + x * 4), surface->format, &r, &g, &b);
                ink += r > 160 ? 1 : 0;
            }
        }
        return ink;
    }

    glm::vec2 ScreenPointOf(const TextRenderer& text, int characterIndex) const {
        const Engine::CharacterInfo& c = text.GetTextInfo().characters[static_cast<size_t>(characterIndex)];
        const glm::vec2 centre = (c.bottomLeft + c.topRight) * 0.5f;
        const glm::vec3 world = text.GetTransform().LocalToWorldMatrix() * glm::vec4(centre, 0.0f, 1.0f);
        return glm::vec2(_camera->WorldToScreenPoint(world));
    }

    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;
    Engine::Camera* _camera = nullptr;
    std::filesystem::path _folder;
};

TEST_F(TextRendererTest, LayoutIsCurrentRightAfterEveryChangeEvenWhenInactive) {
    TextRenderer& text = Text("Hello");
    text.GetSceneObject().SetActive(false);
    ASSERT_EQ(text.GetTextInfo().CharacterCount(), 5);

    // Tags are not characters; the read in the same frame sees the new string.
    text.SetText("Hi <b>there</b>");
    const Engine::TextInfo& info = text.GetTextInfo();
    ASSERT_EQ(info.CharacterCount(), 8);
    EXPECT_EQ(info.characters[3].character, U't');
    EXPECT_TRUE(info.characters[3].bold);
    EXPECT_FALSE(info.characters[2].isVisible);

    // A layout property change is seen at once as well: half the size, half the width.
    const float width = text.GetTextInfo().preferredWidth;
    text.SetFontSize(10.0f);
    EXPECT_NEAR(text.PreferredWidth(), width / 2.0f, width * 0.05f);
    // Sizes in the markup are points, like the text's own size.
    text.SetText("a<size=40>b</size><size=50%>c</size>");
    ASSERT_EQ(text.GetTextInfo().CharacterCount(), 3);
    EXPECT_FLOAT_EQ(text.GetTextInfo().characters[0].pointSize, 10.0f);
    EXPECT_FLOAT_EQ(text.GetTextInfo().characters[1].pointSize, 40.0f);
    EXPECT_FLOAT_EQ(text.GetTextInfo().characters[2].pointSize, 5.0f);
    EXPECT_FLOAT_EQ(text.GetTextInfo().fontSize, 10.0f);
    text.SetText("Hi <b>there</b>");

    // Geometry is in local world units, ten points to a unit: DejaVu's line is about 1.16 em.
    EXPECT_NEAR(text.GetTextInfo().faceInfo.LineHeight(), 1.16f, 0.1f);
    EXPECT_NEAR(text.GetTextInfo().lines[0].lineHeight, text.GetTextInfo().faceInfo.LineHeight(), 0.01f);
}

TEST_F(TextRendererTest, AutoSizeShrinksToTheRectAndIsReadAfterLayout) {
    TextRenderer& text = Text("A rather long line of words");
    text.SetWordWrap(false);
    text.SetAutoSize(true);
    text.SetFontSizeMin(5.0f);
    text.SetFontSizeMax(40.0f);
    text.SetRectSize({10.0f, 4.0f});

    // Read right after the settings changed: the shrunk size and the geometry laid out at it.
    const float shrunk = text.LaidOutFontSize();
    EXPECT_LT(shrunk, 40.0f);
    EXPECT_GT(shrunk, 5.0f);
    EXPECT_LE(text.PreferredWidth(), 10.0f + 0.01f);
    EXPECT_GT(text.PreferredWidth(), 9.0f);
    EXPECT_EQ(text.FontSize(), 20.0f);  // the set size stays
    float right = -100.0f;
    for (const Engine::CharacterInfo& c : text.GetTextInfo().characters) {
        right = std::max(right, c.xAdvance);
    }
    EXPECT_LE(right, 5.0f + 0.01f);

    // Too narrow even at the minimum: the minimum holds.
    text.SetRectSize({4.0f, 4.0f});
    EXPECT_FLOAT_EQ(text.LaidOutFontSize(), 5.0f);

    // A short string grows until its line fills the rectangle's height, below the maximum.
    text.SetRectSize({10.0f, 4.0f});
    text.SetText("Hi");
    EXPECT_GT(text.LaidOutFontSize(), 30.0f);
    EXPECT_LT(text.LaidOutFontSize(), 40.0f);
    EXPECT_NEAR(text.PreferredHeight(), 4.0f, 0.05f);
    text.SetAutoSize(false);
    EXPECT_FLOAT_EQ(text.LaidOutFontSize(), 20.0f);
}

TEST_F(TextRendererTest, FontByNameAndUnknownNamesKeepTheFont) {
    TextRenderer& text = Text("Hello");
    EXPECT_TRUE(text.SetFont(Engine::FontLibrary::NOTO_SANS_ARABIC));
    ASSERT_NE(text.GetFont(), nullptr);
    EXPECT_EQ(text.GetFont()->Name(), Engine::FontLibrary::NOTO_SANS_ARABIC);
    EXPECT_FALSE(text.SetFont(std::string_view("NoSuchFont")));
    EXPECT_EQ(text.GetFont()->Name(), Engine::FontLibrary::NOTO_SANS_ARABIC);
    EXPECT_EQ(text.GetTextInfo().CharacterCount(), 5);
}

TEST_F(TextRendererTest, HitTestFindsVisibleCharactersOnlyThroughTheCamera) {
    // Moved and scaled, so the test goes through the object's transform as well.
    TextRenderer& text = Text("A B", {1.0f, -2.0f, 0.0f});
    text.GetTransform().SetLocalScale({1.5f, 1.5f, 1.0f});
    const Engine::TextInfo& info = text.GetTextInfo();
    ASSERT_EQ(info.CharacterCount(), 3);
    ASSERT_FALSE(info.characters[1].isVisible);

    EXPECT_EQ(text.FindCharacterAt(ScreenPointOf(text, 0)), 0);
    EXPECT_EQ(text.FindCharacterAt(ScreenPointOf(text, 2), _camera), 2);
    EXPECT_EQ(text.FindCharacterAt(ScreenPointOf(text, 1)), -1);  // the space
    EXPECT_EQ(text.FindCharacterAt({1.0f, 1.0f}), -1);            // far from the text
}

TEST_F(TextRendererTest, EachGlyphAtlasIsOneDrawItemWithItsOwnTexture) {
    TextRenderer& text = Text("Hi <b>there</b>");
    const Engine::DrawList list = Engine::DrawList::Build();
    ASSERT_EQ(list.Items().size(), 2u);
    EXPECT_NE(list.Items()[0].texture, nullptr);
    EXPECT_NE(list.Items()[1].texture, nullptr);
    EXPECT_NE(list.Items()[0].texture->Id(), list.Items()[1].texture->Id());
    // "Hi" and "there": two glyphs and five, four vertices each; the space has no quad.
    EXPECT_EQ(list.Items()[0].vertices.size() + list.Items()[1].vertices.size(), 7u * 4u);
    EXPECT_EQ(list.Items()[0].renderer.Get(), &text);

    text.SetAlpha(0.0f);
    EXPECT_TRUE(Engine::DrawList::Build().Items().empty());
}

TEST_F(TextRendererTest, ALineOfTextShowsInTheScreenshot) {
    TextRenderer& text = Text("Plumwick", {0.0f, 1.0f, 0.0f});
    text.SetFontSize(10.0f);
    text.SetRectSize({8.0f, 2.0f});
    engine.Frames(2);
    const std::filesystem::path file = _folder / "text.png";
    ASSERT_TRUE(Engine::Screenshot::CaptureLastFrame(file));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr);
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> image(
        SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);

    // The word is one unit tall around y = 1; each half of it has ink, the rest is background.
    EXPECT_GT(InkIn(image.get(), {-2.5f, 0.3f}, {0.0f, 1.8f}), 100);
    EXPECT_GT(InkIn(image.get(), {0.0f, 0.3f}, {2.5f, 1.8f}), 100);
    EXPECT_EQ(InkIn(image.get(), {-2.8f, -4.9f}, {2.8f, -0.5f}), 0);
    EXPECT_EQ(InkIn(image.get(), {-2.8f, 2.5f}, {2.8f, 4.9f}), 0);
}

TEST_F(TextRendererTest, AHugeLetterStillDraws) {
    // 400 points make glyphs wider than a small atlas; the letter must not vanish.
    TextRenderer& text = Text("W", {0.0f, 0.0f, 0.0f});
    text.SetFontSize(400.0f);
    text.SetRectSize({60.0f, 60.0f});
    text.GetTransform().SetLocalScale({0.1f, 0.1f, 1.0f});
    const Engine::DrawList list = Engine::DrawList::Build();
    ASSERT_EQ(list.Items().size(), 1u);
    EXPECT_EQ(list.Items()[0].vertices.size(), 4u);
    EXPECT_FALSE(log.Contains("is full"));
}

TEST_F(TextRendererTest, GlyphsAddedToAnUploadedAtlasAreUploadedAgain) {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> target(
        SDL_CreateRGBSurfaceWithFormat(0, SCREEN_WIDTH, SCREEN_HEIGHT, 32, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    ASSERT_NE(renderer, nullptr);
    {
        Engine::SdlRenderBackend backend(renderer);
        TextRenderer& text = Text("I");
        text.SetHorizontalAlignment(Engine::HorizontalAlignment::Left);
        backend.Draw(Engine::DrawList::Build());
        EXPECT_GT(InkIn(target.get(), {-2.5f, -1.0f}, {0.0f, 1.0f}), 20);
        EXPECT_EQ(InkIn(target.get(), {0.0f, -1.0f}, {2.5f, 1.0f}), 0);

        // "WWW" draws new glyphs into the same atlas after its first upload.
        text.SetText("I WWW");
        backend.Draw(Engine::DrawList::Build());
        EXPECT_GT(InkIn(target.get(), {0.0f, -1.0f}, {2.5f, 1.0f}), 100);
    }
    SDL_DestroyRenderer(renderer);
}

// World text rasterises its glyphs at the pixel size it is shown at (the same bitmaps screen text of
// that size draws), so magnified or shrunk letters are not a resampled, coarser copy.
TEST_F(TextRendererTest, GlyphsAreDrawnAtThePixelSizeTheyCoverOnScreen) {
    struct Case {
        float fontSize;
        float scale;
        float cameraSize;
        int pixels;  // the font size on screen
    };
    const Case cases[] = {
        {10.0f, 1.0f, 5.0f, 32},   // one unit at 32 pixels a unit
        {10.0f, 0.75f, 5.0f, 24},  // the object's scale counts
        {5.0f, 1.0f, 2.5f, 32},    // so does the camera's zoom
        {20.0f, 0.5f, 5.0f, 32},
    };
    for (const Case& c : cases) {
        _camera->SetOrthographicSize(c.cameraSize);
        TextRenderer& text = Text("Hxg");
        text.SetFontSize(c.fontSize);
        text.GetTransform().SetLocalScale({c.scale, c.scale, 1.0f});
        const Engine::DrawList list = Engine::DrawList::Build();
        const Engine::TextInfo& info = text.GetTextInfo();
        ASSERT_FALSE(info.materials.empty());
        ASSERT_NE(info.materials[0].atlas, nullptr);
        EXPECT_EQ(info.materials[0].atlas->PixelSize(), c.pixels) << c.fontSize << " " << c.scale;
        // Each glyph's bitmap covers as many screen pixels as it has.
        const float pixelsPerLocalUnit = 320.0f / (2.0f * c.cameraSize) * c.scale;
        for (const Engine::GlyphQuad& quad : info.quads) {
            EXPECT_NEAR((quad.topRight.x - quad.bottomLeft.x) * pixelsPerLocalUnit, quad.source.w, 1.5f);
            EXPECT_NEAR((quad.topRight.y - quad.bottomLeft.y) * pixelsPerLocalUnit, quad.source.h, 1.5f);
        }
        Engine::Destroy(text.GetSceneObject());
        engine.Frames(1);
    }
}

}  // namespace
