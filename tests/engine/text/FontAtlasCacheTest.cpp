// A font keeps the glyph atlases of the few sizes used last; older ones go once no laid-out text
// holds them, and one a text holds stays usable however many other sizes come after it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextInfo.h"
#include "engine/text/TextLayout.h"

namespace {

using Engine::Font;
using Engine::GlyphAtlas;

// A face of its own, so no other test's atlases count.
std::shared_ptr<Font> FreshFont() {
    const std::shared_ptr<Font> shared = Engine::FontLibrary::Default();
    return shared ? Font::Load("AtlasCacheFont", shared->Path(), shared->FaceIndex()) : nullptr;
}

TEST(FontAtlasCache, SizesNothingHoldsAreBoundedToTheLastFewUsed) {
    const std::shared_ptr<Font> font = FreshFont();
    ASSERT_NE(font, nullptr);
    for (int size = 10; size < 60; ++size) {
        font->Atlas(size).Find(U'a');
        EXPECT_LE(font->AtlasCount(), Font::KEPT_ATLASES) << size;
    }
    // A size used again stays among the kept ones.
    GlyphAtlas& recent = font->Atlas(59);
    EXPECT_TRUE(recent.Contains(U'a'));
}

TEST(FontAtlasCache, AnAtlasALaidOutTextDrawsFromOutlivesManyOtherSizes) {
    const std::shared_ptr<Font> font = FreshFont();
    ASSERT_NE(font, nullptr);
    Engine::TextLayoutSettings settings;
    settings.font = font;
    settings.fontSize = 33.0f;
    settings.rectSize = {400.0f, 100.0f};
    const Engine::TextInfo info = Engine::TextLayout::Layout("held", settings);
    ASSERT_FALSE(info.materials.empty());
    GlyphAtlas* held = info.materials.front().atlas;
    ASSERT_NE(held, nullptr);
    ASSERT_EQ(held->PixelSize(), 33);

    for (int size = 100; size < 140; ++size) {
        font->Atlas(size).Find(U'x');
    }
    EXPECT_LE(font->AtlasCount(), Font::KEPT_ATLASES + 1);
    // Still the same live atlas: drawing the text reads its surface.
    EXPECT_EQ(held->PixelSize(), 33);
    EXPECT_TRUE(held->Contains(U'h'));
    EXPECT_EQ(&font->Atlas(33), held);
}

TEST(FontAtlasCache, AnAtlasIsLetGoOnceTheLastTextHoldingItIsGone) {
    const std::shared_ptr<Font> font = FreshFont();
    ASSERT_NE(font, nullptr);
    std::weak_ptr<const GlyphAtlas> watched;
    {
        Engine::TextLayoutSettings settings;
        settings.font = font;
        settings.fontSize = 41.0f;
        const Engine::TextInfo info = Engine::TextLayout::Layout("gone", settings);
        ASSERT_FALSE(info.materials.empty());
        watched = info.materials.front().held;
        ASSERT_FALSE(watched.expired());
    }
    for (int size = 100; size < 110; ++size) {
        font->Atlas(size);
    }
    EXPECT_TRUE(watched.expired());
}

}  // namespace
