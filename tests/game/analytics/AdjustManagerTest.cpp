/*
 * Checks AdjustManager from its start through the held first session to the attribution that
 * follows. A watchdog or an explicit call ends the hold, and the attribution step then sends two
 * analytics events, sets two user properties and re-fetches until the client confirms them. The
 * functions passed to Init record or count these calls, and a replacement analytics SDK keeps the
 * properties. Waits run in simulated engine time, so a test must run the engine long enough for
 * the step to finish. What is stored in the player preferences outlives a reset of the manager,
 * and several tests use this as a new launch.
 */
#include "game/analytics/AdjustManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/Utilities/CoroutineManager.h"
#include "engine/content/PlayerPrefs.h"
#include "game/ads/LocalConsentSdk.h"
#include "game/analytics/AdjustSdk.h"
#include "game/analytics/FirebaseManager.h"
#include "game/analytics/LocalAdjustSdk.h"
#include "tests/game/ads/ConsentSteps.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Plumwick::Ads::ConsentPath;
using Plumwick::Analytics::AdjustAttribution;
using Plumwick::Analytics::AdjustManager;
using Plumwick::Analytics::AnalyticsParameter;
using Plumwick::Analytics::FirebaseSdk;
using Plumwick::Analytics::LocalAdjustSdk;

// The analytics SDK's user properties as they were last set.
class UserProperties final : public Plumwick::Analytics::IFirebaseAnalyticsSdk {
public:
    // The callback is dropped, so a caller that waits for the dependency status gets no answer
    // from this class.
    void CheckAndFixDependenciesAsync(std::function<void(Plumwick::Analytics::DependencyStatus)>) override {}
    void SetReportUncaughtExceptionsAsFatal(bool) override {}
    void LogEvent(std::string_view) override {}
    void LogEvent(std::string_view, const std::vector<AnalyticsParameter>&) override {}
    // Both texts are copied, since a string_view does not keep its characters alive after the
    // call.
    void SetUserProperty(std::string_view name, std::string_view value) override {
        order.emplace_back(name);
        values[std::string(name)] = std::string(value);
    }

    // One entry per call, repeats included; the map below keeps only the last value for each name.
    std::vector<std::string> order;
    std::map<std::string, std::string> values;
};

// Owns its name and parameters, so it can be checked long after the send call has returned.
struct SentEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

class AdjustManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A boot of its own, also when earlier tests of this process have quit theirs.
        KerboStudio::KerboLibs::Utilities::CoroutineManager::OnSubsystemRegistration();
        AdjustManager::ResetForTests();
        Plumwick::Analytics::FirebaseManager::ResetForTests();
        // The SDK is given a plain pointer to a fixture member, so TearDown has to take it out
        // again before the fixture is destroyed.
        FirebaseSdk::SetAnalyticsForTests(&_properties);
    }
    void TearDown() override {
        AdjustManager::ResetForTests();
        FirebaseSdk::SetAnalyticsForTests(nullptr);
    }

    // The returned function writes into this fixture, so it must not be called after the test has
    // ended.
    AdjustManager::SendEventFunction Recorder() {
        return [this](std::string_view name, std::vector<AnalyticsParameter> parameters) {
            _sent.push_back({std::string(name), std::move(parameters)});
        };
    }
    // Returns a task that is already complete, so the time between re-fetches comes from the
    // manager's own delays and not from the fetch.
    AdjustManager::FetchFunction CountingFetch() {
        return [this] {
            ++_fetches;
            return Engine::Task<>::CompletedTask();
        };
    }
    // Runs the attribution step to its end: the analytics wait and all four re-fetch delays. The SDK
    // has no attribution of its own, so the watchdog's end of the hold brings no second step.
    void RunAttributionStep(const AdjustAttribution& attribution) {
        LocalAdjustSdk::Instance().SetAttribution(std::nullopt);
        // The task is not awaited: the engine has to run for it to advance, and 50 simulated
        // seconds cover it. Starting the step directly also means that a test need not end the
        // first-session hold.
        AdjustManager::LogAttributionAndSetUserPropertyAsync(attribution).Forget();
        _engine.RunFor(50.0);
    }
    // Finds a parameter by name. A missing name is reported as a failure, because the empty text
    // returned afterwards would otherwise satisfy tests that expect an empty value. A value that
    // is not text makes std::get throw.
    static std::string Text(const std::vector<AnalyticsParameter>& parameters, std::string_view name) {
        for (const auto& parameter : parameters) {
            if (parameter.Name() == name) {
                return std::get<std::string>(parameter.GetValue());
            }
        }
        ADD_FAILURE() << "no parameter " << name;
        return {};
    }

    // Constructed before the engine and destroyed after it, so the sink covers the engine's whole
    // life.
    Plumwick::Testing::CapturingLogSink _log;
    Plumwick::Testing::HeadlessEngine _engine;
    UserProperties _properties;
    std::vector<SentEvent> _sent;
    int _fetches = 0;
    bool _flag = false;
};

