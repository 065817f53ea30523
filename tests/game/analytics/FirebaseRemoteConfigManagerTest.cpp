#include "game/analytics/FirebaseRemoteConfigManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/async/MainThreadQueue.h"
#include "engine/content/DataFolder.h"
#include "engine/settings/Settings.h"
#include "game/analytics/FirebaseManager.h"
#include "game/analytics/LocalFirebaseSdk.h"
#include "tests/support/AsyncLoop.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using nlohmann::json;
using Plumwick::Analytics::FirebaseManager;
using Plumwick::Analytics::FirebaseRemoteConfigManager;

class FirebaseRemoteConfigManagerTest : public ::testing::Test {
protected:
    // The order matters: the reset comes before the subscription, so that the counter's handler
    // belongs to the fresh state. Tests that reset again in a loop have to subscribe again for the
    // same reason.
    void SetUp() override {
        Engine::DataFolder::SetPath(_folder.Path());
        FirebaseRemoteConfigManager::ResetForTests();
        _raised = FirebaseRemoteConfigManager::OnInitialized().Subscribe([this] { ++_activations; });
    }
    void TearDown() override {
        FirebaseRemoteConfigManager::ResetForTests();
        FirebaseManager::ResetForTests();
        Engine::Settings::ClearOverrides();
        Engine::DataFolder::SetPath({});
    }

    void WriteFile(const std::string& text) {
        std::ofstream(_folder / FirebaseRemoteConfigManager::OVERRIDES_FILE_NAME) << text;
    }
    // Relies on the fetch completing within the call, which holds while no delay or worker answer
    // is set. A failed ASSERT here leaves only this helper; the calling test goes on.
    static void Fetch() {
        ASSERT_TRUE(FirebaseRemoteConfigManager::FetchDataAsync().IsCompletedSuccessfully());
    }

    Plumwick::Testing::TemporaryFolder _folder;
    Plumwick::Testing::CapturingLogSink _log;
    Engine::EventToken _raised;
    int _activations = 0;
};

TEST_F(FirebaseRemoteConfigManagerTest, ValuesAreDefaultsUntilAFetchActivatesTheFile) {
    // Two pairs of key and default. The expectations below use the first pair: the default 10 and
    // the key "test_price_android".
    const FirebaseRemoteConfigManager::ParameterInfo<int> price("test_price_android", 10, "test_price_ios",
                                                                20);
    const FirebaseRemoteConfigManager::ParameterInfo<double> ratio("test_ratio", 0.5);
    // The ratio is written as text on purpose: "0.25" has to be converted to the number 0.25.
    WriteFile(R"({"test_price_android": 70, "test_ratio": "0.25"})");
    EXPECT_EQ(price.Value(), 10);
    EXPECT_FALSE(FirebaseRemoteConfigManager::IsInitialized());

    Fetch();
    EXPECT_TRUE(FirebaseRemoteConfigManager::IsInitialized());
    EXPECT_EQ(_activations, 1);
    // Reads through the conversion operator, which must agree with Value().
    EXPECT_EQ(static_cast<int>(price), 70);
    EXPECT_DOUBLE_EQ(ratio.Value(), 0.25);

    // The new file replaces the earlier values as a whole and is not merged into them: price goes
    // from 70 to 80, while ratio, now absent, falls from 0.25 back to 0.5.
    WriteFile(R"({"test_price_android": 80})");
    Fetch();
    EXPECT_EQ(_activations, 2) << "raised after each successful activation";
    EXPECT_EQ(price.Value(), 80);
    EXPECT_DOUBLE_EQ(ratio.Value(), 0.5) << "a key the new file leaves out is back on its default";
}

TEST_F(FirebaseRemoteConfigManagerTest, AParameterMadeAfterActivationStillFindsItsValue) {
    // Both parameters are made after the fetch, so their keys were unknown when the file was
    // activated. The good value is still found, and the text "many" does not convert to an int, so
    // 4 applies and the log names the key.
    WriteFile(R"({"test_late_flag": true, "test_late_bad": "many"})");
    Fetch();
    const FirebaseRemoteConfigManager::ParameterInfo<bool> flag("test_late_flag", false);
    EXPECT_TRUE(flag.Value());
    const FirebaseRemoteConfigManager::ParameterInfo<int> bad("test_late_bad", 4);
    EXPECT_EQ(bad.Value(), 4);
    EXPECT_TRUE(_log.Contains("\"test_late_bad\""));
}

