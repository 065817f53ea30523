/*
 * Checks how a translated text gets its font, its direction and its final characters. A font map
 * pairs locales with font infos; the localizer on a label takes its map locally or from the shared
 * registry, looks up the locale and applies the result along with the text. The fixture writes
 * small string tables to a temporary folder and boots an engine on them, so references resolve as
 * they would in the game. Further tests cover fallback fonts, logged failures, labels that follow
 * a string event, and the trigger that LocalizedStaticText brings along.
 */
#include "core/LocalizationExtensions/FontLocalizer.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/Animations/AnimationTrigger.h"
#include "core/LocalizationExtensions/FontLocalizerExtensions.h"
#include "core/LocalizationExtensions/FontMapRegistry.h"
#include "core/LocalizationExtensions/GameFontMap.h"
#include "core/LocalizationExtensions/LocalizedStaticText.h"
#include "engine/content/Localization.h"
#include "engine/content/LocalizeStringEvent.h"
#include "engine/content/LocalizedString.h"
#include "engine/scene/SceneObject.h"
#include "engine/settings/Settings.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Engine::Locale;
using Engine::Localization;
using KerboStudio::LocalizationExtensions::FontInfoAsset;
using KerboStudio::LocalizationExtensions::FontLocalizer;
using KerboStudio::LocalizationExtensions::FontLocalizerExtensions;
using KerboStudio::LocalizationExtensions::FontMapInfoAsset;
using KerboStudio::LocalizationExtensions::FontMapRegistry;
using KerboStudio::LocalizationExtensions::GameFontMap;
using Plumwick::Testing::CapturingLogSink;

// Throws on an unknown code, so that a mistyped locale fails the test at once instead of
// dereferencing null.
const Locale& L(const char* code) {
    const Locale* locale = Locale::Find(code);
    if (locale == nullptr) {
        throw std::invalid_argument(code);
    }
    return *locale;
}

std::shared_ptr<FontInfoAsset> Info(const char* fontName, bool rightToLeft = false) {
    return std::make_shared<FontInfoAsset>(Engine::FontLibrary::Get(fontName), "", rightToLeft);
}

// A booted engine whose string table "T" is written first, with German selected.
class FontLocalizerTest : public ::testing::Test {
protected:
    // The order matters: the tables must exist and the folder setting must be registered and
    // overridden before the engine boots and reads them. German lacks the coins entry on purpose,
    // which the test of the empty string relies on.
    FontLocalizerTest() {
        std::filesystem::create_directories(folder / "T");
        std::ofstream(folder / "T" / "en.json") << R"({"hello": "Hello", "coins": "{1} coins"})";
        std::ofstream(folder / "T" / "de.json") << R"({"hello": "Hallo"})";
        std::ofstream(folder / "T" / "ar.json") << R"({"hello": "مرحبا بكم"})";
        Localization::TablesFolder();  // registers the folder setting
        Engine::Settings::Override(Localization::FOLDER_SETTING, folder.Path().string());
        engine.emplace();
        // Initialisation finishes over several frames. The limit of ten keeps a failed boot from
        // looping forever.
        for (int i = 0; i < 10 && !Localization::IsInitialized(); ++i) {
            engine->Frame();
        }
        Localization::SetSelectedLocale(L("de"));
        label = &Engine::RectTransform::Create("Label").GetSceneObject().AddComponent<Engine::UIText>();
        label->GetRectTransform().SetSizeDelta({800.0f, 100.0f});
        // Added without a font map; a test that needs one sets it first.
        localizer = &label->GetSceneObject().AddComponent<FontLocalizer>();
    }
    ~FontLocalizerTest() override {
        // The engine goes first, while the localization state and the settings it uses are still
        // in place. The resets then keep this test's tables and folder out of the next one.
        engine.reset();
        Localization::ResetForTests();
        Engine::Settings::ClearOverrides();
    }