const AdjustManager::SendEventFunction SEND = [](std::string_view, auto) {};
const AdjustManager::FetchFunction FETCH = [] { return Engine::Task<>::CompletedTask(); };
// Never confirms the user property, so a test that uses it goes through all re-fetches and stores
// no confirmation.
const AdjustManager::UserPropertyFunction USER_PROPERTY = [] { return false; };
// Tests search the log lines and the call log file for this text, so it must not occur there by
// chance.
constexpr const char* TOKEN = "abcdef123456";

// Leaves all other fields at their defaults; the campaign is optional because many tests only need
// a network.
AdjustAttribution WithNetwork(std::string network, std::string campaign = {}) {
    AdjustAttribution attribution;
    attribution.Network = std::move(network);
    attribution.Campaign = std::move(campaign);
    return attribution;
}

// Each row leaves out one of the four arguments and keeps the rest valid, so a check that skipped
// one of them would be noticed.
TEST_F(AdjustManagerTest, AnyMissingArgumentStopsTheStartWithOneLine) {
    const struct {
        const char* name;
        const char* token;
        AdjustManager::SendEventFunction send;
        AdjustManager::FetchFunction fetch;
        AdjustManager::UserPropertyFunction userProperty;
    } cases[] = {
        {"token", "", SEND, FETCH, USER_PROPERTY},
        {"send", TOKEN, nullptr, FETCH, USER_PROPERTY},
        {"fetch", TOKEN, SEND, nullptr, USER_PROPERTY},
        {"user property", TOKEN, SEND, FETCH, nullptr},
    };
    int raised = 0;
    AdjustManager::OnInitialized().Subscribe([&] { ++raised; });
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        // Cleared per case, so the comparison below demands exactly one error line for each
        // refused start.
        _log.Clear();
        AdjustManager::Init(entry.token, entry.send, entry.fetch, entry.userProperty);
        EXPECT_FALSE(AdjustManager::IsInitialized());
        EXPECT_EQ(_log.Lines(Engine::LogSeverity::Error),
                  std::vector<std::string>{"AdjustManager must be initialized with all parameters!"});
    }
    // Checked after all cases: none of the refused starts may announce itself.
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(LocalAdjustSdk::Instance().IsStarted()) << "nothing is started";
}

TEST_F(AdjustManagerTest, StartsInProductionWithoutEverWritingTheToken) {
    // The call log may already hold records, so the new ones are found by position from this count
    // on.
    const size_t before = AdjustManager::CallLog().Records().size();
    AdjustManager::Init(TOKEN, SEND, FETCH, USER_PROPERTY);
    EXPECT_TRUE(AdjustManager::IsInitialized());
    EXPECT_FALSE(AdjustManager::IsFirstSessionDelayEnded());
    AdjustManager::EndFirstSessionDelay();
    // The second call is deliberate and must leave no record, as the record count further down
    // shows.
    AdjustManager::EndFirstSessionDelay();
    EXPECT_TRUE(AdjustManager::IsFirstSessionDelayEnded());

    // Reads the file as it lies on disk, so the token is looked for in what was really written and
    // not only in the parsed records.
    const auto file = Plumwick::Testing::ReadBytes(AdjustManager::CallLog().FilePath());
    EXPECT_NE(file.find("production"), std::string::npos);
    EXPECT_EQ(file.find(TOKEN), std::string::npos);
    for (const auto& line : _log.Texts()) {
        EXPECT_EQ(line.find(TOKEN), std::string::npos) << line;
    }
    const auto records = AdjustManager::CallLog().Records();
    // Two records are expected, the start and one end of the hold. ASSERT protects the two index
    // accesses that follow.
    ASSERT_EQ(records.size(), before + 2) << "the delay ends once";
    EXPECT_EQ(records[before].at("call"), "start");
    EXPECT_EQ(records[before + 1].at("call"), "endFirstSessionDelay");
}

