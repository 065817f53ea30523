#pragma once

#include <string>

namespace CleverTapController::Runtime {

// The profile-and-event analytics credentials. Each property throws std::runtime_error when its text
// is empty, and otherwise trims it, keeps the trimmed text and returns it. The values come from
// settings (FromSettings) and are never logged.
class CleverTapConfig final {
public:
    static constexpr const char* REGION_SETTING = "CLEVERTAP_REGION";
    static constexpr const char* ACCOUNT_ID_SETTING = "CLEVERTAP_ACCOUNT_ID";
    static constexpr const char* TOKEN_SETTING = "CLEVERTAP_TOKEN";
    static constexpr const char* TEST_ACCOUNT_ID_SETTING = "CLEVERTAP_TEST_ACCOUNT_ID";
    static constexpr const char* TEST_TOKEN_SETTING = "CLEVERTAP_TEST_TOKEN";

    CleverTapConfig() = default;
    CleverTapConfig(std::string region, std::string accountId, std::string token, std::string testAccountId,
                    std::string testToken);
    static void RegisterSettings();
    static CleverTapConfig FromSettings();

    const std::string& Region();
    const std::string& AccountId();
    const std::string& Token();
    const std::string& TestAccountId();
    const std::string& TestToken();

private:
    std::string _region;
    std::string _accountId;
    std::string _token;
    std::string _testAccountId;
    std::string _testToken;
};

}  // namespace CleverTapController::Runtime
