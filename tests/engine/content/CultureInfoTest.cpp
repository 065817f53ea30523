/*
 * Checks the names, separators and casing rules of cultures, and how the current and the device
 * culture are chosen. GetCulture turns a code into a culture or null, and the tests read its
 * properties from there. The current culture is shared state, so the test that sets it clears it
 * at the end. The device culture follows environment variables, which ScopedEnvironment changes
 * for a scope and then restores.
 */
#include "engine/content/CultureInfo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <optional>
#include <stdexcept>

#include "engine/content/Locale.h"

namespace {

using Engine::CultureInfo;

// Written as escapes because these spaces cannot be told from a plain one in an editor. In UTF-8
// they take two and three bytes, so a separator is a string and not a char.
const std::string NBSP = "\u00A0";
const std::string NARROW_NBSP = "\u202F";

struct CultureCase {
    const char* code;
    const char* englishName;
    const char* nativeName;
    std::string decimalSeparator;
    std::string groupSeparator;
};

TEST(CultureInfo, GivesNamesAndSeparatorsOfACode) {
    const std::vector<CultureCase> cases = {
        {"en", "English", "English", ".", ","},
        {"de", "German", "Deutsch", ",", "."},
        {"fr", "French", "français", ",", NARROW_NBSP},
        {"ru", "Russian", "русский", ",", NBSP},
        {"ja", "Japanese", "日本語", ".", ","},
        {"tr", "Turkish", "Türkçe", ",", "."},
        {"zh-TW", "Chinese (Taiwan)", "中文（台灣）", ".", ","},
        {"pt_BR", "Portuguese (Brazil)", "português (Brasil)", ",", "."},
    };
    for (const CultureCase& c : cases) {
        const auto culture = CultureInfo::GetCulture(c.code);
        ASSERT_NE(culture, nullptr) << c.code;
        EXPECT_EQ(culture->EnglishName(), c.englishName);
        EXPECT_EQ(culture->NativeName(), c.nativeName);
        EXPECT_EQ(culture->NumberFormat().decimalSeparator, c.decimalSeparator) << c.code;
        EXPECT_EQ(culture->NumberFormat().groupSeparator, c.groupSeparator) << c.code;
    }
    // A code with an underscore is accepted, but the culture reports its name with a hyphen.
    EXPECT_EQ(CultureInfo::GetCulture("pt_BR")->Name(), "pt-BR");
}

TEST(CultureInfo, KnowsEveryLocaleOfTheContent) {
    // Ties the list of locales to the culture data: a locale added without a matching culture, or
    // with another writing direction, fails here.
    for (const Engine::Locale& locale : Engine::Locale::All()) {
        const auto culture = locale.Culture();
        ASSERT_NE(culture, nullptr) << locale.code;
        EXPECT_FALSE(culture->NativeName().empty()) << locale.code;
        EXPECT_EQ(culture->IsRightToLeft(), locale.rightToLeft) << locale.code;
    }
}

TEST(CultureInfo, GivesNoneForAnUnknownOrEmptyCode) {
    // An unknown code gives null and not the invariant culture, so callers have to choose their
    // own fallback.
    for (const char* code : {"", "xx", "xx-YY", "qqq"}) {
        EXPECT_EQ(CultureInfo::GetCulture(code), nullptr) << code;
    }
}

TEST(CultureInfo, InvariantCultureUsesPointCommaAndSpacedPercent) {
    const auto invariant = CultureInfo::Invariant();
    EXPECT_TRUE(invariant->IsInvariant());
    EXPECT_EQ(invariant->NumberFormat().decimalSeparator, ".");
    EXPECT_EQ(invariant->NumberFormat().groupSeparator, ",");
    EXPECT_EQ(invariant->NumberFormat().percentSuffix, " %");
}

TEST(CultureInfo, LowerCaseFollowsTheCultureOrTheInvariantRules) {
    EXPECT_EQ(CultureInfo::GetCulture("tr")->ToLower("TITLE"), "tıtle");
    EXPECT_EQ(CultureInfo::Invariant()->ToLower("TITLE"), "title");
    EXPECT_EQ(CultureInfo::GetCulture("tr")->ToUpper("i"), "İ");
    EXPECT_EQ(CultureInfo::GetCulture("de")->ToLower("ÄRGER"), "ärger");
}

TEST(CultureInfo, OrdinalIgnoreCaseFoldsEachLetterAlone) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    // Letters are folded one for one, so a match needs equal letter counts: "STRASSE" has seven
    // and "straße" six. The dotless ı does not match i.
    for (const Case& c :
         {Case{"KI", "ki", true}, Case{"Über", "üBER", true}, Case{"STRASSE", "straße", false},
          Case{"ki", "kı", false}, Case{"", "", true}, Case{"k", "ki", false}}) {
        EXPECT_EQ(CultureInfo::EqualsOrdinalIgnoreCase(c.a, c.b), c.equal) << c.a << " " << c.b;
    }
}

