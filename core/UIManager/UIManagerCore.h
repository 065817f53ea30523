#pragma once

#include <vector>

#include "core/UIManager/LayoutControllerBase.h"
#include "core/UIManager/PopupControllerBase.h"
#include "core/UIManager/UIControllerBridge.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace KerboStudio::Core::UI {

class IBackButtonSignalReceiver;

// What the UI manager does apart from its screen identifiers: the master canvas, the loading
// overlay, the navigation stack with the active layout and popup, and the back key.
class UIManagerCore : public Engine::Component {
public:
    // Raised every time the active layout is set, also to null or to the same layout.
    Engine::Event<LayoutControllerBase*> ActiveLayoutChanged;
    // Raised when the active popup is set, except when a removal uncovers a popup lower down.
    Engine::Event<PopupControllerBase*> ActivePopupChanged;

    // Set on the scene object.
    void SetMasterCanvas(Engine::Canvas* canvas) { _masterCanvas = canvas; }
    void SetDisablerOverlayImage(Engine::Image* image) { _disablerOverlayImage = image; }

    Engine::Canvas* MasterCanvas() const { return _masterCanvas.Get(); }
    Engine::Image* DisablerOverlayImage() const { return _disablerOverlayImage.Get(); }
    Engine::CanvasScaler* CanvasScaler() const { return _canvasScaler.Get(); }
    Engine::RectTransform* MasterCanvasRectTransform() const { return _masterCanvasRectTransform.Get(); }
    LayoutControllerBase* ActiveLayoutController() const { return _activeLayoutController.Get(); }
    PopupControllerBase* ActivePopupController() const { return _activePopupController.Get(); }

    // True when the receiver is the top of the navigation stack.
    bool CheckIfFocused(IBackButtonSignalReceiver& receiver);

    // The receivers bottom first; the last is the top.
    std::vector<IBackButtonSignalReceiver*> NavigationStack() const;

protected:
    UIManagerCore() = default;
    UIManagerCore(const UIManagerCore&) = default;

    // Sends the back key to the top of the navigation stack, unless a screen loads or the top one
    // is changing state.
    void Update() override;

    // Takes the master canvas's scaler and rectangle.
    void TakeMasterCanvasParts();
    void SetOverlayEnabled(bool enabled) const;
    // The bridge handed to each new controller; it does nothing once this manager is gone.
    UIControllerBridge MakeBridge();
    static bool IsControllerInitialized(const UIControllerBase& controller) {
        return controller.IsInitialized();
    }

private:
    struct StackEntry {
        IBackButtonSignalReceiver* receiver = nullptr;
        // The receiver as a component, so a destroyed one drops off instead of dangling.
        Engine::Ref<Engine::Component> component;
        bool isComponent = false;

        bool IsAlive() const { return !isComponent || static_cast<bool>(component); }
    };

    void AddToNavigationStack(IBackButtonSignalReceiver& receiver);
    void RemoveFromNavigationStack(IBackButtonSignalReceiver& receiver);
    void SetActiveLayoutController(LayoutControllerBase* layout);
    void SetActivePopupController(PopupControllerBase* popup);
    void DropDestroyedReceivers();
    bool Contains(const IBackButtonSignalReceiver& receiver) const;
    void RemoveAll(const IBackButtonSignalReceiver& receiver);

    Engine::Ref<Engine::Canvas> _masterCanvas;
    Engine::Ref<Engine::Image> _disablerOverlayImage;
    Engine::Ref<Engine::CanvasScaler> _canvasScaler;
    Engine::Ref<Engine::RectTransform> _masterCanvasRectTransform;
    std::vector<StackEntry> _navigationStack;
    Engine::Ref<LayoutControllerBase> _activeLayoutController;
    Engine::Ref<PopupControllerBase> _activePopupController;
};

}  // namespace KerboStudio::Core::UI
