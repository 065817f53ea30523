/*
 * Tests the serializer from plain JSON up to compressed and encrypted text. Writing goes from
 * object to JSON, gzip, Base64, cipher and Base64 again; reading goes the same way back and then
 * fills the object by its JsonMembers list. The plain tests pass null providers, which is allowed
 * as long as no encryption is asked for. The last tests rebuild each layer with OpenSSL and zlib
 * directly, so they fix the format itself and not just that the adapter can read its own output.
 */
#include "core/SaveSystem/Utilities/JsonSerializer/JsonSerializerAdapter.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/SaveSystem/Utilities/Base64.h"
#include "core/SaveSystem/Utilities/Crypto/CryptoProviderAES256.h"
#include "core/SaveSystem/Utilities/Crypto/CryptoProviderTripleDes.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonDefaults.h"
#include "core/SaveSystem/Utilities/Zip/GZip.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using namespace KerboStudio::Core::Utilities;
using namespace KerboStudio::Core::Utilities::Serialization;

// The defaults differ from the values used in the tests, so a member that was left alone can be
// told from one that was read.
struct Inner {
    int level = 0;
    std::string name = "none";
    static constexpr auto JsonMembers() {
        return std::tuple{JsonProperty("Level", &Inner::level), JsonProperty("Name", &Inner::name)};
    }
};

// Holds one member for each kind of value the serializer handles: text, a 64-bit number, a flag,
// an optional, a nested object, a list, maps with text and number keys, and a shared pointer.
struct Record {
    std::string appVersion;
    int64_t big = 0;
    bool flag = false;
    std::optional<std::string> note;
    Inner inner;
    std::vector<int> items;
    std::map<std::string, int> counts;
    std::map<int, bool> byLevel;
    std::shared_ptr<Inner> maybe;
    // Missing from JsonMembers, so it must not appear in the written text.
    int notWritten = 7;
    static constexpr auto JsonMembers() {
        return std::tuple{JsonProperty("AppVersion", &Record::appVersion),
                          JsonProperty("Big", &Record::big),
                          JsonProperty("Flag", &Record::flag),
                          JsonProperty("Note", &Record::note),
                          JsonProperty("Inner", &Record::inner),
                          JsonProperty("Items", &Record::items),
                          JsonProperty("Counts", &Record::counts),
                          JsonProperty("ByLevel", &Record::byLevel),
                          JsonProperty("Maybe", &Record::maybe)};
    }
};

// A type without explicit names: its members follow the naming rule.
struct Plain {
    int firstValue = 1;
    // Starts empty, so it is written as null or left out depending on the null handling in force.
    std::optional<int> Missing;
    static constexpr auto JsonMembers() {
        return std::tuple{UnnamedJsonMember("FirstValue", &Plain::firstValue),
                          UnnamedJsonMember("Missing", &Plain::Missing)};
    }
};

// Its member and its JsonMembers list are both private; the serializer gets at them through the
// JsonAccess friend.
class PrivateRecord {
public:
    PrivateRecord() = default;
    explicit PrivateRecord(int value) : _value(value) {}
    int Value() const { return _value; }

private:
    friend struct KerboStudio::Core::Utilities::Serialization::JsonAccess;
    static constexpr auto JsonMembers() { return std::tuple{JsonProperty("Value", &PrivateRecord::_value)}; }
    int _value = 0;
};

// 32 bytes from 200 to 231, all within the range of a byte. The OpenSSL test uses the same
// constant, so both sides share one key.
const std::vector<std::uint8_t> KEY = [] {
    std::vector<std::uint8_t> key(32);
    for (size_t i = 0; i < key.size(); ++i) {
        key[i] = static_cast<std::uint8_t>(200 + i);
    }
    return key;
}();

JsonSerializerAdapter AesAdapter() {
    return JsonSerializerAdapter(std::make_shared<const Encryption::CryptoProviderAES256>(
                                     Encryption::EncryptionKeyProviderAES256(KEY)),
                                 std::make_shared<const Compression::GZip>());
}

