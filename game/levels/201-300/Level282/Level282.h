#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/async/Routine.h"
#include "engine/math/Bounds.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A row of items over a row of number tiles: tiles swap when one is dropped on another, and each
// item must be tapped exactly as often as its tile says and as it secretly needs. One tap too many
// bursts the item and the board starts over.
class Level282 final : public MainLevelBase {
public:
    struct TouchItem {
        Engine::Ref<Tools::Toucher> toucher;
        Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
        Engine::Ref<Engine::SceneObject> explosionObject;
        Engine::Ref<AnimationTrigger> animationTrigger;
        int correctClickCount = 1;
        int currentClickCount = 0;
        bool isSolved = false;
        bool isFailed = false;
    };

    struct NumberItem {
        Engine::Ref<Engine::Transform> root;
        Engine::Ref<Tools::Dragger> dragger;
        Engine::Ref<Engine::Collider2D> collider2D;
        int numberValue = 1;
        glm::vec3 startPosition{0.0f};
        int currentSlotIndex = 0;
        Engine::Tween moveTween;
    };

    // What an item's taps mean against its required count and its tile's number.
    struct Verdict {
        bool bursts;
        bool lit;
        bool solved;
    };
    static Verdict Judge(int taps, int required, int number);
    // The first tile other than `index` whose bounds meet tile `index`'s, edges included; -1 for none.
    static int OverlappedIndex(const std::vector<Engine::Bounds>& bounds, int index);

    std::vector<TouchItem> _touchItems;
    std::vector<NumberItem> _numberItems;
    float _swapMoveDuration = 0.2f;
    float _snapBackDuration = 0.15f;
    std::string _solvedColorHex = "F9BA48";
    std::string _startColor = "705121";
    float _failResetDelay = 1.0f;
    std::string counterHit = "15_Counter_Hit";
    std::string correctDing = "26_Correct_Ding_Soft";
    std::string explosion = "45_Poof_Explosion_Pop";
    std::string whoosh = "147_Move_Whoosh_Short";

    int GetNumberValueAtSlot(int slot) const;
    bool IsLevelComplete() const { return _isLevelComplete; }
    bool IsResetting() const { return _isResetting; }

protected:
    void Start() override;

private:
    void ResetLevelCompletely();
    void ResetItem(TouchItem& item);
    void SetActiveInput(bool active);
    void OnTouchClicked(int index);
    void UpdateTouchVisualAndSolvedState(int index);
    bool AllSolved() const;
    // Bursts the item when its taps are over its count or its number; true when it burst.
    bool BurstIfOver(int index);
    void WinIfAllSolved();
    void OnDragEnded(int index);
    void SlideTo(NumberItem& tile, const glm::vec3& position, float seconds);
    void SwapNumbers(int first, int second);
    void ValidateAllTouchedItemsAfterNumberSwap();
    void FailTouchItem(int index);
    void FinishReset();
    void CompleteLevel();

    std::vector<glm::vec3> _slotPositions;
    bool _isLevelComplete = false;
    bool _isResetting = false;
    std::optional<Engine::RoutineHandle> _resetRoutine;
};

}  // namespace Plumwick::Levels
