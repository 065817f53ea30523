/*
 * Turns language codes into shared culture snapshots built from ICU data, and compares and changes
 * the case of text through ICU. GetCulture normalizes the code, looks in a cache under a mutex and
 * calls Build on a miss; DeviceCulture goes through it with a name from the environment. The
 * current culture is a separate pointer outside that mutex, and CurrentCulture reads it only on
 * the main thread. Invariant is the fallback wherever no culture is set or found.
 */
#include "engine/content/CultureInfo.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <stdexcept>

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "engine/async/MainThreadQueue.h"

namespace Engine {
namespace {

std::mutex s_cacheMutex;
// Also keeps null for codes Build refused, so an unknown code is looked up in ICU only once.
std::map<std::string, std::shared_ptr<const CultureInfo>, std::less<>> s_cache;
std::shared_ptr<const CultureInfo> s_current;

std::string Utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// A tag can be well formed and still name a language that doesn't exist, so the code is checked
// against ICU's null-terminated list.
bool IsKnownLanguage(const char* language) {
    if (language == nullptr || *language == '\0') {
        return false;
    }
    for (const char* const* known = icu::Locale::getISOLanguages(); *known != nullptr; ++known) {
        if (std::strcmp(*known, language) == 0) {
            return true;
        }
    }
    return false;
}

// Changes separators only: "pt_BR" becomes "pt-BR". Letter case stays, so codes that differ in
// case get separate cache entries and names.
std::string Canonical(std::string_view code) {
    std::string tag(code);
    for (char& c : tag) {
        if (c == '_') {
            c = '-';
        }
    }
    return tag;
}

}  // namespace

// Returns null for a malformed tag or an unknown language. If the symbols or the percent pattern
// can't be read, the defaults of NumberFormatInfo stay and the culture is still returned.
std::shared_ptr<const CultureInfo> CultureInfo::Build(const std::string& name) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(name, status);
    if (U_FAILURE(status) || locale.isBogus() || !IsKnownLanguage(locale.getLanguage())) {
        return nullptr;
    }
    auto culture = std::shared_ptr<CultureInfo>(new CultureInfo());
    culture->_name = name;
    culture->_icuName = locale.getName();
    icu::UnicodeString text;
    culture->_englishName = Utf8(locale.getDisplayName(icu::Locale::getEnglish(), text));
    text.remove();
    culture->_nativeName = Utf8(locale.getDisplayName(locale, text));
    culture->_rightToLeft = locale.isRightToLeft();

    // Our texts always use Latin digits, so the symbols are those of the Latin numbering system.
    icu::Locale latin(locale);
    // ICU calls do nothing when handed a status that already holds a failure, so it is reset
    // before each independent step.
    status = U_ZERO_ERROR;
    latin.setKeywordValue("numbers", "latn", status);
    status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(latin, status);
    if (U_SUCCESS(status)) {
        NumberFormatInfo& format = culture->_numberFormat;
        format.decimalSeparator = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
        format.groupSeparator = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
        format.negativeSign = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol));
    }
    status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> percent(icu::NumberFormat::createPercentInstance(latin, status));
    if (U_SUCCESS(status) && percent) {
        icu::UnicodeString sample;
        // Formats a sample and takes what stands around the digits: "%25" gives the prefix "%" and
        // an empty suffix. Searching for "25" relies on the Latin digits chosen above.
        percent->format(0.25, sample);
        const std::string shown = Utf8(sample);
        const size_t at = shown.find("25");
        if (at != std::string::npos) {
            culture->_numberFormat.percentPrefix = shown.substr(0, at);
            culture->_numberFormat.percentSuffix = shown.substr(at + 2);
        }
    }
    return culture;
}

