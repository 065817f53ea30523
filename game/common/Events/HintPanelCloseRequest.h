#pragma once

#include <string_view>

#include "core/RequestBus/IRequest.h"

namespace Plumwick::GameRequests::Gameplay {

// Asks the open hint panel to close; no response.
struct HintPanelCloseRequest final : KerboStudio::Core::Messaging::IRequest {
    static constexpr std::string_view FULL_NAME = "Plumwick.GameRequests.Gameplay.HintPanelCloseRequest";
};

}  // namespace Plumwick::GameRequests::Gameplay
