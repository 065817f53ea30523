#include "engine/text/TextBlock.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/RightToLeftShaper.h"
#include "engine/text/SpriteAtlasRegistry.h"
#include "engine/text/TextStyleSheet.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

constexpr float EPSILON = 0.01f;

// A text laid out in a fixed rect, one local unit per font unit; counts its change notices.
class RectText final : public TextBlock {
public:
    RectText() : TextBlock(1.0f, false) {
        SetLayoutRect({400.0f, 200.0f}, {0.5f, 0.5f});
        SetFontSize(20.0f);
    }
    void SetRect(const glm::vec2& size) { SetLayoutRect(size, LayoutPivot()); }
    void SetColor(const Color& color) { SetLayoutColor(color); }
    int changes = 0;

protected:
    void OnTextBlockChanged() override { ++changes; }
};

std::vector<TextMesh> Meshes(const TextBlock& text) {
    std::vector<TextMesh> meshes;
    text.BuildMeshes(meshes);
    return meshes;
}

size_t VertexCount(const std::vector<TextMesh>& meshes) {
    size_t count = 0;
    for (const TextMesh& mesh : meshes) {
        count += mesh.vertices.size();
    }
    return count;
}

TEST(TextBlock, AReadRightAfterAChangeLaysOutAgain) {
    RectText text;
    text.SetText("ab");
    EXPECT_EQ(text.GetTextInfo().CharacterCount(), 2);
    const int before = text.changes;

    // Same-frame reads after a change see the new text, never the stale layout.
    text.SetText("abcd");
    EXPECT_GT(text.changes, before);
    EXPECT_EQ(text.GetTextInfo().CharacterCount(), 4);
    text.SetFontSize(40.0f);
    EXPECT_NEAR(text.LaidOutFontSize(), 40.0f, EPSILON);
    const float wide = text.GetTextInfo().characters[3].topRight.x;
    text.SetCharacterSpacing(50.0f);
    EXPECT_GT(text.GetTextInfo().characters[3].topRight.x, wide + 1.0f);

    // Setting the same text again is no change.
    const int settled = text.changes;
    text.SetText("abcd");
    EXPECT_EQ(text.changes, settled);
}

TEST(TextBlock, AutoSizeIsReadAfterLayout) {
    RectText text;
    text.SetText("Plumwick");
    text.SetRect({60.0f, 200.0f});
    text.SetWordWrap(false);
    text.SetAutoSize(true);
    text.SetFontSizeMin(4.0f);
    text.SetFontSizeMax(100.0f);
    // The size is only known once laid out; geometry and preferred width follow it.
    const float size = text.LaidOutFontSize();
    EXPECT_GT(size, 4.0f);
    EXPECT_LT(size, 100.0f);
    EXPECT_LE(text.PreferredWidth(), 60.0f + EPSILON);
    EXPECT_GT(text.PreferredWidth(), 30.0f);
    EXPECT_NEAR(text.GetTextInfo().characters[0].pointSize, size, EPSILON);
    // A wider rect gives a larger size at the next read.
    text.SetRect({120.0f, 200.0f});
    EXPECT_GT(text.LaidOutFontSize(), size + 1.0f);
}

TEST(TextBlock, SpacesAndLineFeedsAreInvisibleWithoutVertices) {
    RectText text;
    text.SetText("a b\nc");
    const TextInfo& info = text.GetTextInfo();
    ASSERT_EQ(info.CharacterCount(), 5);
    std::array<glm::vec3, 4> corners{};
    for (const int invisible : {1, 3}) {
        EXPECT_FALSE(info.characters[invisible].isVisible) << invisible;
        EXPECT_FALSE(text.GetCharacterVertices(invisible, corners)) << invisible;
        EXPECT_FALSE(text.SetCharacterVertices(invisible, corners)) << invisible;
        const CharacterInfo& c = info.characters[invisible];
        EXPECT_EQ(info.FindCharacterAt((c.bottomLeft + c.topRight) * 0.5f), -1) << invisible;
    }
    for (const int visible : {0, 2, 4}) {
        EXPECT_TRUE(info.characters[visible].isVisible) << visible;
        EXPECT_TRUE(text.GetCharacterVertices(visible, corners)) << visible;
    }
    EXPECT_FALSE(text.GetCharacterVertices(99, corners));
}