TEST_F(FirebaseRemoteConfigManagerTest, AMissingOrBrokenFileActivatesTheDefaults) {
    const FirebaseRemoteConfigManager::ParameterInfo<std::string> text("test_text", "built-in");
    // A missing file is reported at Info, an unusable one at Warning. The last two rows hold a
    // good "test_text" next to the offending part, so keeping "built-in" shows that the file is
    // refused as a whole. In the size row the padding alone is MAX_FILE_BYTES long, so the text
    // around it takes the file over the limit.
    const struct {
        const char* name;
        // Nothing here means that no file is written for the row.
        std::optional<std::string> file;
        Engine::LogSeverity severity;
    } cases[] = {
        {"missing", std::nullopt, Engine::LogSeverity::Info},
        {"not json", "{\"test_text\": ", Engine::LogSeverity::Warning},
        {"not an object", R"(["test_text", "x"])", Engine::LogSeverity::Warning},
        // Once a crash at every start.
        {"a value nested 100,000 deep",
         R"({"test_text": "remote", "deep": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
         Engine::LogSeverity::Warning},
        {"past the size limit",
         R"({"test_text": "remote", "padding": ")" +
             std::string(FirebaseRemoteConfigManager::MAX_FILE_BYTES, ' ') + "\"}",
         Engine::LogSeverity::Warning},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        FirebaseRemoteConfigManager::ResetForTests();
        // Removes what the previous row wrote. For the first row there is nothing to remove, which
        // std::filesystem::remove accepts without an error.
        std::filesystem::remove(_folder / FirebaseRemoteConfigManager::OVERRIDES_FILE_NAME);
        if (entry.file) {
            WriteFile(*entry.file);
        }
        _log.Clear();
        Fetch();
        EXPECT_TRUE(FirebaseRemoteConfigManager::IsInitialized());
        EXPECT_EQ(text.Value(), "built-in");
        // The cycle's own progress lines aside.
        std::vector<std::string> lines;
        // The progress lines have to be left out because the row with the missing file looks at
        // the same severity they may be logged at.
        for (const std::string& line : _log.Lines(entry.severity)) {
            if (line != "Fetching data..." && line.rfind("Remote data loaded and ready for use.", 0) != 0) {
                lines.push_back(line);
            }
        }
        // Must be an ASSERT, since the next line indexes the first element.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("remote-config.json"), std::string::npos);
    }
}

TEST_F(FirebaseRemoteConfigManagerTest, AnIntegerBelowItsMinimumKeepsTheDefaultWithOneWarning) {
    // The last argument, 0, is the minimum. The value 0 itself is accepted, -1 is not.
    const FirebaseRemoteConfigManager::ParameterInfo<int> price("test_price_android", 10, "test_price_ios",
                                                                20, 0);
    // Has no minimum and receives the same values as price, so it shows that negative numbers are
    // refused for the minimum alone.
    const FirebaseRemoteConfigManager::ParameterInfo<int> offset("test_offset", 5);
    // Each row gives the file's value, the price expected from it and the number of warnings. The
    // text "-7" is converted first and then fails the minimum like a number, so price stays 10
    // with one warning. 2147483647 is the largest 32-bit int and passes.
    const struct {
        json value;
        int price;
        size_t warnings;
    } cases[] = {
        {-2147483648LL, 10, 1}, {-1, 10, 1}, {"-7", 10, 1}, {0, 0, 0}, {2147483647, 2147483647, 0},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.value.dump());
        FirebaseRemoteConfigManager::ResetForTests();
        WriteFile(json{{"test_price_android", entry.value}, {"test_offset", entry.value}}.dump());
        _log.Clear();
        Fetch();
        EXPECT_EQ(price.Value(), entry.price);
        // Counts the warnings for both keys. One and not two for -1 means that offset accepted it.
        ASSERT_EQ(_log.Lines(Engine::LogSeverity::Warning).size(), entry.warnings);
        if (entry.warnings > 0) {
            EXPECT_NE(_log.Lines(Engine::LogSeverity::Warning)[0].find("test_price_android"),
                      std::string::npos);
        }
    }
    // Reads what the last row left active, so this line depends on the order of the table.
    EXPECT_EQ(offset.Value(), 2147483647) << "without a minimum, any 32-bit value";
}

