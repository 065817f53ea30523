#include "core/SaveSystem/Utilities/JsonSerializer/IndexedOrderedMap.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "core/SaveSystem/Utilities/JsonSerializer/JsonContract.h"

namespace {

using KerboStudio::Core::Utilities::Serialization::Json;
using KerboStudio::Core::Utilities::Serialization::ParseJson;

std::vector<std::string> KeysOf(const Json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) {
        keys.push_back(it.key());
    }
    return keys;
}

// Sizes on both sides of the point where the index starts.
class IndexedOrderedMapTest : public ::testing::TestWithParam<int> {};

TEST_P(IndexedOrderedMapTest, KeepsTheTextsOrderAndFindsEveryKeyThroughEditsAndCopies) {
    const int count = GetParam();
    std::string text = "{";
    std::vector<std::string> expected;
    // Descending names, so the text's order is not the sorted one.
    for (int i = count - 1; i >= 0; --i) {
        const std::string key = "k" + std::to_string(i);
        text += (expected.empty() ? "\"" : ",\"") + key + "\":" + std::to_string(i);
        expected.push_back(key);
    }
    // A repeated key keeps its first place and takes the last value, as nlohmann's ordered map does.
    text += ",\"k0\":-1}";
    Json json = ParseJson(text);
    EXPECT_EQ(KeysOf(json), expected);
    EXPECT_EQ(json.size(), static_cast<size_t>(count));
    EXPECT_EQ(json.at("k0"), -1);
    for (int i = 1; i < count; ++i) {
        ASSERT_EQ(json.at("k" + std::to_string(i)), i);
    }
    EXPECT_FALSE(json.contains("missing"));
    EXPECT_EQ(json.find("missing"), json.end());

    const Json copy = json;
    json.erase("k" + std::to_string(count / 2));
    expected.erase(expected.begin() + (count - 1 - count / 2));
    EXPECT_EQ(KeysOf(json), expected);
    for (const auto& key : expected) {
        ASSERT_TRUE(json.contains(key)) << key;
    }
    EXPECT_FALSE(json.contains("k" + std::to_string(count / 2)));
    EXPECT_TRUE(copy.contains("k" + std::to_string(count / 2))) << "the copy has an index of its own";

    json["added"] = 1;
    EXPECT_EQ(KeysOf(json).back(), "added");
    EXPECT_EQ(json.at("added"), 1);
    json.clear();
    EXPECT_FALSE(json.contains("k1"));
    json["again"] = 2;
    EXPECT_EQ(json.at("again"), 2);
    EXPECT_EQ(copy.dump(), Json::parse(copy.dump()).dump()) << "dumps in the kept order";
}

INSTANTIATE_TEST_SUITE_P(Sizes, IndexedOrderedMapTest, ::testing::Values(3, 8, 9, 40, 5000));

// A value that counts its copies: a parse must not copy the members it has already read each time
// their object grows, which made every large array in a record be copied several times.
struct Counted {
    static inline int copies = 0;
    int value = 0;
    Counted() = default;
    explicit Counted(int v) : value(v) {}
    Counted(const Counted& other) : value(other.value) { ++copies; }
    Counted(Counted&& other) noexcept : value(other.value) {}
    Counted& operator=(const Counted& other) {
        value = other.value;
        ++copies;
        return *this;
    }
    Counted& operator=(Counted&& other) noexcept {
        value = other.value;
        return *this;
    }
};

TEST(IndexedOrderedMap, GrowsWithoutCopyingItsValues) {
    KerboStudio::Core::Utilities::Serialization::IndexedOrderedMap<std::string, Counted> map;
    Counted::copies = 0;
    for (int i = 0; i < 300; ++i) {
        map.emplace("k" + std::to_string(i), Counted(i));
        map["n" + std::to_string(i)] = Counted(-i);
    }
    EXPECT_EQ(Counted::copies, 0);
    ASSERT_EQ(map.size(), 600u);
    for (int i = 0; i < 300; ++i) {
        ASSERT_EQ(map.at("k" + std::to_string(i)).value, i);
        ASSERT_EQ(map.at("n" + std::to_string(i)).value, -i);
    }
    EXPECT_EQ(map.begin()->first, "k0");
    EXPECT_EQ(std::prev(map.end())->first, "n299");
}

TEST(IndexedOrderedMap, ParsedNestedValuesSurviveTheirParentsGrowth) {
    // Nested arrays and objects ahead of many later members, so the outer object grows past them.
    std::string text = "{\"list\":[1,2,3],\"inner\":{\"a\":{\"b\":[true,\"x\"]}}";
    for (int i = 0; i < 70; ++i) {
        text += ",\"m" + std::to_string(i) + "\":[" + std::to_string(i) + "]";
    }
    text += "}";
    const Json json = ParseJson(text);
    EXPECT_EQ(json.at("list"), Json::parse("[1,2,3]"));
    EXPECT_EQ(json.at("inner").at("a").at("b").dump(), "[true,\"x\"]");
    EXPECT_EQ(json.at("m69").at(0), 69);
    EXPECT_EQ(json.dump(), text);
}

}  // namespace
