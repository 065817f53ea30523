/*
 * Checks the gate that decides, per device model and per memory size, whether a kind of
 * advertisement is blocked on a network. InitWith hands the helper two JSON documents through
 * counting getters and an event callback that records what is reported, so tests can see the
 * answer and also how often a document was read. The rules are first tested with explicit models
 * and sizes, then through IsAdTypeBlocked, which takes both from the running device. The helper's
 * state is static, so each test begins and ends with a reset.
 */
#include "game/ads/AdBlockHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/PlayerPrefs.h"
#include "engine/device/DeviceInfo.h"
#include "game/analytics/FirebaseSdk.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Plumwick::Ads::AdBlockHelper;
using Plumwick::Ads::JsonParser;

class AdBlockHelperTest : public ::testing::Test {
protected:
    void SetUp() override { AdBlockHelper::ResetForTests(); }
    // The callbacks passed to Init capture the fixture, so the static helper is reset again before
    // the fixture goes away.
    void TearDown() override { AdBlockHelper::ResetForTests(); }

    // Initialises the gate with the two documents; counts how often each is asked for.
    void InitWith(std::string deviceJson, std::string ramJson) {
        // The documents are captured by value because the helper calls these getters later, after
        // the arguments of InitWith are gone.
        AdBlockHelper::Init(
            [this, deviceJson] {
                ++_deviceReads;
                return deviceJson;
            },
            [this, ramJson] {
                ++_ramReads;
                return ramJson;
            },
            [this](const std::string& name, std::vector<Plumwick::Analytics::AnalyticsParameter> parameters) {
                _events.push_back(name);
                _lastParameters = std::move(parameters);
            });
    }

    // Declared before the engine, so it is constructed first and destroyed last, and outlives the
    // engine's shutdown.
    Plumwick::Testing::CapturingLogSink _log;
    Plumwick::Testing::HeadlessEngine _engine;
    int _deviceReads = 0;
    int _ramReads = 0;
    std::vector<std::string> _events;
    std::vector<Plumwick::Analytics::AnalyticsParameter> _lastParameters;
};

TEST_F(AdBlockHelperTest, UninitialisedItBlocksNothingAndReadsNoDocument) {
    for (const char* network : {"admob", "applovin", "appopen"}) {
        for (const char* type : {"all", "banner", "inter", "rewarded"}) {
            EXPECT_FALSE(AdBlockHelper::IsAdTypeBlocked(network, type, 1)) << network << " " << type;
        }
    }
    EXPECT_FALSE(AdBlockHelper::IsInitialized());
    // A report attempted before Init must leave the stored flag unset, or the real report after
    // Init would be skipped.
    AdBlockHelper::LogDeviceModelIfNotLoggedBefore();
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(AdBlockHelper::LOGGED_DEVICE_MODEL_KEY));
}

TEST_F(AdBlockHelperTest, DeviceModelRules) {
    // Models are a comma-separated list whose pieces are trimmed, so " Pixel 7 " matches "Pixel
    // 7". Network and type names match in any case, but a model must match whole and in its exact
    // case: "pixel 7" and "Pixel" are both let through. An "all" entry covers the network's other
    // types too.
    InitWith(R"({"ADMOB": {"all": " Pixel 7 ,Galaxy S9,", "inter": "Moto G"},
                 "Applovin": {"rewarded": "Moto G"}})",
             "");
    const struct {
        const char* model;
        const char* network;
        const char* type;
        bool blocked;
    } cases[] = {
        {"Pixel 7", "admob", "rewarded", true},  {"Galaxy S9", "admob", "banner", true},
        {"pixel 7", "admob", "inter", false},    {"Pixel", "admob", "all", false},
        {"Moto G", "admob", "inter", true},      {"Moto G", "admob", "INTER", true},
        {"Moto G", "admob", "rewarded", false},  {"Moto G", "APPLOVIN", "rewarded", true},
        {"Pixel 7", "applovin", "inter", false}, {"Pixel 7", "odeeo", "inter", false},
        {"Pixel 7", "somewhere", "all", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AdBlockHelper::IsAdTypeBlockedForDevice(c.model, c.network, c.type), c.blocked)
            << c.model << " / " << c.network << " / " << c.type;
    }
    EXPECT_EQ(_deviceReads, 1) << "a parsed document is kept";
}