TEST_F(FirebaseRemoteConfigManagerTest, ToldToFailTheFetchNeverActivates) {
    const FirebaseRemoteConfigManager::ParameterInfo<int> amount("test_amount", 1800);
    WriteFile(R"({"test_amount": 5})");
    // Two independent ways to make the fetch fail: a direct call, and a setting override read by
    // name. Both must lead to the same result.
    const std::function<void()> switches[] = {
        [] { FirebaseRemoteConfigManager::SetToldToFail(true); },
        [] { Engine::Settings::Override(FirebaseRemoteConfigManager::FAIL_SETTING, "1"); },
    };
    for (const auto& tellToFail : switches) {
        FirebaseRemoteConfigManager::ResetForTests();
        // Drops the setting override of an earlier round, so that each switch is tested on its
        // own.
        Engine::Settings::ClearOverrides();
        _activations = 0;
        // Subscribes anew after the reset; without it a count of 0 would prove nothing, as no
        // handler would be listening.
        _raised = FirebaseRemoteConfigManager::OnInitialized().Subscribe([this] { ++_activations; });
        tellToFail();
        _log.Clear();
        Fetch();
        EXPECT_FALSE(FirebaseRemoteConfigManager::IsInitialized());
        EXPECT_EQ(_activations, 0);
        EXPECT_EQ(amount.Value(), 1800);
        EXPECT_EQ(_log.Lines(Engine::LogSeverity::Warning).size(), 1u);
    }
    // A value the setting does not accept is refused when the override is made, not later at the
    // fetch.
    EXPECT_THROW(Engine::Settings::Override(FirebaseRemoteConfigManager::FAIL_SETTING, "yes"),
                 std::invalid_argument);
}

TEST_F(FirebaseRemoteConfigManagerTest, FirebaseManagerStartsRemoteConfigAndNeverFails) {
    int started = 0;
    const auto token = FirebaseManager::OnInitialized().Subscribe([&] { ++started; });
    FirebaseRemoteConfigManager::SetToldToFail(true);
    // A failed remote configuration cycle does not hold up the start-up: the manager counts as
    // started and its handler runs, while the parameters keep their defaults.
    EXPECT_TRUE(FirebaseManager::InitAsync().IsCompletedSuccessfully());
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(FirebaseRemoteConfigManager::IsInitialized()) << "offline: defaults only";

    FirebaseRemoteConfigManager::SetToldToFail(false);
    EXPECT_TRUE(FirebaseManager::InitAsync().IsCompletedSuccessfully());
    // The second call returns early because the manager is already started, so it does not retry
    // the fetch even though the failure has been switched off.
    EXPECT_EQ(started, 1) << "after a successful start-up a second call completes at once";
    EXPECT_FALSE(FirebaseRemoteConfigManager::IsInitialized());
    // A later cycle (the attribution manager's refresh) brings the remote values.
    Fetch();
    EXPECT_TRUE(FirebaseRemoteConfigManager::IsInitialized());
    // The handler refers to the local counter, so it is removed before that counter goes out of
    // scope.
    FirebaseManager::OnInitialized().Unsubscribe(token);
}

TEST_F(FirebaseRemoteConfigManagerTest, FetchesAreRecordedAsJsonLines) {
    const FirebaseRemoteConfigManager::ParameterInfo<int> amount("test_recorded", 1);
    WriteFile(R"({"test_recorded": 2})");
    Fetch();
    FirebaseRemoteConfigManager::SetToldToFail(true);
    Fetch();
    // One JSON object per line, which is why the file is read line by line and each line is parsed
    // on its own.
    std::ifstream in(_folder / "logs" / "remote-config.jsonl");
    std::vector<json> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(json::parse(line));
    }
    // The failed fetch is recorded too, with "activated" set to false, so two fetches give two
    // lines.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].at("call"), "fetch");
    EXPECT_EQ(lines[0].at("activated"), true);
    EXPECT_EQ(lines[1].at("activated"), false);
}

