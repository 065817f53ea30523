#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

// Lines scene objects up in a row centred on the parent's origin, `spacing` apart.
class IngameHorizontalLayout final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Transform>> items;
    float spacing = 1.0f;
    // Arrange whenever enabled.
    bool autoUpdate = true;

    // Item i gets local x = spacing × (i − (n − 1) / 2); y and z stay. Missing items keep their
    // place in the count.
    void Arrange();
    void SetItems(std::vector<Engine::Ref<Engine::Transform>> newItems);
    // The active descendants at every depth, depth first; does not arrange.
    void SetItemsFromChildren();

protected:
    void OnEnable() override;
};