TEST(TextBlock, RightToLeftParagraphFillsEachLineFromTheRight) {
    // Stored the way localized texts are: shaped, then reversed into reading order.
    std::string stored;
    RightToLeftShaper::Shape("كتاب جميل جدا وقلم أزرق", stored);
    Utf8::ReverseCharacters(stored);
    RectText text;
    text.SetText(stored);
    text.SetRightToLeft(true);
    text.SetHorizontalAlignment(HorizontalAlignment::Right);
    text.SetRect({160.0f, 200.0f});
    const TextInfo& info = text.GetTextInfo();
    ASSERT_EQ(info.LineCount(), 2);

    for (const LineInfo& line : info.lines) {
        const CharacterInfo& first = info.characters[line.firstCharacterIndex];
        EXPECT_NEAR(first.xAdvance, 80.0f, 1.0f) << "a line starts at the right edge";
        float right = first.xAdvance + EPSILON;
        for (int i = line.firstCharacterIndex; i <= line.lastCharacterIndex; ++i) {
            const CharacterInfo& c = info.characters[i];
            // Each next character sits left of the one before: never reordered again.
            EXPECT_LE(c.xAdvance, right) << i;
            EXPECT_LT(c.origin, c.xAdvance + EPSILON) << i;
            right = c.origin + EPSILON;
        }
    }
    // The first character of the string is the rightmost of the first line.
    const CharacterInfo& first = info.characters[0];
    for (int i = 1; i <= info.lines[0].lastCharacterIndex; ++i) {
        EXPECT_LT(info.characters[i].bottomLeft.x, first.bottomLeft.x) << i;
    }
    EXPECT_LT(info.lines[1].baseline, info.lines[0].baseline);
}

TEST(TextBlock, WordBoxInsideRichTextCountsVisibleCharacters) {
    TextStyleSheet sheet;
    sheet.Add("tricky", "<color=#FF0000><b>", "</b></color>");
    RectText text;
    text.SetStyleSheet(&sheet);
    text.SetText("<i>Find</i> the <style=\"tricky\">hidden</style> word");
    const TextInfo& info = text.GetTextInfo();
    // Tags count for nothing: "Find the hidden word", the word at 9..14.
    ASSERT_EQ(info.CharacterCount(), 20);
    EXPECT_EQ(info.characters[9].character, U'h');
    EXPECT_EQ(info.characters[14].character, U'n');
    EXPECT_TRUE(info.characters[9].bold);
    EXPECT_FALSE(info.characters[8].bold);
    bool listed = false;
    for (const WordInfo& word : info.words) {
        listed = listed || (word.firstCharacterIndex == 9 && word.lastCharacterIndex == 14);
    }
    EXPECT_TRUE(listed);

    const SpanGeometry box = info.SpanBox(9, 14);
    ASSERT_FALSE(box.IsEmpty());
    EXPECT_NEAR(box.bottomLeft.x, info.characters[9].bottomLeft.x, EPSILON);
    EXPECT_NEAR(box.topRight.x, info.characters[14].topRight.x, EPSILON);
    EXPECT_GT(box.bottomLeft.x, info.characters[7].topRight.x);   // after "the"
    EXPECT_LT(box.topRight.x, info.characters[16].bottomLeft.x);  // before "word"
}

TEST(TextBlock, VertexEditsReachEveryMeshUntilTheNextLayout) {
    RectText text;
    text.SetText("Hi <b>yo</b>");
    text.SetOutlineWidth(0.2f);
    std::array<glm::vec3, 4> rest{};
    ASSERT_TRUE(text.GetCharacterVertices(3, rest));  // "y", in the bold atlas
    std::array<glm::vec3, 4> moved = rest;
    for (glm::vec3& corner : moved) {
        corner += glm::vec3(5.0f, 7.0f, 1.0f);
    }
    ASSERT_TRUE(text.SetCharacterVertices(3, moved));

    // Every build (each frame) draws the moved corners, the glyph and its outline copies alike.
    for (int frame = 0; frame < 3; ++frame) {
        int hits = 0;
        for (const TextMesh& mesh : Meshes(text)) {
            for (const TextMeshVertex& vertex : mesh.vertices) {
                hits += glm::length(vertex.position - moved[0]) < 2.0f ? 1 : 0;
                EXPECT_GT(glm::length(vertex.position - rest[0]), 0.001f);
            }
        }
        EXPECT_EQ(hits, 9) << frame;  // the glyph and eight outline copies
        std::array<glm::vec3, 4> read{};
        ASSERT_TRUE(text.GetCharacterVertices(3, read));
        EXPECT_EQ(read, moved);
    }

    // A new layout puts the character back at rest.
    text.ForceMeshUpdate();
    std::array<glm::vec3, 4> after{};
    ASSERT_TRUE(text.GetCharacterVertices(3, after));
    EXPECT_EQ(after, rest);
}

