/*
 * Checks how TrickyPlaceSetter finds the marked words of a question, numbers them and lays texts
 * and sprites over them, for questions in the world and on a canvas. Tests fill trickyConfigs with
 * objects and word indexes, call Initialize and compare position, size and text with boxes worked
 * out from the laid-out characters. Numbering goes on over several Initialize calls of one setter,
 * so tests that loop over cases create a setter for each. The last fixture and test cover a letter
 * that drops to a target point and a letter place that plays its mark's animation when disabled.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/content/Locale.h"
#include "engine/content/Localization.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextStyleSheet.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/levels/kit/text/DroppingText.h"
#include "game/levels/kit/text/LetterPlace.h"
#include "game/levels/kit/text/TrickyPlaceSetter.h"
#include "tests/game/levels/framework/KitTouchScene.h"
#include "tests/support/CapturingLogSink.h"

using namespace Engine;
using Plumwick::Testing::KitTouchScene;
using Plumwick::Tools::DroppingText;
using Plumwick::Tools::LetterPlace;
using Plumwick::Tools::TrickyPlaceSetter;

namespace {

constexpr float NEAR = 1e-3f;

void ExpectNear(const glm::vec2& actual, const glm::vec2& expected, float tolerance = NEAR) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// The world box the setter should find over characters first..last: its centre and size, from the
// characters' own corners (left-to-right: first's bottom-left to last's top-right).
struct ExpectedBox {
    glm::vec2 centre{0.0f};
    glm::vec2 size{0.0f};
};

// Takes the highest ascender and the lowest descender of the range and the outer edges of its end
// characters, then turns two opposite corners into world space. The indexes count laid-out
// characters without the marks, and first must not be greater than last.
ExpectedBox BoxOver(const TextBlock& text, const Transform& transform, int first, int last,
                    bool rightToLeft) {
    const TextInfo& info = text.GetTextInfo();
    float top = info.characters[first].ascender;
    float bottom = info.characters[first].descender;
    for (int i = first; i <= last; ++i) {
        top = std::max(top, info.characters[i].ascender);
        bottom = std::min(bottom, info.characters[i].descender);
    }
    // From right to left the last character stands furthest left, so a is the left edge and b the
    // right one. From left to right it is the other way round, and the absolute values below make
    // the sign irrelevant.
    const float a = rightToLeft ? info.characters[last].topLeft.x : info.characters[last].topRight.x;
    const float b = rightToLeft ? info.characters[first].bottomRight.x : info.characters[first].bottomLeft.x;
    const glm::vec3 p = transform.TransformPoint({a, top, 0.0f});
    const glm::vec3 q = transform.TransformPoint({b, bottom, 0.0f});
    return {(glm::vec2(p) + glm::vec2(q)) * 0.5f, {std::abs(p.x - q.x), std::abs(p.y - q.y)}};
}

// A headless level scene with the localization up, a world-space question and a setter.
class QuestionTextToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The localization needs some frames before it has a locale. The limit of 30 turns a
        // failed start into a failed assertion instead of an endless loop.
        for (int i = 0; i < 30 && Localization::SelectedLocale() == nullptr; ++i) {
            scene.Frame();
        }
        ASSERT_NE(Localization::SelectedLocale(), nullptr);
        // Fixes the language, so the tests do not depend on the locale that was selected at the
        // start.
        Localization::SetSelectedLocale(*Locale::Find("en"));
        // Noted before the setter exists, so a style that is added from here on counts as new. The
        // default style sheet is reached through a static call and can outlast the test, so
        // TearDown takes the style out again, but only if it was not there before.
        _styleWasDefined = TextStyleSheet::Default().Find("tricky") != nullptr;
        setter = &SceneObject::Create("Setter").AddComponent<TrickyPlaceSetter>();
    }
    void TearDown() override {
        if (!_styleWasDefined) {
            TextStyleSheet::Default().Remove("tricky");
        }
    }

    // A question text, scaled and moved, so the local-to-world step shows.
    TextRenderer& WorldQuestion(const std::string& text, glm::vec2 rectSize = {8.0f, 3.0f}) {
        // The object is scaled by 2 and moved by (0.5, 1), so a setter that used local coordinates
        // as world coordinates would miss both position and size.
        SceneObject& object = SceneObject::Create("Question");
        object.GetTransform().SetPosition({0.5f, 1.0f, 0.0f});
        object.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
        TextRenderer& question = object.AddComponent<TextRenderer>();
        question.SetRectSize(rectSize);
        question.SetFontSize(4.0f);
        question.SetColor({0.2f, 0.3f, 0.4f, 1.0f});
        question.SetText(text);
        return question;
    }

    // The "?" tells an untouched text from one the setter has filled. The object is switched off
    // last, when its components are already in place.
    static TextRenderer& PlacedText(const std::string& name, bool active = true) {
        SceneObject& object = SceneObject::Create(name);
        object.AddComponent<BoxCollider2D>();
        TextRenderer& text = object.AddComponent<TextRenderer>();
        text.SetText("?");
        object.SetActive(active);
        return text;
    }

    // Carries a collider like the text, because the setter is expected to size the collider
    // together with the sprite.
    static SpriteRenderer& PlacedSprite(const std::string& name, bool active = true) {
        SceneObject& object = SceneObject::Create(name);
        object.AddComponent<BoxCollider2D>();
        SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
        object.SetActive(active);
        return sprite;
    }

    // A UI question on the scene's overlay canvas (canvas units are screen pixels).
    UIText& UiQuestion(const std::string& text) {
        RectTransform& rect = RectTransform::Create("UiQuestion", &scene.ui.canvasRect->GetTransform());
        rect.SetSizeDelta({900.0f, 300.0f});
        rect.SetAnchoredPosition({0.0f, 600.0f});
        UIText& question = rect.GetSceneObject().AddComponent<UIText>();
        question.SetFontSize(64.0f);
        question.SetText(text);
        // Lets one frame pass with the new text and rectangle before a test uses the question.
        scene.Frame();
        return question;
    }

    KitTouchScene scene;
    TrickyPlaceSetter* setter = nullptr;

private:
    bool _styleWasDefined = false;
};

TEST_F(QuestionTextToolsTest, AQuestionWithoutTrickyWordsPlacesNothingAndReportsPlacementAtOnce) {
    TextRenderer& question = WorldQuestion("Which one is the biggest?");
    TextRenderer& placed = PlacedText("Placed");
    placed.GetTransform().SetPosition({3.0f, -2.0f, 0.0f});
    // Asks for word 0, which this question does not have, so the object must keep its text and its
    // position.
    setter->trickyConfigs.emplace_back(Ref<TextRenderer>(placed), 0);
    int before = 0;
    setter->OnPlaced([&] { ++before; });

    setter->Initialize(question);

    EXPECT_EQ(before, 1);
    EXPECT_TRUE(setter->IsPlaced());
    // The counter holds the index of the last word found: -1 before the first one, and 2 after
    // three words.
    EXPECT_EQ(setter->IndexCounter(), -1);
    EXPECT_EQ(placed.Text(), "?");
    ExpectNear(glm::vec2(placed.GetTransform().Position()), {3.0f, -2.0f});
    int after = 0;
    // Subscribing after the placement calls back at once, while the earlier subscriber is not
    // called a second time.
    setter->OnPlaced([&] { ++after; });
    EXPECT_EQ(after, 1);
    EXPECT_EQ(before, 1);
}

TEST_F(QuestionTextToolsTest, ConfigsZeroZeroTwoPutTwoObjectsOnTheFirstWordNoneOnTheSecondOneOnTheThird) {
    // "Drag one and two to three." without the marks; the mark's case does not matter.
    TextRenderer& question = WorldQuestion(
        "Drag <style=\"tricky\">one</style> and <STYLE=\"Tricky\">two</Style> to "
        "<style=\"tricky\">three</style>.");
    TextRenderer& first = PlacedText("First");
    SpriteRenderer& firstSprite = PlacedSprite("FirstSprite");
    TextRenderer& third = PlacedText("Third");
    third.SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    setter->trickyConfigs.emplace_back(Ref<TextRenderer>(first), 0, 0.5f);
    // The word lies at z = 0, so the z of -2 checked below comes from this offset alone.
    setter->trickyConfigs.back().offset = {0.25f, -0.5f, -2.0f};
    TrickyPlaceSetter::TrickyConfigs spriteConfig;
    // Has a sprite and no text, and shares index 0 with the first config. Both objects must end up
    // on the same word.
    spriteConfig.worldSprite = firstSprite;
    spriteConfig.index = 0;
    spriteConfig.sizeMultiplier = {2.0f, 1.0f, 1.0f};
    setter->trickyConfigs.push_back(spriteConfig);
    setter->trickyConfigs.emplace_back(Ref<TextRenderer>(third), 2);
    setter->trickyConfigs.back().manipulateTextColor = true;

    setter->Initialize(question);

    ASSERT_EQ(question.GetTextInfo().CharacterCount(), 26) << "the marks must not be laid out";
    // Counted without the marks, "one" takes characters 5 to 7 and "three" 20 to 24 of the 26 in
    // "Drag one and two to three.".
    const ExpectedBox one = BoxOver(question, question.GetTransform(), 5, 7, false);
    const ExpectedBox three = BoxOver(question, question.GetTransform(), 20, 24, false);
    // Guards the comparisons below: with an empty box, sizes of zero would agree without proving
    // anything.
    ASSERT_GT(one.size.x, 0.5f);

    EXPECT_EQ(first.Text(), "one");
    ExpectNear(glm::vec2(first.GetTransform().Position()), one.centre + glm::vec2(0.25f, -0.5f));
    EXPECT_FLOAT_EQ(first.GetTransform().Position().z, -2.0f);
    // The factor 1.5 is the default size multiplier. The local scale of 0.5 is applied to the
    // transform and is not worked into the rectangle or the collider.
    ExpectNear(first.RectSize(), one.size * 1.5f);
    ExpectNear(first.GetSceneObject().GetComponent<BoxCollider2D>()->Size(), one.size * 1.5f);
    EXPECT_EQ(first.GetTransform().LocalScale(), glm::vec3(0.5f));
    // Uses the size the question was really laid out with, which can differ from the size that was
    // set.
    EXPECT_FLOAT_EQ(first.FontSize(), question.LaidOutFontSize());
    EXPECT_EQ(first.GetColor(), question.GetColor());
    EXPECT_EQ(first.GetHorizontalAlignment(), HorizontalAlignment::Center);
    EXPECT_EQ(first.GetVerticalAlignment(), VerticalAlignment::Middle);
    EXPECT_FALSE(first.WordWrap());
    EXPECT_FALSE(first.AutoSize());

    ExpectNear(glm::vec2(firstSprite.GetTransform().Position()), one.centre);
    // Only the width is doubled, as the config's multiplier asks, and the centre stays on the
    // word.
    ExpectNear(firstSprite.Size(), {one.size.x * 2.0f, one.size.y});
    ExpectNear(firstSprite.GetSceneObject().GetComponent<BoxCollider2D>()->Size(),
               {one.size.x * 2.0f, one.size.y});
    EXPECT_EQ(firstSprite.DrawMode(), SpriteDrawMode::Sliced);

    EXPECT_EQ(third.Text(), "three");
    ExpectNear(glm::vec2(third.GetTransform().Position()), three.centre);
    EXPECT_EQ(third.GetColor(), (Color{1.0f, 0.0f, 0.0f, 1.0f}))
        << "manipulateTextColor keeps its own colour";
    // The second word has no config but is counted all the same. Otherwise "three" would have had
    // index 1 and the third text would not have been filled.
    EXPECT_EQ(setter->IndexCounter(), 2);
}

TEST_F(QuestionTextToolsTest, ASecondInitializeNumbersItsWordsAfterThoseOfTheFirst) {
    TextRenderer& question =
        WorldQuestion("A <style=\"tricky\">cat</style> and a <style=\"tricky\">dog</style>");
    TextRenderer& later = PlacedText("Later");
    setter->trickyConfigs.emplace_back(Ref<TextRenderer>(later), 2);
    int earlyCalls = 0;
    setter->OnPlaced([&] { ++earlyCalls; });
    setter->Initialize(question);
    // The first question gives "cat" index 0 and "dog" index 1, so the config for index 2 is still
    // waiting.
    EXPECT_EQ(later.Text(), "?");
    // Called although no object was placed: the report tells that Initialize is done, not that a
    // config found its word.
    EXPECT_EQ(earlyCalls, 1);

    // A late subscriber is called at once and not kept; an early one hears every placement.
    int lateCalls = 0;
    setter->OnPlaced([&] { ++lateCalls; });
    EXPECT_EQ(lateCalls, 1);
    question.SetText("The <style=\"tricky\">owl</style>");
    setter->Initialize(question);
    // The counter went on from 1, which makes "owl" number 2.
    EXPECT_EQ(later.Text(), "owl");
    EXPECT_EQ(setter->IndexCounter(), 2);
    EXPECT_EQ(earlyCalls, 2);
    EXPECT_EQ(lateCalls, 1);
}

TEST_F(QuestionTextToolsTest, AWordOverTwoLinesGetsOneBoxFromItsFirstToItsLastCharacter) {
    // A narrow rectangle puts "blue" on the first line and "moon" on the second.
    TextRenderer& question = WorldQuestion("A <style=\"tricky\">blue moon</style>", {1.4f, 3.0f});
    TextRenderer& placed = PlacedText("Placed");
    setter->trickyConfigs.emplace_back(Ref<TextRenderer>(placed), 0);
    // A multiplier of 1 lets the rectangle be compared with the characters' own box directly.
    setter->trickyConfigs.back().sizeMultiplier = {1.0f, 1.0f, 1.0f};

    setter->Initialize(question);

    const TextInfo& info = question.GetTextInfo();
    // Without the spaces of the marks, "blue" begins at character 2 and "moon" ends at 10. If both
    // were on one line, the test would say nothing about wrapping.
    ASSERT_EQ(info.characters[2].lineNumber + 1, info.characters[10].lineNumber) << "the word must wrap";
    // The right edge comes from the "n" on the second line and the upper edge from the "b" on the
    // first. The box is spanned between these two characters and is not the union of both lines.
    const glm::vec3 topRight = question.GetTransform().TransformPoint(
        {info.characters[10].topRight.x, info.characters[2].ascender, 0.0f});
    const glm::vec3 bottomLeft = question.GetTransform().TransformPoint(
        {info.characters[2].bottomLeft.x, info.characters[10].descender, 0.0f});
    ExpectNear(glm::vec2(placed.GetTransform().Position()),
               (glm::vec2(topRight) + glm::vec2(bottomLeft)) * 0.5f);
    ExpectNear(placed.RectSize(), glm::abs(glm::vec2(topRight) - glm::vec2(bottomLeft)));
    // The last factor 2 is the question's world scale. The box must be higher than one and a half
    // lines, which a box over a single line would not be.
    EXPECT_GT(placed.RectSize().y, 1.5f * info.lines[0].lineHeight * 2.0f) << "the box spans both lines";
    EXPECT_EQ(placed.Text(), "blue moon");
}

TEST_F(QuestionTextToolsTest, InArabicTheBoxRunsFromTheLastCharactersLeftToTheFirstCharactersRight) {
    struct Case {
        const char* locale;
        const char* question;
        int first;
        int last;
        bool rightToLeft;
    };
    // The indexes count characters without the marks. The first question has four letters and a
    // space before a word of five, so 5 to 9. "Drag the " has nine characters, so "moon" is 9 to
    // 12.
    const std::array<Case, 2> cases{{
        {"ar",
         "\u0627\u0633\u062D\u0628 <style=\"tricky\">\u0627\u0644\u0642\u0645\u0631</style> "
         "\u0647\u0646\u0627",
         5, 9, true},
        {"en", "Drag the <style=\"tricky\">moon</style> here", 9, 12, false},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        Localization::SetSelectedLocale(*Locale::Find(c.locale));
        // A new setter for each case starts counting at 0 again. One shared setter would give the
        // word of the second case index 1, and its config would not match.
        TrickyPlaceSetter& own = SceneObject::Create("OwnSetter").AddComponent<TrickyPlaceSetter>();
        TextRenderer& question = WorldQuestion(c.question);
        question.SetRightToLeft(c.rightToLeft);
        TextRenderer& placed = PlacedText("Placed");
        // Starts with the opposite direction, so the last check shows that the setter takes the
        // direction over from the question.
        placed.SetRightToLeft(!c.rightToLeft);
        own.trickyConfigs.emplace_back(Ref<TextRenderer>(placed), 0);
        own.trickyConfigs.back().sizeMultiplier = {1.0f, 1.0f, 1.0f};

        own.Initialize(question);

        const ExpectedBox box = BoxOver(question, question.GetTransform(), c.first, c.last, c.rightToLeft);
        ExpectNear(glm::vec2(placed.GetTransform().Position()), box.centre);
        ExpectNear(placed.RectSize(), box.size);
        // The box covers the whole word: as wide as the word's laid-out span.
        const SpanGeometry span = question.GetTextInfo().SpanBox(c.first, c.last);
        // Laid-out widths are local, and the factor 2 is the question's scale. This compares the
        // box with the text layout's own span, independently of BoxOver.
        EXPECT_NEAR(placed.RectSize().x, (span.topRight.x - span.bottomLeft.x) * 2.0f, 0.05f);
        EXPECT_EQ(placed.RightToLeft(), c.rightToLeft);
    }
}

TEST_F(QuestionTextToolsTest, AUiQuestionPlacesTheObjectsOverTheWordOnScreenBelowTheCanvas) {
    // Any order above the default would do: the placed objects are expected exactly one below, at
    // 3.
    scene.ui.canvas->SetSortingOrder(4);
    UIText& question =
        UiQuestion("Tap the <style=\"tricky\">sun</style> and the <style=\"tricky\">star</style>");
    TextRenderer& placed = PlacedText("Placed");
    SpriteRenderer& sprite = PlacedSprite("Sprite");
    // Gives a scale multiplier of 3, which the check of the local scale below shows to be unused
    // for a canvas question.
    setter->trickyConfigs.emplace_back(Ref<TextRenderer>(placed), 1, 3.0f);
    TrickyPlaceSetter::TrickyConfigs spriteConfig;
    spriteConfig.worldSprite = sprite;
    spriteConfig.index = 0;
    setter->trickyConfigs.push_back(spriteConfig);

    setter->Initialize(question);

    // Seen through the main camera, each placed object sits on its word of the question.
    const auto characterUnder = [&](const Transform& transform) {
        return question.FindCharacterAt(glm::vec2(scene.camera->WorldToScreenPoint(transform.Position())),
                                        nullptr);
    };
    // In "Tap the sun and the star" the characters 8 to 10 are "sun" and 20 to 23 are "star".
    const int underSprite = characterUnder(sprite.GetTransform());
    EXPECT_GE(underSprite, 8);
    EXPECT_LE(underSprite, 10);
    const int underText = characterUnder(placed.GetTransform());
    EXPECT_GE(underText, 20);
    EXPECT_LE(underText, 23);
    EXPECT_EQ(placed.Text(), "star");

    // One canvas unit is one pixel here, and the camera shows 1920 pixels as 10 units.
    const float worldPerPixel = 10.0f / 1920.0f;
    const TextInfo& info = question.GetTextInfo();
    // The word's width in pixels becomes world units and is then enlarged by the default
    // multiplier of 1.5.
    EXPECT_NEAR(placed.RectSize().x,
                (info.characters[23].topRight.x - info.characters[20].bottomLeft.x) * worldPerPixel * 1.5f,
                NEAR);
    // The font size takes a further factor of 10 beside the pixel scale: 64 * 10 / 1920 * 10 is
    // about 3.33.
    EXPECT_NEAR(placed.FontSize(), 64.0f * worldPerPixel * 10.0f, NEAR);
    EXPECT_EQ(placed.GetTransform().LocalScale(), glm::vec3(1.0f)) << "the UI overload keeps the local scale";
    EXPECT_EQ(placed.SortingOrder(), 3);
    EXPECT_EQ(sprite.SortingOrder(), 3);
    EXPECT_EQ(sprite.SortingLayerID(), scene.ui.canvas->SortingLayerID());
}

TEST_F(QuestionTextToolsTest, AUiQuestionWithoutAMainCameraLogsAndPlacesAtTheOrigin) {
    UIText& question = UiQuestion("Tap the <style=\"tricky\">sun</style>");
    TextRenderer& placed = PlacedText("Placed");
    placed.GetTransform().SetPosition({2.0f, 2.0f, 0.0f});
    setter->trickyConfigs.emplace_back(Ref<TextRenderer>(placed), 0);
    // With the position falling back to the origin, the object has to stand exactly at this
    // offset.
    setter->trickyConfigs.back().offset = {0.0f, 0.0f, -1.0f};
    // Removed at once and after UiQuestion has run its frame, so the camera is missing for
    // Initialize and not while the question is set up.
    DestroyImmediate(scene.camera->GetSceneObject());
    Plumwick::Testing::CapturingLogSink log;

    setter->Initialize(question);

    // At least one line, since the number of times the message is written is not part of what is
    // tested.
    EXPECT_GE(log.Count("MainCamera is null!"), 1u);
    EXPECT_EQ(placed.GetTransform().Position(), glm::vec3(0.0f, 0.0f, -1.0f));
    EXPECT_EQ(placed.Text(), "sun");
    // The missing camera costs the position only. The text is still filled and the placement still
    // reported.
    EXPECT_TRUE(setter->IsPlaced());
}

TEST_F(QuestionTextToolsTest, ActivateAfterPlacedSetsTheWorldOverloadsStateButOnlySwitchesOnInTheUiOne) {
    struct Case {
        bool ui;
        bool activeBefore;
        bool activateAfterPlaced;
        bool activeAfter;
    };
    // In the world overload the state afterwards equals activateAfterPlaced, so an active object
    // is switched off by false. In the UI overload it is the state before or activateAfterPlaced,
    // so the same object stays on.
    const std::array<Case, 6> cases{{
        {false, true, false, false},
        {false, false, true, true},
        {false, false, false, false},
        {true, true, false, true},
        {true, false, false, false},
        {true, false, true, true},
    }};
    TextRenderer& worldQuestion = WorldQuestion("Find the <style=\"tricky\">key</style>");
    UIText& uiQuestion = UiQuestion("Find the <style=\"tricky\">key</style>");
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "ui " << c.ui << ", before " << c.activeBefore
                                          << ", after placed " << c.activateAfterPlaced);
        // The two questions are shared by all cases, but a new setter makes "key" word 0 each
        // time.
        TrickyPlaceSetter& own = SceneObject::Create("OwnSetter").AddComponent<TrickyPlaceSetter>();
        TextRenderer& text = PlacedText("Text", c.activeBefore);
        SpriteRenderer& sprite = PlacedSprite("Sprite", c.activeBefore);
        own.trickyConfigs.emplace_back(Ref<TextRenderer>(text), 0);
        // One config carries both a text and a sprite here, and the state must reach both.
        own.trickyConfigs.back().worldSprite = sprite;
        own.trickyConfigs.back().activateAfterPlaced = c.activateAfterPlaced;
        if (c.ui) {
            own.Initialize(uiQuestion);
        } else {
            own.Initialize(worldQuestion);
        }
        // The text is filled even when the object is inactive before and after.
        EXPECT_EQ(text.Text(), "key");
        EXPECT_EQ(text.GetSceneObject().ActiveSelf(), c.activeAfter);
        EXPECT_EQ(sprite.GetSceneObject().ActiveSelf(), c.activeAfter);
    }
}

TEST_F(QuestionTextToolsTest, AddDefaultConfigWithTextNumbersTheTextsInCallOrder) {
    std::vector<TextRenderer*> texts;
    for (const char* name : {"A", "B", "C", "D"}) {
        texts.push_back(&PlacedText(name));
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Gives the fourth text a scale multiplier of 2, which is read back below from the last
        // config.
        setter->AddDefaultConfigWithText(*texts[i], i == 3 ? 2.0f : 1.0f);
        if (i == 1) {
            // A sprite-only config in between takes an index too, and lists no text.
            TrickyPlaceSetter::TrickyConfigs spriteOnly;
            spriteOnly.worldSprite = PlacedSprite("S");
            setter->trickyConfigs.push_back(spriteOnly);
        }
    }

    // Position 2 holds the sprite-only config and is skipped here. The new index follows the
    // number of configs and not of texts: the third text gets 3 and the fourth 4.
    const std::vector<int> indices{setter->trickyConfigs[0].Index(), setter->trickyConfigs[1].Index(),
                                   setter->trickyConfigs[3].Index(), setter->trickyConfigs[4].Index()};
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 3, 4}));
    const TrickyPlaceSetter::TrickyConfigs& last = setter->trickyConfigs[4];
    EXPECT_FLOAT_EQ(last.ScaleMultiplier(), 2.0f);
    EXPECT_EQ(last.SizeMultiplier(), glm::vec3(1.5f, 1.5f, 1.0f));
    EXPECT_TRUE(last.ActivateAfterPlaced());
    EXPECT_FALSE(last.ManipulateTextColor());

    const std::vector<Ref<TextRenderer>> listed = setter->GetTrickyConfigTexts();
    // Five configs but four texts, in the order in which they were added.
    ASSERT_EQ(listed.size(), 4u);
    for (std::size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(listed[i].Get(), texts[i]);
    }
}

TEST_F(QuestionTextToolsTest, AddDefaultConfigWithTextGivesFourTextsTheIndicesZeroToThree) {
    for (const char* name : {"A", "B", "C", "D"}) {
        setter->AddDefaultConfigWithText(PlacedText(name));
    }
    std::vector<int> indices;
    for (const auto& config : setter->trickyConfigs) {
        indices.push_back(config.Index());
    }
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3}));

    TextRenderer& question = WorldQuestion(
        "<style=\"tricky\">w</style> <style=\"tricky\">x</style> <style=\"tricky\">y</style> "
        "<style=\"tricky\">z</style>");
    setter->Initialize(question);
    // Joining the texts in config order shows by one comparison that text 0 got the first word and
    // text 3 the last.
    std::string placed;
    for (const Ref<TextRenderer>& text : setter->GetTrickyConfigTexts()) {
        placed += text->Text();
    }
    EXPECT_EQ(placed, "wxyz");
}

TEST_F(QuestionTextToolsTest, CurrentNamesTheSetterCreatedLastUntilItIsDestroyed) {
    EXPECT_EQ(TrickyPlaceSetter::Current(), setter);
    SceneObject& second = SceneObject::Create("Second");
    TrickyPlaceSetter& newest = second.AddComponent<TrickyPlaceSetter>();
    EXPECT_EQ(TrickyPlaceSetter::Current(), &newest);
    // Destroys the older setter while the newer one is current. It must not clear a reference that
    // no longer points at itself.
    Destroy(setter->GetSceneObject());
    scene.Frame();
    EXPECT_EQ(TrickyPlaceSetter::Current(), &newest);
    Destroy(second);
    scene.Frame();
    EXPECT_EQ(TrickyPlaceSetter::Current(), nullptr);
}

// A letter with its drop point under a holder at (1, 2).
class DroppingTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        BuildScope scope;
        SceneObject& holderObject = SceneObject::Create("Holder");
        holderObject.GetTransform().SetPosition({1.0f, 2.0f, 0.0f});
        holder = &holderObject.GetTransform();
        SceneObject& pointObject = SceneObject::Create("Point", *holder);
        // Under the holder at (1, 2) this puts the point at (1.5, 2, 3) in the world, the start
        // for the expected values below.
        pointObject.GetTransform().SetLocalPosition({0.5f, 0.0f, 3.0f});
        point = &pointObject.GetTransform();
        SceneObject& letterObject = SceneObject::Create("Letter");
        letterObject.GetTransform().SetPosition({-1.0f, 0.0f, 0.0f});
        trigger = &letterObject.AddComponent<AnimationTrigger>();
        TweenAnimationParams move;
        move.AnimationTypo = AnimationType::Move;
        // The move ends at the point's transform and not at a fixed vector, so the letter falls to
        // wherever the point stands when the drop is played.
        move.EndValueIsTransform = true;
        move.endValueTransform = *point;
        move.IsRelative = false;
        move.Duration = 0.5f;
        // The second animation has an ease of its own, which lets a test see whether a change
        // meant for the move also touches the rotation.
        TweenAnimationParams spin;
        spin.AnimationTypo = AnimationType::Rotate;
        spin.EaseType = Ease::InQuad;
        trigger->animationParams = {move, spin};
        letter = &letterObject.AddComponent<DroppingText>();
        letter->animationTrigger = *trigger;
        letter->DroppingTextPoint = *point;
    }

    KitTouchScene scene;
    Transform* holder = nullptr;
    Transform* point = nullptr;
    AnimationTrigger* trigger = nullptr;
    DroppingText* letter = nullptr;
};

TEST_F(DroppingTextTest, SetAnimationsMovesTheDropPointTwoTenthsOfASecondLater) {
    letter->SetAnimations({0.75f, -3.0f, 9.0f}, {0.0f, 0.0f, 30.0f});
    // Still short of the delay of 0.2 s, so the point has neither moved nor left its holder.
    scene.RunFor(0.15);
    EXPECT_EQ(point->Parent(), holder);
    ExpectNear(glm::vec2(point->Position()), {1.5f, 2.0f});

    scene.RunFor(0.1);
    EXPECT_EQ(point->Parent(), nullptr);
    // The x of 2.25 is the old 1.5 plus the given 0.75, while y is the given -3 itself. The given
    // z of 9 is not used.
    EXPECT_NEAR(point->Position().x, 2.25f, NEAR);
    EXPECT_NEAR(point->Position().y, -3.0f, NEAR);
    EXPECT_NEAR(point->Position().z, 3.0f, NEAR) << "z stays";
    EXPECT_NEAR(point->LocalEulerAngles().z, 30.0f, 0.01f);
}

TEST_F(DroppingTextTest, AfterSetTargetParentSetAnimationsChangesNothing) {
    SceneObject& slot = SceneObject::Create("Slot");
    slot.GetTransform().SetPosition({-2.0f, -1.0f, 0.0f});
    slot.GetTransform().SetEulerAngles({0.0f, 0.0f, 45.0f});
    // A rotation other than zero, under a slot turned by 45 degrees, makes it visible that
    // SetTargetParent resets the local rotation.
    point->SetEulerAngles({0.0f, 0.0f, 10.0f});
    letter->SetTargetParent(slot.GetTransform());
    EXPECT_EQ(point->Parent(), &slot.GetTransform());
    EXPECT_EQ(point->LocalPosition(), glm::vec3(0.0f));
    EXPECT_NEAR(point->LocalEulerAngles().z, 0.0f, 0.01f);

    letter->SetAnimations({0.75f, -3.0f, 0.0f}, {0.0f, 0.0f, 30.0f});
    // Well past the delay of 0.2 s, so a change that was merely put off would show by now.
    scene.RunFor(0.5);
    EXPECT_EQ(point->Parent(), &slot.GetTransform());
    ExpectNear(glm::vec2(point->Position()), {-2.0f, -1.0f});
    EXPECT_TRUE(letter->TargetHasCustomParent());
}

TEST_F(DroppingTextTest, DropTextKeepsThePointWhereItIsAndPlaysTheDropThere) {
    letter->SetDroppingTextPoint({2.0f, -2.0f, 0.0f});
    letter->MakeAsCorrectLetter();
    // The move gets the new ease and the rotation keeps InQuad: marking the correct letter changes
    // just the first of the two.
    EXPECT_EQ(trigger->animationParams[0].EaseType, Ease::OutBack);
    EXPECT_EQ(trigger->animationParams[1].EaseType, Ease::InQuad);

    letter->DropText();
    EXPECT_EQ(point->Parent(), &letter->GetTransform());
    // The point is now a child of the letter at (-1, 0), so its world position must be kept while
    // the parent changes.
    ExpectNear(glm::vec2(point->Position()), {2.0f, -2.0f});
    ASSERT_TRUE(trigger->Tweeners().has_value());
    scene.RunFor(0.6);
    // The point hangs on the moving letter, yet the letter ends where the point stood when the
    // drop began. The 0.6 s cover the move's duration of 0.5 s, and the wider tolerance is for the
    // end of the tween.
    ExpectNear(glm::vec2(letter->GetTransform().Position()), {2.0f, -2.0f}, 0.01f);
}

TEST(LetterPlaceTest, MakeDisabledPlaysTheMarksAnimation) {
    KitTouchScene scene;
    SceneObject& mark = SceneObject::Create("Mark");
    AnimationTrigger& look = mark.AddComponent<AnimationTrigger>();
    TweenAnimationParams shrink;
    shrink.AnimationTypo = AnimationType::Scale;
    // Not relative, so 0.5 is the final scale itself.
    shrink.IsRelative = false;
    shrink.endValueV3 = {0.5f, 0.5f, 1.0f};
    shrink.Duration = 0.2f;
    look.animationParams = {shrink};
    LetterPlace& place = SceneObject::Create("Place").AddComponent<LetterPlace>();
    // The animation sits on the mark, an object of its own, so its effect is read from the mark's
    // transform and not from the place's.
    place.indicatorTweenAnimationTrigger = look;

    place.MakeDisabled();
    scene.RunFor(0.3);
    EXPECT_NEAR(mark.GetTransform().LocalScale().x, 0.5f, NEAR);
}

}  // namespace
