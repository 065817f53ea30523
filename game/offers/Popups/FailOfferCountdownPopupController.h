#pragma once

#include <cstdint>
#include <string>

#include "core/UIManager/PopupControllerBase.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/content/LocalizedString.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

class AnimationTrigger;

namespace Engine {
class SceneObject;
class UIText;
}  // namespace Engine

namespace Plumwick {

// The fail offer's countdown: a small popup that counts whole seconds down before the offer, then
// hides itself. The back key does not close it, and it does not dim the screen.
class FailOfferCountdownPopupController final : public KerboStudio::Core::UI::PopupControllerBase {
public:
    static constexpr const char* SCRIPT_NAME = "FailOfferCountdownPopupController";

    // Designer-set.
    Engine::Ref<Engine::UIText> countdownText;
    Engine::Ref<AnimationTrigger> showAnimationTrigger;
    Engine::Ref<AnimationTrigger> hideAnimationTrigger;
    // The count's text, "{0}" where the number goes.
    Engine::LocalizedString countdownLocalizedText;

    FailOfferCountdownPopupController() = default;
    FailOfferCountdownPopupController(const FailOfferCountdownPopupController& other);

    // Shows the popup and steps the number from `seconds` down to 0, one a second, then hides it;
    // also when the token ends it early. Nothing for fewer than one second.
    Engine::Task<> PlayCountdownAsync(int32_t seconds, Engine::CancellationToken token);
    Engine::Task<> HideAsync();

    // The localized text with the value in place of "{0}"; the bare value while no usable localized
    // text is known.
    void SetCountdownText(int32_t value);
    void ResetCountdownText();
    void RefreshLocalizedCountdownText();
    void OnCountdownLocalizedTextChanged(const std::string& text);
    const std::string& LocalizedCountdownPrefix() const { return _localizedCountdownPrefix; }

    void OnBackButtonSignalReceived() override {}

protected:
    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;
    Engine::Task<> PlayDisplayAnimationAsync() override;
    Engine::Task<> PlayHideAnimationAsync() override;
    Engine::Task<> PlayDisablerDisplayAnimationAsync() override { return Engine::Task<>::CompletedTask(); }
    Engine::Task<> PlayDisablerHideAnimationAsync() override { return Engine::Task<>::CompletedTask(); }

private:
    Engine::Task<> PlayWithTriggerAsync(AnimationTrigger* trigger, bool display);
    bool HasUsablePrefix() const;

    std::string _localizedCountdownPrefix;
    Engine::EventToken _textChangedToken;
};

}  // namespace Plumwick