// Cleaning removes the word Installs wherever it stands, then the spaces; cutting comes
// afterwards. From "InstallsA installs B" this leaves AinstallsB, since the lower-case word is
// kept.
TEST_F(AdjustManagerTest, NetworkAndCampaignNamesAreCleanedAndCutAtTheirLimits) {
    // The event prefix c_adj_ has 6 characters, so a name of 34 fills the limit of 40 exactly.
    // User properties have their own limit of 36, which is why a network of 35 loses a character
    // in the event name but not in the property.
    const std::string n34(34, 'n');
    const std::string c36(36, 'c');
    const struct {
        const char* name;
        std::string network;
        std::string campaign;
        std::string eventName;
        std::string userNetwork;
        std::string userCampaign;
    } cases[] = {
        {"two words and Installs", "Google Ads Installs", "spring", "c_adj_GoogleAds", "GoogleAds", "spring"},
        {"Installs anywhere, case-sensitive", "InstallsA installs B", "", "c_adj_AinstallsB", "AinstallsB",
         ""},
        {"event name of exactly 40", n34, c36, "c_adj_" + n34, n34, c36},
        {"event name of 41 loses one", n34 + "x", c36 + "y", "c_adj_" + n34, n34 + "x", c36},
        {"user network of 37 is cut to 36", std::string(37, 'w'), "", "c_adj_" + std::string(34, 'w'),
         std::string(36, 'w'), ""},
        {"characters, not bytes", std::string(36, 'a') + "\xc3\xa9\xc3\xa9", "",
         "c_adj_" + std::string(34, 'a'), std::string(36, 'a'), ""},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        AdjustManager::ResetForTests();
        // The first network name is kept in the preferences for the install, so without this every
        // later case would still read the name of the first one.
        Engine::PlayerPrefs::DeleteAll();
        _sent.clear();
        AdjustManager::Init(TOKEN, Recorder(), FETCH, USER_PROPERTY);
        RunAttributionStep(WithNetwork(entry.network, entry.campaign));

        // The step sends two events, first one named after the network without parameters, then
        // the full attribution. ASSERT keeps the index accesses below within range.
        ASSERT_EQ(_sent.size(), 2u);
        EXPECT_EQ(_sent[0].name, entry.eventName);
        EXPECT_TRUE(_sent[0].parameters.empty());
        EXPECT_EQ(_sent[1].name, "c_adjust_attribution");
        EXPECT_EQ(Text(_sent[1].parameters, "network"), entry.network) << "delivered as it is";
        // The event carries the campaign uncut, while the user property checked below is limited
        // to 36 characters.
        EXPECT_EQ(Text(_sent[1].parameters, "campaign"), entry.campaign);
        EXPECT_EQ(_properties.values["user_network"], entry.userNetwork);
        EXPECT_EQ(_properties.values["user_campaign"], entry.userCampaign);
        EXPECT_EQ(AdjustManager::NetworkName(), AdjustManager::CleanNetworkName(entry.network));
    }
    // The list grows over all cases, so its front is the first property set in the first case.
    EXPECT_EQ(_properties.order.front(), "user_network") << "network first, then campaign";
}

// The comparison covers names, values and order. The device id is not a field of the attribution
// but a separate argument, and it takes the eighth place.
TEST_F(AdjustManagerTest, AttributionParametersAreTheTwelveTextsInOrderWithAnInvariantCost) {
    AdjustAttribution attribution = WithNetwork("Meta Installs", "c");
    attribution.TrackerToken = "tt";
    attribution.TrackerName = "tn";
    attribution.Adgroup = "ag";
    attribution.Creative = "cr";
    attribution.ClickLabel = "cl";
    attribution.CostType = "cpi";
    // Must come out as 0.5 with a point, whatever the language of the device.
    attribution.CostAmount = 0.5;
    attribution.CostCurrency = "EUR";
    attribution.FbInstallReferrer = "fb";
    const auto parameters = AdjustManager::GetAttributionParameters(attribution, "id");
    const std::vector<AnalyticsParameter> expected = {
        {"trackerToken", "tt"}, {"trackerName", "tn"},   {"network", "Meta Installs"},
        {"campaign", "c"},      {"adgroup", "ag"},       {"creative", "cr"},
        {"clickLabel", "cl"},   {"adid", "id"},          {"costType", "cpi"},
        {"costAmount", "0.5"},  {"costCurrency", "EUR"}, {"fbInstallReferrer", "fb"},
    };
    EXPECT_EQ(parameters, expected);

    // An unknown cost has to be sent as empty text, so that it cannot be mistaken for a cost of
    // zero.
    attribution.CostAmount.reset();
    EXPECT_EQ(Text(AdjustManager::GetAttributionParameters(attribution, ""), "costAmount"), "");
}

