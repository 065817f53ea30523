#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Font.h"

namespace Engine {

// The fonts of the system's font packages, loaded from fixed paths on first use and kept for the
// run: DejaVu Sans for Latin, Greek and Cyrillic, Noto for Arabic, Thai and the CJK locales.
class FontLibrary final {
public:
    static constexpr const char* DEJAVU_SANS = "DejaVuSans";
    static constexpr const char* NOTO_SANS_ARABIC = "NotoSansArabic";
    static constexpr const char* NOTO_SANS_THAI = "NotoSansThai";
    static constexpr const char* NOTO_SANS_HEBREW = "NotoSansHebrew";
    static constexpr const char* NOTO_SANS_CJK_JP = "NotoSansCJKJP";
    static constexpr const char* NOTO_SANS_CJK_KR = "NotoSansCJKKR";
    static constexpr const char* NOTO_SANS_CJK_SC = "NotoSansCJKSC";
    static constexpr const char* NOTO_SANS_CJK_TC = "NotoSansCJKTC";

    // A font by one of the names above (with its bold and italic faces); null after an error
    // line when the name is unknown or its file is missing.
    static std::shared_ptr<Font> Get(std::string_view name);
    static std::shared_ptr<Font> Default() { return Get(DEJAVU_SANS); }
    // The font of a locale code of the game's language table ("ar", "th", "zh-TW", ...).
    static std::shared_ptr<Font> ForLocale(std::string_view locale);
    // Fonts tried in order for characters the text's own font lacks.
    static const std::vector<std::shared_ptr<Font>>& Fallbacks();
};

}  // namespace Engine