// Needs no folder or fetch: the type is refused in the constructor, before any value is looked up.
TEST(FirebaseRemoteConfigParameterTest, AnUnsupportedTypeThrowsNamingIt) {
    try {
        const FirebaseRemoteConfigManager::ParameterInfo<std::vector<int>> list("test_list", {1});
        FAIL() << "constructed";
    } catch (const std::invalid_argument& error) {
        const std::string message = error.what();
        // Searching backwards from position 0 can only match at the start, so this tests the
        // prefix. The type name that follows it is left unchecked.
        EXPECT_EQ(message.rfind("FirebaseRemoteConfigManager --> ParameterInfo --> Unsupported type: ", 0),
                  0u)
            << message;
        // The refused parameter leaves no default behind under its key.
        EXPECT_FALSE(FirebaseRemoteConfigManager::DefaultOf("test_list"));
    }
}

}  // namespace

namespace {

using Plumwick::Analytics::AnswerThread;
using Plumwick::Analytics::LocalFirebaseRemoteConfig;
using Plumwick::Analytics::ServiceStandIn;
using Plumwick::Analytics::StandInFailure;
using Plumwick::Testing::AsyncLoop;

// The one-byte underlying type sets the range: 256 does not fit it and must give the default.
enum class Shade : uint8_t { Light = 0, Mid = 1, Dark = 2 };

// Turns each kind of value into text, so that one table can compare them all. Numbers go through
// JSON, which keeps doubles apart from integers: the double 3 becomes "3.0" and the int 70 becomes
// "70". Enumerations print their number after "shade ".
template <typename T>
std::string Text(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return "shade " + std::to_string(static_cast<int>(value));
    } else {
        return json(value).dump();
    }
}

// A parameter under the key "test_row" and how to read it as text.
template <typename T>
std::function<std::string()> Row(T defaultValue) {
    // Held by a shared pointer because std::function needs a callable that can be copied. The
    // returned reader also keeps the parameter, and with it the key, alive for as long as the
    // reader exists.
    auto parameter =
        std::make_shared<FirebaseRemoteConfigManager::ParameterInfo<T>>("test_row", defaultValue);
    return [parameter] { return Text(parameter->Value()); };
}

