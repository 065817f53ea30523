/*
 * Checks how a remote config parameter becomes a tamper-evident value or a text, and when its
 * built-in default takes over. Compile-time checks fix which parameter types convert at all. At
 * run time Activate writes one row to the remote file and, for a ready case, fetches it.
 * ExpectConversions and the text table then read a parameter with the same key and compare the
 * result with the expected value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "core/SafeValues/SafeBool.h"
#include "core/SafeValues/SafeInt.h"
#include "core/SafeValues/SafeLong.h"
#include "engine/content/DataFolder.h"
#include "game/analytics/FirebaseRemoteConfigManager.h"
#include "tests/core/SafeValues/SafeValueFixture.h"

namespace {

using KerboStudio::KerboLibs::AntiCheat::Core::SafeBool;
using KerboStudio::KerboLibs::AntiCheat::Core::SafeInt;
using KerboStudio::KerboLibs::AntiCheat::Core::SafeLong;
using nlohmann::json;
using Plumwick::Analytics::FirebaseRemoteConfigManager;

template <typename T>
using Parameter = FirebaseRemoteConfigManager::ParameterInfo<T>;

// The underlying type decides the conversion: Tier is 32 bits wide and goes to SafeInt, Epoch is
// 64 bits wide and goes to SafeLong, and Shade with its 8 bits goes to neither.
enum class Tier : int32_t { Low = 0, Mid = 1, High = 2 };
enum class Epoch : int64_t { First = 0 };
enum class Shade : uint8_t { Light = 0 };

// Each tamper-evident conversion exists for its own type only: another parameter type does not
// convert at all, so a mismatch is caught when the game is built.
static_assert(std::is_convertible_v<const Parameter<int32_t>&, SafeInt>);
static_assert(std::is_convertible_v<const Parameter<Tier>&, SafeInt>);
static_assert(std::is_convertible_v<const Parameter<int64_t>&, SafeLong>);
static_assert(std::is_convertible_v<const Parameter<Epoch>&, SafeLong>);
static_assert(std::is_convertible_v<const Parameter<bool>&, SafeBool>);
// Going from 32 to 64 bits would lose nothing, yet it is refused, as are the 16-bit integer and
// the 8-bit enumeration below, whose values would all fit a SafeInt. Widening a parameter's type
// therefore means changing the wrapped type with it.
static_assert(!std::is_convertible_v<const Parameter<int32_t>&, SafeLong>);
static_assert(!std::is_convertible_v<const Parameter<int32_t>&, SafeBool>);
static_assert(!std::is_convertible_v<const Parameter<int64_t>&, SafeInt>);
static_assert(!std::is_convertible_v<const Parameter<int16_t>&, SafeInt>);
static_assert(!std::is_convertible_v<const Parameter<uint32_t>&, SafeInt>);
static_assert(!std::is_convertible_v<const Parameter<Shade>&, SafeInt>);
static_assert(!std::is_convertible_v<const Parameter<bool>&, SafeInt>);
static_assert(!std::is_convertible_v<const Parameter<double>&, SafeLong>);
static_assert(!std::is_convertible_v<const Parameter<std::string>&, SafeBool>);

struct ConversionCase {
    const char* name;
    std::optional<json> remote;  // nothing: no such key
    // When false, the file is written but not fetched, so the default is expected even though a
    // good value lies on disk.
    bool ready;
    // Wide enough for all three wrapped types; a flag is compared as 0 or 1.
    int64_t expected;
};

// Remote values from "remote-config.json" under the key "test_row", with the encryption settings up
// as after the game's start-up.
class ParameterInfoTest : public Plumwick::Testing::SafeValueFixture {
protected:
    void SetUp() override {
        FirebaseRemoteConfigManager::ResetForTests();
        InitEncryptionSettings();
    }
    void TearDown() override {
        FirebaseRemoteConfigManager::ResetForTests();
        SafeValueFixture::TearDown();
    }

    // A fresh run whose remote file holds `remote` (nothing: no such key), ready or not.
    void Activate(const std::optional<json>& remote, bool ready) {
        // Cases run one after another in the same test, so a case that must not be ready would
        // otherwise follow on from the fetch of the case before it.
        FirebaseRemoteConfigManager::ResetForTests();
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the fetch reads the file. A remote value of 70 is written as {"test_row":70}, and
        // no value as an empty object.
        std::ofstream(Engine::DataFolder::Path() / FirebaseRemoteConfigManager::OVERRIDES_FILE_NAME)
            << (remote ? json{{"test_row", *remote}}.dump() : "{}");
        if (ready) {
            const Engine::Task<> fetch = FirebaseRemoteConfigManager::FetchDataAsync();
            // Ten frames at most, so a fetch that never completes fails the check below instead of
            // hanging the run.
            for (int i = 0; i < 10 && !fetch.IsCompleted(); ++i) {
                engine.Frame();
            }
            ASSERT_TRUE(fetch.IsCompletedSuccessfully());
            ASSERT_TRUE(FirebaseRemoteConfigManager::IsInitialized());
        }
    }

    // S made from a parameter of type T with `defaultValue`, one fresh run per case.
    template <typename S, typename T>
    void ExpectConversions(T defaultValue, std::initializer_list<ConversionCase> cases) {
        for (const ConversionCase& c : cases) {
            SCOPED_TRACE(c.name);
            // Made before the file is written and fetched, so a ready case passes only if the
            // parameter looks its value up when it is converted, not when it is constructed.
            const Parameter<T> parameter("test_row", defaultValue);
            Activate(c.remote, c.ready);
            // This form of initialisation accepts implicit conversions only; an explicit
            // conversion operator would not compile here.
            const S wrapped = parameter;
            EXPECT_TRUE(wrapped.IsGenuine());
            EXPECT_EQ(static_cast<int64_t>(wrapped.Value()), c.expected);
        }
    }
};

TEST_F(ParameterInfoTest, SafeIntHoldsTheRemoteValueOrTheDefault) {
    // Both ends of the 32-bit range are taken, and anything beyond gives the default instead of
    // wrapping: 3000000000 cut to 32 bits would be -1294967296, but 10 is expected. Text must be a
    // number as a whole, so "42" gives 42 while "12abc" is not read as 12. A fraction is not cut
    // to 2, and a flag does not count as 1.
    ExpectConversions<SafeInt>(int32_t{10}, {
                                                {"before readiness", json(70), false, 10},
                                                {"a number", json(70), true, 70},
                                                {"negative", json(-5), true, -5},
                                                {"from text", json("42"), true, 42},
                                                {"the largest", json(2147483647), true, 2147483647},
                                                {"the smallest", json(-2147483648LL), true, -2147483648LL},
                                                {"too large", json(3000000000LL), true, 10},
                                                {"too small", json(-3000000000LL), true, 10},
                                                {"not a number", json("12abc"), true, 10},
                                                {"a fraction", json(2.5), true, 10},
                                                {"a flag", json(true), true, 10},
                                                {"empty", json(""), true, 10},
                                                {"absent", std::nullopt, true, 10},
                                            });
}

TEST_F(ParameterInfoTest, SafeLongHoldsTheRemoteValueOrTheDefault) {
    // 3000000000, refused for SafeInt, is an ordinary value here. The text "9223372036854775808"
    // is one more than the largest 64-bit integer, so it must give 1800 and neither wrap nor stop
    // at the limit.
    ExpectConversions<SafeLong>(int64_t{1800}, {
                                                   {"before readiness", json(3000000000LL), false, 1800},
                                                   {"past 32 bits", json(3000000000LL), true, 3000000000LL},
                                                   {"the smallest", json(INT64_MIN), true, INT64_MIN},
                                                   {"from text", json("-7"), true, -7},
                                                   {"past 64 bits", json("9223372036854775808"), true, 1800},
                                                   {"not a number", json("soon"), true, 1800},
                                                   {"empty", json(""), true, 1800},
                                               });
}

TEST_F(ParameterInfoTest, SafeBoolHoldsTheRemoteFlagOrTheDefault) {
    // Both defaults are needed to tell a rejected value from one read as a flag. If 7 were taken
    // as true, the run with default true would still pass, and only the run with default false
    // would show it.
    for (const bool defaultValue : {false, true}) {
        SCOPED_TRACE(defaultValue);
        // The readable remote flags are the opposite of the default, so 1 - fallback proves that
        // the remote value was used. With default true, fallback is 1 and a remote false gives 0.
        const int64_t fallback = defaultValue ? 1 : 0;
        ExpectConversions<SafeBool>(
            defaultValue, {
                              {"before readiness", json(!defaultValue), false, fallback},
                              {"a flag", json(!defaultValue), true, 1 - fallback},
                              {"from text", json(defaultValue ? "false" : "true"), true, 1 - fallback},
                              {"not a flag", json("yes"), true, fallback},
                              {"a number", json(7), true, fallback},
                              {"empty", json(""), true, fallback},
                              {"absent", std::nullopt, true, fallback},
                          });
    }
}

TEST_F(ParameterInfoTest, AnEnumerationConvertsAsItsUnderlyingInteger) {
    // The fallback is the default's own number, so a value that does not fit 32 bits gives 1, for
    // Mid.
    ExpectConversions<SafeInt>(Tier::Mid, {
                                              {"a member", json(2), true, 2},
                                              {"too large", json(3000000000LL), true, 1},
                                          });
    // 5000000000 is no declared member of Epoch and still comes through: the value is checked
    // against the range of the underlying type, not against the list of members.
    ExpectConversions<SafeLong>(Epoch::First, {{"past 32 bits", json(5000000000LL), true, 5000000000LL}});
}

// A parameter under "test_row" and its text.
template <typename T>
std::function<std::string()> TextOf(T defaultValue) {
    // Shared ownership keeps the parameter alive after TextOf returns, and lets the lambda be
    // copied, which std::function requires.
    auto parameter = std::make_shared<Parameter<T>>("test_row", defaultValue);
    return [parameter] { return parameter->ToString(); };
}

TEST_F(ParameterInfoTest, ToStringIsTheTextOfTheValue) {
    // Each row hides its parameter type behind the same function type, so flags, integers,
    // fractions and text fit one table. The 8-bit rows expect digits, 255 and -128, where a stream
    // would print such a value as a character. A whole fraction has no ".0", and single precision
    // gives "0.1" without the digits that widening to double would show. An empty remote text
    // counts as no value.
    const struct {
        const char* name;
        // A function that makes the reader, so that each parameter is constructed inside the loop,
        // during its own case.
        std::function<std::function<std::string()>()> make;
        std::optional<json> remote;
        bool ready;
        std::string expected;
    } cases[] = {
        {"flag", [] { return TextOf(false); }, json(true), true, "True"},
        {"flag off", [] { return TextOf(true); }, json(false), true, "False"},
        {"flag before readiness", [] { return TextOf(true); }, json(false), false, "True"},
        {"flag unreadable", [] { return TextOf(false); }, json("yes"), true, "False"},
        {"integer", [] { return TextOf(int32_t{10}); }, json(-2900), true, "-2900"},
        {"integer out of range", [] { return TextOf(int32_t{10}); }, json(3000000000LL), true, "10"},
        {"64-bit integer", [] { return TextOf(int64_t{1}); }, json(3000000000LL), true, "3000000000"},
        {"8-bit unsigned", [] { return TextOf(uint8_t{7}); }, json(255), true, "255"},
        {"8-bit signed", [] { return TextOf(int8_t{7}); }, json(-128), true, "-128"},
        {"enumeration", [] { return TextOf(Tier::Low); }, json(2), true, "2"},
        {"fraction", [] { return TextOf(0.5); }, json("0.25"), true, "0.25"},
        {"whole fraction", [] { return TextOf(0.5); }, json(3), true, "3"},
        {"single precision", [] { return TextOf(0.5f); }, json(0.1), true, "0.1"},
        {"text", [] { return TextOf(std::string("built-in")); }, json("remote"), true, "remote"},
        {"text empty", [] { return TextOf(std::string("built-in")); }, json(""), true, "built-in"},
        {"text before readiness", [] { return TextOf(std::string("built-in")); }, json("remote"), false,
         "built-in"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto text = c.make();
        Activate(c.remote, c.ready);
        EXPECT_EQ(text(), c.expected);
    }
}

}  // namespace