TEST(CultureInfo, CurrentCultureIsSwappedOnTheMainThreadAndInvariantElsewhere) {
    EXPECT_TRUE(CultureInfo::CurrentCulture()->IsInvariant());
    CultureInfo::SetCurrentCulture(CultureInfo::GetCulture("de"));
    EXPECT_EQ(CultureInfo::CurrentCulture()->Name(), "de");

    // The async policy forces a second thread; a deferred call would run on this one and see "de".
    auto onWorker = std::async(std::launch::async, [] {
        const bool invariant = CultureInfo::CurrentCulture()->IsInvariant();
        bool refused = false;
        // Caught on the worker and returned as a flag, so the assertions can run on the test's own
        // thread.
        try {
            CultureInfo::SetCurrentCulture(CultureInfo::GetCulture("fr"));
        } catch (const std::logic_error&) {
            refused = true;
        }
        return std::make_pair(invariant, refused);
    });
    ASSERT_EQ(onWorker.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    const auto [invariant, refused] = onWorker.get();
    EXPECT_TRUE(invariant);
    EXPECT_TRUE(refused);
    // The refused call on the worker left the main thread's culture as it was.
    EXPECT_EQ(CultureInfo::CurrentCulture()->Name(), "de");

    // Null is accepted and reads back as the invariant culture.
    CultureInfo::SetCurrentCulture(nullptr);
    EXPECT_TRUE(CultureInfo::CurrentCulture()->IsInvariant());
    CultureInfo::ClearCurrentCulture();
}

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnvironment final {
public:
    // A null value removes the variable for the scope instead of setting it.
    ScopedEnvironment(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            // Copied, because the pointer from getenv may no longer be valid after the setenv
            // below.
            _old = old;
        }
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        // A variable that was unset before is unset again, since unset and empty are different
        // states.
        if (_old) {
            ::setenv(_name, _old->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }

private:
    // Not copied, so the name must outlive the object; the string literals used here do.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(CultureInfo, DeviceCultureComesFromTheLocaleVariables) {
    // Unset so that it cannot answer ahead of LANG in the last case, where LC_ALL is missing too.
    const ScopedEnvironment messages("LC_MESSAGES", nullptr);
    const ScopedEnvironment lang("LANG", "en_GB.UTF-8");
    struct Case {
        const char* lcAll;
        const char* name;
    };
    // The encoding after the dot and the modifier after the @ are dropped. "C", "POSIX" and an
    // unknown locale give the empty name even though LANG names en_GB, so a set LC_ALL decides
    // alone.
    for (const Case& c : {Case{"de_DE.UTF-8", "de-DE"}, Case{"pt_BR@euro", "pt-BR"}, Case{"C", ""},
                          Case{"POSIX", ""}, Case{"xx_YY", ""}, Case{nullptr, "en-GB"}}) {
        const ScopedEnvironment all("LC_ALL", c.lcAll);
        EXPECT_EQ(CultureInfo::DeviceCulture()->Name(), c.name) << (c.lcAll ? c.lcAll : "(unset)");
    }
}

}  // namespace
