#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/content/LocalizedString.h"

namespace Engine {

// A designer-set list of localized strings (the candidate texts of one notification, say), read
// together in the current locale.
struct LocalizedStringArray {
    std::vector<LocalizedString> items;

    bool IsEmpty() const { return items.empty(); }
    size_t Count() const { return items.size(); }
    // In list order; empty texts before initialisation, as each item's own read.
    std::vector<std::string> GetLocalizedStrings() const;
    Task<std::vector<std::string>> GetLocalizedStringsAsync() const;
};

}  // namespace Engine
