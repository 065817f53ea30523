/*
 * Holds the items behind a recycling list and reports each change to that list. The vector is
 * changed before the list is told, so a rebind during the call already finds the new items and
 * count.
 */
#pragma once

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/ui/RecyclingList.h"

namespace Engine {

// The items of a recycling list, kept in step with it: every change tells the list, which rebinds
// what is in sight. Indices are checked (std::out_of_range).
template <class T>
class SimpleDataHelper final {
public:
    // Keeps only a reference, so the list must outlive this helper.
    explicit SimpleDataHelper(RecyclingListBase& list) : _list(list) {}

    int Count() const { return static_cast<int>(_items.size()); }
    // A negative index turns into a huge size_t, which at() rejects like an index past the end.
    const T& operator[](int index) const { return _items.at(static_cast<size_t>(index)); }
    const std::vector<T>& List() const { return _items; }

    void ResetItems(std::vector<T> items, bool freezeEndEdge = false) {
        _items = std::move(items);
        _list.ResetItems(Count(), freezeEndEdge);
    }
    void InsertItems(int index, const std::vector<T>& items, bool freezeEndEdge = false) {
        // An index equal to Count() is allowed and appends.
        if (index < 0 || index > Count()) {
            throw std::out_of_range("index: insertion outside the items");
        }
        _items.insert(_items.begin() + index, items.begin(), items.end());
        _list.InsertItems(index, static_cast<int>(items.size()), freezeEndEdge);
    }
    void RemoveItems(int index, int count, bool freezeEndEdge = false) {
        // Checked before anything is erased, so a rejected call leaves both items and list
        // unchanged.
        if (index < 0 || count < 0 || index + count > Count()) {
            throw std::out_of_range("index: removal outside the items");
        }
        _items.erase(_items.begin() + index, _items.begin() + index + count);
        _list.RemoveItems(index, count, freezeEndEdge);
    }

private:
    RecyclingListBase& _list;
    std::vector<T> _items;
};

}  // namespace Engine
