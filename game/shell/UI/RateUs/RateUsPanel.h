#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/common/UI/PanelBase.h"

namespace Plumwick {

class RateUsSubmitButton;

// The older panel form of the rate-us prompt, inside another screen. A high rating only stores the
// rated mark and leaves the panel open; a low one closes it.
class RateUsPanel final : public PanelBase {
public:
    static constexpr const char* SCRIPT_NAME = "RateUsPanel";

    Engine::Ref<Engine::Button> CloseButton;
    Engine::Ref<Engine::Button> RateUsButton;
    Engine::Ref<RateUsSubmitButton> rateUsSubmitButton;
    int choosenStar = 0;

    RateUsPanel() = default;
    RateUsPanel(const RateUsPanel&) = default;

    using PanelBase::Initialize;
    void Initialize() override;
    void SetChoosenStar(int staramount);

    // The submit press; never fails (an error is logged).
    Engine::Task<> OnRateUsButtonPressedAsync();

protected:
    void OnEnable() override;

private:
    void OnRateUsButtonPressed();
    void OnCloseButtonPressed();
};

}  // namespace Plumwick
