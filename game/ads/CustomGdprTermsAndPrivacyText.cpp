/*
 * Finds the link under a click on this object's text and opens the link's id as an address, which
 * works because the description uses the addresses themselves as ids.
 */
#include "game/ads/CustomGdprTermsAndPrivacyText.h"

#include <string>

#include "engine/device/UrlOpener.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIText.h"

namespace Plumwick::Ads {

void CustomGdprTermsAndPrivacyText::OnPointerClick(const Engine::PointerEventData& pointer) {
    const Engine::UIText* text = GetSceneObject().GetComponent<Engine::UIText>();
    if (text == nullptr) {
        return;
    }
    // No camera: the panel's canvas is an overlay.
    const std::string link = text->LinkIdAt(pointer.position, nullptr);
    // An empty id means the click missed the links.
    if (!link.empty()) {
        Engine::UrlOpener::Open(link);
    }
}

}  // namespace Plumwick::Ads