TEST_F(FirebaseRemoteConfigManagerTest, EachKindReadsItsRemoteValueOnlyWhenReadyAndWhenItFits) {
    // An empty text counts as no value for every kind, strings included. Text is converted when
    // all of it parses, so "42" gives 42 but "12abc" keeps 10, and 2.5 is not rounded to an int.
    // Ranges follow the type: 3000000000 is too large for int, where 10 stays, but fits int64_t;
    // uint8_t takes 255 and refuses 256 and -1. A structure read as a string gives its JSON text.
    const struct {
        const char* name;
        // A factory and not a finished parameter, because all rows share the key "test_row" and
        // two living parameters may not have the same key. Each row makes its own inside the loop.
        std::function<std::function<std::string()>()> make;
        std::optional<json> remote;  // nothing: the key is not in the file
        // False skips the fetch: the file holds a value, but the default must still be returned.
        bool ready;
        std::string expected;
    } cases[] = {
        {"flag before readiness", [] { return Row(true); }, json(false), false, "true"},
        {"flag", [] { return Row(true); }, json(false), true, "false"},
        {"flag from text", [] { return Row(false); }, json("true"), true, "true"},
        {"flag empty", [] { return Row(true); }, json(""), true, "true"},
        {"flag unparsable", [] { return Row(true); }, json("yes"), true, "true"},
        {"flag absent", [] { return Row(true); }, std::nullopt, true, "true"},
        {"int before readiness", [] { return Row(10); }, json(70), false, "10"},
        {"int", [] { return Row(10); }, json(70), true, "70"},
        {"int negative", [] { return Row(10); }, json(-5), true, "-5"},
        {"int from text", [] { return Row(10); }, json("42"), true, "42"},
        {"int too large", [] { return Row(10); }, json(3000000000LL), true, "10"},
        {"int unparsable", [] { return Row(10); }, json("12abc"), true, "10"},
        {"int fraction", [] { return Row(10); }, json(2.5), true, "10"},
        {"int empty", [] { return Row(10); }, json(""), true, "10"},
        {"64-bit int", [] { return Row(int64_t{1}); }, json(3000000000LL), true, "3000000000"},
        {"8-bit unsigned at its top", [] { return Row(uint8_t{7}); }, json(255), true, "255"},
        {"8-bit unsigned too large", [] { return Row(uint8_t{7}); }, json(256), true, "7"},
        {"8-bit unsigned negative", [] { return Row(uint8_t{7}); }, json(-1), true, "7"},
        {"double from text", [] { return Row(0.5); }, json("0.25"), true, "0.25"},
        {"double from an integer", [] { return Row(0.5); }, json(3), true, "3.0"},
        {"double unparsable", [] { return Row(0.5); }, json("half"), true, "0.5"},
        {"text", [] { return Row(std::string("built-in")); }, json("remote"), true, "remote"},
        {"text before readiness", [] { return Row(std::string("built-in")); }, json("remote"), false,
         "built-in"},
        {"text empty", [] { return Row(std::string("built-in")); }, json(""), true, "built-in"},
        {"text from a structure", [] { return Row(std::string("{}")); }, json{{"a", 1}}, true, R"({"a":1})"},
        {"text absent", [] { return Row(std::string("built-in")); }, std::nullopt, true, "built-in"},
        {"enumeration", [] { return Row(Shade::Light); }, json(2), true, "shade 2"},
        {"enumeration too large", [] { return Row(Shade::Mid); }, json(256), true, "shade 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FirebaseRemoteConfigManager::ResetForTests();
        // A row without a remote value still writes a file, an empty object, so the case tested is
        // an absent key and not a missing file.
        WriteFile(c.remote ? json{{"test_row", *c.remote}}.dump() : "{}");
        // Made after the reset and before the fetch. It is destroyed at the end of the round,
        // which frees the key for the next row.
        const auto read = c.make();
        if (c.ready) {
            Fetch();
        }
        EXPECT_EQ(read(), c.expected);
    }
}

// The warnings come from the activation, when both parameters already exist, one for each value
// that does not fit.
TEST_F(FirebaseRemoteConfigManagerTest, AValueThatDoesNotFitIsWarnedOnceAtReadinessNamingKeyAndDefault) {
    const FirebaseRemoteConfigManager::ParameterInfo<int> skipPrice("test_skip_price", 2900);
    const FirebaseRemoteConfigManager::ParameterInfo<bool> flag("test_flag", true);
    // 3000000000 is above the int maximum of 2147483647, and "maybe" is not a flag, so both
    // defaults stay.
    WriteFile(R"({"test_skip_price": 3000000000, "test_flag": "maybe"})");
    Fetch();
    EXPECT_NO_THROW(static_cast<void>(skipPrice.Value()));
    EXPECT_EQ(skipPrice.Value(), 2900);
    EXPECT_TRUE(flag.Value());
    // Collected after the reads above, so a warning given by a read would raise the count past 2.
    const auto warnings = _log.Lines(Engine::LogSeverity::Warning);
    ASSERT_EQ(warnings.size(), 2u) << "reads do not warn again";
    EXPECT_EQ(
        _log.Count("\"test_skip_price\" does not fit its type or range; the built-in default 2900 applies"),
        1u);
    // The message prints the flag's default as "True" with a capital, so the expected text must
    // match that spelling.
    EXPECT_EQ(_log.Count("\"test_flag\" does not fit its type or range; the built-in default True applies"),
              1u);
}

TEST_F(FirebaseRemoteConfigManagerTest, AKeyIsUniqueAmongLivingParameters) {
    // Optional, so that the test can end the parameter's life in the middle of the test.
    std::optional<FirebaseRemoteConfigManager::ParameterInfo<int>> first;
    first.emplace("test_unique", 1);
    try {
        // The type differs from the first one, yet the key alone decides, so the constructor
        // throws.
        const FirebaseRemoteConfigManager::ParameterInfo<std::string> second("test_unique", "x");
        FAIL() << "a second parameter with the key was made";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("test_unique"), std::string::npos);
    }
    // The refused parameter must neither overwrite nor remove the entry of the first one, which is
    // still 1 and not "x".
    EXPECT_EQ(FirebaseRemoteConfigManager::DefaultOf("test_unique"), json(1))
        << "the first keeps its default";
    // Destroying the parameter takes its default away and frees the key, so the same key can be
    // used next with another type.
    first.reset();
    EXPECT_FALSE(FirebaseRemoteConfigManager::DefaultOf("test_unique"));
    const FirebaseRemoteConfigManager::ParameterInfo<std::string> again("test_unique", "x");
    EXPECT_EQ(FirebaseRemoteConfigManager::DefaultOf("test_unique"), json("x"));
}