// The empty network stops the whole step although a campaign is given: no event, no property, no
// fetch and no stored key.
TEST_F(AdjustManagerTest, AnEmptyNetworkSendsNothingAndTouchesNoKey) {
    AdjustManager::Init(TOKEN, Recorder(), CountingFetch(), USER_PROPERTY);
    RunAttributionStep(WithNetwork("", "campaign"));
    EXPECT_TRUE(_sent.empty());
    EXPECT_TRUE(_properties.values.empty());
    EXPECT_EQ(_fetches, 0);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(AdjustManager::NETWORK_NAME_KEY));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(AdjustManager::IS_USER_PROPERTY_SET_IN_CLIENT_KEY));
}

TEST_F(AdjustManagerTest, TheFirstNetworkNameStaysForTheInstall) {
    AdjustManager::Init(TOKEN, Recorder(), FETCH, USER_PROPERTY);
    RunAttributionStep(WithNetwork("First Net"));
    // Runs in the same install, with the preferences kept. The stored name stays FirstNet, while
    // the user property is overwritten with SecondNet.
    RunAttributionStep(WithNetwork("Second Net"));
    EXPECT_EQ(AdjustManager::NetworkName(), "FirstNet");
    EXPECT_EQ(_properties.values["user_network"], "SecondNet") << "each step sends its own";
}

// The flag is read after a fetch, and the first true ends the loop. With trueAfterFetch 2, the
// first check sees one fetch and goes on, and the second sees two and stops. If it never turns
// true, the loop ends after 4 fetches and nothing is stored.
TEST_F(AdjustManagerTest, ReFetchesStopWhenTheFlagTurnsTrue) {
    const struct {
        int trueAfterFetch;  // 0: never
        int fetches;
        bool kept;
    } cases[] = {{1, 1, true}, {2, 2, true}, {4, 4, true}, {0, 4, false}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.trueAfterFetch);
        AdjustManager::ResetForTests();
        // A confirmation stored by the case before would count as this case's own, so the
        // preferences are emptied along with the counter.
        Engine::PlayerPrefs::DeleteAll();
        _fetches = 0;
        // Reads the counter that CountingFetch raises, so the flag turns true as a result of the
        // fetches and not of time.
        AdjustManager::Init(TOKEN, SEND, CountingFetch(),
                            [&] { return entry.trueAfterFetch != 0 && _fetches >= entry.trueAfterFetch; });
        RunAttributionStep(WithNetwork("Net"));
        EXPECT_EQ(_fetches, entry.fetches);
        EXPECT_EQ(AdjustManager::IsUserPropertySetInClient(), entry.kept);
        EXPECT_EQ(Engine::PlayerPrefs::HasKey(AdjustManager::IS_USER_PROPERTY_SET_IN_CLIENT_KEY), entry.kept);
    }
}

// The flag is looked for in the preferences file itself. The test does not save, so the manager
// must have done it; a value held only in memory could be lost if the app is killed.
TEST_F(AdjustManagerTest, TheConfirmationIsSavedAtOnce) {
    AdjustManager::Init(TOKEN, SEND, CountingFetch(), [] { return true; });
    RunAttributionStep(WithNetwork("Net"));
    const std::string saved = Plumwick::Testing::ReadBytes(Engine::PlayerPrefs::FilePath());
    EXPECT_NE(saved.find(AdjustManager::IS_USER_PROPERTY_SET_IN_CLIENT_KEY), std::string::npos);
}

