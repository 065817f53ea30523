/*
 * Checks SafeBool, which keeps a flag as a number shifted by an offset, together with an encrypted
 * checksum of that pair. Values are either built by the constructor or assembled as save-file JSON
 * with a chosen offset, then read back. A pair that no longer matches its checksum is not genuine
 * and reads false.
 */
#include "core/SafeValues/SafeBool.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/core/SafeValues/SafeValueFixture.h"

namespace {

using KerboStudio::Core::Utilities::Serialization::Json;
using KerboStudio::KerboLibs::AntiCheat::Core::SafeBool;

class SafeBoolTest : public Plumwick::Testing::SafeValueFixture {
protected:
    // The value a save file holds for the flag with this offset.
    SafeBool Stored(bool flag, int offset) {
        // With offset 999, true is stored as 1000 and false as 999, so the flag is the difference
        // between the two numbers. The checksum covers stored value and offset together and is
        // written encrypted, while the JSON around it is plain, hence true in one call and false
        // in the other.
        const int stored = (flag ? 1 : 0) + offset;
        const std::string checkSum = *Adapter()->Serialize(std::pair<int, int>(stored, offset), true);
        return Adapter()->Deserialize<SafeBool>(R"({"CheckSum":)" + Json(checkSum).dump() + R"(,"Offset":)" +
                                                    std::to_string(offset) + R"(,"Value":)" +
                                                    std::to_string(stored) + "}",
                                                false);
    }
};

TEST_F(SafeBoolTest, ReadsItsFlagForEveryOffset) {
    InitEncryptionSettings();
    for (const int offset :
         {SafeBool::OFFSET_MINIMUM, 1, 2, 999, SafeBool::OFFSET_MAXIMUM - 1, SafeBool::OFFSET_MAXIMUM}) {
        EXPECT_TRUE(Stored(true, offset).Value()) << offset;
        EXPECT_FALSE(Stored(false, offset).Value()) << offset;
        EXPECT_TRUE(Stored(false, offset).IsGenuine()) << offset;
    }
    // The constructor takes no offset from the caller, so repeating it covers whatever offsets it
    // picks for itself.
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(SafeBool(true).Value());
        EXPECT_FALSE(SafeBool(false).Value());
    }
}

// The default value is included: it is false and counts as genuine although nobody ever set it.
TEST_F(SafeBoolTest, TextAndEqualityFollowTheFlag) {
    InitEncryptionSettings();
    EXPECT_EQ(SafeBool(true).ToString(), "True");
    EXPECT_EQ(SafeBool(false).ToString(), "False");
    EXPECT_TRUE(SafeBool(true).Equals(SafeBool(true)));
    EXPECT_EQ(SafeBool(true).GetHashCode(), SafeBool(true).GetHashCode());
    EXPECT_FALSE(SafeBool().Value());
    EXPECT_TRUE(SafeBool().IsGenuine());
}

TEST_F(SafeBoolTest, EditedFlagReadsFalse) {
    InitEncryptionSettings();
    Json json = Json::parse(Adapter()->SerializeAsJson(SafeBool(false)));
    // Adding 1 to a stored false would make it decode as true: with offset 7, the value goes from
    // 7 to 8. The checksum still describes the old pair, so the flag reads false instead.
    json["Value"] = json["Value"].get<int>() + 1;
    const SafeBool edited = Adapter()->Deserialize<SafeBool>(json.dump(), false);
    EXPECT_FALSE(edited.IsGenuine());
    EXPECT_FALSE(edited.Value());
}

}  // namespace
