/*
 * Checks text layout, preferred size, hit tests and vertex edits, and then the pixels that a text
 * really leaves on the screen. The first fixture reads the layout and meshes straight from the
 * component on a small overlay canvas. The second draws a whole frame to a picture and scans it
 * for ink, so that clipping shows even where the layout numbers look right. Both set the static
 * screen size before they create their canvas and reset it afterwards, because it would otherwise
 * carry over into later tests.
 */
#include "engine/ui/UIText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include <SDL.h>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElementInterface.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/DrawnFrame.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TemporaryFolder.h"

namespace Engine {
namespace {

constexpr float EPSILON = 0.01f;

// A 400 x 800 overlay canvas with a 200 x 100 text at its centre.
class UITextTest : public ::testing::Test {
protected:
    // The engine member is constructed before this body runs, so it is there when the objects are
    // created. The forced update at the end lays the canvas out without waiting for a frame.
    UITextTest() {
        detail::ScreenControl::SetSize(400, 800);
        RectTransform& canvas = RectTransform::Create("Canvas");
        canvas.GetSceneObject().AddComponent<Canvas>();
        RectTransform& rect = RectTransform::Create("Text", &canvas.GetTransform());
        rect.SetSizeDelta({200.0f, 100.0f});
        _text = &rect.GetSceneObject().AddComponent<UIText>();
        _text->SetFontSize(20.0f);
        Canvas::ForceUpdateCanvases();
    }
    ~UITextTest() override { detail::ScreenControl::Reset(); }

    std::vector<UiMesh> Meshes() const {
        std::vector<UiMesh> meshes;
        _text->PopulateMeshes(meshes);
        return meshes;
    }

    // The screen point over the middle of a character (overlay: world space is screen pixels).
    glm::vec2 ScreenPointOf(int index) const {
        const CharacterInfo& c = _text->GetTextInfo().characters[static_cast<size_t>(index)];
        const glm::vec2 local = (c.bottomLeft + c.topRight) * 0.5f;
        const glm::vec4 world = _text->GetTransform().LocalToWorldMatrix() * glm::vec4(local, 0.0f, 1.0f);
        return RectTransformUtility::WorldToScreenPoint(nullptr, glm::vec3(world));
    }

