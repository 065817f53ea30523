/*
 * Raises the drawing order of an object's parts for the length of a drag and puts it back
 * afterwards. Awake collects the parts and sizes the saved lists, Start records their orders and
 * layers and subscribes to the dragger, and the two handlers write either the raised or the saved
 * values. One index addresses the same part in all lists, so the lists must keep equal length and
 * order.
 */
#include "game/levels/kit/drag/ChangeOrderInLayerWhenDragging.h"

#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Tools {

// The collected parts and saved values are left out because they belong to the source's hierarchy;
// the copy gathers its own in Awake and Start.
ChangeOrderInLayerWhenDragging::ChangeOrderInLayerWhenDragging(const ChangeOrderInLayerWhenDragging& other)
    : ToolBase(other),
      draggingSortingOrder(other.draggingSortingOrder),
      draggingSortingLayer(other.draggingSortingLayer) {}

// A value outside the enumerators also ends at the final return and gives "Default".
const char* ChangeOrderInLayerWhenDragging::SortingLayerName(SortingLayer layer) {
    switch (layer) {
        case SortingLayer::BeforeDefault:
            return "BeforeDefault";
        case SortingLayer::AfterDefault:
            return "AfterDefault";
        case SortingLayer::Default:
            break;
    }
    return "Default";
}

void ChangeOrderInLayerWhenDragging::Awake() {
    Engine::SceneObject& object = GetSceneObject();
    _dragger = object.GetComponent<Dragger>();
    for (Engine::SortingGroup* group : object.GetComponentsInChildren<Engine::SortingGroup>(true)) {
        _groups.emplace_back(group);
    }
    _usesGroups = !_groups.empty();
    // Renderers are collected only when there are no sorting groups, so a drag changes one kind or
    // the other. Parts added after Awake are not covered.
    if (!_usesGroups) {
        for (Engine::Renderer* renderer : object.GetComponentsInChildren<Engine::Renderer>(true)) {
            _renderers.emplace_back(renderer);
        }
    }
    const auto count = static_cast<size_t>(ElementCount());
    _savedOrders.assign(count, 0);
    _savedLayerIds.assign(count, 0);
    _orderDifferences.assign(count, 0);
}

void ChangeOrderInLayerWhenDragging::Start() {
    for (int i = 0; i < ElementCount(); ++i) {
        _savedOrders[i] = OrderOf(i);
        _savedLayerIds[i] = LayerOf(i);
        // Element 0 is saved on the first pass, before any difference needs it. Orders 3, 5, 2
        // give differences 0, 2, -1, and with a dragging order of 50 become 50, 52, 49, so the
        // parts keep their stacking.
        _orderDifferences[i] = _savedOrders[i] - _savedOrders[0];
    }
    if (!_dragger) {
        return;
    }
    Listen(_dragger->onDragStarted, &ChangeOrderInLayerWhenDragging::SetDraggingConfigs);
    // Chosen once: auto reset switched on later still restores at the end of the drag.
    _restoresOnPositionReset = _dragger->autoResetPositionOnRelease;
    // With auto reset the object stays raised during its glide back and drops to its old order on
    // arrival; without it the release itself restores the order.
    if (_restoresOnPositionReset) {
        Listen(_dragger->onPositionReset, &ChangeOrderInLayerWhenDragging::ResetConfigs);
    } else {
        Listen(_dragger->onDragEnded, &ChangeOrderInLayerWhenDragging::ResetConfigs);
    }
}

void ChangeOrderInLayerWhenDragging::SetDraggingConfigs() {
    // Looked up at each drag start, so a changed setting applies from the next drag. All parts go
    // to this one layer.
    const int layerId = Engine::SortingLayer::NameToID(SortingLayerName(draggingSortingLayer));
    for (int i = 0; i < ElementCount(); ++i) {
        Apply(i, draggingSortingOrder + _orderDifferences[i], layerId);
    }
}

void ChangeOrderInLayerWhenDragging::ResetConfigs() {
    for (int i = 0; i < ElementCount(); ++i) {
        // Writes the values recorded in Start, so an order or layer set elsewhere since then is
        // overwritten.
        Apply(i, _savedOrders[i], _savedLayerIds[i]);
    }
}

int ChangeOrderInLayerWhenDragging::ElementCount() const {
    return static_cast<int>(_usesGroups ? _groups.size() : _renderers.size());
}

int ChangeOrderInLayerWhenDragging::OrderOf(int index) const {
    if (_usesGroups) {
        const Engine::SortingGroup* group = _groups[index].Get();
        // An empty reference keeps its slot and reads as 0, so the indexes of the other parts do
        // not shift.
        return group != nullptr ? group->SortingOrder() : 0;
    }
    const Engine::Renderer* renderer = _renderers[index].Get();
    return renderer != nullptr ? renderer->SortingOrder() : 0;
}

int ChangeOrderInLayerWhenDragging::LayerOf(int index) const {
    if (_usesGroups) {
        const Engine::SortingGroup* group = _groups[index].Get();
        return group != nullptr ? group->SortingLayerID() : Engine::SortingLayer::DEFAULT_ID;
    }
    const Engine::Renderer* renderer = _renderers[index].Get();
    return renderer != nullptr ? renderer->SortingLayerID() : Engine::SortingLayer::DEFAULT_ID;
}

void ChangeOrderInLayerWhenDragging::Apply(int index, int order, int layerId) {
    if (_usesGroups) {
        if (Engine::SortingGroup* group = _groups[index].Get()) {
            group->SetSortingOrder(order);
            group->SetSortingLayerID(layerId);
        }
        return;
    }
    if (Engine::Renderer* renderer = _renderers[index].Get()) {
        renderer->SetSortingOrder(order);
        renderer->SetSortingLayerID(layerId);
    }
}

}  // namespace Plumwick::Tools
