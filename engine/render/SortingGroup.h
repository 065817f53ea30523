#pragma once

#include <string>
#include <string_view>

#include "engine/render/SortingKey.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/Component.h"

namespace Engine {

// Draws its object's whole sub-tree as one unit at its own sorting layer and order; inside, the
// renderers sort among themselves as usual. Groups nest.
class SortingGroup final : public Component, public ISortingKeySource {
public:
    int SortingLayerID() const { return _sortingLayerId; }
    void SetSortingLayerID(int id);
    std::string SortingLayerName() const { return SortingLayer::IDToName(_sortingLayerId); }
    void SetSortingLayerName(std::string_view name);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    SortingKey GetSortingKey() const override;
    bool SortsSubtree() const override { return true; }

private:
    int _sortingLayerId = SortingLayer::DEFAULT_ID;
    int _sortingOrder = 0;
};

}  // namespace Engine
