/*
 * Keeps the back-key receivers in an ordered list whose last entry is the top, and works out the
 * active layout and popup from it. Controllers push and remove themselves through the delegates of
 * the bridge, and a back press goes to whichever entry is then on top. Entries hold raw pointers,
 * so destroyed receivers are purged before the top is read, an entry is pushed or one is removed.
 */
#include "core/UIManager/UIManagerCore.h"

#include <algorithm>

#include "core/UIManager/IBackButtonSignalReceiver.h"
#include "core/UIManager/LayoutControllerBase.h"
#include "core/UIManager/PopupControllerBase.h"
#include "core/UIManager/UIControllerBase.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace KerboStudio::Core::UI {

bool UIManagerCore::CheckIfFocused(IBackButtonSignalReceiver& receiver) {
    DropDestroyedReceivers();
    return !_navigationStack.empty() && _navigationStack.back().receiver == &receiver;
}

std::vector<IBackButtonSignalReceiver*> UIManagerCore::NavigationStack() const {
    std::vector<IBackButtonSignalReceiver*> receivers;
    for (const StackEntry& entry : _navigationStack) {
        // A const method cannot purge the list, so destroyed entries are skipped here.
        if (entry.IsAlive()) {
            receivers.push_back(entry.receiver);
        }
    }
    return receivers;
}

void UIManagerCore::Update() {
    if (!Engine::Input::BackKeyDown()) {
        return;
    }
    // UIManagerBase enables the overlay while a screen loads; a back press in that time is
    // dropped, not queued.
    if (const Engine::Image* overlay = _disablerOverlayImage.Get();
        overlay != nullptr && overlay->Enabled()) {
        return;
    }
    DropDestroyedReceivers();
    if (_navigationStack.empty()) {
        return;
    }
    IBackButtonSignalReceiver* top = _navigationStack.back().receiver;
    // A receiver that is not a UIControllerBase has no disabler to test and gets the signal
    // directly.
    if (const auto* controller = dynamic_cast<const UIControllerBase*>(top)) {
        if (const Engine::Image* disabler = controller->ForegroundDisabler();
            disabler != nullptr && disabler->Enabled()) {
            return;
        }
    }
    top->OnBackButtonSignalReceived();
}

void UIManagerCore::TakeMasterCanvasParts() {
    Engine::Canvas* canvas = _masterCanvas.Get();
    _canvasScaler = canvas != nullptr ? canvas->GetComponent<Engine::CanvasScaler>() : nullptr;
    _masterCanvasRectTransform = canvas != nullptr ? canvas->GetComponent<Engine::RectTransform>() : nullptr;
}

void UIManagerCore::SetOverlayEnabled(bool enabled) const {
    if (Engine::Image* overlay = _disablerOverlayImage.Get()) {
        overlay->SetEnabled(enabled);
    }
}

UIControllerBridge UIManagerCore::MakeBridge() {
    // The delegates hold a reference that turns null with the manager, not a raw this, so a
    // controller that outlives it is told it has no focus and no active layout or popup.
    const Engine::Ref<UIManagerCore> self(this);
    return UIControllerBridge(
        [self](IBackButtonSignalReceiver& receiver) {
            if (UIManagerCore* manager = self.Get()) {
                manager->AddToNavigationStack(receiver);
            }
        },
        [self](IBackButtonSignalReceiver& receiver) {
            if (UIManagerCore* manager = self.Get()) {
                manager->RemoveFromNavigationStack(receiver);
            }
        },
        [self](IBackButtonSignalReceiver& receiver) {
            UIManagerCore* manager = self.Get();
            return manager != nullptr && manager->CheckIfFocused(receiver);
        },
        [self]() -> LayoutControllerBase* {
            const UIManagerCore* manager = self.Get();
            return manager != nullptr ? manager->ActiveLayoutController() : nullptr;
        },
        [self]() -> PopupControllerBase* {
            const UIManagerCore* manager = self.Get();
            return manager != nullptr ? manager->ActivePopupController() : nullptr;
        });
}

void UIManagerCore::AddToNavigationStack(IBackButtonSignalReceiver& receiver) {
    DropDestroyedReceivers();
    // Adding a receiver that is already listed moves it to the top: adding A to A, B, C gives B,
    // C, A.
    RemoveAll(receiver);
    StackEntry entry;
    entry.receiver = &receiver;
    // A receiver that is not a component counts as alive for as long as it is listed, so it must
    // be removed before it is destroyed.
    if (auto* component = dynamic_cast<Engine::Component*>(&receiver)) {
        entry.component = component;
        entry.isComponent = true;
    }
    _navigationStack.push_back(entry);
    if (auto* layout = dynamic_cast<LayoutControllerBase*>(&receiver)) {
        SetActiveLayoutController(layout);
    } else {
        // A receiver that is neither layout nor popup sets the active popup to null. Pushing a
        // layout leaves the active popup as it was.
        SetActivePopupController(dynamic_cast<PopupControllerBase*>(&receiver));
    }
}

void UIManagerCore::RemoveFromNavigationStack(IBackButtonSignalReceiver& receiver) {
    DropDestroyedReceivers();
    // Removing a receiver that is not listed raises no event.
    if (!Contains(receiver)) {
        return;
    }
    RemoveAll(receiver);
    if (_navigationStack.empty()) {
        SetActiveLayoutController(nullptr);
        SetActivePopupController(nullptr);
        return;
    }
    LayoutControllerBase* layout = nullptr;
    PopupControllerBase* popup = nullptr;
    // Walking from the top down, the first hit of each kind wins: if layout1, popup1, layout2
    // remain, layout2 and popup1 become active.
    for (auto entry = _navigationStack.rbegin(); entry != _navigationStack.rend(); ++entry) {
        if (layout == nullptr) {
            layout = dynamic_cast<LayoutControllerBase*>(entry->receiver);
        }
        if (popup == nullptr) {
            popup = dynamic_cast<PopupControllerBase*>(entry->receiver);
        }
    }
    if (layout != nullptr) {
        // The event fires before the popup is updated below, so its handlers still read the
        // previous active popup.
        SetActiveLayoutController(layout);
    }
    if (popup != nullptr) {
        // Uncovering a popup lower down makes it active without ActivePopupChanged.
        _activePopupController = popup;
    }
    if (layout == nullptr) {
        SetActiveLayoutController(nullptr);
    }
    if (popup == nullptr) {
        SetActivePopupController(nullptr);
    }
}

void UIManagerCore::SetActiveLayoutController(LayoutControllerBase* layout) {
    _activeLayoutController = layout;
    ActiveLayoutChanged.Invoke(layout);
}

void UIManagerCore::SetActivePopupController(PopupControllerBase* popup) {
    _activePopupController = popup;
    ActivePopupChanged.Invoke(popup);
}

void UIManagerCore::DropDestroyedReceivers() {
    // The remaining entries keep their order. The active layout and popup are not recomputed here.
    std::erase_if(_navigationStack, [](const StackEntry& entry) { return !entry.IsAlive(); });
}

bool UIManagerCore::Contains(const IBackButtonSignalReceiver& receiver) const {
    return std::any_of(_navigationStack.begin(), _navigationStack.end(),
                       [&](const StackEntry& entry) { return entry.receiver == &receiver; });
}

void UIManagerCore::RemoveAll(const IBackButtonSignalReceiver& receiver) {
    std::erase_if(_navigationStack, [&](const StackEntry& entry) { return entry.receiver == &receiver; });
}

}  // namespace KerboStudio::Core::UI
