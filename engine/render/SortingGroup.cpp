/*
 * Stores a layer id and an order, and turns them into a sorting key on request.
 */
#include "engine/render/SortingGroup.h"

#include <stdexcept>
#include <string>

#include "engine/log/Log.h"

namespace Engine {

void SortingGroup::SetSortingLayerID(int id) {
    if (!SortingLayer::IsValid(id)) {
        throw std::invalid_argument("id");
    }
    _sortingLayerId = id;
}

// An unknown name only warns and keeps the current layer, whereas an unknown id throws.
void SortingGroup::SetSortingLayerName(std::string_view name) {
    const int id = SortingLayer::NameToID(name);
    if (id < 0) {
        Log::Warning("SortingGroup: no sorting layer named \"" + std::string(name) + "\"");
        return;
    }
    _sortingLayerId = id;
}

SortingKey SortingGroup::GetSortingKey() const {
    // Ids are not in drawing order, so the key needs the layer's value.
    return {SortingLayer::GetLayerValueFromID(_sortingLayerId), _sortingOrder};
}

}  // namespace Engine