std::shared_ptr<const CultureInfo> CultureInfo::GetCulture(std::string_view code) {
    if (code.empty()) {
        return nullptr;
    }
    const std::string name = Canonical(code);
    // Held through Build as well, so two threads asking for the same new code get one shared
    // snapshot.
    std::lock_guard lock(s_cacheMutex);
    if (const auto found = s_cache.find(name); found != s_cache.end()) {
        return found->second;
    }
    auto culture = Build(name);
    s_cache.emplace(name, culture);
    return culture;
}

std::shared_ptr<const CultureInfo> CultureInfo::Invariant() {
    // Built once, on first use, which the language makes thread-safe. Both _name and _icuName stay
    // empty; that is what IsInvariant tests and what makes ToLower and ToUpper use the root
    // locale.
    static const std::shared_ptr<const CultureInfo> invariant = [] {
        auto culture = std::shared_ptr<CultureInfo>(new CultureInfo());
        culture->_englishName = "Invariant Language (Invariant Country)";
        culture->_nativeName = culture->_englishName;
        return culture;
    }();
    return invariant;
}

std::shared_ptr<const CultureInfo> CultureInfo::DeviceCulture() {
    // The first variable that isn't empty decides, even when its culture is unknown; later ones
    // are then not consulted.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        std::string name(value);
        // Cuts off encoding and modifier: "de_DE.UTF-8" becomes "de_DE", which GetCulture reads as
        // "de-DE".
        name = name.substr(0, name.find_first_of(".@"));
        if (name == "C" || name == "POSIX" || name.empty()) {
            return Invariant();
        }
        auto culture = GetCulture(name);
        return culture ? culture : Invariant();
    }
    return Invariant();
}

std::shared_ptr<const CultureInfo> CultureInfo::CurrentCulture() {
    // The thread test comes first, so a worker returns without ever reading s_current, which has
    // no lock.
    if (!MainThreadQueue::IsMainThread() || !s_current) {
        return Invariant();
    }
    return s_current;
}

void CultureInfo::SetCurrentCulture(std::shared_ptr<const CultureInfo> culture) {
    if (!MainThreadQueue::IsMainThread()) {
        throw std::logic_error("CultureInfo::SetCurrentCulture: main thread only");
    }
    s_current = std::move(culture);
}

void CultureInfo::ClearCurrentCulture() {
    s_current.reset();
}

bool CultureInfo::EqualsOrdinalIgnoreCase(std::string_view a, std::string_view b) {
    const icu::UnicodeString left =
        icu::UnicodeString::fromUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())));
    const icu::UnicodeString right =
        icu::UnicodeString::fromUTF8(icu::StringPiece(b.data(), static_cast<int32_t>(b.size())));
    // Counts code points, not UTF-16 units. "STRASSE" has 7 and "straße" 6, so they differ at
    // once. Equal counts also let the loop below test only the left index, though each index moves
    // by one or two units on its own.
    if (left.countChar32() != right.countChar32()) {
        return false;
    }
    // Simple (one to one) folding per code point, so no letter turns into two.
    for (int32_t i = 0, j = 0; i < left.length(); i = left.moveIndex32(i, 1), j = right.moveIndex32(j, 1)) {
        if (u_foldCase(left.char32At(i), U_FOLD_CASE_DEFAULT) !=
            u_foldCase(right.char32At(j), U_FOLD_CASE_DEFAULT)) {
            return false;
        }
    }
    return true;
}

// The locale decides the mapping: "I" becomes "ı" in Turkish but "i" under the root rules.
std::string CultureInfo::ToLower(std::string_view text) const {
    icu::UnicodeString value =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    value.toLower(_icuName.empty() ? icu::Locale::getRoot() : icu::Locale(_icuName.c_str()));
    return Utf8(value);
}

// Uses full case mapping, so the result can be longer than the input: "ß" becomes "SS".
std::string CultureInfo::ToUpper(std::string_view text) const {
    icu::UnicodeString value =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    value.toUpper(_icuName.empty() ? icu::Locale::getRoot() : icu::Locale(_icuName.c_str()));
    return Utf8(value);
}

}  // namespace Engine
