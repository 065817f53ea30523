/*
 * Checks a caret drawn as a separate image in place of the input field's built-in one. Each test
 * builds a CaretScene, changes the field's text, caret position or focus, or the component itself,
 * and reads the image's position, size and alpha or the state of the blink tween. Placement is
 * compared with the text's own layout data, so the expected numbers follow the font and are not
 * fixed by hand.
 */
#include "core/UI/MobileCaret.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "tests/core/UI/TypedAnswerTestScene.h"

namespace {

using Plumwick::Testing::TypedAnswerTestScene;

struct CaretScene {
    explicit CaretScene(float fontSize, float extraLeftPadding = 0.0f) : scene(fontSize) {
        caretImage = &scene.Box("Caret", {4.0f, 10.0f}).GetSceneObject().AddComponent<Engine::Image>();
        caret = &scene.fieldRect->GetSceneObject().AddComponent<MobileCaret>();
        // The image and the padding are set before Open(), so they are in place when the scene
        // starts running.
        caret->caretImage = *caretImage;
        caret->extraLeftPadding = extraLeftPadding;
        scene.Open();
    }

    Engine::RectTransform& CaretRect() const { return caretImage->GetRectTransform(); }

    TypedAnswerTestScene scene;
    Engine::Image* caretImage = nullptr;
    MobileCaret* caret = nullptr;
};

TEST(MobileCaret, HidesTheFieldsOwnCaret) {
    CaretScene s(40.0f);
    EXPECT_TRUE(s.scene.field->CustomCaretColor());
    EXPECT_EQ(s.scene.field->CaretColor().a, 0.0f);
    EXPECT_EQ(s.scene.field->CaretWidth(), 0.0f);
}

TEST(MobileCaret, InAnEmptyFieldSitsAtTheLeftEdgeAsTallAsTheFontButAtLeastTheMinimum) {
    struct Case {
        float fontSize;
        float padding;
    };
    // The cases cover a normal font, the same font with padding, and a small font for the 18-unit
    // minimum height.
    for (const Case c : {Case{40.0f, 0.0f}, Case{40.0f, 6.0f}, Case{8.0f, 0.0f}}) {
        SCOPED_TRACE(c.fontSize);
        CaretScene s(c.fontSize, c.padding);
        const Engine::FontMetrics metrics = s.scene.text->GetTextInfo().faceInfo;
        // Descent is negative below the baseline, so subtracting it adds the part under the line:
        // 30 and -10 would give 40.
        const float fontHeight = metrics.ascent - metrics.descent;
        ASSERT_GT(fontHeight, 0.0f);
        EXPECT_EQ(s.CaretRect().GetTransform().Parent(), &s.scene.text->GetTransform());
        // The text's left edge lies at x = -300, so a padding of 6 puts the caret at -294.
        EXPECT_NEAR(s.CaretRect().AnchoredPosition().x, -300.0f + c.padding, 1e-3f);
        EXPECT_NEAR(s.CaretRect().SizeDelta().y, std::max(18.0f, fontHeight), 0.5f);
        EXPECT_FLOAT_EQ(s.CaretRect().SizeDelta().x, 4.0f) << "the width is kept";
    }
}

TEST(MobileCaret, FollowsTheCaretToTheRightEdgeOfTheCharacterBeforeIt) {
    CaretScene s(40.0f, 6.0f);
    s.scene.field->ActivateInputField();
    s.scene.field->SetText("abc");
    struct Case {
        int position;
        int characterBefore;  // -1: the left edge
    };
    // Position 3 stands after character 2 and position 1 after character 0; position 0 has no
    // character before it and falls back to the left edge. The padding counts only in that last
    // case, not after a character.
    for (const Case c : {Case{3, 2}, Case{1, 0}, Case{0, -1}}) {
        SCOPED_TRACE(c.position);
        s.scene.field->SetCaretPosition(c.position);
        s.scene.engine.Frame();
        const Engine::TextInfo& info = s.scene.text->GetTextInfo();
        const float expected = c.characterBefore < 0
                                   ? -300.0f + 6.0f
                                   : info.characters[static_cast<size_t>(c.characterBefore)].topRight.x;
        EXPECT_NEAR(s.CaretRect().AnchoredPosition().x, expected, 1e-3f);
        const Engine::LineInfo& line = info.lines[0];
        EXPECT_NEAR(s.CaretRect().AnchoredPosition().y, (line.ascender + line.descender) * 0.5f, 1e-3f);
    }
}

TEST(MobileCaret, TypingKeepsTheCaretFullyVisibleAndRestartsTheBlink) {
    CaretScene s(40.0f);
    s.scene.field->ActivateInputField();
    s.scene.engine.RunFor(0.3);
    EXPECT_LT(s.caretImage->Alpha(), 0.9f) << "blinking";
    // No frame runs between this and the alpha check, so the text change itself must reset the
    // blink.
    s.scene.field->SetText("a");
    EXPECT_FLOAT_EQ(s.caretImage->Alpha(), 1.0f);
    ASSERT_TRUE(s.caret->BlinkTween().has_value());
    EXPECT_TRUE(s.caret->BlinkTween()->IsActive());
}

TEST(MobileCaret, AfterDeselectingItBlinksOnOnlyWhenToldTo) {
    for (const bool blinkWhenNotFocused : {true, false}) {
        SCOPED_TRACE(blinkWhenNotFocused);
        CaretScene s(40.0f);
        s.caret->blinkWhenNotFocused = blinkWhenNotFocused;
        s.scene.field->ActivateInputField();
        s.scene.engine.Frame();
        EXPECT_TRUE(s.caret->Focused());
        s.scene.field->ReleaseSelection();
        EXPECT_FALSE(s.caret->Focused());
        s.scene.engine.RunFor(0.3);
        // The optional is tested first because it may be empty; a tween that is present may also
        // have ended, which does not count as blinking.
        const bool blinking = s.caret->BlinkTween().has_value() && s.caret->BlinkTween()->IsActive();
        EXPECT_EQ(blinking, blinkWhenNotFocused);
        if (!blinkWhenNotFocused) {
            EXPECT_FLOAT_EQ(s.caretImage->Alpha(), 0.0f) << "faded out";
        }
    }
}

TEST(MobileCaret, WhileDisabledItNoLongerListensToTheField) {
    CaretScene s(40.0f);
    // Disabled before the field is activated, so the activation must not reach the caret, and no
    // blink may be left over from when it was enabled.
    s.caret->SetEnabled(false);
    s.scene.field->ActivateInputField();
    EXPECT_FALSE(s.caret->Focused());
    EXPECT_FALSE(s.caret->BlinkTween().has_value());
}

}  // namespace
