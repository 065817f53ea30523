/*
 * Reads a list of localized strings in order, either at once or after awaiting initialisation.
 */
#include "engine/content/LocalizedStringArray.h"

#include "engine/content/Localization.h"

namespace Engine {
namespace {

// Takes the items by value so that the coroutine owns them across the wait; the caller's array may
// change or be destroyed meanwhile. The copies carry no handlers.
Task<std::vector<std::string>> ReadAfterInitialization(std::vector<LocalizedString> items) {
    co_await Localization::InitializeAsync();
    std::vector<std::string> texts;
    texts.reserve(items.size());
    for (const LocalizedString& item : items) {
        texts.push_back(item.GetLocalizedString());
    }
    co_return texts;
}

}  // namespace

std::vector<std::string> LocalizedStringArray::GetLocalizedStrings() const {
    std::vector<std::string> texts;
    texts.reserve(items.size());
    for (const LocalizedString& item : items) {
        texts.push_back(item.GetLocalizedString());
    }
    return texts;
}

Task<std::vector<std::string>> LocalizedStringArray::GetLocalizedStringsAsync() const {
    return ReadAfterInitialization(items);
}

}  // namespace Engine
