/*
 * Checks how PreferenceExtensions keeps typed values in the engine's PlayerPrefs: both key and
 * value are transformed on the way in and restored on the way out. Reads fall back to a default
 * when nothing is stored or the stored text cannot be used, and only the second case is logged.
 * Some tests reach into PlayerPrefs directly, through StoredKey, to see or damage what really lies
 * in the store.
 */
#include "core/SafeValues/PreferenceExtensions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/content/PlayerPrefs.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace Plumwick::Testing {

enum class CounterKey { WatchedInterstitialCount, WatchedRewardedCount };

// Placed in the enum's own namespace so that argument-dependent lookup can find it. The returned
// text becomes part of the stored key, so changing it would orphan values saved under the old
// name.
std::string ToString(CounterKey key) {
    return key == CounterKey::WatchedInterstitialCount ? "WatchedInterstitialCount" : "WatchedRewardedCount";
}

}  // namespace Plumwick::Testing

namespace {

using KerboStudio::KerboLibs::AntiCheat::Core::PreferenceExtensions;
using Plumwick::Testing::CounterKey;

// The log is declared before the engine, so it is built first and outlives it.
class PreferenceExtensionsTest : public ::testing::Test {
protected:
    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;
};

// The default 17 differs from int's own zero, so the check cannot pass by accident.
TEST_F(PreferenceExtensionsTest, KeyNeverSetGivesTheDefaultSilently) {
    EXPECT_EQ(PreferenceExtensions::GetFromPreferences<int>("Never", 17), 17);
    EXPECT_FALSE(PreferenceExtensions::HasFromPreferences("Never"));
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(PreferenceExtensionsTest, StoredValuesReadBackUnderAnEncryptedKey) {
    PreferenceExtensions::SetToPreferences(12, "Count");
    PreferenceExtensions::SetToPreferences(true, "Flag");
    PreferenceExtensions::SetToPreferences(std::string("text"), "Text");
    EXPECT_EQ(PreferenceExtensions::GetFromPreferences<int>("Count"), 12);
    EXPECT_TRUE(PreferenceExtensions::GetFromPreferences<bool>("Flag"));
    EXPECT_EQ(PreferenceExtensions::GetFromPreferences<std::string>("Text"), "text");
    EXPECT_TRUE(PreferenceExtensions::HasFromPreferences("Count"));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("Count"));
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(PreferenceExtensions::StoredKey("Count")));
    // Deriving the key must give the same result each time, or a value could never be found again
    // after it was written.
    EXPECT_EQ(PreferenceExtensions::StoredKey("Count"), PreferenceExtensions::StoredKey("Count"));
    // The stored value is not the plain number either.
    EXPECT_EQ(Engine::PlayerPrefs::GetString(PreferenceExtensions::StoredKey("Count")).find("12"),
              std::string::npos);
}

// A value written with the enum key is readable with the plain string and the other way round,
// because both lead to the same stored key. The other enum member stays unset, so the two do not
// share a slot.
TEST_F(PreferenceExtensionsTest, EnumKeysAreStoredUnderTheirMemberName) {
    PreferenceExtensions::SetToPreferences(3, CounterKey::WatchedRewardedCount);
    EXPECT_EQ(PreferenceExtensions::GetFromPreferences<int>("WatchedRewardedCount"), 3);
    EXPECT_EQ(PreferenceExtensions::GetFromPreferences<int>(CounterKey::WatchedRewardedCount), 3);
    EXPECT_TRUE(PreferenceExtensions::HasFromPreferences(CounterKey::WatchedRewardedCount));
    EXPECT_FALSE(PreferenceExtensions::HasFromPreferences(CounterKey::WatchedInterstitialCount));
}

TEST_F(PreferenceExtensionsTest, UnreadableStoredTextLogsTheErrorAndGivesTheDefault) {
    // Writes past SetToPreferences, but under the key that a read will look up, so the failure
    // comes from the text and not from a missing entry.
    Engine::PlayerPrefs::SetString(PreferenceExtensions::StoredKey("Count"), "not encrypted text");
    EXPECT_EQ(PreferenceExtensions::GetFromPreferences<int>("Count", -1), -1);
    ASSERT_EQ(log.Lines(Engine::LogSeverity::Error).size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the line begins with this prefix.
    EXPECT_EQ(log.Lines(Engine::LogSeverity::Error)[0].rfind(
                  "PreferenceExtensions --> GetFromPreferences() --> ", 0),
              0u);

    // Cleared so that the count of one below belongs to the second failure alone: a readable
    // string requested as an int.
    log.Clear();
    PreferenceExtensions::SetToPreferences(std::string("x"), "Count");
    EXPECT_EQ(PreferenceExtensions::GetFromPreferences<int>("Count", -1), -1);  // another type
    EXPECT_EQ(log.Lines(Engine::LogSeverity::Error).size(), 1u);
}

// Setting changes only the values in memory; the file appears or changes once Save() is called.
// Code that needs a value to survive a crash has to save explicitly.
TEST_F(PreferenceExtensionsTest, SettingDoesNotWriteTheStoreToDisk) {
    const auto file = engine.DataDir() / Engine::PlayerPrefs::FILE_NAME;
    const bool existed = std::filesystem::exists(file);
    const auto before = existed ? std::filesystem::file_size(file) : 0;
    PreferenceExtensions::SetToPreferences(99, "Count");
    EXPECT_EQ(std::filesystem::exists(file), existed);
    if (existed) {
        EXPECT_EQ(std::filesystem::file_size(file), before);
    }
    ASSERT_TRUE(Engine::PlayerPrefs::Save());
    EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace
