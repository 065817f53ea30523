/*
 * Checks typed text at two levels: TypedText, which works out the string for one progress value,
 * and the tween from Type, which changes a TextRenderer as time passes. The first test runs a
 * table of cases through TypedText and needs no engine. The second keeps a HeadlessEngine alive
 * throughout, because the renderer sits on a scene object and the tween advances only when RunFor
 * steps time.
 */
#include "engine/tween/TextTweens.h"

#include <gtest/gtest.h>

#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::TextTweens;

TEST(TextTweens, TypesTheEndTextOverTheOldOneACharacterAtATime) {
    const struct {
        const char* what;
        const char* from;
        const char* to;
        float progress;
        bool richText;
        const char* shown;
    } cases[] = {
        {"nothing typed yet", "A = ", "A = 645", 0.0f, true, "A = "},
        {"the shared start typed over itself", "A = ", "A = 645", 0.5f, true, "A = "},
        {"the first new digit", "A = ", "A = 645", 0.72f, true, "A = 6"},
        {"all of it", "A = ", "A = 645", 1.0f, true, "A = 645"},
        {"past the end is the end", "A = ", "A = 645", 1.5f, true, "A = 645"},
        {"the old text shows past the typed part", "abc", "xy", 0.5f, true, "xbc"},
        {"a shorter end text leaves nothing of the old", "abc", "xy", 1.0f, true, "xy"},
        {"a tag is written whole and takes no time", "", "<b>12</b>", 0.5f, true, "<b>1"},
        {"closing tags come with the last character", "", "<b>12</b>", 1.0f, true, "<b>12</b>"},
        {"without rich text a tag is typed like the rest", "", "<b>12</b>", 0.34f, false, "<b>"},
        {"a lone < is a character", "", "1<2", 0.67f, true, "1<"},
        {"characters, not bytes", "", "日本語", 0.34f, true, "日"},
    };
    // The number of typed characters is the progress times the length of the end text, rounded
    // down: 0.72 of the 7 characters in "A = 645" is 5.04, so 5 show. With rich text on, tags are
    // left out of that length, so half of a bold 12 is one digit.
    for (const auto& c : cases) {
        EXPECT_EQ(TextTweens::TypedText(c.from, c.to, c.progress, c.richText), c.shown) << c.what;
    }
}

TEST(TextTweens, TheTweenTypesIntoTheRendererOverItsDurationAndEndsWithIt) {
    Plumwick::Testing::HeadlessEngine engine;
    auto& text = Engine::SceneObject::Create("Answer").AddComponent<Engine::TextRenderer>();
    text.SetText("6 x 7 = ");
    bool completed = false;
    TextTweens::Type(text, "6 x 7 = 42", 0.6f).SetEase(Engine::Ease::Linear).OnComplete([&] {
        completed = true;
    });
    // 0.55 s of 0.6 s is about 0.917 of 10 characters, so 9 are typed and the last digit is still
    // due.
    engine.RunFor(0.55);
    EXPECT_EQ(text.Text(), "6 x 7 = 4");
    EXPECT_FALSE(completed);
    engine.RunFor(0.1);
    EXPECT_EQ(text.Text(), "6 x 7 = 42");
    EXPECT_TRUE(completed);

    TextTweens::Type(text, "done", 1.0f);
    // The first tween has completed and is gone, so only the new one is counted.
    EXPECT_EQ(Engine::Tweens::Kill(text), 1) << "the text is the tween's target";
    // Longer than the killed tween's 1 s, so a write from it would show up in the text.
    engine.RunFor(1.1);
    EXPECT_EQ(text.Text(), "6 x 7 = 42");
}

}  // namespace