    // Declared first and so destroyed last, after the engine that reads from it.
    Plumwick::Testing::TemporaryFolder folder;
    CapturingLogSink log;
    // Optional so that its start can wait until the tables are written and its end can come before
    // the resets.
    std::optional<Plumwick::Testing::HeadlessEngine> engine;
    Engine::UIText* label = nullptr;
    FontLocalizer* localizer = nullptr;
};

TEST_F(FontLocalizerTest, ArabicIsShapedReversedAndLaidOutRightToLeftInItsFontAndLatinClearsTheFlag) {
    localizer->SetFontMap(GameFontMap::Create());
    const std::string arabic = "مرحبا بكم";
    FontLocalizerExtensions::Localize(label, arabic, &L("ar"));
    ASSERT_NE(label->GetFont(), nullptr);
    EXPECT_EQ(label->GetFont()->Name(), Engine::FontLibrary::NOTO_SANS_ARABIC);
    EXPECT_TRUE(label->RightToLeft());
    // The label stores the shaped and reordered text, not the string it was given, so comparisons
    // go through the same conversion.
    EXPECT_EQ(label->Text(), FontLocalizer::GetRightToLeftFixedText(arabic));
    EXPECT_NE(label->Text(), arabic) << "the presentation forms differ from the logical letters";

    const Engine::TextInfo& info = label->GetTextInfo();
    ASSERT_GE(info.CharacterCount(), 2);
    // With right-to-left layout the first stored character must have the larger x; an unset flag
    // would put it on the left.
    EXPECT_GT(info.characters.front().bottomLeft.x, info.characters.back().bottomLeft.x)
        << "the first stored character is placed rightmost";
    ASSERT_FALSE(info.quads.empty());
    EXPECT_EQ(info.quads.front().font->Name(), Engine::FontLibrary::NOTO_SANS_ARABIC);

    // The same label is reused to show that the direction flag is set both ways and does not
    // linger from the Arabic text.
    FontLocalizerExtensions::Localize(label, "Hallo", &L("de"));
    EXPECT_EQ(label->GetFont()->Name(), Engine::FontLibrary::DEJAVU_SANS);
    EXPECT_FALSE(label->RightToLeft());
    EXPECT_EQ(label->Text(), "Hallo");
    EXPECT_TRUE(log.Lines(Engine::LogSeverity::Error).empty());
}

TEST_F(FontLocalizerTest, WithoutALocaleTheSelectedLocalesFontApplies) {
    auto map = std::make_shared<FontMapInfoAsset>();
    // A Thai font for German is deliberately odd: the label could not have got it by default, so
    // it must come from this map entry.
    map->EditFontInfoAssetContainers() = {{L("de"), Info(Engine::FontLibrary::NOTO_SANS_THAI)},
                                          {L("ar"), Info(Engine::FontLibrary::NOTO_SANS_ARABIC, true)}};
    localizer->SetFontMap(map);
    FontLocalizerExtensions::Localize(label, "Text");
    EXPECT_EQ(label->GetFont()->Name(), Engine::FontLibrary::NOTO_SANS_THAI);
    Localization::SetSelectedLocale(L("ar"));
    // The reference is resolved in the selected locale too, so text and font both turn Arabic
    // after the switch.
    FontLocalizerExtensions::Localize(label, Engine::LocalizedString("T", "hello"));
    EXPECT_EQ(label->GetFont()->Name(), Engine::FontLibrary::NOTO_SANS_ARABIC);
    EXPECT_EQ(label->Text(), FontLocalizer::GetRightToLeftFixedText("مرحبا بكم"));
}

