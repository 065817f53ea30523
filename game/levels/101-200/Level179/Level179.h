/*
 * Holds the puzzle's state as whole quarter-turn steps, from which the angles are derived, so the
 * win test compares integers and no rotation is read back. The scene fills the public fields; the
 * private methods then run from Awake, to the taps, to the win.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Transform;
}

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// Square pieces each turned a quarter further by a tap; every piece on its target step wins.
class Level179 final : public MainLevelBase {
public:
    struct Piece {
        Engine::Ref<Engine::Transform> tr;
        // Taken from tr's object when not set.
        Engine::Ref<Tools::Toucher> toucher;
        int currentStep = 0;
        // Keep it within 0 to 3, since a tapped piece's step never leaves that range.
        int targetStep = 0;
    };

    std::vector<Piece> allPieces;
    float rotateDuration = 0.18f;
    Engine::Ease rotateEase = Engine::Ease::OutCubic;
    std::vector<Engine::Ref<AnimationTrigger>> winFX;
    std::string move_Whoosh_Short_SFX;

    bool Locked() const { return _locked; }

    // Degrees about z: step 3 gives 270.
    static float StepToAngle(int step) { return static_cast<float>(step) * 90.0f; }
    static bool IsSquareComplete(const Piece& piece) { return piece.currentStep == piece.targetStep; }

protected:
    void Awake() override;

private:
    void NormalizeAllPieceStepsFromTransform();
    void BindEvents();
    void OnPieceClicked(size_t index);
    void ValidateWinState();
    void WinNow();
    void SetAllTouchers(bool active);

    // Set once on the win and not cleared by a tap.
    bool _locked = false;
    bool _hasAnyInteraction = false;
};

}  // namespace Plumwick::Levels
