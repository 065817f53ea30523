#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class AutoColorTween;
class Dragger;
class Toucher;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Six number pieces dragged into six slots; each slot takes some values. A full board is judged
// at once: all taken wins, anything else sends every piece home.
class Level174 final : public MainLevelBase {
public:
    static constexpr int NONE = -1;
    // Real seconds a full wrong board stays on screen before the pieces go home.
    static constexpr float FAIL_DELAY = 0.5f;
    static constexpr float FAIL_RETURN_DURATION = 0.5f;

    struct NumberPiece {
        int value = 0;
        Engine::Ref<Engine::Transform> tr;
        Engine::Ref<Tools::Dragger> dragger;
        Engine::Ref<Tools::Toucher> toucher;
        Engine::Ref<Engine::Collider2D> col2d;
        Engine::Ref<Tools::AutoColorTween> colorTween;
        glm::vec3 startPos{0.0f};
        glm::quat startRot{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 startScale{1.0f};
        int currentSlot = NONE;
        bool isDragging = false;
    };

    struct Slot {
        std::vector<int> expectedValues;
        Engine::Ref<Engine::Transform> snapPoint;
        Engine::Ref<Tools::TriggerEmitter> trigger;
        Engine::Ref<AnimationTrigger> ringFx;
        int occupiedBy = NONE;
    };

    std::vector<NumberPiece> pieces;
    std::vector<Slot> slots;
    float snapMoveDuration = 0.12f;
    Engine::Ease snapMoveEase = Engine::Ease::OutCubic;
    float returnDuration = 0.22f;
    Engine::Ease returnEase = Engine::Ease::OutCubic;
    std::vector<Engine::Ref<AnimationTrigger>> winFxs;
    std::string move_Whoosh_1_SFX;
    std::string move_Whoosh_2_SFX;

    bool Locked() const { return _locked; }
    // A full wrong board waits to send the pieces home; their input is blocked meanwhile.
    bool FailPending() const { return _failPending; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RecordStartState();
    void Subscribe();
    void OnSlotEnter(int slot, Engine::Collider2D& other);
    void OnSlotExit(int slot, Engine::Collider2D& other);
    void OnDragStart(int piece);
    void OnDragEnd(int piece);
    void OnPieceClicked(int piece);
    int PieceOf(const Engine::Collider2D& collider) const;
    int GetBestHoveredSlot(int piece) const;
    void SetSolid(NumberPiece& piece, bool solid);
    void SnapToSlot(int piece, int slot);
    void ReturnToStart(int piece, float duration);
    void ValidateWin();
    void FailNow();
    void SetPiecesInput(bool active);
    void WinNow();

    std::vector<std::set<int>> _hoverSlots;
    bool _locked = false;
    bool _failPending = false;
    // The exits a piece's own collider switch raises are no move of the piece.
    bool _switchingCollider = false;
    Engine::Tween _failCall;
};

}  // namespace Plumwick::Levels