TEST_F(FontLocalizerTest, AMissingLocaleGetsTheSelectedLocalesFirstFallbackFont) {
    auto map = std::make_shared<FontMapInfoAsset>();
    const auto english = Info(Engine::FontLibrary::NOTO_SANS_THAI);
    map->EditFontInfoAssetContainers() = {{L("en"), english}};
    // French is not in the map. The fallback comes from the selected locale, German, whose first
    // fallback is English, and not from French itself.
    EXPECT_EQ(map->GetFontInfoAsset(&L("fr")), english);
    localizer->SetFontMap(map);
    FontLocalizerExtensions::Localize(label, "Bonjour", &L("fr"));
    EXPECT_EQ(label->GetFont()->Name(), Engine::FontLibrary::NOTO_SANS_THAI);

    Localization::SetSelectedLocale(L("en"));  // English has no fallback
    // The same lookup now finds nothing, because the result depends on the selected locale as well
    // as on the map.
    EXPECT_EQ(map->GetFontInfoAsset(&L("fr")), nullptr);
    EXPECT_EQ(log.Count("GetFontInfoAsset() --> Couldn't find any font info asset!"), 1u);
}

TEST_F(FontLocalizerTest, ALocaleListedTwiceFailsEveryLookupAndAppliesNoFont) {
    auto map = std::make_shared<FontMapInfoAsset>();
    map->EditFontInfoAssetContainers() = {{L("de"), Info(Engine::FontLibrary::NOTO_SANS_THAI)},
                                          {L("de"), Info(Engine::FontLibrary::NOTO_SANS_ARABIC)}};
    localizer->SetFontMap(map);
    FontLocalizerExtensions::Localize(label, "Eins", &L("de"));
    FontLocalizerExtensions::Localize(label, "Zwei", &L("de"));
    // Counted twice, once per call: the faulty list is reported on every lookup, not only on the
    // first.
    EXPECT_EQ(log.Count("FontMapInfoAsset --> GetFontInfoAsset() --> German is already exist!"), 2u);
    EXPECT_EQ(label->GetFont(), nullptr) << "the text keeps its font";
    EXPECT_EQ(label->Text(), "Zwei") << "the translation is still set";
    EXPECT_EQ(
        log.Count("FontLocalizer --> Localize() --> Couldn't find font map. --> At SceneObject \"Label\""),
        2u);

    // Drops the second German entry, so the first one, with the Thai font, is what the rebuilt
    // lookup finds.
    map->RemoveFontInfoAssetContainer(1);
    FontLocalizerExtensions::Localize(label, "Drei", &L("de"));
    EXPECT_EQ(label->GetFont()->Name(), Engine::FontLibrary::NOTO_SANS_THAI)
        << "fixing the list rebuilds the lookup";
}

TEST_F(FontLocalizerTest, AnEmptyStringFromAReferenceAsksForTheFallbackLocalesFont) {
    auto map = std::make_shared<FontMapInfoAsset>();
    map->EditFontInfoAssetContainers() = {{L("de"), Info(Engine::FontLibrary::DEJAVU_SANS)},
                                          {L("en"), Info(Engine::FontLibrary::NOTO_SANS_THAI)}};
    localizer->SetFontMap(map);
    // A text whose place has no argument reads as empty.
    Engine::LocalizedString coins("T", "coins");
    // The text comes from the English table, as German has no such entry. Its place {1} asks for a
    // second argument, but only one, number 0, is given.
    coins.arguments = {Engine::FormatArgument(5)};
    FontLocalizerExtensions::Localize(label, coins);
    // The map gives German DejaVu Sans, so the Thai font shows that the English entry was used for
    // the empty text.
    EXPECT_EQ(label->GetFont()->Name(), Engine::FontLibrary::NOTO_SANS_THAI);
    EXPECT_EQ(
        log.Count(
            "FontLocalizer --> Localize() --> Translation is null or empty! --> At SceneObject \"Label\""),
        1u);

    FontLocalizerExtensions::Localize(label, Engine::LocalizedString("T", "hello"));
    EXPECT_EQ(label->GetFont()->Name(), Engine::FontLibrary::DEJAVU_SANS);
    EXPECT_EQ(label->Text(), "Hallo");
}

