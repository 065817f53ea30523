/*
 * Covers the path from a value to JSON, then optionally through compression and encryption to
 * text, and back again. The helper takes a flag for the encrypted form, while the extension
 * functions go straight to it. Two pieces of process-wide state matter: the JSON defaults, which
 * the fixture resets after each test, and the key text taken from the environment, which is tested
 * in child processes. The compression and encryption steps are also called directly, including the
 * file forms.
 */
#include "core/Utilities/SerializationHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/SaveSystem/Utilities/JsonSerializer/JsonDefaults.h"
#include "core/Utilities/Crypto.h"
#include "core/Utilities/GZip.h"
#include "core/Utilities/SerializationExtensions.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using namespace KerboStudio::KerboLibs::Utilities;
namespace Serialization = KerboStudio::Core::Utilities::Serialization;

// A nullable member and a list are enough to tell null handling apart from the way lists are
// filled.
struct Entry {
    std::optional<std::string> label;
    std::vector<int> values;
    // These names still pass through the naming strategy: under camel case "Values" is written as
    // "values".
    static constexpr auto JsonMembers() {
        return std::tuple{Serialization::UnnamedJsonMember("Label", &Entry::label),
                          Serialization::UnnamedJsonMember("Values", &Entry::values)};
    }
};

class SerializationHelperTest : public ::testing::Test {
protected:
    // Without the reset, the test that sets new defaults would change the JSON that later tests
    // expect.
    void TearDown() override { Serialization::JsonDefaults::Reset(); }
};

TEST_F(SerializationHelperTest, EncryptedTextIsTheSameInEveryRun) {
    // Pinned: a changed key text or format would make every stored preference unreadable.
    EXPECT_EQ(SerializationHelper::Serialize(std::string("abc"), true),
              "XA7in6Q/wDQLcrr3y7JdUrUM8CFe3cGN5jgYtmCASxBUnyCYWLNWqA==");
    // The extension form has no flag and must match the helper called with true; its reader must
    // also accept the pinned text.
    EXPECT_EQ(SerializationExtensions::Serialize(std::string("abc")),
              SerializationHelper::Serialize(std::string("abc"), true));
    EXPECT_EQ(SerializationExtensions::Deserialize<std::string>(
                  "XA7in6Q/wDQLcrr3y7JdUrUM8CFe3cGN5jgYtmCASxBUnyCYWLNWqA=="),
              "abc");
}

TEST_F(SerializationHelperTest, SimpleValuesAreBareJson) {
    EXPECT_EQ(SerializationHelper::Serialize(std::string("key"), false), "\"key\"");
    EXPECT_EQ(SerializationHelper::Serialize(42, false), "42");
    EXPECT_EQ(SerializationHelper::Serialize(true, false), "true");
    EXPECT_EQ(SerializationExtensions::Deserialize<int>(*SerializationExtensions::Serialize(-7)), -7);
    EXPECT_TRUE(SerializationExtensions::Deserialize<bool>(*SerializationExtensions::Serialize(true)));
}

TEST_F(SerializationHelperTest, EmptyInputsGiveNoneOrNothingAndDeserializeRefusesEmptyText) {
    // A null pointer yields no text at all, not an encrypted "null".
    EXPECT_EQ(SerializationHelper::Serialize(std::shared_ptr<Entry>(), true), std::nullopt);
    EXPECT_EQ(SerializationHelper::CompressAndEncryptData(""), std::nullopt);
    EXPECT_EQ(GZip::CompressData(""), std::nullopt);
    EXPECT_EQ(GZip::DecompressData(""), std::nullopt);
    Entry entry{"x", {1}};
    // Empty text leaves the existing object untouched here, while the form below that returns a
    // new object throws.
    SerializationHelper::DeserializeInto("", entry, true);
    EXPECT_EQ(entry.values, (std::vector<int>{1}));
    try {
        SerializationHelper::Deserialize<Entry>("", true);
        // Reached when nothing was thrown; FAIL records the failure and returns from the test.
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "dataToDeserialize cannot be null or empty!");
    }
}

TEST_F(SerializationHelperTest, NullMembersAreWrittenUntilTheProcessDefaultsSkipThem) {
    const Entry entry{std::nullopt, {1}};
    EXPECT_EQ(SerializationHelper::SerializeAsJson(entry), R"({"Label":null,"Values":[1]})");
    Serialization::JsonDefaults::Set(
        {Serialization::NullValueHandling::Ignore, std::nullopt, Serialization::NamingStrategy::CamelCase});
    // The null label disappears and the remaining name starts in lower case, so both settings are
    // seen to act.
    EXPECT_EQ(SerializationHelper::SerializeAsJson(entry), R"({"values":[1]})");
}

