/*
 * Holds the fixed list of content locales and looks them up by code. Find returns pointers into
 * the one static list, so two lookups of a code give the same address and callers may compare
 * locales by pointer.
 */
#include "engine/content/Locale.h"

#include "engine/content/CultureInfo.h"

namespace Engine {

std::shared_ptr<const CultureInfo> Locale::Culture() const {
    return CultureInfo::GetCulture(code);
}

const std::vector<Locale>& Locale::All() {
    // Built on the first call; the language makes that thread-safe, which matters because the
    // table read calls Find on a worker.
    static const std::vector<Locale> locales = {
        {"en", "English", "English", false},
        {"ar", "Arabic", "العربية", true},
        {"cs", "Czech", "Čeština", false},
        {"de", "German", "Deutsch", false},
        {"es", "Spanish", "Español", false},
        {"fr", "French", "Français", false},
        {"hu", "Hungarian", "Magyar", false},
        {"id", "Indonesian", "Bahasa Indonesia", false},
        {"it", "Italian", "Italiano", false},
        {"ja", "Japanese", "日本語", false},
        {"ko", "Korean", "한국어", false},
        {"pl", "Polish", "Polski", false},
        {"pt", "Portuguese", "Português", false},
        {"ro", "Romanian", "Română", false},
        {"ru", "Russian", "Русский", false},
        {"th", "Thai", "ไทย", false},
        {"tr", "Turkish", "Türkçe", false},
        {"vi", "Vietnamese", "Tiếng Việt", false},
        {"zh", "Chinese (Simplified)", "简体中文", false},
        {"zh-TW", "Chinese (Traditional)", "繁體中文", false},
    };
    return locales;
}

// No partial match is tried: "zh-TW" finds its own entry, while "zh-HK" gives null instead of
// "zh".
const Locale* Locale::Find(std::string_view code) {
    for (const Locale& locale : All()) {
        if (locale.code == code) {
            return &locale;
        }
    }
    return nullptr;
}

}  // namespace Engine
