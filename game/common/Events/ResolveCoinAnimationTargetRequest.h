/*
 * Carries the preferred counter to the request handler that looks up the landing place. A sender
 * should check IsValid on the response before using its rectangle, canvas or camera, because a
 * default-built response reports false.
 */
#pragma once

#include <string_view>

#include "core/RequestBus/IRequest.h"
#include "game/common/Events/CoinVisualTargetPreference.h"

namespace Plumwick::GameRequests::Gameplay {

// Asks where flying coins should land; answered by a CoinAnimationTargetResponse.
struct ResolveCoinAnimationTargetRequest final : KerboStudio::Core::Messaging::IRequest {
    static constexpr std::string_view FULL_NAME =
        "Plumwick.GameRequests.Gameplay.ResolveCoinAnimationTargetRequest";

    ResolveCoinAnimationTargetRequest() = default;
    explicit ResolveCoinAnimationTargetRequest(GameEvents::Gameplay::CoinVisualTargetPreference preference)
        : Preference(preference) {}

    // A default-built request names neither the gameplay nor the shop counter.
    GameEvents::Gameplay::CoinVisualTargetPreference Preference =
        GameEvents::Gameplay::CoinVisualTargetPreference::Auto;
};

}  // namespace Plumwick::GameRequests::Gameplay