    Plumwick::Testing::HeadlessEngine engine;
    UIText* _text = nullptr;
};

TEST_F(UITextTest, LaysOutInItsRectInCanvasUnitsWithTheGraphicColour) {
    _text->SetText("one two three four");
    const TextInfo& info = _text->GetTextInfo();
    // Canvas units: a 20-unit font has glyphs about 20 units tall, no point scaling.
    EXPECT_NEAR(info.fontSize, 20.0f, EPSILON);
    EXPECT_GT(info.lines[0].ascender - info.lines[0].descender, 15.0f);
    EXPECT_LT(info.lines[0].ascender - info.lines[0].descender, 30.0f);
    EXPECT_EQ(info.LineCount(), 1);
    // The rect is 200 wide and its local origin is in the middle, so the glyphs must stay between
    // -100 and 100.
    for (const CharacterInfo& c : info.characters) {
        EXPECT_GE(c.bottomLeft.x, -100.0f - EPSILON);
        EXPECT_LE(c.topRight.x, 100.0f + EPSILON);
    }

    // A narrower rect re-wraps at the next read, with no text setter involved.
    _text->GetRectTransform().SetSizeDelta({80.0f, 100.0f});
    EXPECT_GT(_text->GetTextInfo().LineCount(), 1);

    _text->SetColor({1.0f, 0.0f, 0.0f, 0.5f});
    const std::vector<UiMesh> meshes = Meshes();
    ASSERT_FALSE(meshes.empty());
    ASSERT_FALSE(meshes[0].vertices.empty());
    EXPECT_NE(meshes[0].texture, nullptr);
    for (const UiVertex& vertex : meshes[0].vertices) {
        EXPECT_EQ(vertex.color, (Color{1.0f, 0.0f, 0.0f, 0.5f}));
    }
    EXPECT_EQ(_text->MainTexture(), meshes[0].texture);
}

TEST_F(UITextTest, LayoutIsCurrentOnAnInactiveObject) {
    // No frame runs in this test: each read must bring the layout up to date by itself, although
    // the object is inactive. The space counts as a character, which makes "abc d" five.
    _text->SetText("ab");
    _text->GetSceneObject().SetActive(false);
    _text->SetText("abc d");
    EXPECT_EQ(_text->GetTextInfo().CharacterCount(), 5);
    _text->SetText("xy");
    _text->ForceMeshUpdate();
    EXPECT_EQ(_text->GetTextInfo().CharacterCount(), 2);
}

TEST_F(UITextTest, PreferredSizeForLayoutGroupsFollowsTheText) {
    _text->SetText("ab");
    const ILayoutElement& element = *_text;
    const float shortWidth = element.PreferredWidth();
    EXPECT_GT(shortWidth, 5.0f);
    // Three pairs and two spaces must come out more than twice as wide as one pair. The size is
    // read through the same interface reference as before, so a width kept from the old text would
    // fail.
    _text->SetText("ab ab ab");
    EXPECT_GT(element.PreferredWidth(), shortWidth * 2.0f);
    EXPECT_GT(element.PreferredHeight(), 15.0f);
    EXPECT_FLOAT_EQ(element.FlexibleWidth(), -1.0f);
}

TEST_F(UITextTest, HitTestsOnAnOverlayCanvasUseScreenPoints) {
    // Tags take no character index. The laid-out text is "Terms and more", so 0 to 4 are the link,
    // 5 is the space and 7 is the "n" of "and".
    _text->SetText("<link=\"terms\"><color=#E54C5D>Terms</color></link> and more");
    Canvas::ForceUpdateCanvases();
    const TextInfo& info = _text->GetTextInfo();
    ASSERT_EQ(info.links.size(), 1u);
    EXPECT_EQ(info.characters[0].color, (Color{0xE5 / 255.0f, 0x4C / 255.0f, 0x5D / 255.0f, 1.0f}));

    EXPECT_EQ(_text->FindCharacterAt(ScreenPointOf(1), nullptr), 1);
    EXPECT_EQ(_text->FindCharacterAt(ScreenPointOf(5), nullptr), -1);  // the space
    EXPECT_EQ(_text->LinkIdAt(ScreenPointOf(2), nullptr), "terms");
    EXPECT_EQ(_text->FindLinkAt(ScreenPointOf(2), nullptr), 0);
    EXPECT_EQ(_text->LinkIdAt(ScreenPointOf(7), nullptr), "");  // "and"
    EXPECT_EQ(_text->LinkIdAt({5.0f, 5.0f}, nullptr), "");      // far off the text
}

TEST_F(UITextTest, VertexEditsStayThroughFramesUntilTheTextChanges) {
    _text->SetText("Boo");
    std::array<glm::vec3, 4> rest{};
    // Character 1 is the first "o". Its untouched corners are kept, both to build the lifted ones
    // and to recognise the old place later.
    ASSERT_TRUE(_text->GetCharacterVertices(1, rest));
    std::array<glm::vec3, 4> lifted = rest;
    for (glm::vec3& corner : lifted) {
        corner.y += 6.0f;
    }
    ASSERT_TRUE(_text->SetCharacterVertices(1, lifted));

    // True if some vertex of the current meshes lies within a thousandth of a unit of the point.
    // That is far less than the lift of 6, so the lifted and the resting corner cannot be mistaken
    // for each other.
    auto drawsAt = [this](const glm::vec3& point) {
        for (const UiMesh& mesh : Meshes()) {
            for (const UiVertex& vertex : mesh.vertices) {
                if (glm::length(vertex.position - point) < 1e-3f) {
                    return true;
                }
            }
        }
        return false;
    };
    engine.Frames(3);
    EXPECT_TRUE(drawsAt(lifted[2]));
    // The old corner must be gone as well, which shows that the glyph was moved and not drawn a
    // second time.
    EXPECT_FALSE(drawsAt(rest[2]));

    _text->SetText("Boo!");
    engine.Frame();
    std::array<glm::vec3, 4> after{};
    ASSERT_TRUE(_text->GetCharacterVertices(1, after));
    // A new text drops the edit, so the corner is back at its resting height.
    EXPECT_NEAR(after[2].y, rest[2].y, EPSILON);
    EXPECT_TRUE(drawsAt(after[2]));
}

// A question-sized text on a 1080 x 1920 screen, drawn to a PNG through the software renderer and
// read back: what the player sees.
class UITextDrawnTest : public ::testing::Test {
protected:
    static constexpr int WIDTH = 1080;
    static constexpr int HEIGHT = 1920;

