#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class IAnimationIn;
class IAnimationOut;

// Plays the in- and out-animations found under a panel and calls back after the longest of them.
class PanelAnimController final : public Engine::Component {
public:
    PanelAnimController() = default;
    PanelAnimController(const PanelAnimController& other);

    // Starts every in-animation, then calls onEnd (when given) once the longest has had its time.
    void PlayInAnimations(std::function<void()> onEnd = {});
    // The same for the out-animations; they are started without a callback of their own.
    void PlayOutAnimations(std::function<void()> onEnd = {});

protected:
    // Collects the animations on this object and its active children; the lengths are not
    // recomputed later.
    void Awake() override;

private:
    // The animations are components; kept by handle so a destroyed one is skipped.
    std::vector<Engine::Ref<Engine::Component>> _animationIns;
    std::vector<Engine::Ref<Engine::Component>> _animationOuts;
    float _maximumInLength = 0.0f;
    float _maximumOutLength = 0.0f;
};
