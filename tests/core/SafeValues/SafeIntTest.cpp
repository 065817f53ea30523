/*
 * Checks SafeInt, an int kept as value plus offset with an encrypted checksum over both. Tests
 * send values through the JSON adapter, alter the stored members and expect zero whenever pair and
 * checksum disagree. Making a value needs the adapter, which the encryption settings supply over
 * RequestBus; a default-constructed value does without it. The remaining tests cover arithmetic,
 * comparison, range checks and the caching of that adapter.
 */
#include "core/SafeValues/SafeInt.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>

#include "tests/core/SafeValues/SafeValueFixture.h"

namespace {

using KerboStudio::Core::Utilities::Serialization::Json;
using KerboStudio::Core::Utilities::Serialization::JsonProperty;
using KerboStudio::KerboLibs::AntiCheat::Core::SafeInt;

// A save record holding a value, as the wallet record does.
struct Wallet {
    SafeInt CoinAmount;
    static constexpr auto JsonMembers() {
        return std::tuple{JsonProperty("CoinAmount", &Wallet::CoinAmount)};
    }
};

class SafeIntTest : public Plumwick::Testing::SafeValueFixture {
protected:
    // The value as a save file holds it, edited, and read back.
    SafeInt Edited(const SafeInt& value, int valueDelta, int offsetDelta) {
        // Only the two numbers change; the checksum text stays as it was written, so any delta
        // other than zero must be noticed. Two zero deltas give a plain round trip.
        Json json = Json::parse(Adapter()->SerializeAsJson(value));
        json["Value"] = json["Value"].get<int>() + valueDelta;
        json["Offset"] = json["Offset"].get<int>() + offsetDelta;
        return Adapter()->Deserialize<SafeInt>(json.dump(), false);
    }
};

// The first checks run before InitEncryptionSettings on purpose: a zero that was never set must
// work with no adapter available. Its JSON has no CheckSum member, so a missing checksum is
// accepted for the pair 0 and 0.
TEST_F(SafeIntTest, NeverSetValueIsTheGenuineZeroAndNeedsNoAdapter) {
    const SafeInt value;
    EXPECT_EQ(value.Value(), 0);
    EXPECT_TRUE(value.IsGenuine());
    EXPECT_EQ(value.ToString(), "0");
    Wallet wallet;
    InitEncryptionSettings();
    EXPECT_EQ(Adapter()->SerializeAsJson(wallet), R"({"CoinAmount":{"Offset":0,"Value":0}})");
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(SafeIntTest, MadeValueReadsBackAndItsJsonHoldsTheChecksumOffsetAndStoredValue) {
    InitEncryptionSettings();
    const SafeInt value(42);
    EXPECT_EQ(value.Value(), 42);
    EXPECT_EQ(static_cast<int>(value), 42);
    EXPECT_TRUE(value.IsGenuine());
    const Json json = Json::parse(Adapter()->SerializeAsJson(value));
    ASSERT_EQ(json.size(), 3u);
    EXPECT_EQ(json.begin().key(), "CheckSum");
    // The stored number is the real one plus the offset: with offset 100 it would be 142, and 142
    // - 100 = 42.
    EXPECT_EQ(json["Value"].get<int>() - json["Offset"].get<int>(), 42);
    EXPECT_GE(json["Offset"].get<int>(), SafeInt::OFFSET_MINIMUM);
    EXPECT_LE(json["Offset"].get<int>(), SafeInt::OFFSET_MAXIMUM);
}

TEST_F(SafeIntTest, EditedStoredPairReadsZeroWithoutALogLine) {
    InitEncryptionSettings();
    const SafeInt value(42);
    // The first two edits would read as 43 and 41. The last two shift both numbers equally, so the
    // difference is still 42; they are caught only because the checksum covers the pair and not
    // the result.
    const std::vector<std::pair<int, int>> edits = {{1, 0}, {0, 1}, {100, 100}, {-7, -7}};
    for (const auto& [valueDelta, offsetDelta] : edits) {
        const SafeInt edited = Edited(value, valueDelta, offsetDelta);
        EXPECT_FALSE(edited.IsGenuine()) << valueDelta << "," << offsetDelta;
        EXPECT_EQ(edited.Value(), 0);
    }
    EXPECT_EQ(Edited(value, 0, 0).Value(), 42);
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(SafeIntTest, UnreadableChecksumReadsZeroWithOneLogLineAndNeverThrows) {
    InitEncryptionSettings();
    // The last text is properly compressed and encrypted but does not hold JSON, so it fails at a
    // later stage than the first two.
    const std::vector<std::string> checkSums = {"garbage", "AAAA",
                                                *Adapter()->CompressAndEncryptData("not json")};
    for (const std::string& checkSum : checkSums) {
        log.Clear();
        const SafeInt damaged = Adapter()->Deserialize<SafeInt>(
            R"({"CheckSum":)" + Json(checkSum).dump() + R"(,"Offset":1,"Value":6})", false);
        // Starts at -1 so that a 0 afterwards must have come from Value() and not from the initial
        // state.
        int read = -1;
        EXPECT_NO_THROW(read = damaged.Value());
        EXPECT_EQ(read, 0);
        EXPECT_EQ(log.Lines(Engine::LogSeverity::Error).size(), 1u) << checkSum;
        EXPECT_EQ(log.Count("SafeInt --> IsGenuine() --> "), 1u);
    }
}

TEST_F(SafeIntTest, ChecksumWithCamelCaseMembersIsGenuine) {
    InitEncryptionSettings();
    // The checksum may spell its members item1 and item2 in lower case and still match. Here 106 -
    // 100 gives 6.
    const std::string checkSum = *Adapter()->CompressAndEncryptData(R"({"item1":106,"item2":100})");
    const SafeInt value = Adapter()->Deserialize<SafeInt>(
        R"({"CheckSum":)" + Json(checkSum).dump() + R"(,"Offset":100,"Value":106})", false);
    EXPECT_TRUE(value.IsGenuine());
    EXPECT_EQ(value.Value(), 6);
}

TEST_F(SafeIntTest, RecordLoadKeepsTheStoredChecksumAndOffset) {
    InitEncryptionSettings();
    Wallet saved;
    saved.CoinAmount = SafeInt(250);
    const std::string text = *Adapter()->Serialize(saved, true);
    Wallet loaded;
    Adapter()->DeserializeInto(text, loaded, true);
    EXPECT_EQ(loaded.CoinAmount.Value(), 250);
    // Comparing the value alone would not be enough, since a freshly made SafeInt(250) also reads
    // 250. Equal JSON shows that offset and checksum were taken over from the file instead of
    // being created anew.
    EXPECT_EQ(Adapter()->SerializeAsJson(loaded), Adapter()->SerializeAsJson(saved));
}

// Two values made separately may carry different offsets and checksums, so equality and hash have
// to work on the decoded number. Otherwise equal amounts could land in different hash buckets.
TEST_F(SafeIntTest, EqualValuesCompareAndHashEqualWhateverTheirOffsets) {
    InitEncryptionSettings();
    const SafeInt a(5);
    const SafeInt b(5);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(std::hash<SafeInt>{}(a), std::hash<SafeInt>{}(b));
    EXPECT_FALSE(a.Equals(SafeInt(6)));
}

// Each result is a new value with its own checksum, so it is genuine too. INT_MAX + 1 must wrap to
// INT_MIN, which a plain signed addition does not guarantee in C++.
TEST_F(SafeIntTest, ArithmeticMakesNewValuesWithWrapAround) {
    InitEncryptionSettings();
    EXPECT_EQ((SafeInt(7) + SafeInt(5)).Value(), 12);
    EXPECT_EQ((SafeInt(7) - 10).Value(), -3);
    EXPECT_EQ((3 + SafeInt(7)).Value(), 10);
    EXPECT_EQ((SafeInt(INT_MAX) + 1).Value(), INT_MIN);
    const SafeInt sum = SafeInt(1) + SafeInt(1);
    EXPECT_TRUE(sum.IsGenuine());
    EXPECT_EQ(SafeInt(-12).ToString(), "-12");
}

// Both ends of the int range are still accepted; one step beyond throws instead of wrapping,
// unlike the arithmetic above.
TEST_F(SafeIntTest, SixtyFourBitValuesOutsideTheRangeOverflow) {
    InitEncryptionSettings();
    EXPECT_EQ(SafeInt(std::int64_t{2147483647}).Value(), INT_MAX);
    EXPECT_EQ(SafeInt(std::int64_t{-2147483648LL}).Value(), INT_MIN);
    EXPECT_THROW(SafeInt(std::int64_t{2147483648LL}), std::overflow_error);
    EXPECT_THROW(SafeInt(std::int64_t{-2147483649LL}), std::overflow_error);
    const std::int64_t widened = SafeInt(9);
    EXPECT_EQ(widened, 9);
}

// Relies on the fixture's clean-up: an adapter remembered from an earlier test would let the
// constructor succeed.
TEST_F(SafeIntTest, WithoutEncryptionSettingsMakingAValueLogsAndThrows) {
    EXPECT_THROW(SafeInt(1), std::logic_error);
    EXPECT_EQ(
        log.Count("SafeInt --> JsonSerializerAdapter() --> Couldn't get JsonSerializerAdapter reference!"),
        1u);
}

TEST_F(SafeIntTest, TheAdapterIsFetchedOncePerRun) {
    InitEncryptionSettings();
    const SafeInt first(1);
    // With the handler gone, another adapter request would fail. The second value can be made and
    // read only because the adapter fetched for the first is kept.
    KerboStudio::Core::Messaging::RequestBus::Unregister<
        KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapterRequest>();
    EXPECT_EQ(SafeInt(2).Value(), 2);
    EXPECT_EQ(first.Value(), 1);
}

}  // namespace
