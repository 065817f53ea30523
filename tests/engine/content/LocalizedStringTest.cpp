/*
 * Drives localized strings through a headless engine and checks which text a handler, a component
 * or a pending read receives, and when. The string tables are read in the frames after the boot,
 * so a test either waits for them first or subscribes and reads early on purpose. After that, a
 * change of the selected locale pushes new text to subscribed references, to the string event
 * component and through it to a text target. The selected locale is shared static state, which the
 * fixture resets after each test.
 */
#include "engine/content/LocalizedString.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/content/Localization.h"
#include "engine/content/LocalizeStringEvent.h"
#include "engine/content/LocalizedStringArray.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "tests/engine/content/LocalizationTestSupport.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Locale;
using Engine::Localization;
using Engine::LocalizedString;
using Plumwick::Testing::FramesUntilLocalized;

constexpr const char* TABLE = "TestStringTable";

class LocalizedStringTest : public ::testing::Test {
protected:
    // Runs while the engine and the log sink still exist, because members are destroyed only after
    // TearDown. The reset keeps a locale chosen by one test from carrying over into the next.
    void TearDown() override { Localization::ResetForTests(); }
    void Select(const char* code) { Localization::SetSelectedLocale(*Locale::Find(code)); }

    Plumwick::Testing::CapturingLogSink _log;
    Plumwick::Testing::HeadlessEngine _engine;
};

// The locale handler is subscribed last and still runs first, so code reacting to the new locale
// has finished before a string handler sees new text. The strings then follow in the order they
// were subscribed.
TEST_F(LocalizedStringTest, ALocaleChangeRaisesSelectedLocaleChangedBeforeEveryStringChanged) {
    ASSERT_TRUE(FramesUntilLocalized(_engine));
    std::vector<std::string> calls;
    LocalizedString yes(TABLE, "yes");
    LocalizedString no(TABLE, "no");
    yes.SubscribeStringChanged([&](const std::string& text) { calls.push_back("yes:" + text); });
    no.SubscribeStringChanged([&](const std::string& text) { calls.push_back("no:" + text); });
    Localization::SelectedLocaleChanged().Subscribe(
        [&](const Locale& locale) { calls.push_back("locale:" + locale.code); });
    EXPECT_EQ(calls, (std::vector<std::string>{"yes:Yes", "no:No"}));  // at once on subscribing

    calls.clear();
    Select("de");
    EXPECT_EQ(calls, (std::vector<std::string>{"locale:de", "yes:Ja", "no:Nein"}));
}

// Subscribing before the tables are in calls nothing; the handler stays registered and gets
// exactly one call once they are loaded, not an empty text first.
TEST_F(LocalizedStringTest, HandlersBeforeInitialisationGetTheTextWhenItEnds) {
    std::vector<std::string> texts;
    LocalizedString yes(TABLE, "yes");
    yes.SubscribeStringChanged([&](const std::string& text) { texts.push_back(text); });
    EXPECT_TRUE(texts.empty());
    ASSERT_TRUE(FramesUntilLocalized(_engine));
    EXPECT_EQ(texts, (std::vector<std::string>{"Yes"}));
}

TEST_F(LocalizedStringTest, OnlyReferencesWithHandlersAreRefreshed) {
    ASSERT_TRUE(FramesUntilLocalized(_engine));
    int yesCalls = 0;
    int copyCalls = 0;
    LocalizedString yes(TABLE, "yes");
    const auto token = yes.SubscribeStringChanged([&](const std::string&) { ++yesCalls; });
    // A copy takes the reference, not the handlers.
    LocalizedString copy = yes;
    EXPECT_FALSE(copy.HasStringChangedHandlers());
    copy.SubscribeStringChanged([&](const std::string&) { ++copyCalls; });
    yes.UnsubscribeStringChanged(token);
    yes.UnsubscribeStringChanged(token);
    // Both counters already hold 1 from the immediate call on subscribing; after the reset the
    // switch must leave them at 0 and 1.
    yesCalls = copyCalls = 0;
    Select("it");
    EXPECT_EQ(yesCalls, 0);
    EXPECT_EQ(copyCalls, 1);
}

