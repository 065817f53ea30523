#include "engine/ui/UIText.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElementInterface.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/support/HeadlessEngine.h"

namespace Engine {
namespace {

constexpr float EPSILON = 0.01f;

// A 400 x 800 overlay canvas with a 200 x 100 text at its centre.
class UITextTest : public ::testing::Test {
protected:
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
    _text->SetText("ab ab ab");
    EXPECT_GT(element.PreferredWidth(), shortWidth * 2.0f);
    EXPECT_GT(element.PreferredHeight(), 15.0f);
    EXPECT_FLOAT_EQ(element.FlexibleWidth(), -1.0f);
}

TEST_F(UITextTest, HitTestsOnAnOverlayCanvasUseScreenPoints) {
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
    ASSERT_TRUE(_text->GetCharacterVertices(1, rest));
    std::array<glm::vec3, 4> lifted = rest;
    for (glm::vec3& corner : lifted) {
        corner.y += 6.0f;
    }
    ASSERT_TRUE(_text->SetCharacterVertices(1, lifted));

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
    EXPECT_FALSE(drawsAt(rest[2]));

    _text->SetText("Boo!");
    engine.Frame();
    std::array<glm::vec3, 4> after{};
    ASSERT_TRUE(_text->GetCharacterVertices(1, after));
    EXPECT_NEAR(after[2].y, rest[2].y, EPSILON);
    EXPECT_TRUE(drawsAt(after[2]));
}

}  // namespace
}  // namespace Engine
