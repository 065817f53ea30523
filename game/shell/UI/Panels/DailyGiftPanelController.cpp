#include "game/shell/UI/Panels/DailyGiftPanelController.h"

#include "core/UI/ScalableButton.h"
#include "engine/log/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/shell/UI/ShellUi.h"

namespace Plumwick {
namespace {

constexpr const char* TABLE = "GeneralStringTable";
constexpr const char* TITLE_KEY = "Screens_DailyGift";
constexpr glm::vec2 CARD_SIZE{900.0f, 980.0f};

}  // namespace

void DailyGiftPanelController::BuildTemplate(Engine::SceneObject& root) {
    DailyGiftPanelController* panel = nullptr;
    ShellUi::ModalFrame frame =
        ShellUi::BuildModalFrame(root, Engine::DottedName<DailyGiftPanelController>(), panel, CARD_SIZE);
    const ShellUi::CardHeader header = ShellUi::AddCardHeader(*frame.card, TABLE, TITLE_KEY);
    panel->titleText = header.title;
    panel->closeButton = header.closeButton;
}

void DailyGiftPanelController::OnInit() {
    PanelControllerBase::OnInit();
    if (Engine::Button* button = closeButton.Get()) {
        button->onClick.AddListener(this, &DailyGiftPanelController::OnCloseButtonClicked);
    }
}

void DailyGiftPanelController::OnBackButtonSignalReceived() {
    ClosePanel();
}

void DailyGiftPanelController::OnCloseButtonClicked() {
    ClosePanel();
}

}  // namespace Plumwick
