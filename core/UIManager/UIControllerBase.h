#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/UIManager/IBackButtonSignalReceiver.h"
#include "core/UIManager/UIControllerBridge.h"
#include "engine/async/Task.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace KerboStudio::Core::UI {

// The base of every screen controller. The UI manager makes one from its screen template, hands
// it a bridge through InitBase and keeps it for the run. A built-in transparent image over the
// controller's canvas takes every touch while the controller changes state.
class UIControllerBase : public Engine::Component, public IBackButtonSignalReceiver {
public:
    using ActivationStateCallback = std::function<void(bool)>;

    static constexpr const char* FOREGROUND_DISABLER_NAME = "ForegroundDisabler (Built-in)";

    // Raised with the controller after each visibility change of an activation.
    static inline Engine::Event<UIControllerBase&> VisibilityChanged;

    // Once, right after the manager made the controller: finds the canvas, disables it, takes its
    // canvas group and lays the foreground disabler over it.
    void InitBase(UIControllerBridge uiControllerBridge);

    // Shows or hides; the callback gets isActive once the new visibility is set. The base only
    // reports a missing canvas.
    virtual Engine::Task<> SetActivationStateAsync(bool isActive,
                                                   ActivationStateCallback activationStateCallback = {});

    Engine::Image* ForegroundDisabler() const { return _foregroundDisabler.Get(); }
    bool IsVisible() const { return OnVisibilityStateGet(); }
    bool IsFocused() { return CheckIfFocused(); }

    // "Name (Namespace.Type)", as log lines name a controller.
    std::string ToString() const;

protected:
    static inline const Engine::Color TransparentColor{0.0f, 0.0f, 0.0f, 0.0f};

    UIControllerBase() = default;
    UIControllerBase(const UIControllerBase&) = default;

    virtual void OnInit() {}
    virtual void AddToNavigationStack();
    virtual void RemoveFromNavigationStack();
    virtual bool CheckIfFocused();
    virtual bool OnVisibilityStateGet() const = 0;
    virtual void OnVisibilityStateSet(bool isVisible) = 0;
    virtual Engine::Task<> PlayDisplayAnimationAsync() = 0;
    virtual Engine::Task<> PlayHideAnimationAsync() = 0;

    // Raises VisibilityChanged with this controller.
    void FireVisiblityChangedEvent();

    void SetForegroundDisabler(Engine::Image* image) { _foregroundDisabler = image; }
    // Switches the foreground disabler on or off; nothing when there is none (no canvas).
    void SetForegroundDisablerEnabled(bool enabled) const;

    Engine::Canvas* GetCanvas() const { return _canvas.Get(); }
    Engine::CanvasGroup* GetCanvasGroup() const { return _canvasGroup.Get(); }
    bool IsInitialized() const { return _isInitialized; }
    // std::logic_error before InitBase has stored one.
    const UIControllerBridge& GetUIControllerBridge() const;

    float DefaultDisplayAnimationDuration() const { return _defaultDisplayAnimationDuration; }
    void SetDefaultDisplayAnimationDuration(float seconds) { _defaultDisplayAnimationDuration = seconds; }
    float DefaultHideAnimationDuration() const { return _defaultHideAnimationDuration; }
    void SetDefaultHideAnimationDuration(float seconds) { _defaultHideAnimationDuration = seconds; }

private:
    // Initialises a controller it found in a scene instead of loading it.
    friend class UIManagerCore;

    Engine::Ref<Engine::Image> _foregroundDisabler;
    Engine::Ref<Engine::Canvas> _canvas;
    float _defaultDisplayAnimationDuration = 0.1f;
    float _defaultHideAnimationDuration = 0.2f;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    bool _isInitialized = false;
    std::optional<UIControllerBridge> _uiControllerBridge;
};

}  // namespace KerboStudio::Core::UI