TEST_F(FirebaseRemoteConfigManagerTest, AnEarlySubscriberHearsEveryCycleALateOneIsCalledOnceAtOnce) {
    int early = 0;
    int removed = 0;
    FirebaseRemoteConfigManager::OnInitialized().Subscribe([&] { ++early; });
    // Unsubscribed before the first cycle, so its count has to stay 0 through both fetches.
    const auto removedToken = FirebaseRemoteConfigManager::OnInitialized().Subscribe([&] { ++removed; });
    FirebaseRemoteConfigManager::OnInitialized().Unsubscribe(removedToken);
    WriteFile("{}");
    Fetch();
    EXPECT_EQ(early, 1);

    int late = 0;
    // The manager is ready by now, so the handler is called inside Subscribe. It is not stored,
    // which is why the token is invalid and the second fetch leaves the count at 1.
    const auto lateToken = FirebaseRemoteConfigManager::OnInitialized().Subscribe([&] { ++late; });
    EXPECT_EQ(late, 1) << "called at once";
    EXPECT_FALSE(lateToken.IsValid()) << "and not kept";
    Fetch();
    EXPECT_EQ(early, 2) << "raised again after the second cycle";
    EXPECT_EQ(late, 1);
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(_log.Count("Remote data loaded and ready for use. Last fetch time "), 2u);
}

