#pragma once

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
#include "game/levels/kit/trigger/AreaIndex.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class SceneObject;
}  // namespace Engine

namespace Plumwick::Tools {
class AutoColorTween;
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Coloured blocks stacked in cups: the top block of a cup moves onto another cup with room. A red
// block touching a blue one blows both away and the cups start over; a six-slot cup holding six
// blocks wins.
class Level207 final : public MainLevelBase {
public:
    enum class BlockColor { Purple = 0, Red = 1, Blue = 2 };
    enum class BlockState { Idle = 0, Dragging = 1, Animating = 2, Removed = 3 };

    struct Cup {
        // Drop Area: a dragged block over it hovers this cup.
        Engine::Ref<Engine::Collider2D> cupArea;
        // Slots, bottom first; their count is the cup's capacity.
        std::vector<Engine::Ref<Engine::SceneObject>> slots;
        // Indices into `blocks`, bottom first.
        std::vector<size_t> stack;
    };

    struct Block {
        BlockColor color = BlockColor::Purple;
        // An index outside `cups` leaves the block out of every cup.
        int startCupIndex = 0;
        // Lower is lower in the stack.
        int startSlotIndex = 0;
        Engine::Ref<Engine::SceneObject> tr;
        Engine::Ref<Tools::Dragger> dragger;
        Engine::Ref<Tools::TriggerEmitter> triggerEmitter;
        Engine::Ref<AnimationTrigger> shapeFx;
        Engine::Ref<AnimationTrigger> ringFx;
        Engine::Ref<Tools::AutoColorTween> colorTween;
        BlockState state = BlockState::Idle;
        glm::vec3 startPos{0.0f};
        glm::quat startRot{1.0f, 0.0f, 0.0f, 0.0f};
        Engine::Tween moveTween;
        int currentCupIndex = -1;
        int hoveredCupIndex = -1;
    };

    std::vector<Cup> cups;
    std::vector<Block> blocks;
    float placeMoveDuration = 0.12f;
    Engine::Ease placeMoveEase = Engine::Ease::OutCubic;
    float ringOnDropDelay = 0.05f;
    float returnDuration = 0.15f;
    Engine::Ease returnEase = Engine::Ease::OutCubic;
    float explodeDropDistance = 2.2f;
    float explodeDropDuration = 0.35f;
    Engine::Ease explodeDropEase = Engine::Ease::InQuad;
    float failResetDelay = 0.2f;
    float resetMoveDuration = 0.25f;
    Engine::Ease resetMoveEase = Engine::Ease::OutCubic;
    std::string water_Splash_Slosh_SFX;
    std::string poof_Explosion_Pop_SFX;
    // A failure reset is under way: settling blocks stay silent.
    bool resetActive = false;

    bool Locked() const { return _locked; }
    // The cup's slot's world point (z 0), the stack index clamped to its slots; the origin for a cup
    // without slots or an index outside the cups.
    glm::vec3 GetSlotWorldPos(int cupIndex, int stackIndex) const;
    // The first red and blue neighbours of any cup, lower block first.
    std::optional<std::pair<size_t, size_t>> TryGetExplodePair() const;
    bool IsWin() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CacheStartData();
    void BuildCupAreaMap();
    void BuildInitialStacks();
    void CacheSuccessColorTweens();
    void HookToolEvents();
    void RefreshDraggables();
    void LayoutCup(int cupIndex, bool instant);
    void OnDragStarted(size_t block);
    void OnDragEnded(size_t block);
    void OnBlockHover(size_t block, Engine::Collider2D& other);
    void OnBlockTriggerExit(size_t block, Engine::Collider2D& other);
    void ReturnToCupTop(size_t block, int fromCup);
    void ExplodeAndFail(size_t lower, size_t upper);
    void ExplodeDrop(size_t block);
    void ResetToStart();
    void WinNow();
    void PlaySettle() const;
    bool IsValidCup(int cupIndex) const;

    Kit::AreaIndex _cupAreaToIndex;
    bool _locked = false;
    Engine::Tween _resetTween;
    // The wait before the pair falls, and the one before the reset gives input back.
    Engine::Tween _explodeTween;
    Engine::Tween _resetEndTween;
    std::optional<size_t> _dragging;
    int _dragFromCup = -1;
};

}  // namespace Plumwick::Levels
