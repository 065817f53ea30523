#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace Plumwick::Ads {

// On the own panel's description: a click on the terms or privacy link opens its address.
class CustomGdprTermsAndPrivacyText final : public Engine::Component, public Engine::IPointerClickHandler {
public:
    void OnPointerClick(const Engine::PointerEventData& pointer) override;
};

}  // namespace Plumwick::Ads