TEST_F(FirebaseRemoteConfigManagerTest, AFailedOrRaisingFetchLeavesTheDefaultsAndRaisesNothing) {
    const FirebaseRemoteConfigManager::ParameterInfo<int> amount("test_amount", 1800);
    WriteFile(R"({"test_amount": 5})");
    // The first three rows make the fetch end with a failure status, and the last one makes it
    // throw. Values stay on their defaults either way; what differs is how the error reaches the
    // caller and the log.
    const struct {
        const char* name;
        std::function<void()> tell;
        // Whether the task of a direct FetchDataAsync call is expected to fault.
        bool faults;
    } cases[] = {
        {"told to fail", [] { FirebaseRemoteConfigManager::SetToldToFail(true); }, false},
        {"named by the run's setting",
         [] {
             Engine::Settings::Override(ServiceStandIn::FAIL_SETTING,
                                        LocalFirebaseRemoteConfig::SERVICE_NAME);
         },
         false},
        {"the older switch",
         [] { Engine::Settings::Override(FirebaseRemoteConfigManager::FAIL_SETTING, "1"); }, false},
        {"told to throw",
         [] { LocalFirebaseRemoteConfig::Instance().StandIn().SetFailure(StandInFailure::Throws); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FirebaseRemoteConfigManager::ResetForTests();
        Engine::Settings::ClearOverrides();
        _activations = 0;
        _raised = FirebaseRemoteConfigManager::OnInitialized().Subscribe([this] { ++_activations; });
        c.tell();
        _log.Clear();
        // Called directly and not through the Fetch helper, because that helper demands success
        // and the throwing row ends in a fault.
        const auto fetch = FirebaseRemoteConfigManager::FetchDataAsync();
        ASSERT_TRUE(fetch.IsCompleted());
        EXPECT_EQ(fetch.IsFaulted(), c.faults) << "a raised error reaches the direct caller";
        // A thrown error ends the cycle before the status is logged, hence no line in that row.
        // Counted before InitAsync, which starts a cycle of its own.
        EXPECT_EQ(_log.Count("FetchDataAsync was unsuccessful\nLastFetchStatus: Failure"),
                  c.faults ? 0u : 1u);

        const auto init = FirebaseRemoteConfigManager::InitAsync();
        ASSERT_TRUE(init.IsCompletedSuccessfully()) << "the start-up's cycle never faults";
        // InitAsync catches the error that FetchDataAsync passes on, and logs it once under its
        // own prefix. The rows with a plain failure have nothing to catch.
        EXPECT_EQ(_log.Count("FirebaseRemoteConfigManager --> InitAsync() --> "), c.faults ? 1u : 0u);
        EXPECT_FALSE(FirebaseRemoteConfigManager::IsInitialized());
        EXPECT_EQ(_activations, 0);
        EXPECT_EQ(amount.Value(), 1800);
    }
}

TEST_F(FirebaseRemoteConfigManagerTest, AFailedCycleAfterReadinessChangesNothing) {
    const FirebaseRemoteConfigManager::ParameterInfo<int> amount("test_amount", 1800);
    WriteFile(R"({"test_amount": 5})");
    Fetch();
    // The file changes to 6 before the failed cycle, so reading 5 afterwards shows that the values
    // of the last good activation are kept, neither replaced nor reset to 1800.
    WriteFile(R"({"test_amount": 6})");
    FirebaseRemoteConfigManager::SetToldToFail(true);
    Fetch();
    EXPECT_TRUE(FirebaseRemoteConfigManager::IsInitialized());
    EXPECT_EQ(amount.Value(), 5);
    EXPECT_EQ(_activations, 1);
}

TEST_F(FirebaseRemoteConfigManagerTest, InitAsyncHandsTheDefaultsOverOnceAndNotWhenAlreadyReady) {
    const FirebaseRemoteConfigManager::ParameterInfo<int> amount("test_amount", 1800);
    WriteFile(R"({"test_amount": 5})");
    const auto calls = [] {
        std::vector<std::string> names;
        for (const json& record : LocalFirebaseRemoteConfig::Instance().StandIn().CallLog().Records()) {
            names.push_back(record.at("call").get<std::string>());
        }
        return names;
    };
    ASSERT_TRUE(FirebaseRemoteConfigManager::InitAsync().IsCompletedSuccessfully());
    EXPECT_EQ(amount.Value(), 5);
    // The defaults are handed over before the fetch starts, once for the whole start-up.
    EXPECT_EQ(calls(), (std::vector<std::string>{"setDefaults", "fetch"}));
    ASSERT_TRUE(FirebaseRemoteConfigManager::InitAsync().IsCompletedSuccessfully());
    EXPECT_EQ(calls().size(), 2u) << "ready: at once, without fetching";
    EXPECT_EQ(_activations, 1);
}

TEST_F(FirebaseRemoteConfigManagerTest, AFetchBeforeTheStartUpMakesItReadySoTheStartUpHandsNothingOver) {
    WriteFile("{}");
    // A plain fetch does not hand over the defaults, and it makes the manager ready. InitAsync
    // then finds nothing left to do, so "setDefaults" is missing from the list below.
    Fetch();
    ASSERT_TRUE(FirebaseRemoteConfigManager::InitAsync().IsCompletedSuccessfully());
    std::vector<std::string> calls;
    for (const json& record : LocalFirebaseRemoteConfig::Instance().StandIn().CallLog().Records()) {
        calls.push_back(record.at("call").get<std::string>());
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"fetch"}));
    EXPECT_EQ(_activations, 1);
}

