#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/kit/CachedSound.h"

namespace Engine {
class Transform;
}

namespace Plumwick::Tools {
class AutoColorTween;
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Letters drawn from turned pieces: each tap turns a piece a quarter more, and a letter whose
// pieces all stand upright is done.
class Level72 final : public MainLevelBase {
public:
    struct LetterPiece {
        Engine::Ref<Engine::Transform> root;
        Engine::Ref<Tools::Toucher> toucher;
        // Optional.
        Engine::Ref<Tools::AutoColorTween> colorTween;
        // Quarter turns: 0 = 0, 1 = 90, 2 = 180, 3 = 270 degrees.
        int correctRotationIndex = 0;
        int initialRotationIndex = 0;
        int CurrentRotationIndex = 0;
    };

    struct Letter {
        std::vector<LetterPiece> pieces;
        bool IsCompleted = false;

        // Every piece tweens to the colour.
        void SetLetterWinVisual(const Engine::Color& color, float duration) const;
    };

    std::vector<Letter> letters;
    Engine::Color pieceIdleColor{0.75686276f, 0.39607844f, 0.15294118f, 1.0f};
    Engine::Color pieceSolvedColor{1.0f, 0.5882353f, 0.28235295f, 1.0f};
    float rotateDuration = 0.15f;
    float letterSolvedColorTime = 0.2f;
    float letterWinColorTime = 0.25f;
    float winDelayTime = 2.0f;
    std::string moveSFX;
    std::string correctSFX;

    // Correct when it has a piece and every piece stands at its correct index.
    static bool IsLetterCorrect(const Letter& letter);
    bool Locked() const { return _levelLocked; }

protected:
    void Start() override;

private:
    void OnPieceTapped(size_t letterIndex, size_t pieceIndex);
    void CheckWin();

    Kit::CachedSound cachedPlaySound;
    bool _levelLocked = false;
};

}  // namespace Plumwick::Levels
