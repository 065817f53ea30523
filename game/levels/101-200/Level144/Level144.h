#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/kit/ToucherClicks.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class AutoColorTween;
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Nine pieces on a 3 x 3 grid: two taps on one row, column or diagonal drop the third piece of that
// line. Every optional piece gone with every required one standing wins; a required piece dropped,
// or no optional piece left that any pair can drop, fails and the grid resets.
class Level144 final : public MainLevelBase {
public:
    enum class PieceState { Alive = 0, MarkedForRemoval = 1, Removed = 2 };

    struct Piece {
        int row = 0;
        int col = 0;
        bool requiredForWin = false;
        Engine::Ref<Engine::Transform> tr;
        Engine::Ref<Tools::Toucher> toucher;
        Engine::Ref<Engine::Collider2D> col2d;
        Engine::Ref<AnimationTrigger> ringFx;
        std::vector<Engine::Ref<AnimationTrigger>> ringsFx;
        Engine::Ref<Tools::AutoColorTween> colorTween;
        Engine::Ref<AnimationTrigger> shapeFx;
        float dropDistance = 2.2f;
        float dropDuration = 0.35f;
        Engine::Ease dropEase = Engine::Ease::InQuad;
        PieceState state = PieceState::Alive;
        glm::vec3 startPos{0.0f};
        glm::vec3 startScale{1.0f};
        glm::quat startRot{1.0f, 0.0f, 0.0f, 0.0f};
        std::vector<float> srStartAlphas;
        Engine::Tween selectTween;
        Engine::Tween ringLoopTween;
    };

    // One cell of the grid as the rules see it.
    struct Cell {
        bool present = false;
        bool required = false;
        PieceState state = PieceState::Alive;
    };
    using Board = std::array<std::array<Cell, 3>, 3>;
    using GridCell = std::pair<int, int>;

    std::vector<Piece> pieces;
    float selectScaleDown = 0.06f;
    float selectScaleDuration = 0.08f;
    float shakeStrength = 0.03f;
    float shakeDuration = 0.25f;
    float ringBeforeDropDelay = 0.18f;
    float failResetDelay = 0.18f;
    float resetMoveDuration = 0.25f;
    Engine::Ease resetMoveEase = Engine::Ease::OutCubic;
    std::string ding_Reverb_SFX;
    std::string dong_Reverb_SFX;
    std::string move_Whoosh_SFX;

    // The cell that completes the line of a and b, if they share one.
    static std::optional<GridCell> ThirdCell(GridCell a, GridCell b);
    // Some optional piece still standing can be dropped by the two others of one of its lines (true
    // too when no optional piece stands).
    static bool CanStillProgress(const Board& board);
    // Every required piece stands and every optional one has dropped.
    static bool IsWinState(const Board& board);

    Board CurrentBoard() const;
    bool IsLocked() const { return _locked; }
    // Indices into pieces; none when nothing is selected.
    std::optional<size_t> SelectedA() const { return _selectedA; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPieceClicked(size_t piece);
    void Select(size_t piece);
    void Deselect(size_t piece);
    void ClearSelection();
    void RingLoopStart(size_t piece);
    void StopRingLoop(size_t piece);
    std::optional<size_t> TryGetThirdAligned(size_t a, size_t b) const;
    void RemovePieceWithDelay(size_t third, size_t a, size_t b);
    void DropAndRemove(size_t piece);
    void ValidateAfterMove();
    void FailNow();
    void WinNow();
    void ResetToStart();
    void KillAllTweens(Piece& piece);
    void SetTouchers(bool active);
    static void PlaySound(const std::string& group);

    std::map<GridCell, size_t> _grid;
    bool _isResolvingRemoval = false;
    std::optional<size_t> _selectedA;
    std::optional<size_t> _selectedB;
    bool _locked = false;
    Engine::Tween _resetTween;
    Engine::Tween _dropTween;
    Engine::Tween _unlockTween;
    Kit::ToucherClicks _clicks;
};

}  // namespace Plumwick::Levels