TEST_F(SerializationHelperTest, PopulatingReusesObjectsAndDoesNotSkipNulls) {
    Entry entry{"kept?", {1}};
    // Reading into an existing object appends to its list, so {1} and {2} give {1, 2}. The null in
    // the text does overwrite the label that was there.
    SerializationHelper::DeserializeInto(*SerializationHelper::Serialize(Entry{std::nullopt, {2}}, true),
                                         entry, true);
    EXPECT_EQ(entry.values, (std::vector<int>{1, 2}));
    EXPECT_EQ(entry.label, std::nullopt);
    Entry clone;
    SerializationHelper::CloneObject(clone, &entry);
    EXPECT_EQ(clone.values, (std::vector<int>{1, 2}));
}

TEST_F(SerializationHelperTest, DamagedTextThrowsTheFailingStepsError) {
    for (const std::string text :
         {"@@@", "AAAAAAAAAAA=", "YA7in6Q/wDQLcrr3y7JdUrUM8CFe3cGN5jgYtmCASxBUnyCYWLNWqA=="}) {
        // The last text is the pinned one with its first character changed from X to Y, so one
        // altered character is enough to make reading fail.
        EXPECT_ANY_THROW(SerializationExtensions::Deserialize<std::string>(text)) << text;
    }
    // This text is intact; it fails because a JSON string cannot be read as an int.
    EXPECT_ANY_THROW(
        SerializationExtensions::Deserialize<int>(*SerializationExtensions::Serialize(std::string("x"))));
}

TEST_F(SerializationHelperTest, CryptoIsDeterministicAndRoundTrips) {
    // The pinned text depends on equal input giving equal output.
    EXPECT_EQ(Crypto::Encrypt("value"), Crypto::Encrypt("value"));
    EXPECT_EQ(Crypto::Decrypt(Crypto::Encrypt("välue ✓")), "välue ✓");
}

TEST_F(SerializationHelperTest, GZipFileFormsReturnTheirError) {
    const auto folder = Plumwick::Testing::MakeTempFolder();
    const std::vector<std::uint8_t> data = {1, 2, 3};
    // The file forms report failure through their return value: null means success.
    EXPECT_EQ(GZip::SaveCompressedObject(data, folder / "a.bin"), nullptr);
    std::vector<std::uint8_t> loaded;
    EXPECT_EQ(GZip::LoadCompressedObject(folder / "a.bin", loaded), nullptr);
    EXPECT_EQ(loaded, data);
    EXPECT_NE(GZip::LoadCompressedObject(folder / "missing.bin", loaded), nullptr);
    // Missing parent folders are not created, so saving below them is an error.
    EXPECT_NE(GZip::SaveCompressedObject(data, folder / "no" / "such" / "folder.bin"), nullptr);
    std::filesystem::remove_all(folder);
}

// Must stay equal to the literal in the first test; the child processes use it to tell whether the
// built-in key text is in effect.
const char* const PINNED_ABC = "XA7in6Q/wDQLcrr3y7JdUrUM8CFe3cGN5jgYtmCASxBUnyCYWLNWqA==";

// Settings read the environment once per process: each case runs in a fresh copy of this program.
TEST(PreferenceKeyText, BadEnvironmentValueIsLoggedWithoutTheValueAndTheBuiltInStays) {
    // The threadsafe style starts the program again for the child. A plain fork would inherit
    // settings that earlier tests had already caused to be read.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The variable and the log sink are both in place before the first Serialize call, which is
    // where the key text is needed. The \x01 makes the value unprintable. The child reports its
    // result through the exit code, so 0 requires both the pinned text and exactly one suitable
    // log line.
    EXPECT_EXIT(
        {
            setenv("PLUMWICK_PREFERENCE_KEY_TEXT", "secret\x01text", 1);
            Plumwick::Testing::CapturingLogSink log;
            const bool builtIn = SerializationHelper::Serialize(std::string("abc"), true) == PINNED_ABC;
            const auto lines = log.Texts();
            const bool logged = lines.size() == 1 &&
                                lines[0].find("PLUMWICK_PREFERENCE_KEY_TEXT") != std::string::npos &&
                                lines[0].find("not printable ASCII") != std::string::npos &&
                                lines[0].find("secret") == std::string::npos;
            std::_Exit(builtIn && logged ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(PreferenceKeyText, EnvironmentValueReplacesTheKeyText) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Different text shows that the new key text took effect, and reading it back shows that both
    // directions use it.
    EXPECT_EXIT(
        {
            setenv("PLUMWICK_PREFERENCE_KEY_TEXT", "another preference key text", 1);
            const auto text = SerializationHelper::Serialize(std::string("abc"), true);
            std::_Exit(text != PINNED_ABC && SerializationExtensions::Deserialize<std::string>(*text) == "abc"
                           ? 0
                           : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
