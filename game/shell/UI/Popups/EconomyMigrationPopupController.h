#pragma once

#include "core/UIManager/PopupControllerBase.h"
#include "engine/async/Task.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Button;
class SceneObject;
class UiParticleEmitter;
}  // namespace Engine

namespace Plumwick {

// Hands out the coin-economy migration reward: one claim per showing, a coin burst when coins
// came, then it closes by itself. The back key leaves it open, so the claim is the only way out.
class EconomyMigrationPopupController final : public KerboStudio::Core::UI::PopupControllerBase {
public:
    static constexpr const char* SCRIPT_NAME = "EconomyMigrationPopupController";
    static constexpr const char* TABLE = "GeneralStringTable";

    // Designer-set, on the screen template.
    Engine::Ref<Engine::Button> claimButton;
    Engine::Ref<Engine::UiParticleEmitter> coinParticleEmitter;
    float closeDelayAfterClaim = 1.0f;
    // A claim has started since the popup was last shown.
    bool isClaiming = false;

    EconomyMigrationPopupController() = default;
    EconomyMigrationPopupController(const EconomyMigrationPopupController&) = default;

    static void BuildTemplate(Engine::SceneObject& root);

    Engine::Task<> ShowAsync();
    Engine::Task<> HideAsync();
    // The claim; never fails (errors are logged and close the popup).
    Engine::Task<> ClaimAsync();

    void OnBackButtonSignalReceived() override {}

protected:
    void OnEnable() override;

private:
    void OnClaimButtonClicked();
};

}  // namespace Plumwick
