/*
 * Checks a hash map that copies its pairs into two parallel lists before serialization and
 * rebuilds itself from them afterwards. The map and the lists are brought into step by these two
 * hooks, not by ordinary edits.
 */
#include "core/Utilities/SerializedDictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

TEST(SerializedDictionary, LoadPairsUpToTheShorterListAndLaterKeysWin) {
    SerializedDictionary<int, std::string> table;
    table[9] = "stale";
    // The pairs are (1, a), (2, b) and (1, c); "d" has no key and is dropped. The old entry 9 must
    // vanish too.
    table.keyData = {1, 2, 1};
    table.valueData = {"a", "b", "c", "d"};

    table.OnAfterDeserialize();

    const std::unordered_map<int, std::string> expected{{1, "c"}, {2, "b"}};
    const std::unordered_map<int, std::string>& loaded = table;
    EXPECT_EQ(loaded, expected);
}

TEST(SerializedDictionary, StoreWritesEveryPairInEnumerationOrder) {
    SerializedDictionary<int, std::string> table;
    // Leftovers of unequal length show that storing replaces the lists; appending would give sizes
    // 4 and 5.
    table.keyData = {42};
    table.valueData = {"old", "older"};
    table[1] = "one";
    table[2] = "two";
    table[3] = "three";

    table.OnBeforeSerialize();

    ASSERT_EQ(table.keyData.size(), 3u);
    ASSERT_EQ(table.valueData.size(), 3u);
    // The order of an unordered map is unspecified, so the lists are compared with its own
    // iteration.
    auto it = table.begin();
    for (size_t i = 0; i < table.keyData.size(); ++i, ++it) {
        EXPECT_EQ(table.keyData[i], it->first);
        EXPECT_EQ(table.valueData[i], it->second);
    }
}

TEST(SerializedDictionary, StoreThenLoadGivesTheSameDictionary) {
    SerializedDictionary<std::string, int> table;
    table["level"] = 12;
    table["coins"] = 300;
    table.OnBeforeSerialize();

    SerializedDictionary<std::string, int> loaded;
    loaded.keyData = table.keyData;
    loaded.valueData = table.valueData;
    loaded.OnAfterDeserialize();

    using Map = std::unordered_map<std::string, int>;
    EXPECT_EQ(static_cast<const Map&>(loaded), static_cast<const Map&>(table));
}

}  // namespace
