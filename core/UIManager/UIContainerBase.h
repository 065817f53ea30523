/*
 * Ties a screen's identifier, of whatever type the derived container chooses, to the asset
 * provider of its template, so that both can be configured on one scene component.
 */
#pragma once

#include "core/UIManager/AssetProvider.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace KerboStudio::Core::UI {

// Says where one screen's template comes from; the screen is made as its child.
template <class TUIControllerID>
class UIContainerBase : public Engine::Component {
public:
    TUIControllerID UIControllerId() const { return _uiControllerId; }
    void SetUIControllerId(TUIControllerID id) { _uiControllerId = id; }
    AssetProvider<Engine::SceneObject>& GetAssetProvider() { return _assetProvider; }
    const AssetProvider<Engine::SceneObject>& GetAssetProvider() const { return _assetProvider; }

protected:
    UIContainerBase() = default;
    UIContainerBase(const UIContainerBase&) = default;

private:
    // The braces value-initialise the identifier, so an enum or integer type holds zero until one
    // is set.
    TUIControllerID _uiControllerId{};
    AssetProvider<Engine::SceneObject> _assetProvider;
};

}  // namespace KerboStudio::Core::UI
