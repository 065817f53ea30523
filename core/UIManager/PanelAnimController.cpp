/*
 * Gathers a panel's animation components at wake-up and later starts them as a group. Each
 * direction has its own list and its own longest length, and a play call starts whatever is still
 * alive, then waits that stored time before calling back. The timer alone decides when the
 * animations count as finished.
 */
#include "core/UIManager/PanelAnimController.h"

#include <algorithm>
#include <utility>

#include "core/UIManager/IAnimationIn.h"
#include "core/UIManager/IAnimationOut.h"
#include "core/Utilities/ExtensionMethods.h"

namespace {

template <class TAnimation>
float Collect(const Engine::SceneObject& root, std::vector<Engine::Ref<Engine::Component>>& found) {
    found.clear();
    float longest = 0.0f;
    for (TAnimation* animation : root.GetComponentsInChildren<TAnimation>(false)) {
        // The list holds component handles, so an animation that is not a component counts neither
        // for the list nor for the length.
        if (auto* component = dynamic_cast<Engine::Component*>(animation)) {
            found.emplace_back(component);
            // Lengths of 0.2, 0.5 and 0.3 give 0.5; with nothing found the result stays 0.
            longest = std::max(longest, animation->GetAnimLength());
        }
    }
    return longest;
}

template <class TAnimation>
TAnimation* Live(const Engine::Ref<Engine::Component>& entry) {
    // The handle yields a Component, so a cast across to the interface is needed; a null pointer
    // stays null through dynamic_cast.
    return dynamic_cast<TAnimation*>(entry.Get());
}

}  // namespace

// A copy collects its own animations when it wakes.
PanelAnimController::PanelAnimController(const PanelAnimController& other) : Engine::Component(other) {}

void PanelAnimController::Awake() {
    _maximumInLength = Collect<IAnimationIn>(GetSceneObject(), _animationIns);
    _maximumOutLength = Collect<IAnimationOut>(GetSceneObject(), _animationOuts);
}

void PanelAnimController::PlayInAnimations(std::function<void()> onEnd) {
    for (const auto& entry : _animationIns) {
        if (IAnimationIn* animation = Live<IAnimationIn>(entry)) {
            animation->AnimationIn();
        }
    }
    ExtensionMethods::WaitAndDo(*this, _maximumInLength, [onEnd = std::move(onEnd)] {
        if (onEnd) {
            onEnd();
        }
    });
}

void PanelAnimController::PlayOutAnimations(std::function<void()> onEnd) {
    for (const auto& entry : _animationOuts) {
        if (IAnimationOut* animation = Live<IAnimationOut>(entry)) {
            animation->AnimationOut({});
        }
    }
    ExtensionMethods::WaitAndDo(*this, _maximumOutLength, [onEnd = std::move(onEnd)] {
        if (onEnd) {
            onEnd();
        }
    });
}
