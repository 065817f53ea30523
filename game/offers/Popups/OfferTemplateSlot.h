#pragma once

#include <string>
#include <vector>

#include "core/UIManager/AssetProvider.h"
#include "engine/async/Task.h"
#include "engine/scene/Ref.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Plumwick {

// The templates an offer popup chooses from, by index, and the one instance of them on screen.
struct OfferTemplateSlot final {
    using Provider = KerboStudio::Core::UI::AssetProvider<Engine::SceneObject>;
    enum class Outcome { Placed, InvalidIndex, NullTemplate };

    // Designer-set.
    std::vector<Provider> providers;
    Engine::Ref<Engine::Transform> container;
    // At run time.
    Engine::Ref<Engine::SceneObject> activeInstance;

    int ProviderCount() const { return static_cast<int>(providers.size()); }
    // Destroys the instance on screen now, if any.
    void Clear();
    // Loads template `index` and places a copy of it under the container as the active instance.
    Engine::Task<Outcome> PlaceAsync(int index);

    // "Invalid provider index. ..." or "Prefab is null. ...", the popups' log texts of a failed show.
    static std::string FailureText(Outcome outcome, const std::string& offerType, const std::string& uiType,
                                   int index, int providerCount);
};

}  // namespace Plumwick
