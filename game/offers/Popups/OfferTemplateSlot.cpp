/*
 * Fills an offer popup with one of several templates, loaded on demand. PlaceAsync checks the
 * index, awaits the asset and instantiates it; Clear removes the result. PlaceAsync only
 * overwrites activeInstance, so Clear has to run before another placement or the earlier copy
 * stays in the scene.
 */
#include "game/offers/Popups/OfferTemplateSlot.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Plumwick {

void OfferTemplateSlot::Clear() {
    if (Engine::SceneObject* instance = activeInstance.Get()) {
        Engine::Destroy(*instance);
    }
    activeInstance = nullptr;
}

Engine::Task<OfferTemplateSlot::Outcome> OfferTemplateSlot::PlaceAsync(int index) {
    // With three providers only 0 to 2 pass; -1, 3 or an empty list ends here before anything is
    // loaded.
    if (index < 0 || index >= ProviderCount()) {
        co_return Outcome::InvalidIndex;
    }
    // The slot lives in its popup, which may be destroyed while the template loads.
    const Engine::Ref<Engine::Transform> parent = container;
    const Engine::Ref<Engine::SceneObject> asset =
        co_await providers[static_cast<size_t>(index)].GetAssetAsync();
    const Engine::SceneObject* original = asset.Get();
    if (original == nullptr) {
        co_return Outcome::NullTemplate;
    }
    Engine::SceneObject& copy = Engine::Instantiate(*original, parent.Get());
    // A template saved inactive would otherwise give an invisible copy.
    copy.SetActive(true);
    activeInstance = &copy;
    co_return Outcome::Placed;
}

// Meant for failed outcomes only: whatever is not InvalidIndex, Placed included, gets the "Prefab
// is null." text.
std::string OfferTemplateSlot::FailureText(Outcome outcome, const std::string& offerType,
                                           const std::string& uiType, int index, int providerCount) {
    const std::string common =
        "offerType=" + offerType + ", uiType=" + uiType + ", providerIndex=" + std::to_string(index);
    if (outcome == Outcome::InvalidIndex) {
        return "Invalid provider index. " + common + ", providerCount=" + std::to_string(providerCount);
    }
    return "Prefab is null. " + common;
}

}  // namespace Plumwick