// The key text is repeated in the OpenSSL test, which derives the raw key from it; the two must
// stay equal.
JsonSerializerAdapter TripleDesAdapter() {
    return JsonSerializerAdapter(std::make_shared<const Encryption::CryptoProviderTripleDes>(
                                     Encryption::EncryptionKeyProviderTripleDes("another key text")),
                                 std::make_shared<const Compression::GZip>());
}

// Note and Maybe stay empty so that skipping of nulls can be seen, and Big is 5'000'000'000
// because that does not fit in 32 bits.
Record Sample() {
    Record record;
    record.appVersion = "1.2.3";
    record.big = 5'000'000'000;
    record.flag = true;
    record.inner = {4, "four"};
    record.items = {1, 2};
    record.counts = {{"a", 1}};
    record.byLevel = {{3, true}};
    return record;
}

class JsonSerializerAdapterTest : public ::testing::Test {
protected:
    // JsonDefaults holds for the whole process, so a test that sets it would otherwise change the
    // output of later ones.
    void TearDown() override { JsonDefaults::Reset(); }
    Plumwick::Testing::CapturingLogSink log;
};

TEST_F(JsonSerializerAdapterTest, WritesListedMembersInOrderOnOneLineSkippingNulls) {
    const JsonSerializerAdapter adapter(nullptr, nullptr);
    // Number keys of a map become text, as JSON requires: the entry {3, true} is written as
    // "3":true.
    EXPECT_EQ(adapter.Serialize(Sample(), false),
              R"({"AppVersion":"1.2.3","Big":5000000000,"Flag":true,"Inner":{"Level":4,"Name":"four"},)"
              R"("Items":[1,2],"Counts":{"a":1},"ByLevel":{"3":true}})");
}

TEST_F(JsonSerializerAdapterTest, IndentedFormattingBreaksLines) {
    const JsonSerializerAdapter adapter(nullptr, nullptr);
    EXPECT_EQ(adapter.SerializeAsJson(Inner{1, "x"}, Formatting::Indented),
              "{\n  \"Level\": 1,\n  \"Name\": \"x\"\n}");
}

// The check for a missing object comes before the check for a cipher. In the other order these
// calls would throw, as both providers are null and encryption is asked for.
TEST_F(JsonSerializerAdapterTest, NoObjectGivesNoneEvenWhenEncryptingWithoutCipher) {
    const JsonSerializerAdapter adapter(nullptr, nullptr);
    EXPECT_EQ(adapter.Serialize(std::shared_ptr<Record>(), true), std::nullopt);
    EXPECT_EQ(adapter.Serialize(std::optional<int>(), true), std::nullopt);
    EXPECT_EQ(adapter.Serialize(static_cast<const Record*>(nullptr), true), std::nullopt);
    EXPECT_EQ(adapter.CompressAndEncryptData(""), std::nullopt);
}

