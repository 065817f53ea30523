/*
 * Keeps each renderer tracked from construction to destruction and supplies its sorting key and
 * default draw item.
 */
#include "engine/render/Renderer.h"

#include <stdexcept>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/DrawSources.h"

namespace Engine {

Renderer::Renderer() {
    _material._owner = this;
    detail::TrackRenderer(*this);
}

Renderer::Renderer(const Renderer& other)
    : Component(other),
      ISortingKeySource(other),
      _sortingLayerId(other._sortingLayerId),
      _sortingOrder(other._sortingOrder),
      _maskInteraction(other._maskInteraction),
      _material(other._material) {
    // Set after the copy, so the clone's material names the clone as its owner; the clone is then
    // tracked separately.
    _material._owner = this;
    detail::TrackRenderer(*this);
}

Renderer::~Renderer() {
    detail::UntrackRenderer(*this);
}

void Renderer::SetSortingLayerID(int id) {
    if (!SortingLayer::IsValid(id)) {
        throw std::invalid_argument("id");
    }
    _sortingLayerId = id;
}

void Renderer::SetSortingLayerName(std::string_view name) {
    const int id = SortingLayer::NameToID(name);
    if (id < 0) {
        Log::Warning("Renderer: no sorting layer named \"" + std::string(name) + "\"");
        return;
    }
    _sortingLayerId = id;
}

SortingKey Renderer::GetSortingKey() const {
    // The layer's value is looked up on each call, not stored with the id.
    return {SortingLayer::GetLayerValueFromID(_sortingLayerId), _sortingOrder};
}

void Renderer::BuildDrawItems(std::vector<DrawItem>& items) const {
    // The item is appended first and filled in place, so it stays in the list even if nothing is
    // drawn.
    items.emplace_back();
    BuildDrawItem(items.back());
}

}  // namespace Engine
