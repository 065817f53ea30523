#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace KerboStudio::Core::Utilities::Serialization {

// The object type of the serializer's JSON: members keep the order of the text (as nlohmann's
// ordered_map does), and past a handful of members a hash index over the positions makes each
// insert and lookup constant time instead of a search of every earlier key, which made parsing a
// record with large maps quadratic. The index holds positions only, so copies and moves stay valid;
// it is rebuilt on erase, which shifts positions anyway. Const lookups never change it, so a
// parsed value may be read from several threads.
template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
struct IndexedOrderedMap : std::vector<std::pair<const Key, T>, Allocator> {
    using key_type = Key;
    using mapped_type = T;
    using Container = std::vector<std::pair<const Key, T>, Allocator>;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using size_type = typename Container::size_type;
    using value_type = typename Container::value_type;
    using key_compare = std::equal_to<>;

    template <class KeyType>
    using EnableForKey =
        std::enable_if_t<nlohmann::detail::is_usable_as_key_type<key_compare, key_type, KeyType>::value, int>;

    IndexedOrderedMap() noexcept(noexcept(Container())) : Container{} {}
    explicit IndexedOrderedMap(const Allocator& alloc) noexcept(noexcept(Container(alloc)))
        : Container{alloc} {}
    template <class It>
    IndexedOrderedMap(It first, It last, const Allocator& alloc = Allocator()) : Container{alloc} {
        insert(first, last);
    }
    IndexedOrderedMap(std::initializer_list<value_type> init, const Allocator& alloc = Allocator())
        : Container{alloc} {
        insert(init.begin(), init.end());
    }

    std::pair<iterator, bool> emplace(const key_type& key, T&& value) {
        return EmplaceNew(key, std::move(value));
    }
    template <class KeyType, EnableForKey<KeyType> = 0>
    std::pair<iterator, bool> emplace(KeyType&& key, T&& value) {
        return EmplaceNew(std::forward<KeyType>(key), std::move(value));
    }

    T& operator[](const key_type& key) { return emplace(key, T{}).first->second; }
    template <class KeyType, EnableForKey<KeyType> = 0>
    T& operator[](KeyType&& key) {
        return emplace(std::forward<KeyType>(key), T{}).first->second;
    }
    const T& operator[](const key_type& key) const { return at(key); }
    template <class KeyType, EnableForKey<KeyType> = 0>
    const T& operator[](KeyType&& key) const {
        return at(std::forward<KeyType>(key));
    }

    T& at(const key_type& key) { return AtPosition(PositionOf(key)); }
    template <class KeyType, EnableForKey<KeyType> = 0>
    T& at(KeyType&& key) {
        return AtPosition(PositionOf(key));
    }
    const T& at(const key_type& key) const { return const_cast<IndexedOrderedMap&>(*this).at(key); }
    template <class KeyType, EnableForKey<KeyType> = 0>
    const T& at(KeyType&& key) const {
        return const_cast<IndexedOrderedMap&>(*this).AtPosition(PositionOf(key));
    }

    size_type count(const key_type& key) const { return PositionOf(key) == NONE ? 0 : 1; }
    template <class KeyType, EnableForKey<KeyType> = 0>
    size_type count(KeyType&& key) const {
        return PositionOf(key) == NONE ? 0 : 1;
    }

    iterator find(const key_type& key) { return IteratorAt(PositionOf(key)); }
    template <class KeyType, EnableForKey<KeyType> = 0>
    iterator find(KeyType&& key) {
        return IteratorAt(PositionOf(key));
    }
    const_iterator find(const key_type& key) const {
        const size_type position = PositionOf(key);
        return position == NONE ? this->end() : this->begin() + static_cast<std::ptrdiff_t>(position);
    }

    size_type erase(const key_type& key) { return ErasePosition(PositionOf(key)); }
    template <class KeyType, EnableForKey<KeyType> = 0>
    size_type erase(KeyType&& key) {
        return ErasePosition(PositionOf(key));
    }
    iterator erase(iterator position) { return erase(position, std::next(position)); }
    iterator erase(iterator first, iterator last) {
        if (first == last) {
            return first;
        }
        const auto removed = std::distance(first, last);
        const auto offset = std::distance(Container::begin(), first);
        // The pairs' keys are const, so the tail is moved down by rebuilding each element in place.
        for (auto it = first; std::next(it, removed) != Container::end(); ++it) {
            it->~value_type();
            new (&*it) value_type{std::move(*std::next(it, removed))};
        }
        Container::resize(this->size() - static_cast<size_type>(removed));
        RebuildIndex();
        return Container::begin() + offset;
    }

