/*
 * Turns a locale code such as "pt-BR" or "zh_TW" into a SystemLanguage value. The code is first
 * brought to lower case with hyphens, then the part before the first hyphen picks the language.
 * Chinese alone also looks at the later subtags, to choose between its two scripts. A code that
 * matches nothing gives Unknown.
 */
#include "engine/content/SystemLanguage.h"

#include <string>
#include <utility>

namespace Engine {
namespace {

// Changes ASCII letters only, so the result does not depend on the process locale; "zh_Hant_TW"
// becomes "zh-hant-tw".
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        } else if (c == '_') {
            c = '-';
        }
    }
    return out;
}

// Codes here must be lower case, since they are compared with an already lowered code. Several may
// share one value, as "he" and "iw" do for Hebrew.
constexpr std::pair<std::string_view, SystemLanguage> LANGUAGES[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
    {"hi", SystemLanguage::Hindi},
};

}  // namespace

SystemLanguage SystemLanguageFromCode(std::string_view code) {
    const std::string tag = Lower(code);
    // Without a hyphen find gives npos and substr keeps the whole tag, so "fr" stays "fr".
    const std::string language = tag.substr(0, tag.find('-'));
    if (language == "zh") {
        // A subtag counts only when the tag ends or a hyphen follows after it, so "-mo" is not
        // found in "zh-mong". The npos test must come first: for a missing subtag end has wrapped
        // around and must not index the tag.
        const auto has = [&](std::string_view subtag) {
            const size_t at = tag.find(subtag);
            const size_t end = at + subtag.size();
            return at != std::string::npos && (end == tag.size() || tag[end] == '-');
        };
        // The script says it when given; the region only when not.
        if (has("-hans")) {
            return SystemLanguage::ChineseSimplified;
        }
        // "zh-hk" is traditional, "zh-hans-hk" has already returned as simplified, and plain "zh"
        // falls to simplified.
        const bool traditional = has("-hant") || has("-tw") || has("-hk") || has("-mo");
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    for (const auto& [subtag, value] : LANGUAGES) {
        if (subtag == language) {
            return value;
        }
    }
    return SystemLanguage::Unknown;
}

}  // namespace Engine
