/*
 * Builds the explanation popup and runs it as a question that can be awaited. ShowAsync fills the
 * texts, shows the first block, activates the popup and waits on _result until a button handler
 * answers through Complete. Both text blocks cover the same area of the card, so one is active at
 * a time, and _showingFirstText tells the "not now" handler which one it is.
 */
#include "game/levels/framework/FirstAskingPermissionPopupController.h"

#include "core/LocalizationExtensions/FontLocalizer.h"
#include "core/UI/ScalableButton.h"
#include "engine/log/TypeName.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/common/UI/ShellUi.h"
#include "game/levels/framework/AskingPermissionFeatureAsset.h"

namespace Plumwick {
namespace {

constexpr const char* TABLE = "GeneralStringTable";

// A block of explanation text filling the card between its top and the buttons.
Engine::RectTransform& TextBlockRect(const char* name, Engine::RectTransform& card) {
    Engine::RectTransform& rect = ShellUi::Stretched(name, card.GetTransform());
    // Offsets run from the card's corners, so the upper right one is negative to point inwards.
    // The lower 420 units stay clear for the buttons placed in BuildTemplate.
    rect.SetOffsetMin({ShellUi::Sizes::MARGIN, 420.0f});
    rect.SetOffsetMax({-ShellUi::Sizes::MARGIN, -ShellUi::Sizes::MARGIN});
    return rect;
}

// Spans the parent's width and hangs from its top edge, with top counted downwards and therefore
// negated. The first paragraph covers 0 to 260 and the second starts at 290, leaving a gap of 30.
// The label starts empty; ShowAsync supplies the text.
Engine::UIText& Paragraph(const char* name, Engine::Transform& parent, float top, float height, float size) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(name, &parent);
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, height});
    rect.SetAnchoredPosition({0.0f, -top});
    return ShellUi::AddLabel(rect, "", size, ShellUi::Colors::TEXT_DARK);
}

}  // namespace

void FirstAskingPermissionPopupController::BuildTemplate(Engine::SceneObject& root) {
    FirstAskingPermissionPopupController* popup = nullptr;
    // Sets popup through its reference parameter; the lines below depend on it.
    const ShellUi::ModalFrame frame = ShellUi::BuildModalFrame(
        root, Engine::DottedName<FirstAskingPermissionPopupController>(), popup, {900.0f, 1150.0f});
    Engine::RectTransform& card = *frame.card;

    Engine::RectTransform& first = TextBlockRect("FirstText", card);
    popup->_explanationText1 =
        &Paragraph("ExplanationText1", first.GetTransform(), 0.0f, 260.0f, ShellUi::Sizes::HEADING);
    popup->_explanationText2 =
        &Paragraph("ExplanationText2", first.GetTransform(), 290.0f, 340.0f, ShellUi::Sizes::BODY);
    popup->_firstText = &first.GetSceneObject();

    Engine::RectTransform& second = TextBlockRect("SecondText", card);
    popup->_explanationTextSecondTime =
        &Paragraph("ExplanationTextSecondTime", second.GetTransform(), 60.0f, 520.0f, ShellUi::Sizes::BODY);
    popup->_secondText = &second.GetSceneObject();
    second.GetSceneObject().SetActive(false);

    Engine::RectTransform& allow = ShellUi::Anchored("AllowButton", card.GetTransform(), {0.5f, 0.0f},
                                                     {0.0f, 230.0f}, {700.0f, ShellUi::Sizes::BUTTON_HEIGHT});
    popup->_allowButton =
        &ShellUi::AddLocalizedButton(allow, ShellUi::Colors::POSITIVE, TABLE, "Permissions_Allow");
    Engine::RectTransform& notNow =
        ShellUi::Anchored("NotNowButton", card.GetTransform(), {0.5f, 0.0f}, {0.0f, 60.0f}, {700.0f, 130.0f});
    popup->_notNowButton =
        &ShellUi::AddLocalizedButton(notNow, ShellUi::Colors::NEUTRAL, TABLE, "Permissions_NotNow");
}

