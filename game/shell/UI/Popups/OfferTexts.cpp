/*
 * Small text helpers for offers.
 */
#include "game/shell/UI/Popups/OfferTexts.h"

#include <algorithm>
#include <cctype>

namespace Plumwick::OfferTexts {

bool IsMissing(std::string_view text) {
    return text.empty() || text.find("No translation found") != std::string_view::npos;
}

bool IsBlank(std::string_view text) {
    // The character is taken as unsigned because isspace is undefined for negative values.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string FormatFirst(std::string_view pattern, std::string_view value) {
    std::string result;
    size_t from = 0;
    // The search resumes after each placeholder in the pattern, so a "{0}" inside the value stays
    // as it is.
    for (size_t at = pattern.find("{0}"); at != std::string_view::npos; at = pattern.find("{0}", from)) {
        result.append(pattern.substr(from, at - from)).append(value);
        from = at + 3;
    }
    result.append(pattern.substr(from));
    return result;
}

}  // namespace Plumwick::OfferTexts