TEST_F(FirebaseRemoteConfigManagerTest, AFetchStillPendingIsLoggedWithItsStatusAndChangesNothing) {
    // Reports every operation as done without an error, while its fetch status never becomes a
    // success. Activation must therefore depend on the status and not just on the missing error.
    class PendingSdk final : public Plumwick::Analytics::IFirebaseRemoteConfigSdk {
    public:
        void SetDefaultsAsync(std::map<std::string, Plumwick::Analytics::RemoteDefault>,
                              Plumwick::Analytics::SdkCompletion done) override {
            done(nullptr);
        }
        void FetchAsync(int64_t, Plumwick::Analytics::SdkCompletion done) override { done(nullptr); }
        // The default-made information carries the status that the log line below names as
        // Pending.
        Plumwick::Analytics::ConfigInfo Info() const override { return {}; }
        void ActivateAsync(Plumwick::Analytics::SdkCompletion done) override {
            ++activations;
            done(nullptr);
        }
        Plumwick::Analytics::ConfigValue GetValue(std::string_view) const override {
            return Plumwick::Analytics::ConfigValue("7");
        }
        // Has to stay 0: with the fetch still pending, ActivateAsync may not be called at all.
        int activations = 0;
    } sdk;
    const FirebaseRemoteConfigManager::ParameterInfo<int> amount("test_amount", 1800);
    Plumwick::Analytics::FirebaseSdk::SetRemoteConfigForTests(&sdk);
    const bool completed = FirebaseRemoteConfigManager::FetchDataAsync().IsCompletedSuccessfully();
    // The object is local to the test, so the pointer is taken back before it goes out of scope.
    Plumwick::Analytics::FirebaseSdk::SetRemoteConfigForTests(nullptr);
    EXPECT_TRUE(completed);
    EXPECT_EQ(_log.Count("FetchDataAsync was unsuccessful\nLastFetchStatus: Pending"), 1u);
    EXPECT_EQ(sdk.activations, 0);
    EXPECT_FALSE(FirebaseRemoteConfigManager::IsInitialized());
    EXPECT_EQ(amount.Value(), 1800);
    EXPECT_EQ(_activations, 0);
}

TEST_F(FirebaseRemoteConfigManagerTest, ALateOrWorkerAnswerMakesReadinessOnTheMainThreadWhenItComes) {
    AsyncLoop loop;
    const FirebaseRemoteConfigManager::ParameterInfo<int> amount("test_amount", 1800);
    WriteFile(R"({"test_amount": 5})");
    std::vector<bool> raisedOnMain;
    FirebaseRemoteConfigManager::OnInitialized().Subscribe(
        [&] { raisedOnMain.push_back(Engine::MainThreadQueue::IsMainThread()); });
    ServiceStandIn& standIn = LocalFirebaseRemoteConfig::Instance().StandIn();

    // The answer comes after 3.0 seconds. Five steps of 0.5 make 2.5, so the task is still open
    // and the default still applies; further steps then let it complete.
    standIn.SetAnswerDelay(3.0);
    const auto late = FirebaseRemoteConfigManager::FetchDataAsync();
    AsyncLoop::Steps(5, 0.5);
    EXPECT_FALSE(late.IsCompleted());
    EXPECT_EQ(amount.Value(), 1800);
    ASSERT_TRUE(AsyncLoop::StepUntil([&] { return late.IsCompleted(); }));
    EXPECT_TRUE(late.IsCompletedSuccessfully());
    EXPECT_EQ(amount.Value(), 5);

    // The delay is cleared first, so that the second half tests the worker thread alone.
    standIn.SetAnswerDelay(0.0);
    standIn.SetAnswerThread(AnswerThread::Worker);
    const auto onWorker = FirebaseRemoteConfigManager::FetchDataAsync();
    ASSERT_TRUE(AsyncLoop::StepUntilWithJobs([&] { return onWorker.IsCompleted(); }));
    EXPECT_TRUE(onWorker.IsCompletedSuccessfully());
    // One entry for each of the two fetches. Even when the answer arrives on a worker, the
    // handlers run on the main thread.
    EXPECT_EQ(raisedOnMain, (std::vector<bool>{true, true}));
}

}  // namespace
