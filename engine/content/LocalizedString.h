#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/async/Task.h"
#include "engine/content/SmartFormat.h"
#include "engine/scene/Event.h"

namespace Engine {

// A designer-set reference to one text of a string table, resolved in the selected locale (or its
// own locale override) whenever it is read. A copy takes the reference, not the handlers.
class LocalizedString final {
public:
    LocalizedString() = default;
    LocalizedString(std::string tableReference, std::string tableEntryReference);
    LocalizedString(const LocalizedString& other);
    LocalizedString& operator=(const LocalizedString& other);
    ~LocalizedString();

    std::string tableReference;
    std::string tableEntryReference;
    // A locale code that wins over the selected locale.
    std::optional<std::string> localeOverride;
    // Used by the reads without arguments of their own, and by StringChanged.
    std::vector<FormatArgument> arguments;

    bool IsEmpty() const { return tableReference.empty() || tableEntryReference.empty(); }

    // Empty (and one log line) before initialisation; see Localization::GetLocalizedString.
    std::string GetLocalizedString() const;
    std::string GetLocalizedString(const std::vector<FormatArgument>& formatArguments) const;
    template <typename... A>
    requires(sizeof...(A) > 0 && (std::is_constructible_v<FormatArgument, A&&> && ...)) std::string
        GetLocalizedString(A&&... formatArguments)
    const {
        return GetLocalizedString(
            std::vector<FormatArgument>{FormatArgument(std::forward<A>(formatArguments))...});
    }
    // Waits for initialisation, then reads. The reference may go away meanwhile.
    Task<std::string> GetLocalizedStringAsync() const;
    Task<std::string> GetLocalizedStringAsync(std::vector<FormatArgument> formatArguments) const;

    // The handler gets the current text at once when the package is initialised, then again on
    // every locale change (and when initialisation completes).
    EventToken SubscribeStringChanged(std::function<void(const std::string&)> handler);
    void UnsubscribeStringChanged(const EventToken& token);
    bool HasStringChangedHandlers() const { return !_tokens.empty(); }
    // Sends the current text to the handlers now (nothing before initialisation or when empty).
    void RefreshString();

private:
    Event<const std::string&> _stringChanged;
    std::vector<EventToken> _tokens;
};

}  // namespace Engine
