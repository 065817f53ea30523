/*
 * Pins the numeric values of SystemLanguage at sampled members and checks how language codes map
 * to it. The mapping takes either separator and either letter case, and unknown or empty codes
 * give Unknown.
 */
#include "engine/content/SystemLanguage.h"

#include <gtest/gtest.h>

namespace {

using Engine::SystemLanguage;

TEST(SystemLanguage, KeepsTheFixedNumbering) {
    EXPECT_EQ(static_cast<int>(SystemLanguage::Afrikaans), 0);
    EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Polish), 27);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Vietnamese), 39);
    EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseTraditional), 41);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 43);
}

TEST(SystemLanguage, ComesFromTheLanguageOfACode) {
    struct Case {
        const char* code;
        SystemLanguage language;
    };
    // For Chinese the script wins over the region: zh-Hans-HK is simplified although zh-HK is
    // traditional. Subtags and languages match whole, so zh-TWX falls back to simplified and
    // "english" is not read as "en".
    for (const Case& c :
         {Case{"de-AT", SystemLanguage::German}, Case{"pt_BR", SystemLanguage::Portuguese},
          Case{"EN", SystemLanguage::English}, Case{"nb-NO", SystemLanguage::Norwegian},
          Case{"iw", SystemLanguage::Hebrew}, Case{"zh", SystemLanguage::ChineseSimplified},
          Case{"zh-CN", SystemLanguage::ChineseSimplified},
          Case{"zh-Hans-HK", SystemLanguage::ChineseSimplified},
          Case{"zh-HK", SystemLanguage::ChineseTraditional},
          Case{"zh_TW", SystemLanguage::ChineseTraditional},
          Case{"zh-Hant", SystemLanguage::ChineseTraditional},
          Case{"zh-TWX", SystemLanguage::ChineseSimplified}, Case{"", SystemLanguage::Unknown},
          Case{"tlh", SystemLanguage::Unknown}, Case{"english", SystemLanguage::Unknown}}) {
        EXPECT_EQ(Engine::SystemLanguageFromCode(c.code), c.language) << c.code;
    }
}

}  // namespace
