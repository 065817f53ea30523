#pragma once

#include <cstdint>

#include "core/UIManager/PanelControllerBase.h"
#include "engine/async/Task.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Button;
class SceneObject;
class UIText;
}  // namespace Engine

namespace Plumwick {

// The daily gift. Until its rewards land, the card holds only its title and a close button; the
// close button and the back key close it.
class DailyGiftPanelController final : public KerboStudio::Core::UI::PanelControllerBase {
public:
    Engine::Ref<Engine::UIText> titleText;
    Engine::Ref<Engine::Button> closeButton;

    DailyGiftPanelController() = default;
    DailyGiftPanelController(const DailyGiftPanelController&) = default;

    static void BuildTemplate(Engine::SceneObject& root);

    // Opens the panel when the daily gift allows its automatic opening at this level start; until
    // the daily gift lands it never does.
    Engine::Task<> TryShowAtLevelStartAsync(int32_t) { return Engine::Task<>::CompletedTask(); }

    void OnBackButtonSignalReceived() override;

protected:
    // The close button, wired once when the controller is created.
    void OnInit() override;

private:
    void OnCloseButtonClicked();
};

}  // namespace Plumwick
