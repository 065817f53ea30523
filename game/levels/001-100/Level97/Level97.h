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

// Nine numbered boxes, each stepping through three colours at a tap; every box at its colour wins.
class Level97 final : public MainLevelBase {
public:
    struct Cell {
        Engine::Ref<Tools::Toucher> toucher;
        Engine::Ref<Tools::AutoColorTween> squareColorTween;
        Engine::Ref<Tools::AutoColorTween> SquareRingColorTween;
        Engine::Ref<AnimationTrigger> RingAnimationTrigger;
        Engine::Ref<Engine::TextRenderer> numberText;
        // The colour index (0-2) the box must reach.
        int targetValue = 0;
        // The number printed on the box.
        int TextValue = 0;
        int currentValue = 0;
    };

    // The colour index a tap turns `value` into: 0 to 1, 1 to 2, 2 (or more) back to 0.
    static int NextColorIndex(int value);

    // Row by row.
    std::vector<Cell> cells;
    // Kept for the designer; the level does not read them.
    Engine::Color lockedColor{0.3137255f, 0.7882353f, 0.5058824f, 1.0f};
    float tapScale = 0.92f;
    float tapScaleDur = 0.08f;
    // The colour cycle; index 0 is the start colour. At least three entries.
    std::vector<Engine::Color> boxColors;
    float winColorDelay = 1.0f;
    float winDelay = 2.5f;
    // Reaching colour 1, 2 and 0.
    std::string piano_High_SFX;
    std::string piano_Hit_SFX;
    std::string piano_Hit_Bold_SFX;

    bool IsLocked() const { return _locked; }

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnCellTapped(size_t index);
    void ShowColor(const Cell& cell) const;
    const std::string& SoundFor(int value) const;
    void RunWin();

    bool _locked = false;
    Kit::ToucherClicks _clicks;
};

}  // namespace Plumwick::Levels
