/*
 * Checks that an atlas draws a glyph when it is first asked for and keeps it afterwards. Find
 * returns the glyph's source rectangle and draws it if needed; Version rises with a drawing and
 * stays put on a repeat request, so it tells a draw from a lookup. Another test fills an atlas
 * until its surface grows and compares the first glyph's pixels across the growth. The rest covers
 * a font file that does not exist and picking fonts by locale or name.
 */
#include "engine/text/GlyphAtlas.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "tests/support/CapturingLogSink.h"

namespace Engine {
namespace {

constexpr const char* DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Copies the alpha bytes of a rectangle, row by row, so that two glyph images compare by value. It
// assumes four bytes per pixel with alpha last, and steps by pitch because surface rows may be
// padded.
std::vector<Uint8> Alpha(SDL_Surface* surface, const SDL_Rect& rect) {
    std::vector<Uint8> alpha;
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = rect.x; x < rect.x + rect.w; ++x) {
            alpha.push_back(row[x * 4 + 3]);
        }
    }
    return alpha;
}

TEST(GlyphAtlas, DrawsGlyphsOnFirstRequestOnly) {
    GlyphAtlas atlas(DEJAVU, 0, 32);
    ASSERT_TRUE(atlas.IsLoaded());
    const std::uint64_t before = atlas.Version();
    // Contains has to be asked before Find, which draws the glyph.
    EXPECT_FALSE(atlas.Contains(U'A'));
    const SDL_Rect a = atlas.Find(U'A').source;
    EXPECT_GT(a.w, 10);
    EXPECT_GT(a.h, 15);
    EXPECT_GT(atlas.Version(), before);
    const std::uint64_t drawn = atlas.Version();
    const SDL_Rect again = atlas.Find(U'A').source;
    EXPECT_EQ(again.x, a.x);
    EXPECT_EQ(again.y, a.y);
    EXPECT_EQ(atlas.Version(), drawn);
    // Spaces and characters the face lacks take no room.
    EXPECT_EQ(atlas.Find(U' ').source.w, 0);
    EXPECT_EQ(atlas.Find(U'中').source.w, 0);
    // Glyphs do not overlap.
    const SDL_Rect b = atlas.Find(U'B').source;
    SDL_Rect overlap;
    EXPECT_FALSE(SDL_IntersectRect(&a, &b, &overlap));
}

TEST(GlyphAtlas, GrowingKeepsEarlierGlyphsInPlace) {
    GlyphAtlas atlas("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2, 64);
    ASSERT_TRUE(atlas.IsLoaded());
    const SDL_Rect first = atlas.Find(U'一').source;
    // A copy, taken before the loop, because growing may replace the surface's pixels.
    const std::vector<Uint8> pixels = Alpha(atlas.Surface(), first);
    const int height = atlas.Surface()->h;
    for (char32_t c = U'丁'; c < U'丁' + 60; ++c) {
        EXPECT_GT(atlas.Find(c).source.w, 0);
    }
    EXPECT_GT(atlas.Surface()->h, height);
    EXPECT_EQ(Alpha(atlas.Surface(), atlas.Find(U'一').source), pixels);
}

TEST(GlyphAtlas, MissingFontFileIsReportedNotThrown) {
    // The sink must exist before the loads below, or their messages would be missed.
    Plumwick::Testing::CapturingLogSink log;
    GlyphAtlas atlas("/nonexistent/font.ttf", 0, 20);
    EXPECT_FALSE(atlas.IsLoaded());
    EXPECT_EQ(atlas.Find(U'A').source.w, 0);
    EXPECT_EQ(Font::Load("Missing", "/nonexistent/font.ttf"), nullptr);
    EXPECT_TRUE(log.Contains("/nonexistent/font.ttf"));
}

TEST(FontLibrary, LocalesGetFontsThatCoverTheirScript) {
    struct Case {
        const char* locale;
        char32_t sample;
    };
    const Case cases[] = {
        {"en", U'a'},  {"ru", U'ж'},  {"vi", U'ệ'},  {"ar", U'ب'},     {"th", U'ก'},
        {"ja", U'あ'}, {"ko", U'한'}, {"zh", U'语'}, {"zh-TW", U'語'}, {"tr", U'ğ'},
    };
    for (const Case& test : cases) {
        const std::shared_ptr<Font> font = FontLibrary::ForLocale(test.locale);
        ASSERT_NE(font, nullptr) << test.locale;
        EXPECT_TRUE(font->HasCharacter(test.sample)) << test.locale;
    }
    EXPECT_TRUE(FontLibrary::Default()->HasBoldFace());
    EXPECT_TRUE(FontLibrary::Default()->HasItalicFace());
    EXPECT_EQ(FontLibrary::Get(FontLibrary::DEJAVU_SANS), FontLibrary::Default());
}

TEST(FontLibrary, UnknownNameIsNull) {
    Plumwick::Testing::CapturingLogSink log;
    EXPECT_EQ(FontLibrary::Get("Comic"), nullptr);
    EXPECT_TRUE(log.Contains("unknown font \"Comic\""));
}

}  // namespace
}  // namespace Engine
