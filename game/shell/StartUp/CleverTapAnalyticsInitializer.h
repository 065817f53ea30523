#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/analytics/CleverTap/CleverTapAnalyticsController.h"
#include "game/analytics/CleverTap/CleverTapConfig.h"

namespace CleverTapController::CustomizableScripts {

// Connects the profile-and-event analytics controller to the game: adds it on this object, which
// survives scene loads, and 3 s (game time) after starting hands it the credentials, the getters
// and the game's events. Main thread.
class CleverTapAnalyticsInitializer final : public Engine::Component {
public:
    static constexpr float INITIALIZE_DELAY_SECONDS = 3.0f;

    // Stands in for the VIP-popup and other-games sources, which the game does not have.
    static Engine::Event<>& DummyAction();

    Runtime::CleverTapConfig cleverTapConfig;

    Runtime::CleverTapAnalyticsController* Controller() const { return _cleverTapAnalyticsController.Get(); }

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Routine InitializeAfterDelay();

    Engine::Ref<Runtime::CleverTapAnalyticsController> _cleverTapAnalyticsController;
};

}  // namespace CleverTapController::CustomizableScripts
