/*
 * Resolves a table reference through Localization, and keeps itself on that service's live list
 * just while it has handlers. _tokens mirrors the subscriptions in _stringChanged, so its change
 * from empty to filled and back decides when to call AddLive and RemoveLive. Reads go straight to
 * Localization and need no subscription.
 */
#include "engine/content/LocalizedString.h"

#include "engine/content/Localization.h"

namespace Engine {

LocalizedString::LocalizedString(std::string tableReference, std::string tableEntryReference)
    : tableReference(std::move(tableReference)), tableEntryReference(std::move(tableEntryReference)) {}

LocalizedString::LocalizedString(const LocalizedString& other)
    : tableReference(other.tableReference),
      tableEntryReference(other.tableEntryReference),
      localeOverride(other.localeOverride),
      arguments(other.arguments) {}

// _stringChanged and _tokens stay as they are: the handlers of this object survive the assignment
// and hear the new text at the next send.
LocalizedString& LocalizedString::operator=(const LocalizedString& other) {
    tableReference = other.tableReference;
    tableEntryReference = other.tableEntryReference;
    localeOverride = other.localeOverride;
    arguments = other.arguments;
    return *this;
}

LocalizedString::~LocalizedString() {
    // AddLive was given this very object, so it has to leave the list before its memory goes away.
    if (!_tokens.empty()) {
        Localization::RemoveLive(*this);
    }
}

std::string LocalizedString::GetLocalizedString() const {
    return GetLocalizedString(arguments);
}

std::string LocalizedString::GetLocalizedString(const std::vector<FormatArgument>& formatArguments) const {
    // A view into localeOverride is enough here, as the call returns its text directly; the async
    // read hands over the optional itself.
    std::optional<std::string_view> code;
    if (localeOverride) {
        code = *localeOverride;
    }
    return Localization::GetLocalizedString(tableReference, tableEntryReference, formatArguments, code);
}

Task<std::string> LocalizedString::GetLocalizedStringAsync() const {
    return GetLocalizedStringAsync(arguments);
}

Task<std::string> LocalizedString::GetLocalizedStringAsync(
    std::vector<FormatArgument> formatArguments) const {
    return Localization::GetLocalizedStringAsync(tableReference, tableEntryReference,
                                                 std::move(formatArguments), localeOverride);
}

EventToken LocalizedString::SubscribeStringChanged(std::function<void(const std::string&)> handler) {
    // The handler is copied, not moved, because it is called once more below.
    EventToken token = _stringChanged.Subscribe(handler);
    if (_tokens.empty()) {
        Localization::AddLive(*this);
    }
    _tokens.push_back(token);
    if (Localization::IsInitialized() && !IsEmpty()) {
        // This first call runs before the caller has received the token.
        handler(GetLocalizedString());
    }
    return token;
}

void LocalizedString::UnsubscribeStringChanged(const EventToken& token) {
    const auto found = std::find(_tokens.begin(), _tokens.end(), token);
    if (found == _tokens.end()) {
        return;
    }
    _tokens.erase(found);
    _stringChanged.Unsubscribe(token);
    if (_tokens.empty()) {
        Localization::RemoveLive(*this);
    }
}

void LocalizedString::RefreshString() {
    if (_tokens.empty() || IsEmpty() || !Localization::IsInitialized()) {
        return;
    }
    _stringChanged.Invoke(GetLocalizedString());
}

}  // namespace Engine
