#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Plumwick::Tools {
class AutoColorTween;
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Lights on a ring: a tap toggles a light and its two ring neighbours; every light on wins.
class Level85 final : public MainLevelBase {
public:
    // One light of the ring.
    struct RadialButton {
        Engine::Ref<Tools::Toucher> toucher;
        Engine::Ref<Engine::Transform> scalingRoot;
        Engine::Ref<Tools::AutoColorTween> colorTween;
        Engine::Ref<Tools::AutoColorTween> RingcolorTween;
        Engine::Ref<AnimationTrigger> ringTrigger;
        bool isOn = false;

        // The light tweens to `color` (or takes it at once); its ring rests on it, transparent.
        void SetState(const Engine::Color& color, float duration, bool immediate) const;
        void RingOnly() const;
        void ClickFeedback() const;
    };

    // The lights a tap on light `index` toggles on a ring of `count`, in toggling order: itself, the
    // one before and the one after (the same light twice on a ring of two).
    static std::array<int, 3> ToggledBy(int index, int count);
    // The ring's on-states after a tap on `index`; out of range changes nothing.
    static void ApplyTap(std::vector<bool>& lights, int index);

    std::vector<RadialButton> buttons;
    Engine::Color offColor{0.40784314f, 0.28627452f, 0.07450981f, 1.0f};
    Engine::Color onColor{0.9764706f, 0.7294118f, 0.28235295f, 1.0f};
    float toggleColorDur = 0.1f;
    float winColorDelay = 1.0f;
    float winDelay = 2.0f;
    std::string light_Switch_SFX;

protected:
    void Start() override;

private:
    void OnButtonClicked(int index);
    void Toggle(RadialButton& button) const;
    void RunWin();

    bool _locked = false;
};

}  // namespace Plumwick::Levels