TEST_F(AdjustManagerTest, AFailingFetchEndsTheReFetchesWithOneErrorLine) {
    AdjustManager::Init(
        TOKEN, SEND,
        [this] {
            ++_fetches;
            // The task has already failed when it is returned, so the exception surfaces when the
            // manager waits for it, and its text ends up in the error line.
            return Engine::Task<>::FromException(std::make_exception_ptr(std::runtime_error("offline")));
        },
        USER_PROPERTY);
    RunAttributionStep(WithNetwork("Net"));
    // One fetch instead of the usual four: after a failure no further attempt is made, and the
    // confirmation stays unset.
    EXPECT_EQ(_fetches, 1);
    EXPECT_EQ(_log.Lines(Engine::LogSeverity::Error),
              std::vector<std::string>{"AdjustManager --> SetUserPropertyAsync() --> offline"});
    EXPECT_FALSE(AdjustManager::IsUserPropertySetInClient());
}

// The two runs bracket the limit: at 49 seconds the session is still held, at 50.5 it has been
// sent.
TEST_F(AdjustManagerTest, TheWatchdogEndsTheHoldAtFiftySecondsWhenConsentNeverSettles) {
    AdjustManager::Init(TOKEN, SEND, FETCH, USER_PROPERTY);
    _engine.RunFor(49.0);
    EXPECT_FALSE(AdjustManager::IsFirstSessionDelayEnded());
    EXPECT_FALSE(LocalAdjustSdk::Instance().IsFirstSessionSent());
    _engine.RunFor(1.5);
    EXPECT_TRUE(AdjustManager::IsFirstSessionDelayEnded());
    EXPECT_TRUE(LocalAdjustSdk::Instance().IsFirstSessionSent());
    // Another minute shows that the watchdog fires once and does not repeat.
    _engine.RunFor(60.0);
    EXPECT_EQ(_log.Count("AdjustManager --> EndFirstSessionDelay()"), 1u);
}

// The hold ends at 12 seconds and the engine runs on to 72, past the 50-second limit, so a
// watchdog that still acted would write a second line.
TEST_F(AdjustManagerTest, AnEarlyConsentLeavesTheWatchdogNothingToDo) {
    AdjustManager::Init(TOKEN, SEND, FETCH, USER_PROPERTY);
    _engine.RunFor(12.0);
    AdjustManager::EndFirstSessionDelay();
    _engine.RunFor(60.0);
    EXPECT_EQ(_log.Count("AdjustManager --> EndFirstSessionDelay()"), 1u);
}

// Here the attribution comes from the SDK once the hold ends, not from a direct call to the step.
// The property function answers true at once, so a single fetch is enough to confirm.
TEST_F(AdjustManagerTest, TheEndOfTheHoldBringsTheAttributionOnce) {
    AdjustManager::Init(TOKEN, Recorder(), CountingFetch(), [] { return true; });
    _engine.Frames(3);
    // Ending the hold is what lets the first session out, so until then there is nothing to
    // attribute.
    EXPECT_TRUE(_sent.empty()) << "no attribution before the first session";
    AdjustManager::EndFirstSessionDelay();
    _engine.RunFor(50.0);
    ASSERT_EQ(_sent.size(), 2u);
    // The local SDK reports the network Organic when a test has set no attribution.
    EXPECT_EQ(_sent[0].name, "c_adj_Organic");
    EXPECT_TRUE(AdjustManager::IsUserPropertySetInClient());

    // A later change, once confirmed, sends nothing; neither does the next launch.
    LocalAdjustSdk::Instance().SetAttribution(WithNetwork("Late Net"));
    _engine.RunFor(50.0);
    EXPECT_EQ(_sent.size(), 2u);
    // Resets the manager but leaves the preferences alone, as a new launch would. The stored
    // confirmation is what keeps the second run silent.
    AdjustManager::ResetForTests();
    AdjustManager::Init(TOKEN, Recorder(), CountingFetch(), [] { return true; });
    AdjustManager::EndFirstSessionDelay();
    _engine.RunFor(50.0);
    EXPECT_EQ(_sent.size(), 2u);
    // One fetch over both launches, so the confirmed state also stops the re-fetches.
    EXPECT_EQ(_fetches, 1);
}

