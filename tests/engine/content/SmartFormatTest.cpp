/*
 * Runs tables of patterns and arguments through SmartFormat::Format and compares the text, or
 * expects std::invalid_argument. Both tests go through Fill, which picks the culture for a case.
 * The cultures change separators and the place of the percent sign, not the pattern syntax.
 */
#include "engine/content/SmartFormat.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/content/CultureInfo.h"

namespace {

using Engine::CultureInfo;
using Engine::FormatArgument;
using Engine::SmartFormat;

struct SmartCase {
    const char* culture;  // empty: invariant
    const char* pattern;
    std::vector<FormatArgument> arguments;
    std::string text;
};

std::string Fill(const SmartCase& c) {
    const auto culture = *c.culture ? CultureInfo::GetCulture(c.culture) : CultureInfo::Invariant();
    return SmartFormat::Format(*culture, c.pattern, c.arguments);
}

TEST(SmartFormat, FillsPlacesInTheCulture) {
    // In D4 the sign is not part of the width, so -7 gives -0007. A comma right before the point
    // divides by a thousand: 2500 becomes 2.5 and prints as 2,5K in German. A number format leaves
    // a text argument as it is.
    const std::vector<SmartCase> cases = {
        {"", "{0} laps", {3}, "3 laps"},
        {"", "{1}-{0}-{1}", {"a", "b"}, "b-a-b"},
        {"", "{{0}} is {0}", {7}, "{0} is 7"},
        {"", "{0}", {true}, "True"},
        {"", "{0}", {-42}, "-42"},
        {"", "{0}", {0.1}, "0.1"},
        {"de", "{0}", {0.1}, "0,1"},
        {"", "{0:N}", {1234.5}, "1,234.50"},
        {"de", "{0:N}", {1234.5}, "1.234,50"},
        {"en", "{0:N0}", {-1234567}, "-1,234,567"},
        {"en", "{0:P0}", {0.25}, "25%"},
        {"de", "{0:P0}", {0.25}, "25\u00A0%"},
        {"tr", "{0:P0}", {0.25}, "%25"},
        {"", "{0:P0}", {0.255}, "26 %"},
        {"", "{0:D4}", {7}, "0007"},
        {"", "{0:D4}", {-7}, "-0007"},
        {"", "{0:00}:{1:00}", {5, 125}, "05:125"},
        {"", "{0:F4}", {1.5}, "1.5000"},
        {"de", "{0:0.#}k", {2.5}, "2,5k"},
        {"en", "{0:0.#}k", {2.5}, "2.5k"},
        {"de", "{0:0,.#K}", {2500}, "2,5K"},
        {"fr", "{0:0.00}", {0.0995}, "0,10"},
        {"", "{0:N}", {"text"}, "text"},
    };
    for (const SmartCase& c : cases) {
        EXPECT_EQ(Fill(c), c.text) << c.culture << " " << c.pattern;
    }
}

TEST(SmartFormat, RefusesMalformedTextsAndMissingArguments) {
    // Places count from zero, so {1} with one argument has nothing to show. D2 is refused for 1.5
    // because it takes whole numbers. The text member is not compared here.
    const std::vector<SmartCase> cases = {
        {"", "{1}", {1}, ""}, {"", "{0", {1}, ""},       {"", "a } b", {1}, ""}, {"", "{x}", {1}, ""},
        {"", "{}", {1}, ""},  {"", "{0:D2}", {1.5}, ""}, {"", "{0:Q}", {1}, ""}, {"", "{0:0.#,K}", {1}, ""},
    };
    for (const SmartCase& c : cases) {
        EXPECT_THROW(Fill(c), std::invalid_argument) << c.pattern;
    }
}

}  // namespace
