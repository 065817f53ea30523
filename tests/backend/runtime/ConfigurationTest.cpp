/*
 * Checks how Configuration joins API keys, merges two instances, normalises its setters, resolves
 * server addresses and turns error statuses into exceptions, and which values the address settings
 * accept. Configurations are built from service descriptions, and the fixture registers the
 * backend settings before each test and clears overrides after it, because both are shared by the
 * whole process. Tables of cases are used where one rule has several edges. The closing
 * ApiResponse test needs no settings and so stands outside the fixture.
 */
#include "backend/runtime/Configuration.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "backend/runtime/ApiException.h"
#include "backend/runtime/ApiResponse.h"
#include "backend/runtime/BackendSettings.h"
#include "engine/settings/Settings.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using namespace Kerbo::Api::Client;
using namespace std::chrono_literals;

class ConfigurationTest : public ::testing::Test {
protected:
    // Runs again before each test of the fixture, so registration has to tolerate being repeated
    // within one process.
    void SetUp() override { BackendSettings::Register(); }
    // Overrides accepted by one test would otherwise stay in force for the tests that run after
    // it.
    void TearDown() override { Engine::Settings::ClearOverrides(); }
};

TEST_F(ConfigurationTest, ApiKeyWithPrefixJoinsPrefixBlankAndKey) {
    struct Case {
        // An absent prefix or key means that the matching Add call is never made, which is not the
        // same as adding an empty text.
        std::optional<std::string> prefix;
        std::optional<std::string> key;
        std::optional<std::string> expected;
    };
    // The blank belongs to the prefix, so a prefix without a key still ends in one: "game-7" gives
    // "game-7 ". Only when neither was added is there no value at all.
    const Case cases[] = {
        {"game-7", std::nullopt, "game-7 "},
        {"game-7", "k", "game-7 k"},
        {std::nullopt, "k", "k"},
        {std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        Configuration configuration(Services::User());
        if (c.prefix) {
            configuration.AddApiKeyPrefix("X-GAME-ID", *c.prefix);
        }
        if (c.key) {
            configuration.AddApiKey("X-GAME-ID", *c.key);
        }
        EXPECT_EQ(configuration.GetApiKeyWithPrefix("X-GAME-ID"), c.expected);
    }
}

TEST_F(ConfigurationTest, MergeLetsTheSecondWinWhereItIsSetAndKeepsBothSidesKeys) {
    auto global = std::make_shared<Configuration>(Services::User());
    // Set on the first side only, to show below that the merge does not carry it over.
    global->SetTimeout(5s);
    global->SetDefaultHeaders({{"X-Both", "first"}, {"X-First", "1"}});
    global->SetAccessToken("old");
    auto own = std::make_shared<Configuration>(Services::User());
    // With no base path on the second side, the merge has to fall back to that of the first.
    own->SetBasePath(std::nullopt);
    own->SetDefaultHeaders({{"X-Both", "second"}, {"X-Second", "2"}});
    own->AddApiKeyPrefix("X-GAME-ID", "g");

    const auto merged = Configuration::MergeConfigurations(global, own);
    // Changed after the merge on purpose: the merged object must still hold "old", which shows
    // that it copied the token and does not look it up in its source.
    global->SetAccessToken("later");

    EXPECT_EQ(merged->BasePath(), global->BasePath());
    // Headers merge name by name: X-Both is on both sides and takes "second", while X-First and
    // X-Second survive from one side each.
    EXPECT_EQ(merged->DefaultHeaders(),
              (StringMap{{"X-Both", "second"}, {"X-First", "1"}, {"X-Second", "2"}}));
    EXPECT_EQ(merged->Timeout(), Configuration::DEFAULT_TIMEOUT) << "the first side's time-out is ignored";
    EXPECT_EQ(merged->AccessToken(), "old") << "a snapshot";
    // The prefix exists only on the second side and has no key, hence the trailing blank after
    // "g".
    EXPECT_EQ(merged->GetApiKeyWithPrefix("X-GAME-ID"), "g ");
    // With no second side the first pointer itself comes back, not a copy, so a later change to
    // the first side shows in that result too.
    EXPECT_EQ(Configuration::MergeConfigurations(global, nullptr), global);
}

TEST_F(ConfigurationTest, MergeCarriesTheCertificateCheckOfTheSecondElseOfTheFirst) {
    // Builds a check with a fixed answer, so that the answer alone tells which side a merged
    // callback came from. The flag is captured by value because the callback outlives this call.
    const auto answering = [](bool answer) {
        return [answer](const Engine::ServerCertificate&) { return answer; };
    };
    auto global = std::make_shared<Configuration>(Services::User());
    global->SetRemoteCertificateValidationCallback(answering(true));
    auto own = std::make_shared<Configuration>(Services::User());
    EXPECT_FALSE(own->RemoteCertificateValidationCallback()) << "none by default";

    const auto fromFirst = Configuration::MergeConfigurations(global, own);
    // Asserted, not merely expected, because the next line calls the callback.
    ASSERT_TRUE(fromFirst->RemoteCertificateValidationCallback());
    EXPECT_TRUE(fromFirst->RemoteCertificateValidationCallback()(Engine::ServerCertificate{}));

    // The first side still answers true, so a false from the merged callback can only come from
    // the second.
    own->SetRemoteCertificateValidationCallback(answering(false));
    const auto fromSecond = Configuration::MergeConfigurations(global, own);
    ASSERT_TRUE(fromSecond->RemoteCertificateValidationCallback());
    EXPECT_FALSE(fromSecond->RemoteCertificateValidationCallback()(Engine::ServerCertificate{}));
}

TEST_F(ConfigurationTest, SettersNormaliseFormatAndTempFolder) {
    Configuration configuration(Services::Level());
    // An empty format is not stored; the getter reports "o" instead.
    configuration.SetDateTimeFormat("");
    EXPECT_EQ(configuration.DateTimeFormat(), "o");
    const auto folder = Plumwick::Testing::MakeTempFolder();
    // This subfolder does not exist yet, since only its parent was made. The setter has to create
    // it and also add the closing slash to the stored path.
    const std::string inside = (folder / "downloads").string();
    configuration.SetTempFolderPath(inside);
    EXPECT_EQ(configuration.TempFolderPath(), inside + "/");
    EXPECT_TRUE(std::filesystem::is_directory(inside));
    std::filesystem::remove_all(folder);
    // The constructor applies its own check to the folder argument: a path made only of blanks is
    // refused with an exception.
    EXPECT_THROW(Configuration(Services::Level(), {}, {}, {}, "  "), std::invalid_argument);
}

TEST_F(ConfigurationTest, ServerAddressesResolveByIndexAndVariables) {
    Configuration level(Services::Level());
    EXPECT_EQ(level.GetServerUrl(1), "http://localhost:8080");
    // Entry 0 of the server list and the base path must agree for a new configuration.
    EXPECT_EQ(level.GetServerUrl(0), level.BasePath());

    Configuration profile(Services::Profile());
    // Written as try and catch because the wording is checked as well. The bound in the text is
    // the number of entries, here 1.
    try {
        (void)profile.GetServerUrl(1);
        ADD_FAILURE() << "index 1 of one entry";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Invalid index 1 when selecting the server. Must be less than 1.");
    }
    // A negative index has to be caught too, and must not slip past the upper bound check.
    EXPECT_THROW((void)profile.GetServerUrl(-1), std::logic_error);

    ServerEntry entry;
    entry.url = "https://{region}.example.com:{port}/v1";
    // Each variable has a name, a default and a list of permitted values. An empty list permits
    // other values as well, which is why port can become 8443 below although only 443 is named.
    entry.variables = {{"region", "eu", {"eu", "us"}}, {"port", "443", {}}};
    profile.SetServers({entry});
    // Without values from the caller both placeholders take their defaults, eu and 443.
    EXPECT_EQ(profile.GetServerUrl(0), "https://eu.example.com:443/v1");
    EXPECT_EQ(profile.GetServerUrl(0, {{"region", "us"}, {"port", "8443"}}),
              "https://us.example.com:8443/v1");
    // A value outside the permitted list throws; it does not quietly fall back to "eu".
    EXPECT_THROW((void)profile.GetServerUrl(0, {{"region", "mars"}}), std::logic_error);
    // An operation with no server list of its own is an ordinary case and gives no value, not an
    // exception.
    EXPECT_EQ(profile.GetOperationServerUrl("Nothing", 0), std::nullopt);
}

TEST_F(ConfigurationTest, EachServiceHasItsOwnGlobalInstance) {
    const auto user = GlobalConfiguration::Instance(Services::User());
    EXPECT_EQ(GlobalConfiguration::Instance(Services::User()), user);
    EXPECT_NE(GlobalConfiguration::Instance(Services::Auth()), user);
    // The service adds its own path, leading slash included, to the shared address held in the
    // settings.
    EXPECT_EQ(Services::AdEvent().BaseAddress(), BackendSettings::Get("SHARED_URL") + "/ad-events");
    EXPECT_EQ(Configuration(Services::Activity()).Servers().size(), 2u);
    const std::string report = Configuration::ToDebugReport(Services::User());
    EXPECT_NE(report.find("(Kerbo.BUserApi) Debug Report:\n"), std::string::npos);
    EXPECT_NE(report.find("    Version of the API: 66.0.0\n"), std::string::npos);
    EXPECT_TRUE(report.ends_with("    SDK Package Version: 1.0.0\n"));
}

TEST_F(ConfigurationTest, AddressSettingsRefuseWhatIsNotHttpsOrLoopback) {
    // Walks the registered names instead of a fixed list, so an outside host added later is
    // checked without touching this test.
    for (const std::string& name : Engine::Settings::Names(Engine::SettingKind::OutsideHost)) {
        EXPECT_TRUE(Engine::Settings::IsLoopback(Engine::Settings::Get(name))) << name << " in tests";
    }
    // In order: a wrong scheme, plain http to a host that is not loopback, a trailing slash, no
    // scheme, and nothing at all. Service paths bring their own slash, so a trailing one would
    // double it, as in "//ad-events".
    const char* const refused[] = {"ftp://a.example.com", "http://api.example.com",
                                   "https://api.example.com/", "api.example.com", ""};
    for (const char* value : refused) {
        EXPECT_THROW(Engine::Settings::Override("USER_URL", value), std::invalid_argument) << value;
    }
    // Plain http passes for loopback hosts only; https may carry a port and a path.
    const char* const allowed[] = {"https://api.example.com", "https://api.example.com:8443/base",
                                   "http://127.0.0.1:8080", "http://localhost:1"};
    for (const char* value : allowed) {
        EXPECT_NO_THROW(Engine::Settings::Override("USER_URL", value)) << value;
    }
    // This setting holds a bare host with an optional port, so its rule is the reverse of the one
    // for USER_URL: a scheme is what gets it refused.
    EXPECT_THROW(
        Engine::Settings::Override(BackendSettings::TOURNAMENT_NOTIFICATION_HOST, "wss://x.example.com"),
        std::invalid_argument);
    EXPECT_NO_THROW(
        Engine::Settings::Override(BackendSettings::TOURNAMENT_NOTIFICATION_HOST, "x.example.com:443"));
}

TEST_F(ConfigurationTest, DefaultExceptionFactoryRaisesFromStatus400) {
    struct Case {
        int status;
        std::string body;
        bool raises;
    };
    // Only the status decides, with the edge between 399 and 400. A body does not make 399 an
    // error, and an empty body does not excuse 503.
    const Case cases[] = {{204, "", false}, {399, "x", false}, {400, "B", true}, {503, "", true}};
    for (const Case& c : cases) {
        HeaderMultimap headers;
        headers.Add("X-Reply", "1");
        const ApiResponse<int> response(c.status, headers, 0, c.body);
        const auto error = Configuration::DefaultExceptionFactory("SubmitProgress", response);
        // Stops the test on a mismatch, because rethrowing a null exception pointer further down
        // would be undefined behaviour.
        ASSERT_EQ(error != nullptr, c.raises) << c.status;
        if (!error) {
            continue;
        }
        try {
            std::rethrow_exception(error);
        } catch (const ApiException& exception) {
            EXPECT_EQ(exception.ErrorCode, c.status);
            EXPECT_EQ(std::string(exception.what()), "Error calling SubmitProgress: " + c.body);
            EXPECT_EQ(exception.ErrorContent, c.body);
            // Added as "X-Reply" and found as "x-reply", so header lookup ignores case.
            EXPECT_TRUE(exception.Headers->ContainsKey("x-reply"));
        }
    }
    const ApiResponse<int> huge(500, 0, std::string(10'000, 'b'));
    try {
        std::rethrow_exception(Configuration::DefaultExceptionFactory("Op", huge));
    } catch (const ApiException& exception) {
        // The text before the body, "Error calling Op: ", is 18 characters long and fits in the
        // allowance of 20. The message is cut, while ErrorContent keeps all 10,000 characters.
        EXPECT_LE(std::string(exception.what()).size(), ApiException::MAX_BODY_IN_MESSAGE + 20);
        EXPECT_EQ(exception.ErrorContent->size(), 10'000u);
    }
}

TEST(ApiResponse, UntypedViewWrapsTheDataAndShortFormsHaveNoHeadersOrBody) {
    const ApiResponse<int> response(200, 7);
    // The cast throws unless the stored type is exactly int, so this checks the type as well as
    // the value.
    EXPECT_EQ(std::any_cast<int>(response.Content()), 7);
    EXPECT_EQ(response.ResponseType(), std::type_index(typeid(int)));
    EXPECT_EQ(response.Headers().Count(), 0u);
    EXPECT_EQ(response.RawContent(), std::nullopt);
    EXPECT_EQ(response.ErrorText(), std::nullopt);
}

}  // namespace
