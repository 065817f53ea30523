/*
 * Keeps five credential texts and checks them late: a config may be built with blank fields, and
 * reading a blank one is what throws. FromSettings registers the setting names with their
 * defaults, then reads all five. The getters are not const because each writes its trimmed text
 * back into the field and returns a reference to it, valid as long as the config lives.
 */
#include "game/analytics/CleverTap/CleverTapConfig.h"

#include <stdexcept>
#include <utility>

#include "engine/settings/Settings.h"

namespace CleverTapController::Runtime {
namespace {

// Placeholders until the publisher's account is set in the environment; the local SDK accepts them.
constexpr const char* DEFAULT_REGION = "eu1";
constexpr const char* DEFAULT_ACCOUNT_ID = "TEST-000-000-0000";
constexpr const char* DEFAULT_TOKEN = "000-000";

// Text made only of spaces, tabs and line ends counts as missing. For " eu1\n", first is 1 and
// last is 3, so three characters from index 1 remain: "eu1". A second call finds nothing left to
// trim.
const std::string& Checked(std::string& value, const char* missingMessage) {
    const size_t first = value.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        throw std::runtime_error(missingMessage);
    }
    const size_t last = value.find_last_not_of(" \t\r\n");
    value = value.substr(first, last - first + 1);
    return value;
}

}  // namespace

CleverTapConfig::CleverTapConfig(std::string region, std::string accountId, std::string token,
                                 std::string testAccountId, std::string testToken)
    : _region(std::move(region)),
      _accountId(std::move(accountId)),
      _token(std::move(token)),
      _testAccountId(std::move(testAccountId)),
      _testToken(std::move(testToken)) {}

void CleverTapConfig::RegisterSettings() {
    Engine::Settings::Register(REGION_SETTING, DEFAULT_REGION);
    Engine::Settings::Register(ACCOUNT_ID_SETTING, DEFAULT_ACCOUNT_ID);
    Engine::Settings::Register(TOKEN_SETTING, DEFAULT_TOKEN);
    // The test pair starts from the same defaults as the production pair.
    Engine::Settings::Register(TEST_ACCOUNT_ID_SETTING, DEFAULT_ACCOUNT_ID);
    Engine::Settings::Register(TEST_TOKEN_SETTING, DEFAULT_TOKEN);
}

CleverTapConfig CleverTapConfig::FromSettings() {
    RegisterSettings();
    return CleverTapConfig(Engine::Settings::Get(REGION_SETTING), Engine::Settings::Get(ACCOUNT_ID_SETTING),
                           Engine::Settings::Get(TOKEN_SETTING),
                           Engine::Settings::Get(TEST_ACCOUNT_ID_SETTING),
                           Engine::Settings::Get(TEST_TOKEN_SETTING));
}

const std::string& CleverTapConfig::Region() {
    return Checked(_region, "CleverTap: Region is not set");
}
const std::string& CleverTapConfig::AccountId() {
    return Checked(_accountId, "CleverTap: Production Account ID is not set");
}
const std::string& CleverTapConfig::Token() {
    return Checked(_token, "CleverTap: Production Token is not set");
}
const std::string& CleverTapConfig::TestAccountId() {
    return Checked(_testAccountId, "CleverTap: Test Account ID is not set");
}
const std::string& CleverTapConfig::TestToken() {
    return Checked(_testToken, "CleverTap: Test Token is not set");
}

}  // namespace CleverTapController::Runtime
