#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/kit/ToucherClicks.h"

class AnimationTrigger;

namespace Engine {
class TextRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class AutoColorTween;
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A grid of numbers: locked cells show theirs, each tap counts an open cell up from empty through
// 9 and round to 1; every cell at its number wins.
class Level91 final : public MainLevelBase {
public:
    struct Cell {
        Engine::Ref<Tools::Toucher> toucher;
        Engine::Ref<Tools::AutoColorTween> squareColorTween;
        Engine::Ref<Engine::TextRenderer> numberText;
        Engine::Ref<Tools::AutoColorTween> TextColorTween;
        Engine::Ref<AnimationTrigger> FrameAnimationTrigger;
        Engine::Ref<AnimationTrigger> WinRingTrigger;
        int targetValue = 0;
        bool isLocked = false;
        // 0 is empty, else 1-9.
        int currentValue = 0;
    };

    // The value a tap turns `value` into: empty (or below) to 1, up by one to 9, then 1 again.
    static int NextValue(int value);
    // What a cell's label shows for a value: nothing below 1.
    static std::string LabelOf(int value);

    std::vector<Cell> cells;
    Engine::Color lockedColor{0.17254902f, 0.18039216f, 0.21960784f, 1.0f};
    // Kept for the designer; the level does not read them.
    float tapScale = 0.92f;
    float tapScaleDur = 0.08f;
    float colorTweenDur = 0.2f;
    float winColorDelay = 1.0f;
    float winDelay = 2.5f;
    std::string counter_hit_SFX;

    // Taps and the win are over.
    bool IsLocked() const { return _locked; }

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnCellTapped(size_t index);
    void RunWin();

    bool _locked = false;
    Kit::ToucherClicks _clicks;
};

}  // namespace Plumwick::Levels
