/*
 * Maps font names and locale codes to loaded fonts through a fixed table of files. Get does the
 * loading: it finds the table row, loads the regular face, attaches the styled ones and stores the
 * result in a map that lives as long as the process. ForLocale and Fallbacks only choose names and
 * go through Get, so they share the same Font objects. The map has no lock, so calls must not
 * overlap across threads.
 */
#include "engine/text/FontLibrary.h"

#include <array>
#include <map>

#include "engine/log/Log.h"

namespace Engine {

namespace {

// A null path, as left by an empty {} in the table, means that the family has no such face.
struct FaceFile {
    const char* path;
    int index;
};

// The name is the lookup key, and its beginning also selects the directory in FullPath.
struct FontEntry {
    const char* name;
    FaceFile regular;
    FaceFile bold;
    FaceFile italic;
    FaceFile boldItalic;
};

constexpr const char* DEJAVU = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* NOTO = "/usr/share/fonts/truetype/noto/";
constexpr const char* NOTO_CJK_REGULAR = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* NOTO_CJK_BOLD = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

// Face order inside the CJK collections: JP, KR, SC, TC.
const std::array<FontEntry, 8>& Entries() {
    // The array size must match the number of rows: a spare row would have a null name, which the
    // comparison in Get cannot take.
    static const std::array<FontEntry, 8> entries{{
        {FontLibrary::DEJAVU_SANS,
         {"DejaVuSans.ttf", 0},
         {"DejaVuSans-Bold.ttf", 0},
         {"DejaVuSans-Oblique.ttf", 0},
         {"DejaVuSans-BoldOblique.ttf", 0}},
        {FontLibrary::NOTO_SANS_ARABIC,
         {"NotoSansArabic-Regular.ttf", 0},
         {"NotoSansArabic-Bold.ttf", 0},
         {},
         {}},
        {FontLibrary::NOTO_SANS_THAI, {"NotoSansThai-Regular.ttf", 0}, {"NotoSansThai-Bold.ttf", 0}, {}, {}},
        {FontLibrary::NOTO_SANS_HEBREW,
         {"NotoSansHebrew-Regular.ttf", 0},
         {"NotoSansHebrew-Bold.ttf", 0},
         {},
         {}},
        {FontLibrary::NOTO_SANS_CJK_JP, {NOTO_CJK_REGULAR, 0}, {NOTO_CJK_BOLD, 0}, {}, {}},
        {FontLibrary::NOTO_SANS_CJK_KR, {NOTO_CJK_REGULAR, 1}, {NOTO_CJK_BOLD, 1}, {}, {}},
        {FontLibrary::NOTO_SANS_CJK_SC, {NOTO_CJK_REGULAR, 2}, {NOTO_CJK_BOLD, 2}, {}, {}},
        {FontLibrary::NOTO_SANS_CJK_TC, {NOTO_CJK_REGULAR, 3}, {NOTO_CJK_BOLD, 3}, {}, {}},
    }};
    return entries;
}

// A path starting with a slash is used as it is; "DejaVuSans.ttf" becomes
// "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf". The file's path must not be null, which
// LoadFace checks first.
std::string FullPath(const FontEntry& entry, const FaceFile& file) {
    const std::string path = file.path;
    if (!path.empty() && path.front() == '/') {
        return path;
    }
    return std::string(std::string_view(entry.name).starts_with("DejaVu") ? DEJAVU : NOTO) + path;
}

// An absent face gives null silently, while a listed file that fails to load also logs an error.
// The suffix makes names such as "NotoSansThai-Bold".
std::shared_ptr<Font> LoadFace(const FontEntry& entry, const FaceFile& file, const std::string& suffix) {
    if (file.path == nullptr) {
        return nullptr;
    }
    return Font::Load(std::string(entry.name) + suffix, FullPath(entry, file), file.index);
}

}  // namespace

std::shared_ptr<Font> FontLibrary::Get(std::string_view name) {
    // std::less<> lets find take the string_view without building a string.
    static std::map<std::string, std::shared_ptr<Font>, std::less<>> s_loaded;
    if (const auto found = s_loaded.find(name); found != s_loaded.end()) {
        return found->second;
    }
    for (const FontEntry& entry : Entries()) {
        if (name != entry.name) {
            continue;
        }
        std::shared_ptr<Font> font = LoadFace(entry, entry.regular, "");
        // Without a regular face the styled files are not tried, and null is what gets stored.
        if (font) {
            font->SetFaces(LoadFace(entry, entry.bold, "-Bold"), LoadFace(entry, entry.italic, "-Italic"),
                           LoadFace(entry, entry.boldItalic, "-BoldItalic"));
        }
        // A missing file is reported once, not on every text that asks.
        s_loaded.emplace(std::string(name), font);
        return font;
    }
    // Unknown names are not stored, so each request for one logs again.
    Log::Error("FontLibrary: unknown font \"" + std::string(name) + "\"");
    return nullptr;
}

// The hyphen in the prefixes keeps a longer language code such as "arn" from matching "ar".
// Matching is case-sensitive.
std::shared_ptr<Font> FontLibrary::ForLocale(std::string_view locale) {
    if (locale == "ar" || locale.starts_with("ar-") || locale == "fa" || locale.starts_with("fa-")) {
        return Get(NOTO_SANS_ARABIC);
    }
    if (locale == "th" || locale.starts_with("th-")) {
        return Get(NOTO_SANS_THAI);
    }
    if (locale == "he" || locale.starts_with("he-")) {
        return Get(NOTO_SANS_HEBREW);
    }
    if (locale == "ja" || locale.starts_with("ja-")) {
        return Get(NOTO_SANS_CJK_JP);
    }
    if (locale == "ko" || locale.starts_with("ko-")) {
        return Get(NOTO_SANS_CJK_KR);
    }
    // Has to come before the general Chinese test, which would also accept "zh-TW" and return the
    // SC font.
    if (locale == "zh-TW" || locale == "zh-HK" || locale == "zh-Hant") {
        return Get(NOTO_SANS_CJK_TC);
    }
    if (locale == "zh" || locale.starts_with("zh-")) {
        return Get(NOTO_SANS_CJK_SC);
    }
    // Codes matched by no test, such as "en", end here.
    return Default();
}

const std::vector<std::shared_ptr<Font>>& FontLibrary::Fallbacks() {
    static const std::vector<std::shared_ptr<Font>> s_fallbacks = [] {
        std::vector<std::shared_ptr<Font>> fonts;
        for (const char* name : {DEJAVU_SANS, NOTO_SANS_ARABIC, NOTO_SANS_THAI, NOTO_SANS_HEBREW,
                                 NOTO_SANS_CJK_SC, NOTO_SANS_CJK_JP, NOTO_SANS_CJK_KR}) {
            // Fonts that failed to load are left out, so the list may be short but holds no null.
            // The first call loads every font named here.
            if (auto font = Get(name)) {
                fonts.push_back(std::move(font));
            }
        }
        return fonts;
    }();
    return s_fallbacks;
}

}  // namespace Engine
