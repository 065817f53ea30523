#pragma once

#include <any>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Kerbo::Api::Client {

// Header names compare without case.
struct CaseInsensitiveEqual {
    bool operator()(const std::string& a, const std::string& b) const {
        if (a.size() != b.size()) {
            return false;
        }
        for (size_t i = 0; i < a.size(); ++i) {
            const auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); };
            if (lower(a[i]) != lower(b[i])) {
                return false;
            }
        }
        return true;
    }
};

// A map from key to a list of values; keys enumerate in the order they were first added.
template <typename K, typename V, typename Equal = std::equal_to<K>>
class Multimap final {
public:
    using Entry = std::pair<K, std::vector<V>>;

    void Add(const K& key, V value) {
        if (auto* list = Find(key)) {
            list->push_back(std::move(value));
        } else {
            _entries.push_back({key, {std::move(value)}});
        }
    }
    // An empty list is not stored.
    void Add(const K& key, const std::vector<V>& values) {
        if (values.empty()) {
            return;
        }
        if (auto* list = Find(key)) {
            list->insert(list->end(), values.begin(), values.end());
        } else {
            _entries.push_back({key, values});
        }
    }
    // The pair's list as it stands (empty too); a key already here fails.
    void Add(Entry entry) {
        if (Find(entry.first) != nullptr) {
            throw std::logic_error("Could not add values to Multimap.");
        }
        _entries.push_back(std::move(entry));
    }
    // Each key of other with its list; a key already here fails, keeping the keys added before it.
    void Add(const Multimap& other) {
        for (const auto& [key, values] : other._entries) {
            if (Find(key) != nullptr) {
                throw std::logic_error("Could not add values to Multimap.");
            }
            _entries.push_back({key, values});
        }
    }

    bool ContainsKey(const K& key) const { return Find(key) != nullptr; }
    // std::out_of_range for an absent key.
    const std::vector<V>& operator[](const K& key) const {
        if (const auto* list = Find(key)) {
            return *list;
        }
        throw std::out_of_range("The key is not in the Multimap.");
    }
    const std::vector<V>* TryGetValue(const K& key) const { return Find(key); }
    // Replaces the key's list, or adds the key last.
    void Set(const K& key, std::vector<V> values) {
        if (auto* list = Find(key)) {
            *list = std::move(values);
        } else {
            _entries.push_back({key, std::move(values)});
        }
    }
    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const auto& entry : _entries) {
            keys.push_back(entry.first);
        }
        return keys;
    }
    std::vector<std::vector<V>> Values() const {
        std::vector<std::vector<V>> values;
        for (const auto& entry : _entries) {
            values.push_back(entry.second);
        }
        return values;
    }
    bool Remove(const K& key) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if (Equal{}(it->first, key)) {
                _entries.erase(it);
                return true;
            }
        }
        return false;
    }
    size_t Count() const { return _entries.size(); }
    void Clear() { _entries.clear(); }
    bool IsReadOnly() const { return false; }

    // Each entry as a std::any holding an Entry, from index on; std::out_of_range when they do not fit.
    void CopyTo(std::span<std::any> array, size_t index) const {
        if (index > array.size() || array.size() - index < _entries.size()) {
            throw std::out_of_range("The array is too small for the Multimap's entries.");
        }
        for (const auto& entry : _entries) {
            array[index++] = entry;
        }
    }
    // The pair forms of a collection are not offered.
    bool Contains(const Entry&) const { throw NotImplemented(); }
    void CopyTo(std::span<Entry>, size_t) const { throw NotImplemented(); }
    bool Remove(const Entry&) { throw NotImplemented(); }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    static std::logic_error NotImplemented() {
        return std::logic_error("The method or operation is not implemented.");
    }

    std::vector<V>* Find(const K& key) {
        for (auto& entry : _entries) {
            if (Equal{}(entry.first, key)) {
                return &entry.second;
            }
        }
        return nullptr;
    }
    const std::vector<V>* Find(const K& key) const { return const_cast<Multimap*>(this)->Find(key); }

    std::vector<Entry> _entries;
};

using StringMultimap = Multimap<std::string, std::string>;
using HeaderMultimap = Multimap<std::string, std::string, CaseInsensitiveEqual>;

}  // namespace Kerbo::Api::Client
