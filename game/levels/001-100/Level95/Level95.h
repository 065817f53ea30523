/*
 * Holds the data and steps of a level where shakes break a square and drags put the parts into
 * slots. Piece and Slot are plain records of references to scene objects; the scene builder fills
 * them and copies them into the level's public fields. Shakes move the split stage on, presses
 * mark a piece as held, and a released piece may snap into a slot of its size. Tests follow the
 * progress through the three read-only accessors.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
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
class ShakeDetector;
class Toucher;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A shake splits the square into halves; a second shake, with one half held, splits only the other
// half; the held half and the two quarters then go into their slots.
class Level95 final : public MainLevelBase {
public:
    // One scale serves both a piece's size and a slot's acceptsSize, so a quarter dropped on the
    // Half slot does not fill it.
    enum class PieceSize : int32_t { Full = 0, Half = 1, Quarter = 2 };

    // BuildPiece leaves size, isHeld, snapRing and the initial pose at their defaults, so a fresh
    // record for a half still says Full until the level sets it up.
    struct Piece {
        Engine::Ref<Engine::Transform> root;
        Engine::Ref<Tools::Dragger> dragger;
        Engine::Ref<Tools::Toucher> toucher;
        Engine::Ref<Engine::Collider2D> collider;
        Engine::Ref<Tools::AutoColorTween> colorTween;
        std::vector<Engine::Ref<AnimationTrigger>> TouchAnimationTriggers;
        Engine::Ref<AnimationTrigger> splitRing;
        Engine::Ref<Tools::AutoColorTween> SplitRingColor;
        Engine::Ref<AnimationTrigger> snapRing;
        Engine::Ref<Tools::AutoColorTween> holdOverlayTween;
        PieceSize size = PieceSize::Full;
        bool isHeld = false;
        glm::vec3 initialPos{0.0f};
        glm::vec3 initialScale{1.0f};
    };

    struct Slot {
        Engine::Ref<Engine::Transform> root;
        Engine::Ref<Tools::TriggerEmitter> triggerEmitter;
        Engine::Ref<Engine::Collider2D> collider;
        PieceSize acceptsSize = PieceSize::Quarter;
        Engine::Ref<AnimationTrigger> snapRing;
        Engine::Ref<Tools::AutoColorTween> outlineColorTween;
        bool filled = false;
        // Owns nothing, and starts null together with filled = false.
        Piece* filledBy = nullptr;
    };

    // How far a split piece first stands from its parent's middle, and how much further it slides.
    static constexpr float SPLIT_OFFSET = 0.52f;
    // A split piece ends 0.52 + 0.12 = 0.64 from the middle, which is why the test looks for the
    // halves beyond 0.6 on either side.
    static constexpr float SPLIT_SLIDE = 0.12f;
    static constexpr float FAIL_SPREAD = 0.65f;
    static constexpr float SPLIT_SECONDS = 0.25f;
    static constexpr float RESET_MOVE_SECONDS = 0.25f;
    static constexpr float OVERLAY_SECONDS = 0.08f;
    static constexpr float FAIL_COLOR_SECONDS = 0.2f;

    Engine::Ref<Tools::ShakeDetector> shakeDetector;
    // The timed tests rely on this one second: a shake 0.5 s after the first is ignored, one at
    // 1.2 s counts.
    float shakeDetectorCooldown = 1.0f;
    bool shakeActive = true;
    Piece fullPiece;
    Piece halfA;
    Piece halfB;
    Piece q0;
    Piece q1;
    Piece q2;
    Piece q3;
    Slot halfSlot;
    Slot quarterSlotLeft;
    Slot quarterSlotRight;
    // The scene builder overwrites this with its own PIECE_COLOR, so changing the default here
    // alone does not recolour the built level.
    Engine::Color pieceColor{0.12941177f, 0.9098039f, 0.87058824f, 1.0f};
    Engine::Color winGreen{0.3137255f, 0.7882353f, 0.5058824f, 1.0f};
    Engine::Color failColor{1.0f, 0.0f, 0.0f, 1.0f};
    float holdOverlayAlpha = 0.22f;
    float snapDuration = 0.16f;
    float snapPosTolerance = 0.8f;
    // The fail test wants red quarters 0.3 s after the failing shake and the square back a little
    // over 0.6 s later, so a new value has to fit between the two.
    float failShowDuration = 0.45f;
    float winDelayForColor = 0.25f;
    float winDelay = 0.35f;
    std::string break_Crack_SFX;
    std::string error_Dud_Hit_SFX;
    std::string chime_Button_SFX;

    // 0 is the whole square, 1 two halves, 2 a half and two quarters. A failed second shake leaves
    // it at 1 until the reset brings it back to 0.
    int SplitStage() const { return _splitStage; }
    // True after a failed shake until the reset ends, but also once the last slot is filled, so it
    // does not by itself mean failure.
    bool Locked() const { return _locked; }
    const std::vector<Piece*>& ActivePieces() const { return _activePieces; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    std::vector<Piece*> AllPieces();
    std::vector<Slot*> AllSlots();
    void SetUp();
    void SetUpPiece(Piece& piece, PieceSize size, bool active);
    void SetHoldOverlay(Piece& piece, bool on, bool instant);
    void OnPress(Piece& piece);
    void OnRelease(Piece& piece);
    void OnShake();
    void FirstSplit();
    void SecondSplitOrFail();
    void ShowSplitPiece(Piece& piece, const glm::vec3& from, const glm::vec3& to);
    void OnSlotEnter(Slot& slot, Engine::Collider2D& other);
    bool InSlot(const Piece& piece);
    void TrySnapOnRelease(Piece& piece);
    void Snap(Piece& piece, Slot& slot);
    void WinLevel();
    void FailMove();
    void SpawnFailQuarters(Piece& half, Piece& upper, Piece& lower);
    void ResetAfterFail();

    std::vector<Piece*> _activePieces;
    bool _locked = false;
    int _splitStage = 0;
    Engine::Tween _resetTween;
    // Each set-up of a piece or of the slots replaces its handlers; the shake ends when disabled.
    struct PieceHandlers {
        Engine::Subscription press;
        Engine::Subscription release;
    };
    // One square, two halves and four quarters make 7. The slot handlers below are sized the same
    // way, 3 slots times 2 events, so a new piece or slot needs both the list and its array to
    // grow.
    static constexpr size_t PIECE_COUNT = 7;
    PieceHandlers& HandlersOf(const Piece& piece);
    std::array<PieceHandlers, PIECE_COUNT> _pieceHandlers;
    // Entry and exit of each slot, in AllSlots() order.
    std::array<Engine::Subscription, 6> _slotHandlers;
    Engine::Subscription _shake;
    bool _won = false;
};

}  // namespace Plumwick::Levels
