#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "game/levels/framework/ToolBase.h"

namespace Engine {
class Renderer;
class SortingGroup;
}  // namespace Engine

namespace Plumwick::Tools {

class Dragger;

// Lifts a dragged object above the others: while its `Dragger` drags, the drawing-order groups
// under it (or, when there are none, its renderers) get `draggingSortingOrder` plus their saved
// difference to the first element, on the chosen sorting layer.
class ChangeOrderInLayerWhenDragging final : public ToolBase {
public:
    enum class SortingLayer { Default = 0, BeforeDefault = 10, AfterDefault = 20 };

    int draggingSortingOrder = 50;
    SortingLayer draggingSortingLayer = SortingLayer::Default;

    ChangeOrderInLayerWhenDragging() = default;
    // A copy takes the designer's settings only.
    ChangeOrderInLayerWhenDragging(const ChangeOrderInLayerWhenDragging& other);

    static const char* SortingLayerName(SortingLayer layer);

protected:
    void Awake() override;
    void Start() override;

private:
    void SetDraggingConfigs();
    void ResetConfigs();
    int ElementCount() const;
    int OrderOf(int index) const;
    int LayerOf(int index) const;
    void Apply(int index, int order, int layerId);

    Engine::Ref<Dragger> _dragger;
    std::vector<Engine::Ref<Engine::SortingGroup>> _groups;
    std::vector<Engine::Ref<Engine::Renderer>> _renderers;
    bool _usesGroups = false;
    std::vector<int> _savedOrders;
    std::vector<int> _savedLayerIds;
    std::vector<int> _orderDifferences;
    // Which dragger event the restore listens to, chosen at start.
    bool _restoresOnPositionReset = false;
};

}  // namespace Plumwick::Tools