TEST_F(FontLocalizerTest, FailuresAreLoggedWithTheObjectsNameAndNeverThrow) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* line;
    };
    Engine::UIText& bare =
        Engine::RectTransform::Create("Bare").GetSceneObject().AddComponent<Engine::UIText>();
    // The cases build on one another and must stay in this order: the second adds the localizer,
    // the third switches that one to the shared map, and the fourth supplies a registry whose map
    // is empty. Each step gets one check further before it fails.
    const Case cases[] = {
        {"no localizer", [] {},
         "FontLocalizer --> UpdateFontInfo() --> FontLocalizer couldn't be found! --> At SceneObject "
         "\"Bare\""},
        {"no local map", [&] { bare.GetSceneObject().AddComponent<FontLocalizer>(); },
         "FontLocalizer --> UpdateFontInfo() --> fontMap cannot be null! --> At SceneObject \"Bare\""},
        {"shared map without a registry",
         [&] {
             // Relies on the localizer added by the case before; without it this would dereference
             // null.
             bare.GetSceneObject().GetComponent<FontLocalizer>()->fontMapSource =
                 FontLocalizer::FontMapSource::Shared;
         },
         "FontLocalizer --> UpdateFontInfo() --> fontMap cannot be null! --> At SceneObject \"Bare\""},
        {"map without the locale",
         [&] {
             auto& registry = Engine::SceneObject::Create("Fonts").AddComponent<FontMapRegistry>();
             registry.sharedFontMap = std::make_shared<FontMapInfoAsset>();
         },
         "FontLocalizer --> UpdateFontInfo() --> fontInfoAsset cannot be null! --> At SceneObject \"Bare\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        c.arrange();
        EXPECT_NO_THROW(FontLocalizerExtensions::Localize(&bare, std::string(c.name), &L("de")));
        EXPECT_EQ(log.Count(c.line), 1u);
        // The text is the case's own name, so it differs each time and shows that the translation
        // was set despite the failed font lookup.
        EXPECT_EQ(bare.Text(), c.name);
    }
    log.Clear();
    // The registry made by the last case is still alive; filling its map is all that the label
    // needs to succeed.
    FontMapRegistry::Instance()->sharedFontMap = GameFontMap::Create();
    FontLocalizerExtensions::Localize(&bare, "Hallo", &L("de"));
    EXPECT_EQ(bare.GetFont()->Name(), Engine::FontLibrary::DEJAVU_SANS) << "the shared map applies";

    // Without a label there is no object to name, so the log line ends in an empty name.
    FontLocalizerExtensions::Localize(nullptr, "Hallo", &L("de"));
    EXPECT_EQ(
        log.Count("FontLocalizer --> Localize() --> Couldn't find TextLabel text! --> At SceneObject \"\""),
        1u);
    FontLocalizerExtensions::Localize(nullptr, Engine::LocalizedString("T", "hello"));
    // The log was not cleared in between, so the count covers the plain string and the reference
    // overload together.
    EXPECT_EQ(log.Count("Couldn't find TextLabel text!"), 2u);
}

TEST_F(FontLocalizerTest, TheGameMapGivesEveryLocaleAFontOfItsScript) {
    auto map = GameFontMap::Create();
    // Runs over every available locale, so a newly added one fails here until the game map has a
    // font for it.
    for (const Locale& locale : Localization::AvailableLocales()) {
        SCOPED_TRACE(locale.code);
        const auto info = map->GetFontInfoAsset(&locale);
        ASSERT_NE(info, nullptr);
        ASSERT_NE(info->Font(), nullptr);
        EXPECT_EQ(info->Font(), Engine::FontLibrary::ForLocale(locale.code));
        EXPECT_EQ(info->RightToLeft(), locale.rightToLeft);
    }
    // Japanese and Traditional Chinese must get different regional fonts, not one shared CJK font.
    EXPECT_EQ(map->GetFontInfoAsset(&L("ja"))->Font()->Name(), Engine::FontLibrary::NOTO_SANS_CJK_JP);
    EXPECT_EQ(map->GetFontInfoAsset(&L("zh-TW"))->Font()->Name(), Engine::FontLibrary::NOTO_SANS_CJK_TC);
}

