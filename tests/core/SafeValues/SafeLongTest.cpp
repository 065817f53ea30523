/*
 * Checks SafeLong, the 64-bit counterpart of SafeInt, with emphasis on numbers that do not fit in
 * 32 bits. Values pass through the fixture's JSON adapter, are edited or damaged there, and must
 * then read zero. Default values have to work before any adapter exists.
 */
#include "core/SafeValues/SafeLong.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "tests/core/SafeValues/SafeValueFixture.h"

namespace {

using KerboStudio::Core::Utilities::Serialization::Json;
using KerboStudio::KerboLibs::AntiCheat::Core::SafeLong;

class SafeLongTest : public Plumwick::Testing::SafeValueFixture {};

TEST_F(SafeLongTest, HoldsSixtyFourBitValuesAndDetectsEdits) {
    InitEncryptionSettings();
    const SafeLong value(std::int64_t{9'000'000'000});
    EXPECT_EQ(value.Value(), 9'000'000'000);
    EXPECT_EQ(value.ToString(), "9000000000");
    Json json = Json::parse(Adapter()->SerializeAsJson(value));
    EXPECT_EQ(json["Value"].get<std::int64_t>() - json["Offset"].get<std::int64_t>(), 9'000'000'000);
    // Adding 2^32 leaves the low 32 bits unchanged, so a checksum or comparison cut down to int
    // would miss this edit.
    json["Value"] = json["Value"].get<std::int64_t>() + (std::int64_t{1} << 32);
    const SafeLong edited = Adapter()->Deserialize<SafeLong>(json.dump(), false);
    EXPECT_FALSE(edited.IsGenuine());
    EXPECT_EQ(edited.Value(), 0);
}

// InitEncryptionSettings is deliberately not called; neither reading nor checking an unset value
// may ask for an adapter.
TEST_F(SafeLongTest, DefaultIsTheGenuineZeroWithoutAnAdapter) {
    const SafeLong value;
    EXPECT_TRUE(value.IsGenuine());
    EXPECT_EQ(value.Value(), 0);
}

TEST_F(SafeLongTest, EqualityAndArithmeticUseTheValues) {
    InitEncryptionSettings();
    EXPECT_TRUE(SafeLong(5) == SafeLong(5));
    EXPECT_FALSE(SafeLong(5) != SafeLong(5));
    EXPECT_TRUE(SafeLong(5) != SafeLong(6));
    EXPECT_TRUE(SafeLong(5) == 5);
    EXPECT_EQ(SafeLong(5).GetHashCode(), SafeLong(5).GetHashCode());
    // 4,000,000,000 already exceeds INT_MAX, so this sum goes wrong if any step narrows to int. At
    // the 64-bit limit the addition wraps around to LLONG_MIN.
    EXPECT_EQ((SafeLong(std::int64_t{4'000'000'000}) + SafeLong(1)).Value(), 4'000'000'001);
    EXPECT_EQ((SafeLong(1) - 3).Value(), -2);
    EXPECT_EQ((SafeLong(LLONG_MAX) + 1).Value(), LLONG_MIN);
}

TEST_F(SafeLongTest, UnreadableChecksumReadsZeroWithOneLogLine) {
    InitEncryptionSettings();
    const SafeLong damaged =
        Adapter()->Deserialize<SafeLong>(R"({"CheckSum":"xyz=","Offset":1,"Value":6})", false);
    // A single read produces a single log line, because the failure is reported by the genuineness
    // check that Value() runs first.
    EXPECT_EQ(damaged.Value(), 0);
    EXPECT_EQ(log.Count("SafeLong --> IsGenuine() --> "), 1u);
}

}  // namespace
