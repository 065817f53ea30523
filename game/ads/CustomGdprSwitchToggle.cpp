/*
 * Keeps the do-not-sell toggle and the stored choice in step: Awake loads the choice, and each
 * flip saves it and repaints the knob.
 */
#include "game/ads/CustomGdprSwitchToggle.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/ads/KerboGdprManager.h"

namespace Plumwick::Ads {

void CustomGdprSwitchToggle::Awake() {
    _toggle = GetSceneObject().GetComponent<Engine::Toggle>();
    if (!_toggle) {
        return;
    }
    Listen(_toggle->onValueChanged, &CustomGdprSwitchToggle::OnSwitch);
    // The off position must be known before the toggle is set, because OnSwitch places the knob
    // from it.
    if (handle) {
        _handlePosition = handle->AnchoredPosition();
    }
    _toggle->SetIsOn(KerboGdprManager::IsDoNotSell());
}

void CustomGdprSwitchToggle::OnSwitch(bool on) {
    KerboGdprManager::SetIsDoNotSell(on);
    if (backgroundImage) {
        backgroundImage->SetColor(on ? onBackgroundColor : offBackgroundColor);
    }
    if (handleImage) {
        handleImage->SetColor(on ? onHandleColor : offHandleColor);
    }
    if (handle) {
        // Mirrors the knob about its anchor: off at (-20, 0) becomes on at (20, 0).
        handle->SetAnchoredPosition(on ? -_handlePosition : _handlePosition);
    }
}

}  // namespace Plumwick::Ads
