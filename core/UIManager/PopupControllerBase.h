#pragma once

#include "core/UIManager/UIControllerBase.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace KerboStudio::Core::UI {

// A modal window over a dimming backdrop (the Disabler), entering with a fade and a small scale
// overshoot. Its own code puts it on the navigation stack and takes it off again.
class PopupControllerBase : public UIControllerBase {
public:
    Engine::Task<> SetActivationStateAsync(bool isActive,
                                           ActivationStateCallback activationStateCallback = {}) override;
    void OnBackButtonSignalReceived() override {}

    // Set on the screen template.
    void SetDisabler(Engine::Image* disabler) { Disabler = disabler; }
    void SetDisplayStateChangeAnimContainer(Engine::Transform* container) {
        DisplayStateChangeAnimContainer = container;
    }

protected:
    // The dimming backdrop, and the content that scales; both optional, set on the screen template.
    Engine::Ref<Engine::Image> Disabler;
    Engine::Ref<Engine::Transform> DisplayStateChangeAnimContainer;

    PopupControllerBase();
    PopupControllerBase(const PopupControllerBase&) = default;

    const Engine::Color& TargetDisablerColor() const { return _targetDisablerColor; }

    // Remembers the backdrop's template colour, which its fade-in returns to.
    void OnInit() override;
    bool OnVisibilityStateGet() const override;
    void OnVisibilityStateSet(bool isVisible) override;
    // The content fades in at scale 0.9, then overshoots to 1.05 and settles at 1.
    Engine::Task<> PlayDisplayAnimationAsync() override;
    // The content fades out while it shrinks to 0.7.
    Engine::Task<> PlayHideAnimationAsync() override;
    // The backdrop fades in from fully transparent to its template colour.
    virtual Engine::Task<> PlayDisablerDisplayAnimationAsync();
    virtual Engine::Task<> PlayDisablerHideAnimationAsync() { return Engine::Task<>::CompletedTask(); }

private:
    Engine::Color _targetDisablerColor;
};

}  // namespace KerboStudio::Core::UI