TEST_F(AdBlockHelperTest, MemoryRangeRules) {
    // Ranges are "low-high" in MB with both ends included: 3072 falls in "0-3072" and not in
    // "3073-4096". A type holds either a plain list or an object of lists, where "rewarded_2"
    // applies to index 2 only and "all" to the type as a whole. Entries that are not two numbers
    // around a dash are skipped without spoiling their neighbours, so " 7000 - 8000 " still blocks
    // 7500 while "5" and "x-9" block nothing.
    InitWith("", R"({"admob": {"rewarded": {"rewarded_2": ["0-3072"], "rewarded_3": ["3073-4096"]},
                                "banner": ["100-200"],
                                "inter": {"all": ["junk", "5", "x-9", "", " 7000 - 8000 "]}},
                     "AppOpen": {"all": ["1-1"]}})");
    const struct {
        int memory;
        const char* network;
        const char* type;
        int index;
        bool blocked;
    } cases[] = {
        {3072, "admob", "rewarded", 2, true},    {3072, "admob", "rewarded", 1, false},
        {3072, "admob", "rewarded", 3, false},   {4000, "admob", "rewarded", 3, true},
        {0, "admob", "rewarded", 2, true},       {3072, "admob", "rewarded", 0, false},
        {150, "admob", "Banner", 0, true},       {150, "admob", "inter", 0, false},
        {7500, "admob", "inter", 0, true},       {9, "admob", "inter", 0, false},
        {5, "admob", "inter", 0, false},         {1, "appopen", "all", 0, true},
        {1, "appopen", "rewarded", 1, true},     {2, "appopen", "all", 0, false},
        {3072, "playgap", "rewarded", 2, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AdBlockHelper::IsAdTypeBlockedForRam(c.memory, c.network, c.type, c.index), c.blocked)
            << c.memory << " MB / " << c.network << " / " << c.type << " / " << c.index;
    }
}

TEST_F(AdBlockHelperTest, TheDeviceCheckUsesThisDevicesModelAndMemory) {
    const std::string model = Engine::DeviceInfo::DeviceModel();
    const int memory = Engine::DeviceInfo::SystemMemorySize();
    // Builds both documents from this machine's own values, so the test passes on any host. A
    // device with 4096 MB gets the range "4096-4096", which matches because both bounds are
    // included.
    InitWith(R"({"Applovin": {"inter": ")" + model + R"("}})", R"({"Admob": {"rewarded": {"rewarded_2": [")" +
                                                                   std::to_string(memory) + "-" +
                                                                   std::to_string(memory) + R"("]}}})");
    EXPECT_TRUE(AdBlockHelper::IsAdTypeBlocked("applovin", "inter", 0));
    EXPECT_FALSE(AdBlockHelper::IsAdTypeBlocked("applovin", "rewarded", 0));
    // The device document has no entry for this network, so the hit comes from the memory
    // document: a match in either one is enough to block.
    EXPECT_TRUE(AdBlockHelper::IsAdTypeBlocked("admob", "rewarded", 2));
    EXPECT_FALSE(AdBlockHelper::IsAdTypeBlocked("admob", "rewarded", 1));
}

TEST_F(AdBlockHelperTest, AMalformedDocumentBlocksNothingAndAnEmptyOneIsAskedForAgain) {
    // The outer closing brace is missing. The range is wide enough to cover an ordinary memory
    // size, so an answer of false shows that the whole document was dropped.
    InitWith("", R"({"admob": {"all": ["0-999999"]} )");
    EXPECT_FALSE(AdBlockHelper::IsAdTypeBlocked("admob", "all", 0));
    EXPECT_TRUE(_log.Contains("AdBlockHelper --> IsAdTypeBlocked() --> "));
    EXPECT_FALSE(AdBlockHelper::IsAdTypeBlocked("admob", "all", 0));
    EXPECT_EQ(_deviceReads, 2) << "an empty device document is asked for at each check";
    EXPECT_EQ(_ramReads, 2) << "a document that did not parse is not kept";
    // The parsers also throw on valid JSON of the wrong shape, here a number where a list of
    // models belongs and an array at the root.
    EXPECT_THROW(JsonParser::ParseDeviceBlocked(R"({"admob": {"all": 5}})"), std::exception);
    EXPECT_THROW(JsonParser::ParseRamBlocked(R"([1])"), std::exception);
}

TEST_F(AdBlockHelperTest, TheDeviceModelIsReportedOncePerInstall) {
    InitWith("", "");
    AdBlockHelper::LogDeviceModelIfNotLoggedBefore();
    AdBlockHelper::LogDeviceModelIfNotLoggedBefore();
    EXPECT_EQ(_events, std::vector<std::string>{"c_deviceModel"});
    ASSERT_EQ(_lastParameters.size(), 2u);
    EXPECT_EQ(_lastParameters[0].Name(), "deviceModel");
    // The extra parentheses keep the preprocessor from splitting the braced value at its comma
    // into two macro arguments.
    EXPECT_EQ(_lastParameters[1],
              (Plumwick::Analytics::AnalyticsParameter{"deviceRam", Engine::DeviceInfo::SystemMemorySize()}));
    // The stored flag is what holds back the second event. The log line is not held back: two
    // calls leave two lines but one event.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(AdBlockHelper::LOGGED_DEVICE_MODEL_KEY), 1);
    EXPECT_EQ(_log.Count("c_deviceModel : deviceModel: '"), 2u);
}

}  // namespace