    void clear() noexcept {
        Container::clear();
        _slots.clear();
    }

    std::pair<iterator, bool> insert(value_type&& value) {
        return emplace(value.first, std::move(value.second));
    }
    std::pair<iterator, bool> insert(const value_type& value) {
        const size_type position = PositionOf(value.first);
        if (position != NONE) {
            return {IteratorAt(position), false};
        }
        ReserveOneMore();
        Container::push_back(value);
        Indexed();
        return {std::prev(this->end()), true};
    }
    template <class InputIt,
              class = std::enable_if_t<std::is_convertible_v<
                  typename std::iterator_traits<InputIt>::iterator_category, std::input_iterator_tag>>>
    void insert(InputIt first, InputIt last) {
        for (auto it = first; it != last; ++it) {
            insert(*it);
        }
    }

private:
    static constexpr size_type NONE = static_cast<size_type>(-1);
    // Up to this many members a search is cheaper than hashing.
    static constexpr size_type LINEAR_LIMIT = 8;

    template <class KeyType>
    std::pair<iterator, bool> EmplaceNew(KeyType&& key, T&& value) {
        const size_type position = PositionOf(key);
        if (position != NONE) {
            return {IteratorAt(position), false};
        }
        ReserveOneMore();
        Container::emplace_back(std::forward<KeyType>(key), std::move(value));
        Indexed();
        return {std::prev(this->end()), true};
    }

    // A pair with a const key has no non-throwing move, so a vector that grows by itself copies
    // every member's value, whole subtrees and all. Here the values move across and only the keys
    // are copied; a failed key copy moves the values back before it rethrows.
    void ReserveOneMore() {
        if (this->size() < this->capacity()) {
            return;
        }
        Container grown(this->get_allocator());
        grown.reserve(this->capacity() == 0 ? 1 : 2 * this->capacity());
        try {
            for (value_type& item : static_cast<Container&>(*this)) {
                grown.emplace_back(item.first, std::move(item.second));
            }
        } catch (...) {
            for (size_type i = 0; i < grown.size(); ++i) {
                Container::operator[](i).second = std::move(grown[i].second);
            }
            throw;
        }
        Container::swap(grown);
    }

    static std::size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }

    template <class KeyType>
    size_type PositionOf(const KeyType& key) const {
        const std::string_view wanted(key);
        const value_type* const items = this->data();
        if (_slots.empty()) {
            for (size_type i = 0; i < this->size(); ++i) {
                if (std::string_view(items[i].first) == wanted) {
                    return i;
                }
            }
            return NONE;
        }
        const std::size_t mask = _slots.size() - 1;
        for (std::size_t slot = Hash(wanted) & mask; _slots[slot] != 0; slot = (slot + 1) & mask) {
            const size_type position = _slots[slot] - 1;
            if (std::string_view(items[position].first) == wanted) {
                return position;
            }
        }
        return NONE;
    }

    T& AtPosition(size_type position) {
        if (position == NONE) {
            throw std::out_of_range("key not found");
        }
        return Container::operator[](position).second;
    }
    iterator IteratorAt(size_type position) {
        return position == NONE ? this->end() : this->begin() + static_cast<std::ptrdiff_t>(position);
    }
    size_type ErasePosition(size_type position) {
        if (position == NONE) {
            return 0;
        }
        erase(this->begin() + static_cast<std::ptrdiff_t>(position));
        return 1;
    }

    // Takes the member just appended into the index, growing or starting it as needed.
    void Indexed() {
        const size_type size = this->size();
        if (size <= LINEAR_LIMIT) {
            return;
        }
        if (_slots.empty() || size * 2 > _slots.size()) {
            RebuildIndex();
            return;
        }
        Place(size - 1);
    }
    void Place(size_type position) {
        const std::size_t mask = _slots.size() - 1;
        std::size_t slot = Hash(std::string_view(Container::operator[](position).first)) & mask;
        while (_slots[slot] != 0) {
            slot = (slot + 1) & mask;
        }
        _slots[slot] = static_cast<std::uint32_t>(position + 1);
    }
    void RebuildIndex() {
        _slots.clear();
        const size_type size = this->size();
        if (size <= LINEAR_LIMIT) {
            return;
        }
        std::size_t capacity = 32;
        while (capacity < size * 4) {
            capacity *= 2;
        }
        _slots.assign(capacity, 0);
        for (size_type position = 0; position < size; ++position) {
            Place(position);
        }
    }

    // Open addressing over positions + 1; 0 marks a free slot. At most half full.
    std::vector<std::uint32_t> _slots;
};

}  // namespace KerboStudio::Core::Utilities::Serialization
