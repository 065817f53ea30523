/*
 * Checks that Arabic labels made by ShellUi are drawn like a level's question text, which serves
 * as the reference. Each test builds a label and a level text for the same key and gives both to
 * ExpectDrawnAlike, which compares the text and each character's position. What varies is the
 * moment the shared font map arrives, before or after the label is built, and whether the label
 * has been hidden in between.
 */
#include "game/common/UI/ShellUi.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/LocalizationExtensions/FontLocalizer.h"
#include "core/LocalizationExtensions/FontLocalizerExtensions.h"
#include "core/LocalizationExtensions/FontMapRegistry.h"
#include "core/LocalizationExtensions/GameFontMap.h"
#include "engine/content/Locale.h"
#include "engine/content/Localization.h"
#include "engine/content/LocalizedString.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "tests/engine/content/LocalizationTestSupport.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using KerboStudio::LocalizationExtensions::FontLocalizer;
using KerboStudio::LocalizationExtensions::FontLocalizerExtensions;
using KerboStudio::LocalizationExtensions::FontMapRegistry;
using KerboStudio::LocalizationExtensions::GameFontMap;

constexpr const char* TABLE = "GeneralStringTable";
// Label and level text share this size and the font size below, because their characters are
// compared by position.
constexpr glm::vec2 LABEL_SIZE{900.0f, 160.0f};
constexpr float LABEL_FONT_SIZE = 44.0f;

// Arabic selected once the tables are in; the game's font map arrives when a test says so, the way
// the home scene brings it.
class ShellUiArabicLabelTest : public ::testing::Test {
protected:
    ShellUiArabicLabelTest() {
        engine.emplace();
        // The tables have to be loaded before the locale is selected and before a test asks for a
        // translation.
        Plumwick::Testing::FramesUntilLocalized(*engine);
        Engine::Localization::SetSelectedLocale(*Engine::Locale::Find("ar"));
    }
    ~ShellUiArabicLabelTest() override {
        // The engine is ended by hand, since a member would be destroyed only after this body, and
        // by then the static localization state would already have been reset under it.
        engine.reset();
        Engine::Localization::ResetForTests();
    }

    static void BringFontMap() {
        // Holds back the waking of the registry until the scope closes, so that it wakes with its
        // font map already set.
        Engine::BuildScope scope;
        Engine::SceneObject::Create("FontMapRegistry").AddComponent<FontMapRegistry>().sharedFontMap =
            GameFontMap::Create();
    }

    // Built as a screen template is: every component wakes once the build is done.
    static Engine::UIText& BuildShellLabel(const std::string& key) {
        // The scope closes as the function returns, so the caller receives a label whose
        // components are awake.
        Engine::BuildScope scope;
        Engine::RectTransform& rect = Engine::RectTransform::Create("Shell_" + key, nullptr);
        rect.SetSizeDelta(LABEL_SIZE);
        return Plumwick::ShellUi::AddLocalizedLabel(rect, TABLE, key, LABEL_FONT_SIZE);
    }

    // The way a level's question text gets its translation.
    static Engine::UIText& LevelTextOf(const std::string& key) {
        Engine::RectTransform& rect = Engine::RectTransform::Create("Level_" + key, nullptr);
        rect.SetSizeDelta(LABEL_SIZE);
        Engine::UIText& text = Plumwick::ShellUi::AddLabel(rect, "", LABEL_FONT_SIZE);
        // Set before Localize, which needs to know that the font is to come from the shared map.
        // The map must therefore have arrived before this helper is called.
        rect.GetSceneObject().AddComponent<FontLocalizer>().fontMapSource =
            FontLocalizer::FontMapSource::Shared;
        FontLocalizerExtensions::Localize(&text, Engine::LocalizedString(TABLE, key).GetLocalizedString());
        return text;
    }

    // The same characters in the same places: joined presentation forms, the first one rightmost.
    static void ExpectDrawnAlike(const Engine::UIText& label, const Engine::UIText& levelText) {
        // The stored strings must match too, not only the picture: both have to hold the text
        // after it was shaped for drawing.
        EXPECT_EQ(label.Text(), levelText.Text());
        EXPECT_TRUE(label.RightToLeft());
        // A fatal check, because the next line reads through the pointer.
        ASSERT_NE(label.GetFont(), nullptr);
        EXPECT_EQ(label.GetFont()->Name(), Engine::FontLibrary::NOTO_SANS_ARABIC);
        const Engine::TextInfo& drawn = label.GetTextInfo();
        const Engine::TextInfo& expected = levelText.GetTextInfo();
        // Equal counts keep the loop inside both character lists.
        ASSERT_EQ(drawn.CharacterCount(), expected.CharacterCount());
        // With one character, front and back below would be the same and could not show a
        // direction; with none, the loop would compare nothing.
        ASSERT_GT(drawn.CharacterCount(), 1);
        for (int i = 0; i < drawn.CharacterCount(); ++i) {
            const Engine::CharacterInfo& a = drawn.characters[static_cast<size_t>(i)];
            const Engine::CharacterInfo& b = expected.characters[static_cast<size_t>(i)];
            EXPECT_EQ(a.character, b.character) << "character " << i;
            EXPECT_NEAR(a.origin, b.origin, 0.01f) << "character " << i;
        }
        // Characters are kept in reading order, so in right-to-left text the first one has the
        // largest x.
        EXPECT_GT(drawn.characters.front().origin, drawn.characters.back().origin);
    }

    // Declared before the engine, so it is there for the engine's first lines and outlasts it.
    Plumwick::Testing::CapturingLogSink log;
    // An optional, so that the constructor and destructor bodies decide when the engine starts and
    // ends.
    std::optional<Plumwick::Testing::HeadlessEngine> engine;
};

const char* const KEYS[] = {"Screens_Tagline",   "Screens_Play",      "Screens_Levels",
                            "Screens_DailyGift", "Screens_NextLevel", "Hints_Unlock"};

TEST_F(ShellUiArabicLabelTest, ALabelBuiltAfterTheFontMapDrawsAsALevelTextDoes) {
    BringFontMap();
    for (const char* key : KEYS) {
        SCOPED_TRACE(key);
        // No frame is run between building and comparing: the label must be right as soon as its
        // build scope has closed.
        ExpectDrawnAlike(BuildShellLabel(key), LevelTextOf(key));
    }
}

TEST_F(ShellUiArabicLabelTest, ALabelBuiltBeforeTheFontMapDrawsAsALevelTextDoesOnceItComes) {
    Engine::UIText& label = BuildShellLabel("Screens_Play");
    // Lets the label live through a frame without a font map, as it does on a screen that is up
    // before the map comes.
    engine->Frame();
    BringFontMap();
    // The label was not touched since the map came, so it must have taken up the font by itself.
    ExpectDrawnAlike(label, LevelTextOf("Screens_Play"));
}

// Panels and layouts hide their labels and show them again.
TEST_F(ShellUiArabicLabelTest, ALabelShownAgainDrawsAsALevelTextDoes) {
    BringFontMap();
    Engine::UIText& label = BuildShellLabel("Screens_NextLevel");
    // Two rounds, because a label that shaped its already shaped text again on each showing would
    // drift further from the reference every time.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        label.GetSceneObject().SetActive(false);
        engine->Frame();
        label.GetSceneObject().SetActive(true);
        engine->Frame();
        ExpectDrawnAlike(label, LevelTextOf("Screens_NextLevel"));
    }
    // Hiding and showing must not log errors either, even where the drawing comes out right.
    EXPECT_TRUE(log.Lines(Engine::LogSeverity::Error).empty());
}

}  // namespace