TEST(TextBlock, OutlineDrawsBehindEachGlyphInItsColour) {
    RectText text;
    text.SetText("ab");
    EXPECT_EQ(VertexCount(Meshes(text)), 8u);

    text.SetOutlineWidth(3.0f);
    EXPECT_FLOAT_EQ(text.OutlineWidth(), 1.0f);
    text.SetOutlineWidth(0.5f);
    text.SetOutlineColor({0.0f, 1.0f, 0.0f, 0.5f});
    text.SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    const std::vector<TextMesh> meshes = Meshes(text);
    ASSERT_EQ(meshes.size(), 1u);
    const std::vector<TextMeshVertex>& vertices = meshes[0].vertices;
    ASSERT_EQ(vertices.size(), 2u * 9u * 4u);
    // Outline copies first, so the glyphs draw over them; they surround the glyph.
    for (size_t i = 0; i < 2u * 8u * 4u; ++i) {
        EXPECT_EQ(vertices[i].color, (Color{0.0f, 1.0f, 0.0f, 0.5f})) << i;
    }
    for (size_t i = 2u * 8u * 4u; i < vertices.size(); ++i) {
        EXPECT_EQ(vertices[i].color, (Color{1.0f, 0.0f, 0.0f, 1.0f})) << i;
    }
    // Half of the width reaches an eighth of the 20-unit font size past the glyph.
    std::array<glm::vec3, 4> glyph{};
    ASSERT_TRUE(text.GetCharacterVertices(0, glyph));
    EXPECT_NEAR(vertices[0].position.x - glyph[0].x, 2.5f, EPSILON);
    // Alpha scales outline and glyph alike.
    std::vector<TextMesh> faded;
    text.BuildMeshes(faded, 0.5f);
    EXPECT_NEAR(faded[0].vertices.front().color.a, 0.25f, EPSILON);
    EXPECT_NEAR(faded[0].vertices.back().color.a, 0.5f, EPSILON);
}

class TextBlockSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        _texture = Texture::FromSurface(surface);
        ASSERT_NE(_texture, nullptr);
        SpriteAtlasRegistry::Register("KerboIAPOfferIcons",
                                      {{"coin", 1.0f, Sprite::Create(_texture)}, {"blank", 1.0f}});
    }
    void TearDown() override { SpriteAtlasRegistry::Clear(); }

    std::shared_ptr<const Texture> _texture;
};

TEST_F(TextBlockSpriteTest, ASpriteTagDrawsTheSpriteAsATexturedQuad) {
    RectText text;
    text.SetText("x<sprite=\"KerboIAPOfferIcons\" index=0>");
    const TextInfo& info = text.GetTextInfo();
    ASSERT_EQ(info.CharacterCount(), 2);
    const std::vector<TextMesh> meshes = Meshes(text);
    const TextMesh* sprite = nullptr;
    for (const TextMesh& mesh : meshes) {
        if (mesh.texture == _texture) {
            sprite = &mesh;
        }
    }
    ASSERT_NE(sprite, nullptr);
    ASSERT_EQ(sprite->vertices.size(), 4u);
    ASSERT_EQ(sprite->indices.size(), 6u);
    const CharacterInfo& c = info.characters[1];
    EXPECT_NEAR(sprite->vertices[0].position.x, c.bottomLeft.x, EPSILON);
    EXPECT_NEAR(sprite->vertices[2].position.y, c.topRight.y, EPSILON);
    EXPECT_EQ(sprite->vertices[0].uv, glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(sprite->vertices[2].uv, glm::vec2(1.0f, 1.0f));

    // A sprite without an image keeps its place but draws nothing.
    text.SetText("x<sprite=\"KerboIAPOfferIcons\" index=1>");
    EXPECT_EQ(text.GetTextInfo().CharacterCount(), 2);
    EXPECT_EQ(VertexCount(Meshes(text)), 4u);
}

}  // namespace
}  // namespace Engine
