#pragma once

#include <compare>

namespace Engine {

// Where a renderer draws among the others: by the value (position in the project's list) of its
// sorting layer, then by its order in that layer; higher draws on top. Pointer routing uses it to
// pick the topmost collider.
struct SortingKey {
    int layerValue = 0;
    int order = 0;

    friend auto operator<=>(const SortingKey&, const SortingKey&) = default;
};

// Implemented by renderers and sorting groups. An object with none of them sorts as the default
// key (0, 0).
class ISortingKeySource {
public:
    virtual ~ISortingKeySource() = default;
    virtual SortingKey GetSortingKey() const = 0;
    // A sorting group gives its whole sub-tree its own key; a renderer only its own object.
    virtual bool SortsSubtree() const { return false; }
};

}  // namespace Engine
