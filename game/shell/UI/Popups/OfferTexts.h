#pragma once

#include <string>
#include <string_view>

namespace Plumwick::OfferTexts {

// An empty localized text, or one the tables answered with "No translation found", is missing: the
// caller shows the plain form instead.
bool IsMissing(std::string_view text);
// Empty or only white space.
bool IsBlank(std::string_view text);
// `pattern` with every "{0}" replaced by `value`.
std::string FormatFirst(std::string_view pattern, std::string_view value);

}  // namespace Plumwick::OfferTexts