// The first handler destroys the second reference during the locale switch, while that one's turn
// is still to come. The refresh must then skip it: only the first text arrives, and the destroyed
// reference is not called.
TEST_F(LocalizedStringTest, AHandlerMayDestroyAReferenceStillToBeRefreshed) {
    ASSERT_TRUE(FramesUntilLocalized(_engine));
    auto first = std::make_unique<LocalizedString>(TABLE, "yes");
    auto second = std::make_unique<LocalizedString>(TABLE, "no");
    std::vector<std::string> texts;
    // Subscribing calls the handler at once, so it must stay unarmed until both references are set
    // up.
    bool armed = false;
    first->SubscribeStringChanged([&](const std::string& text) {
        texts.push_back(text);
        if (armed) {
            second.reset();
        }
    });
    second->SubscribeStringChanged([&](const std::string& text) { texts.push_back(text); });
    texts.clear();
    armed = true;
    Select("ru");
    EXPECT_EQ(texts, (std::vector<std::string>{"Да"}));
}

struct FormatCase {
    const char* locale;
    const char* key;
    std::vector<Engine::FormatArgument> arguments;
    const char* text;
};

TEST_F(LocalizedStringTest, FormatsArgumentsInTheCultureOfTheLocale) {
    ASSERT_TRUE(FramesUntilLocalized(_engine));
    // One decimal at most is shown: 1.25 rounds up to 1,3 in Portuguese, while 2.0 is a plain 2 in
    // French. The list mixes texts, a fraction and a whole number to show that the numbers follow
    // the culture and the texts pass unchanged: 1.5 turns into 1,5 in German.
    const std::vector<FormatCase> cases = {
        {"en", "score", {2.5}, "Score: 2.5k"},
        {"de", "score", {2.5}, "Punkte: 2,5k"},
        {"fr", "score", {2.0}, "Score : 2k"},
        {"pt", "score", {1.25}, "Pontuação: 1,3k"},
        {"en", "list", {"a", "b", 1.5, 2, "e"}, "a, b, 1.5, 2 and e"},
        {"de", "list", {"a", "b", 1.5, 2, "e"}, "a, b, 1,5, 2 und e"},
        {"ja", "list", {"a", "b", "c", "d", "e"}, "a、b、c、dとe"},
    };
    for (const FormatCase& c : cases) {
        Select(c.locale);
        EXPECT_EQ(LocalizedString(TABLE, c.key).GetLocalizedString(c.arguments), c.text)
            << c.locale << " " << c.key;
    }
    // The locale override decides the culture as well as the text.
    Select("en");
    LocalizedString score(TABLE, "score");
    score.localeOverride = "de";
    EXPECT_EQ(score.GetLocalizedString(2.5), "Punkte: 2,5k");
}

TEST_F(LocalizedStringTest, ATextWhosePlacesLackArgumentsIsEmptyWithOneErrorLine) {
    ASSERT_TRUE(FramesUntilLocalized(_engine));
    const LocalizedString list(TABLE, "list");
    // The stored text has five places, {0} to {4}, and gets one argument. The whole text is
    // dropped rather than partly filled, and the repeated read fails again without adding a second
    // error line.
    EXPECT_EQ(list.GetLocalizedString("only one"), "");
    EXPECT_EQ(list.GetLocalizedString("only one"), "");
    EXPECT_EQ(_log.Lines(Engine::LogSeverity::Error).size(), 1u);
    // Without arguments the text is given as stored.
    EXPECT_EQ(list.GetLocalizedString(), "{0}, {1}, {2}, {3} and {4}");
}

TEST_F(LocalizedStringTest, StoredArgumentsServeTheReadsWithoutTheirOwn) {
    ASSERT_TRUE(FramesUntilLocalized(_engine));
    Select("cs");
    LocalizedString score(TABLE, "score");
    // Set before subscribing, because the handler is called at once with the stored arguments:
    // 3.25 is shown as 3,3.
    score.arguments = {3.25};
    std::string last;
    score.SubscribeStringChanged([&](const std::string& text) { last = text; });
    EXPECT_EQ(last, "Skóre: 3,3k");
    const auto later = score.GetLocalizedStringAsync();
    ASSERT_TRUE(later.IsCompletedSuccessfully());
    EXPECT_EQ(later.Result(), "Skóre: 3,3k");
}

TEST_F(LocalizedStringTest, AnArrayReadsEachTextInTheSelectedLocale) {
    Engine::LocalizedStringArray array;
    array.items = {LocalizedString(TABLE, "yes"), LocalizedString(TABLE, "no")};
    Select("vi");
    // Started before the tables are in, so it completes later with the real texts, whereas the
    // direct read that follows returns at once with one empty string per item.
    const auto texts = array.GetLocalizedStringsAsync();
    EXPECT_EQ(array.GetLocalizedStrings(), (std::vector<std::string>{"", ""}));
    ASSERT_TRUE(FramesUntilLocalized(_engine));
    _engine.Frame();
    ASSERT_TRUE(texts.IsCompletedSuccessfully());
    EXPECT_EQ(texts.Result(), (std::vector<std::string>{"Có", "Không"}));
    EXPECT_EQ(array.GetLocalizedStrings(), texts.Result());
}

