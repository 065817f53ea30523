/*
 * Checks a queue of texts whose glyphs are drawn ahead of the layout that needs them. Add queues a
 * text with its font, style and size, Run draws queued characters within a time budget and returns
 * whether some are left, and PendingCharacters counts those. The glyphs land in the atlases that
 * layout reads, so the tests compare atlas versions or ask Contains. The queue is shared by the
 * tests, so each leaves it empty; each also uses font sizes of its own, because glyphs already
 * drawn at a size would blur what the test proves.
 */
#include "engine/text/GlyphPrewarm.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextInfo.h"
#include "engine/text/TextLayout.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace Engine {
namespace {

// With no time at all Run still draws one character, so a call makes exactly one step.
constexpr std::chrono::microseconds NO_BUDGET{0};
// Long enough for a single Run to empty the queue in these tests.
constexpr std::chrono::microseconds WHOLE_QUEUE{std::chrono::seconds(60)};

// Auto size stays off because a size picked by layout would lead to a different atlas than the one
// warmed.
TextLayoutSettings Settings(std::shared_ptr<Font> font, FontStyle style, float size) {
    TextLayoutSettings settings;
    settings.font = std::move(font);
    settings.fontStyle = style;
    settings.fontSize = size;
    settings.autoSize = false;
    settings.rectSize = {4000.0f, 1000.0f};
    return settings;
}

// A text laid out after its glyphs were warmed finds every glyph drawn, in the very atlases it
// draws from (fallback fonts included): none of them changes. Sizes are ones no other text uses.
TEST(GlyphPrewarm, LaterLayoutFindsEveryGlyphDrawnInTheAtlasesItUses) {
    Plumwick::Testing::CapturingLogSink log;
    const std::shared_ptr<Font> japanese = FontLibrary::ForLocale("ja");
    const std::shared_ptr<Font> thai = FontLibrary::Get(FontLibrary::NOTO_SANS_THAI);
    ASSERT_NE(japanese, nullptr);
    ASSERT_NE(thai, nullptr);
    const Font& dejaVu = *FontLibrary::Default();
    const struct {
        const char* name;
        std::shared_ptr<Font> font;
        FontStyle style;
        float size;
        std::string text;
        // The faces whose atlases the layout must use, one material for each. The fallback case
        // has two: DejaVu Sans for "Play " and the Thai font for the rest.
        std::vector<const Font*> faces;
    } cases[] = {
        {"bold of the default font", nullptr, FontStyle::Bold, 61.0f, "Plumwick 0123", {&dejaVu.Bold()}},
        {"fallback for what the font lacks",
         nullptr,
         FontStyle::Normal,
         47.0f,
         "Play \xE0\xB9\x80\xE0\xB8\xA5\xE0\xB9\x88\xE0\xB8\x99",
         {&dejaVu, thai.get()}},
        {"a locale's own font",
         japanese,
         FontStyle::Normal,
         53.0f,
         "\xE3\x83\xAC\xE3\x83\x99\xE3\x83\xAB 5",
         {japanese.get()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GlyphPrewarm::Add({c.font, c.style, c.size, c.text});
        EXPECT_FALSE(GlyphPrewarm::Run(WHOLE_QUEUE));
        EXPECT_EQ(GlyphPrewarm::PendingCharacters(), 0u);
        std::map<const GlyphAtlas*, std::uint64_t> warmed;
        for (const Font* face : c.faces) {
            // Versions are noted after warming and before layout, so a glyph that layout still had
            // to draw would show up as a higher version.
            const GlyphAtlas& atlas = face->Atlas(static_cast<int>(c.size));
            warmed[&atlas] = atlas.Version();
        }

        const TextInfo info = TextLayout::Layout(c.text, Settings(c.font, c.style, c.size));
        ASSERT_EQ(info.materials.size(), c.faces.size());
        EXPECT_FALSE(info.quads.empty());
        for (const TextMaterial& material : info.materials) {
            const auto found = warmed.find(material.atlas);
            ASSERT_NE(found, warmed.end());
            EXPECT_EQ(material.atlas->Version(), found->second);
        }
    }
    EXPECT_TRUE(log.Lines(LogSeverity::Error).empty());
}

TEST(GlyphPrewarm, EachRunDrawsAtLeastOneCharacterAndStopsWhenTheQueueIsEmpty) {
    GlyphPrewarm::Add({nullptr, FontStyle::Normal, 39.0f, "ab"});
    GlyphPrewarm::Add({nullptr, FontStyle::Bold, 39.0f, "c"});
    EXPECT_EQ(GlyphPrewarm::PendingCharacters(), 3u);
    EXPECT_TRUE(GlyphPrewarm::Run(NO_BUDGET));
    EXPECT_EQ(GlyphPrewarm::PendingCharacters(), 2u);
    EXPECT_TRUE(GlyphPrewarm::Run(NO_BUDGET));
    // Three characters were queued, so the calls leave 2, 1 and 0, and only the third returns
    // false.
    EXPECT_FALSE(GlyphPrewarm::Run(NO_BUDGET));
    EXPECT_EQ(GlyphPrewarm::PendingCharacters(), 0u);
    EXPECT_TRUE(FontLibrary::Default()->Bold().Atlas(39).Contains(U'c'));
    EXPECT_FALSE(GlyphPrewarm::Run(NO_BUDGET));
}

TEST(GlyphPrewarm, QueueIsBoundedAndEmptyTextsAreIgnored) {
    GlyphPrewarm::Add({nullptr, FontStyle::Normal, 40.0f, ""});
    EXPECT_EQ(GlyphPrewarm::PendingCharacters(), 0u);
    // Leaves room for two more characters. Of the four accented ones added next, the first two fit
    // and the last two are dropped, though the text itself is not refused. They take two bytes
    // each in UTF-8, so the limit counts characters and not bytes.
    GlyphPrewarm::Add(
        {nullptr, FontStyle::Normal, 40.0f, std::string(GlyphPrewarm::MAX_PENDING_CHARACTERS - 2, 'x')});
    GlyphPrewarm::Add({nullptr, FontStyle::Normal, 40.0f, "\xC3\xA9\xC3\xA8\xC3\xAA\xC3\xAB"});
    EXPECT_EQ(GlyphPrewarm::PendingCharacters(), GlyphPrewarm::MAX_PENDING_CHARACTERS);
    GlyphPrewarm::Add({nullptr, FontStyle::Normal, 40.0f, "y"});
    EXPECT_EQ(GlyphPrewarm::PendingCharacters(), GlyphPrewarm::MAX_PENDING_CHARACTERS);
    EXPECT_FALSE(GlyphPrewarm::Run(WHOLE_QUEUE));
    const GlyphAtlas& atlas = FontLibrary::Default()->Atlas(40);
    EXPECT_TRUE(atlas.Contains(U'è'));
    EXPECT_FALSE(atlas.Contains(U'ê'));
    EXPECT_FALSE(atlas.Contains(U'y'));
}

TEST(GlyphPrewarm, FramesDrainTheQueueAndABootStartsItEmpty) {
    {
        Plumwick::Testing::HeadlessEngine engine;
        GlyphPrewarm::Add({nullptr, FontStyle::Normal, 43.0f, "Daily Gift"});
        // The cap on frames makes a queue that never drains fail the check below instead of
        // hanging the test.
        for (int frame = 0; frame < 100 && GlyphPrewarm::PendingCharacters() > 0; ++frame) {
            engine.Frame();
        }
        EXPECT_EQ(GlyphPrewarm::PendingCharacters(), 0u);
        EXPECT_TRUE(FontLibrary::Default()->Atlas(43).Contains(U'G'));
        // No frame runs after this, so the text is still queued when the first engine goes away.
        GlyphPrewarm::Add({nullptr, FontStyle::Normal, 45.0f, "left over"});
    }
    Plumwick::Testing::HeadlessEngine again;
    EXPECT_EQ(GlyphPrewarm::PendingCharacters(), 0u);
}

}  // namespace
}  // namespace Engine