// Populating merges into what is there: list items are appended, map entries added, nested objects
// filled member by member, and unknown names skipped.
TEST_F(JsonSerializerAdapterTest, PopulatingFillsInPlaceAppendsListsAndKeepsMapEntries) {
    const JsonSerializerAdapter adapter(nullptr, nullptr);
    Record record = Sample();
    // A second owner of the object, kept to prove that reading writes into it and does not put a
    // new one in its place.
    auto maybe = std::make_shared<Inner>(Inner{9, "nine"});
    record.maybe = maybe;
    adapter.DeserializeInto(
        R"({"inner":{"level":5},"ITEMS":[3],"Counts":{"b":2},"Note":null,"Maybe":{"Name":"n"},)"
        R"("Unknown":[1,2,3]})",
        record, false);
    EXPECT_EQ(record.inner.level, 5);
    EXPECT_EQ(record.inner.name, "four");  // not mentioned: kept
    EXPECT_EQ(record.items, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(record.counts, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(record.appVersion, "1.2.3");
    EXPECT_EQ(record.maybe, maybe);  // the same object, filled in place
    EXPECT_EQ(maybe->level, 9);
    EXPECT_EQ(maybe->name, "n");
}

TEST_F(JsonSerializerAdapterTest, NamesMatchRegardlessOfCase) {
    const JsonSerializerAdapter adapter(nullptr, nullptr);
    const Inner parsed = adapter.Deserialize<Inner>(R"({"LEVEL":3,"name":"x"})", false);
    EXPECT_EQ(parsed.level, 3);
    EXPECT_EQ(parsed.name, "x");
}

TEST_F(JsonSerializerAdapterTest, EmptyTextLeavesTheObjectAndDeserializeRefusesIt) {
    const JsonSerializerAdapter adapter(nullptr, nullptr);
    Record record = Sample();
    // Decryption is asked for without a cipher, yet nothing is thrown, because empty text returns
    // before the providers are looked at.
    adapter.DeserializeInto("", record, true);
    EXPECT_EQ(record.items, (std::vector<int>{1, 2}));
    try {
        adapter.Deserialize<Record>("", false);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "dataToDeserialize cannot be null or empty!");
    }
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(JsonSerializerAdapterTest, ReadingANewValueStartsFromItsDefaults) {
    const JsonSerializerAdapter adapter(nullptr, nullptr);
    const Record record = adapter.Deserialize<Record>(R"({"Items":[5],"Maybe":{"Level":2}})", false);
    // Appending to a list also holds for a new object, but there the list starts empty, so just
    // the 5 remains.
    EXPECT_EQ(record.items, (std::vector<int>{5}));
    ASSERT_NE(record.maybe, nullptr);
    // The pointer was null, so a new Inner is made with its defaults and only Level is
    // overwritten.
    EXPECT_EQ(record.maybe->level, 2);
    EXPECT_EQ(record.maybe->name, "none");
    EXPECT_EQ(adapter.Deserialize<PrivateRecord>(R"({"Value":12})", false).Value(), 12);
    EXPECT_EQ(adapter.SerializeAsJson(PrivateRecord(3)), R"({"Value":3})");
}

TEST_F(JsonSerializerAdapterTest, TextThatDoesNotFitTheTypeIsAJsonError) {
    const JsonSerializerAdapter adapter(nullptr, nullptr);
    // Covers text that breaks off, a wrong type, a number one above the largest 32-bit int, a
    // fraction for an int, and an array where an object is expected.
    const std::vector<std::string> bad = {
        "{\"Level\":",      R"({"Level":"x"})", R"({"Level":2147483648})",
        R"({"Level":1.5})", R"([1])",           R"({"Name":3})",
    };
    for (const std::string& text : bad) {
        EXPECT_THROW(adapter.Deserialize<Inner>(text, false), JsonException) << text;
    }
    using IntMap = std::map<int, int>;
    // The key arrives as text and must parse as a number, which "x" does not.
    EXPECT_THROW(adapter.Deserialize<IntMap>(R"({"x":1})", false), JsonException);
}

TEST_F(JsonSerializerAdapterTest, ProcessDefaultsCamelCaseOnlyUnnamedMembersAndSkipNulls) {
    // Passing explicit settings turns off the skipping of nulls seen with the two-argument
    // constructor, so the process defaults can be observed by themselves.
    const JsonSerializerAdapter adapter(nullptr, nullptr, std::nullopt, JsonSerializerSettings{});
    EXPECT_EQ(adapter.SerializeAsJson(Plain{}), R"({"FirstValue":1,"Missing":null})");
    EXPECT_EQ(adapter.SerializeAsJson(std::pair<int, int>{1, 2}), R"({"Item1":1,"Item2":2})");
    // The adapter already exists at this point, so the defaults must be read at each call and not
    // stored when it is built.
    JsonDefaults::Set({NullValueHandling::Ignore, std::nullopt, NamingStrategy::CamelCase});
    EXPECT_EQ(adapter.SerializeAsJson(Plain{}), R"({"firstValue":1})");
    EXPECT_EQ(adapter.SerializeAsJson(std::pair<int, int>{1, 2}), R"({"item1":1,"item2":2})");
    // Names given through JsonProperty are explicit and keep their spelling under camel case.
    EXPECT_EQ(adapter.SerializeAsJson(Inner{1, "x"}), R"({"Level":1,"Name":"x"})");
    const auto pair = adapter.Deserialize<std::pair<int64_t, int>>(R"({"Item1":7,"item2":-3})", false);
    EXPECT_EQ(pair, (std::pair<int64_t, int>{7, -3}));
}

TEST_F(JsonSerializerAdapterTest, CamelCaseFollowsTheUsualRule) {
    // A run of capitals is lowered up to the one that starts the next word: in "URLValue" the V is
    // followed by a small letter and stays, giving "urlValue", while "ID" is lowered whole.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Item1", "item1"}, {"URLValue", "urlValue"}, {"ID", "id"}, {"already", "already"}, {"A", "a"},
        {"", ""},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(detail::ToCamelCase(name), expected) << name;
    }
}

// Cloning goes by the same merging rules as populating, so the target's 9 stays in front of the
// copied 1 and 2. A null source leaves the target as it is.
TEST_F(JsonSerializerAdapterTest, CloneCopiesOneObjectIntoAnother) {
    const JsonSerializerAdapter adapter(nullptr, nullptr);
    Record target;
    target.items = {9};
    const Record source = Sample();
    adapter.CloneObject(target, &source);
    EXPECT_EQ(target.items, (std::vector<int>{9, 1, 2}));
    EXPECT_EQ(target.inner.name, "four");
    adapter.CloneObject(target, static_cast<const Record*>(nullptr));
    EXPECT_EQ(target.items.size(), 3u);
}

// The expected message holds %s or %z where the verb depends on the direction, encrypt or decrypt,
// compress or decompress.
struct MissingProviderCase {
    bool hasCipher;
    bool hasZip;
    std::string expected;
};

TEST_F(JsonSerializerAdapterTest, MissingProvidersThrowTheMethodsLineAndLogNothing) {
    // With both providers missing the cipher is the one reported, so it is checked before the zip
    // provider.
    const std::vector<MissingProviderCase> cases = {
        {false, false, "Cannot %s data because no crypto provider is set!"},
        {false, true, "Cannot %s data because no crypto provider is set!"},
        {true, false, "Cannot %z data because no zip provider is set!"},
    };
    for (const auto& item : cases) {
        const JsonSerializerAdapter adapter(
            item.hasCipher ? std::make_shared<const Encryption::CryptoProviderTripleDes>(
                                 Encryption::EncryptionKeyProviderTripleDes("k"))
                           : nullptr,
            item.hasZip ? std::make_shared<const Compression::GZip>() : nullptr);
        // Fills in the verb, runs the call and compares the whole message, including the name of
        // the method that was called. FAIL leaves only this lambda, so the remaining calls are
        // still tried.
        const auto expect = [&](const char* method, bool encrypting, const auto& call) {
            std::string message = item.expected;
            if (auto at = message.find("%s"); at != std::string::npos) {
                message.replace(at, 2, encrypting ? "encrypt" : "decrypt");
            }
            if (auto at = message.find("%z"); at != std::string::npos) {
                message.replace(at, 2, encrypting ? "compress" : "decompress");
            }
            try {
                call();
                FAIL() << method << " did not throw";
            } catch (const std::logic_error& error) {
                EXPECT_EQ(error.what(),
                          std::string("JsonSerializerAdapter --> ") + method + "() --> " + message);
            }
        };
        Inner inner;
        expect("Serialize", true, [&] { (void)adapter.Serialize(inner, true); });
        expect("CompressAndEncryptData", true, [&] { (void)adapter.CompressAndEncryptData("{}"); });
        // "abc" is not valid encrypted text either, so the provider check has to come before any
        // decoding for this message to appear.
        expect("DeserializeInto", false, [&] { adapter.DeserializeInto("abc", inner, true); });
        expect("Deserialize", false, [&] { (void)adapter.Deserialize<Inner>("abc", true); });
    }
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(JsonSerializerAdapterTest, EncryptedTextRoundTripsWithEitherCipher) {
    for (const JsonSerializerAdapter& adapter : {AesAdapter(), TripleDesAdapter()}) {
        const std::optional<std::string> text = adapter.Serialize(Sample(), true);
        ASSERT_TRUE(text.has_value());
        Record loaded;
        adapter.DeserializeInto(*text, loaded, true);
        // Record has no equality operator, so the two objects are compared through their JSON.
        EXPECT_EQ(adapter.SerializeAsJson(loaded), adapter.SerializeAsJson(Sample()));
        EXPECT_EQ(adapter.Deserialize<Record>(*text, true).big, 5'000'000'000);
    }
    // The random IV makes two AES texts differ, while Triple DES without an IV repeats itself.
    // Each call builds its own adapter, so the equality does not come from shared state.
    EXPECT_NE(*AesAdapter().Serialize(Sample(), true), *AesAdapter().Serialize(Sample(), true));
    EXPECT_EQ(*TripleDesAdapter().Serialize(Sample(), true), *TripleDesAdapter().Serialize(Sample(), true));
}

// Decoding and decryption must finish before the object is filled; otherwise a damaged save would
// leave it half overwritten.
TEST_F(JsonSerializerAdapterTest, DamagedTextFailsBeforeTouchingTheObject) {
    const JsonSerializerAdapter adapter = AesAdapter();
    const std::string good = *adapter.Serialize(Sample(), true);
    std::string flipped = good;
    // Picks B when the character is already A, so the text really changes.
    flipped[good.size() / 2] = flipped[good.size() / 2] == 'A' ? 'B' : 'A';
    // 15 bytes are too few for an IV. Cutting eight characters keeps whole Base64 groups but
    // removes four to six bytes, so the cipher text no longer ends on a block boundary.
    const std::vector<std::string> damaged = {
        "not base64!", Base64::Encode(std::string(15, 'x')),          good.substr(0, good.size() - 8),
        flipped,       *TripleDesAdapter().Serialize(Sample(), true),
    };
    for (const std::string& text : damaged) {
        Record record;
        record.items = {42};
        // The damaged texts fail at different layers, so the exception type is left open.
        EXPECT_ANY_THROW(adapter.DeserializeInto(text, record, true)) << text;
        EXPECT_EQ(record.items, (std::vector<int>{42}));
    }
}

// Another program that knows the key decodes our text with the standard tools, and we read its.
std::vector<std::uint8_t> EvpRun(const EVP_CIPHER* cipher, const std::vector<std::uint8_t>& key,
                                 const std::uint8_t* iv, const std::vector<std::uint8_t>& data,
                                 bool encrypt) {
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EXPECT_EQ(EVP_CipherInit_ex(context, cipher, nullptr, key.data(), iv, encrypt ? 1 : 0), 1);
    // Encrypting can add up to one block of padding, and the 32 extra bytes are more than either
    // cipher's block size.
    std::vector<std::uint8_t> out(data.size() + 32);
    int written = 0;
    int last = 0;
    EXPECT_EQ(EVP_CipherUpdate(context, out.data(), &written, data.data(), static_cast<int>(data.size())), 1);
    // Writes the last block after the bytes already written and, when decrypting, checks and
    // removes the padding. Its length must be added to get the true size.
    EXPECT_EQ(EVP_CipherFinal_ex(context, out.data() + written, &last), 1);
    EVP_CIPHER_CTX_free(context);
    out.resize(static_cast<size_t>(written + last));
    return out;
}

// Unpacks a whole gzip stream in one call, so the result has to fit in the fixed buffer of 1 MiB;
// a larger one would not reach Z_STREAM_END.
std::string Gunzip(const std::vector<std::uint8_t>& bytes) {
    z_stream stream{};
    // 15 is the largest window, and adding 16 makes zlib expect a gzip header and trailer in place
    // of its own format.
    EXPECT_EQ(inflateInit2(&stream, 15 + 16), Z_OK);
    std::string out(1 << 20, '\0');
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    inflateEnd(&stream);
    return out;
}

// Packs text as a foreign writer might, with optional header fields set, so the adapter's reader
// has to cope with them.
std::vector<std::uint8_t> Gzip(const std::string& text) {
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY), Z_OK);
    gz_header header{};
    header.time = 1234567;  // a foreign writer's header may carry a time and a name
    header.name = reinterpret_cast<Bytef*>(const_cast<char*>("record.json"));
    // Must come after deflateInit2 and before the first deflate call. zlib keeps the pointer, so
    // the header has to live until the stream is written.
    deflateSetHeader(&stream, &header);
    // The extra 256 bytes hold the gzip header with its name, the trailer and the small growth of
    // text that does not compress.
    std::vector<std::uint8_t> out(text.size() + 256);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// Gives 16 bytes, which is exactly the key length of two-key Triple DES.
std::vector<std::uint8_t> Md5(const std::string& text) {
    std::vector<std::uint8_t> digest(16);
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_md5(), nullptr);
    return digest;
}

std::vector<std::uint8_t> BytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// Takes the adapter's text apart by hand and then builds one by hand for the adapter to read, so
// both directions of the AES format are fixed.
TEST_F(JsonSerializerAdapterTest, AesTextIsReadableByOpenSslAndTheOtherWay) {
    const JsonSerializerAdapter adapter = AesAdapter();
    const std::string json = adapter.SerializeAsJson(Sample());

    const std::vector<std::uint8_t> payload = Base64::Decode(*adapter.Serialize(Sample(), true));
    // Stops the test here if there is nothing behind the IV, since the range below starts 16 bytes
    // in.
    ASSERT_GT(payload.size(), 16u);
    // The first 16 bytes are passed as the IV and only the rest is decrypted. The result is Base64
    // text, which wraps the gzip bytes a second time inside the cipher.
    const std::vector<std::uint8_t> inner =
        EvpRun(EVP_aes_256_cbc(), KEY, payload.data(),
               std::vector<std::uint8_t>(payload.begin() + 16, payload.end()), false);
    EXPECT_EQ(Gunzip(Base64::Decode(std::string(inner.begin(), inner.end()))), json);

    std::uint8_t iv[16];
    ASSERT_EQ(RAND_bytes(iv, 16), 1);
    // Names in another case show that matching without regard to case also holds for text that
    // comes in encrypted.
    const std::string foreignJson = R"({"items":[7],"APPVERSION":"9.9"})";
    // The IV goes in front of the cipher text unencrypted, as the adapter expects to find it.
    std::vector<std::uint8_t> foreign(iv, iv + 16);
    const std::vector<std::uint8_t> cipherText =
        EvpRun(EVP_aes_256_cbc(), KEY, iv, BytesOf(Base64::Encode(Gzip(foreignJson))), true);
    foreign.insert(foreign.end(), cipherText.begin(), cipherText.end());
    Record record;
    adapter.DeserializeInto(Base64::Encode(foreign), record, true);
    EXPECT_EQ(record.items, (std::vector<int>{7}));
    EXPECT_EQ(record.appVersion, "9.9");
}

// Same two directions for Triple DES, but the payload is cipher text from the first byte on, as
// ECB mode takes no IV.
TEST_F(JsonSerializerAdapterTest, TripleDesTextIsReadableByOpenSslAndTheOtherWay) {
    const JsonSerializerAdapter adapter = TripleDesAdapter();
    const std::string json = adapter.SerializeAsJson(Sample());
    // The cipher's key is the MD5 digest of the key text, so any program that knows the text can
    // derive it.
    const std::vector<std::uint8_t> key = Md5("another key text");

    const std::vector<std::uint8_t> inner =
        EvpRun(EVP_des_ede_ecb(), key, nullptr, Base64::Decode(*adapter.Serialize(Sample(), true)), false);
    EXPECT_EQ(Gunzip(Base64::Decode(std::string(inner.begin(), inner.end()))), json);

    // Three-key form with the third part equal to the first: the same cipher.
    std::vector<std::uint8_t> key24 = key;
    // Appending the first 8 bytes to the 16-byte key gives the 24 bytes that the three-key cipher
    // needs.
    key24.insert(key24.end(), key.begin(), key.begin() + 8);
    const std::vector<std::uint8_t> cipherText =
        EvpRun(EVP_des_ede3_ecb(), key24, nullptr, BytesOf(Base64::Encode(Gzip(R"({"Flag":true})"))), true);
    Record record;
    adapter.DeserializeInto(Base64::Encode(cipherText), record, true);
    EXPECT_TRUE(record.flag);
}

}  // namespace