TEST_F(LocalizedStringTest, AStringEventUpdatesOnlyWhileEnabled) {
    ASSERT_TRUE(FramesUntilLocalized(_engine));
    Engine::SceneObject& label = Engine::SceneObject::Create("Label");
    auto& event = label.AddComponent<Engine::LocalizeStringEvent>();
    std::vector<std::string> shown;
    event.onUpdateString.Subscribe([&](const std::string& text) { shown.push_back(text); });
    event.SetStringReference(LocalizedString(TABLE, "yes"));
    EXPECT_EQ(shown, (std::vector<std::string>{"Yes"}));

    Select("es");
    EXPECT_EQ(shown.back(), "Sí");
    event.SetEnabled(false);
    Select("hu");
    // Still Yes and Sí: the Hungarian text is not delivered while disabled but on enabling, which
    // makes it the third and last entry.
    EXPECT_EQ(shown.size(), 2u);
    event.SetEnabled(true);
    EXPECT_EQ(shown.back(), "Igen");
    Engine::DestroyImmediate(label);
    Select("id");
    EXPECT_EQ(shown.size(), 3u);
}

TEST_F(LocalizedStringTest, AStringEventWritesItsTextTargetOnlyWhileEnabled) {
    ASSERT_TRUE(FramesUntilLocalized(_engine));
    auto* text = &Engine::RectTransform::Create("Label").GetSceneObject().AddComponent<Engine::UIText>();
    text->SetText("designer text");
    auto& event = Engine::SceneObject::Create("Localizer").AddComponent<Engine::LocalizeStringEvent>();
    std::vector<std::string> seenByHandlers;
    int raised = 0;
    // Records what the target holds at the moment of the event. The pointer is captured by
    // reference and checked, because the handler still runs after the target is destroyed and the
    // pointer cleared below.
    event.onUpdateString.Subscribe([&](const std::string&) {
        ++raised;
        seenByHandlers.push_back(text != nullptr ? text->Text() : "");
    });
    event.SetStringReference(LocalizedString(TABLE, "yes"));
    EXPECT_EQ(text->Text(), "designer text") << "no target yet";

    event.SetTextTarget(text);
    EXPECT_EQ(event.TextTarget(), text);
    EXPECT_EQ(text->Text(), "Yes") << "a new target gets the text at once";
    Select("de");
    EXPECT_EQ(text->Text(), "Ja");
    EXPECT_EQ(seenByHandlers.back(), "Ja") << "the text is written before the event is raised";

    event.SetEnabled(false);
    Select("es");
    EXPECT_EQ(text->Text(), "Ja") << "a disabled event leaves the text alone";
    event.SetEnabled(true);
    EXPECT_EQ(text->Text(), "Sí");

    // A destroyed target only stops the writes.
    Engine::DestroyImmediate(text->GetSceneObject());
    text = nullptr;
    EXPECT_EQ(event.TextTarget(), nullptr);
    const int before = raised;
    Select("it");
    EXPECT_EQ(raised, before + 1);
}

TEST_F(LocalizedStringTest, AStringEventDrivesWorldTextAndTakesNoTargetWhileDisabled) {
    ASSERT_TRUE(FramesUntilLocalized(_engine));
    Engine::SceneObject& sign = Engine::SceneObject::Create("Sign");
    auto& text = sign.AddComponent<Engine::TextRenderer>();
    auto& event = sign.AddComponent<Engine::LocalizeStringEvent>();
    event.SetStringReference(LocalizedString(TABLE, "no"));
    event.SetEnabled(false);
    // The target is remembered although nothing is written; enabling then writes the current text
    // without setting it again.
    event.SetTextTarget(&text);
    EXPECT_EQ(text.Text(), "") << "a disabled event writes nothing, not even to a new target";
    event.SetEnabled(true);
    EXPECT_EQ(text.Text(), "No");
    Select("hu");
    EXPECT_EQ(text.Text(), "Nem");
    event.SetTextTarget(nullptr);
    Select("de");
    EXPECT_EQ(text.Text(), "Nem");
}

}  // namespace
