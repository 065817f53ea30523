#pragma once

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

// A dictionary that scenes and assets store as two parallel lists. The engine calls
// OnBeforeSerialize before it stores the value and OnAfterDeserialize after it has filled the lists.
template <class TKey, class TValue>
class SerializedDictionary : public std::unordered_map<TKey, TValue> {
public:
    std::vector<TKey> keyData;
    std::vector<TValue> valueData;

    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    // Pairs up to the shorter list; a key that occurs twice takes the later value.
    void OnAfterDeserialize() {
        this->clear();
        const std::size_t count = std::min(keyData.size(), valueData.size());
        for (std::size_t i = 0; i < count; ++i) {
            this->insert_or_assign(keyData[i], valueData[i]);
        }
    }
};
