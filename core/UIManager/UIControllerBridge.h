#pragma once

#include <functional>

namespace KerboStudio::Core::UI {

class IBackButtonSignalReceiver;
class LayoutControllerBase;
class PopupControllerBase;

// A controller's way back to its manager: the navigation stack, the focus test and the active
// layout and popup, each read at the moment it is asked for.
class UIControllerBridge final {
public:
    using ReceiverAction = std::function<void(IBackButtonSignalReceiver&)>;
    using FocusFunction = std::function<bool(IBackButtonSignalReceiver&)>;
    using LayoutFunction = std::function<LayoutControllerBase*()>;
    using PopupFunction = std::function<PopupControllerBase*()>;

    // Every delegate is required (std::invalid_argument naming the missing one).
    UIControllerBridge(ReceiverAction addToNavigationStackAction,
                       ReceiverAction removeFromNavigationStackAction, FocusFunction checkIfFocusedFunction,
                       LayoutFunction activeLayoutControllerFunction,
                       PopupFunction activePopupControllerFunction);

    void AddToNavigationStack(IBackButtonSignalReceiver& receiver) const;
    void RemoveFromNavigationStack(IBackButtonSignalReceiver& receiver) const;
    bool CheckIfFocused(IBackButtonSignalReceiver& receiver) const;

    LayoutControllerBase* ActiveLayoutController() const;
    PopupControllerBase* ActivePopupController() const;

private:
    const ReceiverAction _addToNavigationStackAction;
    const ReceiverAction _removeFromNavigationStackAction;
    const FocusFunction _checkIfFocusedFunction;
    const LayoutFunction _activeLayoutControllerFunction;
    const PopupFunction _activePopupControllerFunction;
};

}  // namespace KerboStudio::Core::UI
