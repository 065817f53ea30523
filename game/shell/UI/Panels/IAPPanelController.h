#pragma once

#include <functional>

#include "core/UIManager/PanelControllerBase.h"

namespace Plumwick {

// The coin shop. Until the store lands it only logs that it was asked to open: nothing is shown and
// no other screen is closed, so the screen that asked stays as it was.
class IAPPanelController final : public KerboStudio::Core::UI::PanelControllerBase {
public:
    static constexpr const char* ASKED_TO_OPEN_LINE =
        "[IAPPanelController] The shop is not available yet; asked to open";

    void Show(std::function<void()> onEnd) override;
    void Show() override;
    void Show(bool animActive) override;
};

}  // namespace Plumwick
