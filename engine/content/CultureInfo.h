#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// The number symbols of a culture. Percent texts are prefix + number + suffix ("25 %", "%25").
struct NumberFormatInfo {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string negativeSign = "-";
    std::string percentPrefix;
    std::string percentSuffix = " %";
};

// An immutable snapshot of one culture's names and number symbols, taken from ICU. Snapshots are
// shared: the current culture is swapped as a whole on the main thread, never edited in place.
class CultureInfo final {
public:
    // "de", "zh-TW"; empty for the invariant culture.
    const std::string& Name() const { return _name; }
    const std::string& EnglishName() const { return _englishName; }
    const std::string& NativeName() const { return _nativeName; }
    const NumberFormatInfo& NumberFormat() const { return _numberFormat; }
    bool IsRightToLeft() const { return _rightToLeft; }
    bool IsInvariant() const { return _name.empty(); }

    // Lower case by this culture's rules (Turkish dotted and dotless i); the invariant culture
    // uses the root rules.
    std::string ToLower(std::string_view text) const;
    std::string ToUpper(std::string_view text) const;

    // Equal after case folding, without culture rules ("STRASSE" is not "straße", "I" is "i").
    static bool EqualsOrdinalIgnoreCase(std::string_view a, std::string_view b);

    // A culture by BCP 47 code ("de", "pt-BR", "zh-TW"; "_" is read as "-"). None for an empty
    // code or a language ICU does not know.
    static std::shared_ptr<const CultureInfo> GetCulture(std::string_view code);
    static std::shared_ptr<const CultureInfo> Invariant();
    // The culture of the process environment (LC_ALL, LC_MESSAGES, LANG); invariant for "C",
    // "POSIX" or nothing.
    static std::shared_ptr<const CultureInfo> DeviceCulture();

    // On the main thread the culture last set (invariant until then); worker threads always get
    // the invariant culture, so a swap never races their formatting.
    static std::shared_ptr<const CultureInfo> CurrentCulture();
    // Main thread only (std::logic_error elsewhere); none restores the invariant culture.
    static void SetCurrentCulture(std::shared_ptr<const CultureInfo> culture);

    // Back to the invariant culture, as each boot starts.
    static void ClearCurrentCulture();

    CultureInfo(const CultureInfo&) = delete;
    CultureInfo& operator=(const CultureInfo&) = delete;

private:
    CultureInfo() = default;
    static std::shared_ptr<const CultureInfo> Build(const std::string& name);

    std::string _name;
    std::string _icuName;
    std::string _englishName;
    std::string _nativeName;
    NumberFormatInfo _numberFormat;
    bool _rightToLeft = false;
};

}  // namespace Engine
