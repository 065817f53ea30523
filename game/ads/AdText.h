#pragma once

#include <string>
#include <string_view>

namespace Plumwick::Ads {

// Text helpers of the advertisement layer's settings and lists: ASCII, independent of the
// player's language.
std::string_view TrimWhiteSpace(std::string_view text);
std::string ToLowerInvariant(std::string_view text);
// The shortest text that reads back as `value`, with a point ("0.02", "1").
std::string InvariantNumber(double value);

}  // namespace Plumwick::Ads