void FirstAskingPermissionPopupController::OnEnable() {
    PopupControllerBase::OnEnable();
    if (Engine::Button* allow = _allowButton.Get()) {
        ListenWhileEnabled(allow->onClick, &FirstAskingPermissionPopupController::AllowButtonClicked);
    }
    if (Engine::Button* notNow = _notNowButton.Get()) {
        ListenWhileEnabled(notNow->onClick, &FirstAskingPermissionPopupController::NotNowButtonClicked);
    }
}

void FirstAskingPermissionPopupController::OnDisable() {
    PopupControllerBase::OnDisable();
}

// A null feature still shows the popup, with the texts left as they were. Each call starts again
// at the first explanation.
Engine::Task<FirstAskingPermissionPopupController::OperationResult>
FirstAskingPermissionPopupController::ShowAsync(
    std::shared_ptr<const AskingPermissionFeatureAsset> askingPermission) {
    AddToNavigationStack();
    ShowFirstTimeExplanationText();
    if (askingPermission != nullptr) {
        KerboStudio::LocalizationExtensions::FontLocalizer::Localize(_explanationText1.Get(),
                                                                     askingPermission->ExplanationString1);
        KerboStudio::LocalizationExtensions::FontLocalizer::Localize(_explanationText2.Get(),
                                                                     askingPermission->ExplanationString2);
        KerboStudio::LocalizationExtensions::FontLocalizer::Localize(_explanationTextSecondTime.Get(),
                                                                     askingPermission->ExplanationString4);
    }
    _showingFirstText = true;
    _result.emplace();
    // Taken before the activation is awaited, because a button pressed meanwhile makes Complete
    // reset _result; the local task still carries the answer.
    const Engine::Task<OperationResult> result = _result->GetTask();
    co_await SetActivationStateAsync(true);
    co_return co_await result;
}

void FirstAskingPermissionPopupController::Complete(OperationResult result) {
    Hide();
    if (_result) {
        // The source is copied out and the member cleared before the answer is given, so code
        // resumed by it can call ShowAsync again without losing its new source. A second press
        // finds nothing left to answer.
        const Engine::TaskCompletionSource<OperationResult> pending = *_result;
        _result.reset();
        pending.TrySetResult(result);
    }
}

void FirstAskingPermissionPopupController::AllowButtonClicked() {
    Complete(OperationResult::Continue);
}

void FirstAskingPermissionPopupController::NotNowButtonClicked() {
    // The first press only swaps the text and leaves the caller waiting; the second finds the flag
    // false and answers Cancel. Allow answers Continue from either text.
    if (_showingFirstText) {
        ShowSecondTimeExplanationText();
        return;
    }
    Complete(OperationResult::Cancel);
}

// Takes the popup away without answering the waiting ShowAsync, which is the job of Complete. The
// deactivation is not awaited, so the answer does not wait for it.
void FirstAskingPermissionPopupController::Hide() {
    SetActivationStateAsync(false).Forget();
    RemoveFromNavigationStack();
}

void FirstAskingPermissionPopupController::ShowFirstTimeExplanationText() {
    if (Engine::SceneObject* first = _firstText.Get()) {
        first->SetActive(true);
    }
    if (Engine::SceneObject* second = _secondText.Get()) {
        second->SetActive(false);
    }
    _showingFirstText = true;
}

// Clearing the flag here is what makes the next "not now" press final.
void FirstAskingPermissionPopupController::ShowSecondTimeExplanationText() {
    if (Engine::SceneObject* first = _firstText.Get()) {
        first->SetActive(false);
    }
    if (Engine::SceneObject* second = _secondText.Get()) {
        second->SetActive(true);
    }
    _showingFirstText = false;
}

}  // namespace Plumwick