// With the SDK's answers held back, the device id never arrives. The step must give up waiting,
// log one line and send both events with an empty id; otherwise one missing answer would cost the
// whole attribution.
TEST_F(AdjustManagerTest, TheDeviceIdWaitHasALimitAndTheEventsStillGoOut) {
    AdjustManager::Init(TOKEN, Recorder(), FETCH, USER_PROPERTY);
    LocalAdjustSdk::Instance().StandIn().HoldAnswers(true);
    RunAttributionStep(WithNetwork("Net"));
    ASSERT_EQ(_sent.size(), 2u);
    EXPECT_EQ(Text(_sent[1].parameters, "adid"), "");
    EXPECT_EQ(_log.Count("the attribution device id did not come within"), 1u);
}

TEST_F(AdjustManagerTest, TheAdIdGoesWithTheAttributionAndIsNeverLogged) {
    std::string first;
    // Asks the SDK for the id directly, so the test knows which text to look for. The size check
    // right after it also shows that the answer came within the call.
    LocalAdjustSdk::Instance().GetAdid([&](std::string id) { first = std::move(id); });
    ASSERT_EQ(first.size(), 32u);
    // Puts consent on a path that allows the device id, as it would otherwise be left out of the
    // event. The object is kept until the test ends.
    const Plumwick::Testing::ConsentFlow consent(ConsentPath::NotRequired);
    AdjustManager::Init(TOKEN, Recorder(), FETCH, USER_PROPERTY);
    RunAttributionStep(WithNetwork("Net"));
    EXPECT_EQ(Text(_sent[1].parameters, "adid"), first);
    // The id may leave only as an event parameter; neither the log nor the call log file may
    // contain it.
    for (const auto& line : _log.Texts()) {
        EXPECT_EQ(line.find(first), std::string::npos) << line;
    }
    EXPECT_EQ(Plumwick::Testing::ReadBytes(AdjustManager::CallLog().FilePath()).find(first),
              std::string::npos);
}

// The attribution goes out on every consent path; its device id only where consent allows it.
TEST_F(AdjustManagerTest, TheAttributionCarriesTheAdIdOnlyWhenConsentAllowsIt) {
    // The id is allowed where consent is not required or was obtained. An error, in the update or
    // in the form, counts like a dismissed form: no id.
    const struct {
        ConsentPath path;
        bool allowed;
    } cases[] = {
        {ConsentPath::NotRequired, true},    {ConsentPath::FormObtained, true},
        {ConsentPath::UpdateError, false},   {ConsentPath::FormError, false},
        {ConsentPath::FormDismissed, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Plumwick::Ads::LocalConsentSdk::PathName(c.path));
        AdjustManager::ResetForTests();
        _sent.clear();
        // Lives for one pass of the loop, so each case sets up its own consent path.
        const Plumwick::Testing::ConsentFlow consent(c.path);
        // The property function never confirms, so no confirmation is stored and the attribution
        // goes out again in the next case without clearing the preferences.
        AdjustManager::Init(TOKEN, Recorder(), FETCH, USER_PROPERTY);
        RunAttributionStep(WithNetwork("Net"));
        ASSERT_EQ(_sent.size(), 2u);
        EXPECT_EQ(_sent[1].name, "c_adjust_attribution");
        // The id has 32 characters when it is sent. When it is withheld, the parameter is still
        // present, with empty text.
        EXPECT_EQ(Text(_sent[1].parameters, "adid").size(), c.allowed ? 32u : 0u);
    }
}

// A form closed while ads still may not be requested: the watchdog ends the hold, and the install's
// attribution that this brings goes out without the device id.
TEST_F(AdjustManagerTest, TheWatchdogsEndOfTheHoldSendsNoAdIdWhileConsentIsOpen) {
    const Plumwick::Testing::ConsentFlow consent(ConsentPath::FormDismissed);
    AdjustManager::Init(TOKEN, Recorder(), FETCH, USER_PROPERTY);
    // Covers the 50-second hold and then the attribution step that its end sets off. No test code
    // ends the hold here.
    _engine.RunFor(80.0);
    EXPECT_TRUE(AdjustManager::IsFirstSessionDelayEnded());
    ASSERT_EQ(_sent.size(), 2u);
    EXPECT_EQ(_sent[0].name, "c_adj_Organic");
    EXPECT_EQ(Text(_sent[1].parameters, "network"), "Organic");
    // The end of the hold by the watchdog is not a consent, so the id has to depend on the consent
    // state and not on whether the hold is over.
    EXPECT_EQ(Text(_sent[1].parameters, "adid"), "");
}

}  // namespace