TEST_F(FontLocalizerTest, TheInstanceLocalizeSetsItsStringEventsText) {
    localizer->SetFontMap(GameFontMap::Create());
    auto& stringEvent = label->GetSceneObject().AddComponent<Engine::LocalizeStringEvent>();
    stringEvent.SetStringReference(Engine::LocalizedString("T", "hello"));
    // Takes no text or locale: it reads the string event on the same object and writes the result
    // to the label beside it.
    localizer->Localize();
    EXPECT_EQ(label->Text(), "Hallo");
}

// A built-in label whose string event gets its text before the game's font map exists, and again at
// every language change.
TEST_F(FontLocalizerTest, AFollowingLocalizerShapesEachNewTextOnceTheSharedMapIsThere) {
    Localization::SetSelectedLocale(L("ar"));
    localizer->fontMapSource = FontLocalizer::FontMapSource::Shared;
    localizer->followStringEvent = true;
    auto& stringEvent = label->GetSceneObject().AddComponent<Engine::LocalizeStringEvent>();
    stringEvent.SetTextTarget(label);
    // Re-enabled so the localizer finds the string event it follows.
    label->GetSceneObject().SetActive(false);
    label->GetSceneObject().SetActive(true);
    stringEvent.SetStringReference(Engine::LocalizedString("T", "hello"));
    // Gives the string event time to deliver its text.
    engine->Frames(2);
    EXPECT_EQ(label->Text(), "مرحبا بكم") << "no map yet: the text as it came";
    // A follower without a map stays quiet, unlike a direct Localize call, which logs an error
    // line for a missing map.
    EXPECT_TRUE(log.Lines(Engine::LogSeverity::Error).empty());

    auto& registry = Engine::SceneObject::Create("Fonts").AddComponent<FontMapRegistry>();
    (void)registry;
    EXPECT_EQ(label->Text(), "مرحبا بكم") << "a registry without its map changes nothing";
    FontMapRegistry::Instance()->sharedFontMap = GameFontMap::Create();
    // Run once the shared map is in place, so that labels which already received their raw text
    // are shaped now.
    FontLocalizer::LocalizeFollowers();
    EXPECT_EQ(label->Text(), FontLocalizer::GetRightToLeftFixedText("مرحبا بكم"));
    EXPECT_TRUE(label->RightToLeft());
    EXPECT_EQ(label->GetFont()->Name(), Engine::FontLibrary::NOTO_SANS_ARABIC);

    Localization::SetSelectedLocale(L("de"));
    engine->Frames(2);
    // No second LocalizeFollowers call is needed here: the label follows the new text by itself,
    // and font and direction change with it.
    EXPECT_EQ(label->Text(), "Hallo");
    EXPECT_FALSE(label->RightToLeft());
    EXPECT_EQ(label->GetFont()->Name(), Engine::FontLibrary::DEJAVU_SANS);
}

TEST(LocalizedStaticText, BringsAnAnimationTriggerUnlessOneIsThere) {
    Plumwick::Testing::HeadlessEngine engine;
    // The object has no trigger of its own, so adding the text component must create one and point
    // its reference at it.
    auto& added = Engine::SceneObject::Create("Added").AddComponent<LocalizedStaticText>();
    ASSERT_FALSE(added.tweenAnimationTrigger.IsEmpty());
    EXPECT_EQ(added.tweenAnimationTrigger.Get(), added.GetComponent<AnimationTrigger>());

    Engine::SceneObject& withOne = Engine::SceneObject::Create("WithOne");
    auto& existing = withOne.AddComponent<AnimationTrigger>();
    auto& kept = withOne.AddComponent<LocalizedStaticText>();
    EXPECT_EQ(kept.tweenAnimationTrigger.Get(), &existing);
    // Guards against a second trigger being added beside the existing one, which the reference
    // check alone would not notice.
    EXPECT_EQ(withOne.GetComponents<AnimationTrigger>().size(), 1u);
}

}  // namespace
