#pragma once

#include <string_view>

#include "core/RequestBus/IRequest.h"

namespace Plumwick::GameRequests::Gameplay {

// Asks the open in-level settings panel to close; no response.
struct IngameSettingsPanelCloseRequest final : KerboStudio::Core::Messaging::IRequest {
    static constexpr std::string_view FULL_NAME =
        "Plumwick.GameRequests.Gameplay.IngameSettingsPanelCloseRequest";
};

}  // namespace Plumwick::GameRequests::Gameplay