    UITextDrawnTest() {
        detail::ScreenControl::SetSize(WIDTH, HEIGHT);
        RectTransform& canvas = RectTransform::Create("Canvas");
        canvas.GetSceneObject().AddComponent<Canvas>();
        RectTransform& rect = RectTransform::Create("Question", &canvas.GetTransform());
        text = &rect.GetSceneObject().AddComponent<UIText>();
        text->SetFontSize(64.0f);
        text->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
        text->SetHorizontalAlignment(HorizontalAlignment::Center);
        text->SetVerticalAlignment(VerticalAlignment::Middle);
    }
    ~UITextDrawnTest() override { detail::ScreenControl::Reset(); }

    // The lowest screen row (from the top) with ink, or -1.
    int LowestInkRow() const {
        const Plumwick::Testing::Picture surface =
            Plumwick::Testing::DrawnFrame(WIDTH, HEIGHT, folder / "frame.png");
        if (surface == nullptr) {
            return -1;
        }
        // The top left pixel stands for the background, since the text is centred and does not
        // reach that corner.
        const Uint8 background = static_cast<const Uint8*>(surface->pixels)[0];
        for (int y = HEIGHT - 1; y >= 0; --y) {
            // Rows are stepped by the pitch, because a surface may pad them beyond the width times
            // four bytes.
            const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < WIDTH; ++x) {
                // Only the first byte of each pixel is compared, which is enough for white text. A
                // difference of 96 or less does not count, so the faint edge of a glyph is not
                // taken for ink. The scan goes upwards from the bottom, so the first hit is the
                // lowest row.
                if (std::abs(static_cast<int>(row[x * 4]) - background) > 96) {
                    return y;
                }
            }
        }
        return -1;
    }

    Plumwick::Testing::HeadlessEngine engine;
    Plumwick::Testing::TemporaryFolder folder;
    UIText* text = nullptr;
};

TEST_F(UITextDrawnTest, ARectThatFitsItsLinesDrawsTheDescendersOfTheLastLineWhole) {
    struct Case {
        const char* name;
        const char* text;
        const char* locale;
    };
    const Case cases[] = {
        {"one line", "gpy", "en"},
        {"last of three lines", "Tap\ngently\nplaying", "en"},
        {"Thai below vowels", "\u0E1B\u0E38\u0E0D", "th"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        text->SetFont(FontLibrary::ForLocale(c.locale));
        text->SetText(c.text);
        // The preferred height is read in a roomy rect, and the rect is then shrunk to exactly
        // that height. The width stays 1000, so the lines break the same way in both.
        text->GetRectTransform().SetSizeDelta({1000.0f, 400.0f});
        const float fitted = text->PreferredHeight();
        text->GetRectTransform().SetSizeDelta({1000.0f, fitted});
        const TextInfo& info = text->GetTextInfo();
        ASSERT_GT(info.LineCount(), 0);
        const FontMetrics metrics = text->GetFont()->Metrics(64.0f);
        // Descent is negative, so subtracting it adds the part below the baseline. Three lines
        // need three times ascent minus descent, plus two line gaps.
        EXPECT_NEAR(
            fitted,
            info.LineCount() * (metrics.ascent - metrics.descent) + (info.LineCount() - 1) * metrics.lineGap,
            0.5f);
        // The lowest ink of the laid-out glyphs, in screen rows from the top.
        float lowest = 0.0f;
        // Zero is a fit start for the minimum: the text is centred on the local origin, so the ink
        // of its last line ends below zero. Characters that draw nothing are left out.
        for (const CharacterInfo& character : info.characters) {
            if (character.isVisible) {
                lowest = std::min(lowest, character.bottomLeft.y);
            }
        }
        const float baseline = info.lines.back().baseline;
        // Guards the test itself: without ink clearly below the baseline, the checks that follow
        // would pass without proving anything. With a descent of -16, the ink must reach more than
        // 2.4 below the baseline.
        ASSERT_LT(lowest, baseline - 0.15f * -metrics.descent) << "the text has descenders";
        EXPECT_GE(lowest, baseline + metrics.descent - 0.5f) << "within the line box";
        // Local y goes up from the middle of the screen, while rows count down from the top. A
        // lowest point of -40 gives 960 + 40 = row 1000. The margins below allow for rounding to
        // pixels and for faint edge rows.
        const int expectedRow = static_cast<int>(std::floor(HEIGHT / 2.0f - lowest));
        const int drawnRow = LowestInkRow();
        EXPECT_GE(drawnRow, expectedRow - 2) << "the bottom of the last line is drawn";
        EXPECT_LE(drawnRow, expectedRow + 1);
    }
}

}  // namespace
}  // namespace Engine
