#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/analytics/FirebaseRemoteConfigManager.h"

namespace Plumwick::Shell {

// Comma lists held in text parameters.
class FRCExtensions final {
public:
    using TextParameter = Analytics::FirebaseRemoteConfigManager::ParameterInfo<std::string>;

    FRCExtensions() = delete;

    // Each comma-separated part as an integer, 0 for a part that is not one; empty parts are kept.
    // A missing parameter gives an empty list.
    static std::vector<int> ParseToIntList(const TextParameter* parameter);
    // The comma-separated parts untrimmed, empty parts kept. A missing parameter gives an empty list.
    static std::vector<std::string> ParseToStringList(const TextParameter* parameter);

    // The parts of a text split at every comma.
    static std::vector<std::string> Split(std::string_view text);
    // An optionally signed decimal integer with blanks allowed around it; nothing when it is not
    // one or does not fit an int.
    static std::optional<int> TryParseInt(std::string_view text);

    // A whole number in a remote JSON text: the member's value, or `fallback` when the text leaves
    // it out. A fraction is cut toward zero; a number past the int range throws std::out_of_range
    // naming the member rather than wrapping; the wrong type throws as nlohmann does.
    static int IntMember(const nlohmann::json& json, const char* name, int fallback);
    // The same for one value, and for each item of a list member's value.
    static int ToInt(const nlohmann::json& value, const char* name);
    static std::vector<int> IntList(const nlohmann::json& list, const char* name);
    // A price, count or duration: as IntMember, and below zero throws std::out_of_range too.
    static int NonNegativeMember(const nlohmann::json& json, const char* name, int fallback);
    // The same for each item of a list member's value.
    static std::vector<int> NonNegativeList(const nlohmann::json& list, const char* name);
};

}  // namespace Plumwick::Shell
