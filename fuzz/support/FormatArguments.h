#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/CultureInfo.h"
#include "engine/content/SmartFormat.h"

namespace Plumwick::Fuzzing {

// Argument lists a translated text may be filled with: the kinds the game passes, their extremes,
// and none at all.
inline const std::vector<std::vector<Engine::FormatArgument>>& FormatArgumentSets() {
    static const std::vector<std::vector<Engine::FormatArgument>> sets = {
        {42, 1234.5678, "Plumwick", -7},
        {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
         std::numeric_limits<double>::max(), -std::numeric_limits<double>::denorm_min(), true},
        {0, 0.0, "", -0.5},
        {},
    };
    return sets;
}

// A text filled as Localization fills it; the malformed ones are refused with std::invalid_argument.
inline void FormatOrRefuse(const Engine::CultureInfo& culture, std::string_view pattern,
                           const std::vector<Engine::FormatArgument>& arguments) {
    try {
        (void)Engine::SmartFormat::Format(culture, pattern, arguments);
    } catch (const std::invalid_argument&) {
    }
}

}  // namespace Plumwick::Fuzzing
