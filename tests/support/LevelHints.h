#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Locale.h"
#include "engine/content/Localization.h"
#include "game/common/Managers/LocalizationHelper.h"
#include "tests/engine/content/LocalizationTestSupport.h"
#include "tests/support/HeadlessEngine.h"

namespace Plumwick::Testing {

// The hint panel reads a level's hints in the player's language, up to the first missing one: every
// one of the twenty locales has `count` of them, none an English copy.
inline void ExpectHintsInEveryLanguage(const std::string& levelId, size_t count) {
    HeadlessEngine engine;
    ASSERT_TRUE(FramesUntilLocalized(engine));
    const std::vector<Engine::Locale> locales = Engine::Localization::AvailableLocales();
    ASSERT_EQ(locales.size(), 20u);
    std::vector<std::string> english;
    for (const Engine::Locale& locale : locales) {
        if (locale.code == "en") {
            Engine::Localization::SetSelectedLocale(locale);
            english = LocalizationHelper::GetLocalizedHintList(levelId);
        }
    }
    ASSERT_EQ(english.size(), count);
    for (const Engine::Locale& locale : locales) {
        SCOPED_TRACE(locale.code);
        Engine::Localization::SetSelectedLocale(locale);
        const std::vector<std::string> hints = LocalizationHelper::GetLocalizedHintList(levelId);
        ASSERT_EQ(hints.size(), count);
        for (size_t i = 0; i < hints.size() && locale.code != "en"; ++i) {
            EXPECT_NE(hints[i], english[i]) << "hint " << i + 1 << " is an English copy";
        }
    }
    Engine::Localization::ResetForTests();
}

}  // namespace Plumwick::Testing
