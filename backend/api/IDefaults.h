#pragma once

#include <string>

namespace Kerbo::Api {

// JSON options for callers of their own: camel-case names, indented output, names matched without
// regard to case on reading.
struct JsonSerializerOptions {
    bool camelCaseNames = true;
    bool writeIndented = true;
    bool caseInsensitiveNames = true;
};

// The tournament notification service's address and the JSON options that go with it.
class IDefaults {
public:
    static constexpr const char* TournamentNotificationApiVersion = "v1.0.11";

    IDefaults() = delete;

    // The notification host setting followed by "/v1.0.11".
    static std::string TournamentNotificationApiUrl();
    // A new options set on each call.
    static JsonSerializerOptions JsonSerializerOptions() { return {}; }
};

}  // namespace Kerbo::Api
