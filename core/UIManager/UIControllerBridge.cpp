/*
 * Lets a controller reach navigation through injected functions, without depending on whatever
 * implements them. The constructor refuses an empty function, so the forwarding methods call
 * theirs without a check. The bridge keeps no navigation state of its own; an answer is what the
 * supplied function returns at that moment.
 */
#include "core/UIManager/UIControllerBridge.h"

#include <stdexcept>
#include <utility>

namespace KerboStudio::Core::UI {
namespace {

template <class F>
F Required(F delegate, const char* name) {
    // An empty delegate is refused at construction, where the exception can name the parameter,
    // rather than failing at its first call.
    if (!delegate) {
        throw std::invalid_argument(name);
    }
    return delegate;
}

}  // namespace

// Each delegate is taken by value and moved through Required into its member. If one is empty, the
// exception leaves the constructor and no bridge comes into being.
UIControllerBridge::UIControllerBridge(ReceiverAction addToNavigationStackAction,
                                       ReceiverAction removeFromNavigationStackAction,
                                       FocusFunction checkIfFocusedFunction,
                                       LayoutFunction activeLayoutControllerFunction,
                                       PopupFunction activePopupControllerFunction)
    : _addToNavigationStackAction(
          Required(std::move(addToNavigationStackAction), "addToNavigationStackAction")),
      _removeFromNavigationStackAction(
          Required(std::move(removeFromNavigationStackAction), "removeFromNavigationStackAction")),
      _checkIfFocusedFunction(Required(std::move(checkIfFocusedFunction), "checkIfFocusedFunction")),
      _activeLayoutControllerFunction(
          Required(std::move(activeLayoutControllerFunction), "activeLayoutControllerFunction")),
      _activePopupControllerFunction(
          Required(std::move(activePopupControllerFunction), "activePopupControllerFunction")) {}

void UIControllerBridge::AddToNavigationStack(IBackButtonSignalReceiver& receiver) const {
    _addToNavigationStackAction(receiver);
}

void UIControllerBridge::RemoveFromNavigationStack(IBackButtonSignalReceiver& receiver) const {
    _removeFromNavigationStackAction(receiver);
}

bool UIControllerBridge::CheckIfFocused(IBackButtonSignalReceiver& receiver) const {
    return _checkIfFocusedFunction(receiver);
}

LayoutControllerBase* UIControllerBridge::ActiveLayoutController() const {
    return _activeLayoutControllerFunction();
}

PopupControllerBase* UIControllerBridge::ActivePopupController() const {
    return _activePopupControllerFunction();
}

}  // namespace KerboStudio::Core::UI
