/*
 * Runs a cup-stacking puzzle in which each accepted drop is tested first for a clash and then for
 * a win. Cup stacks hold indices into `blocks`, and the event handlers capture the same indices,
 * so `blocks` must keep its order once Awake has run. Trigger events record the cup under the
 * dragged block, and the end of the drag turns that record into a move or a return. A clash starts
 * a chain of delayed calls: the pair falls, the blocks travel home, the stacks are rebuilt.
 * `_locked` closes input from a clash or win onwards, and the end of a reset opens it again.
 */
#include "game/levels/201-300/Level207/Level207.h"

#include <algorithm>
#include <cstddef>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// Compared with both a cup's slot count and its stack size, so filling a smaller cup does not win.
constexpr size_t WINNING_CAPACITY = 6;
constexpr float EXPLODE_TURN = 120.0f;
constexpr float COLOR_BACK_SECONDS = 0.5f;
constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;

// Activates the object before firing the trigger, so an effect kept on an inactive object can
// still show. Null is skipped, which makes effects optional.
void ShowAndPlay(AnimationTrigger* effect) {
    if (effect != nullptr) {
        effect->GetSceneObject().SetActive(true);
        effect->TriggerAnimation();
    }
}

}  // namespace

// `cups` and `blocks` must be filled before this runs. Start poses are cached before
// BuildInitialStacks snaps blocks to their slots, and draggables are refreshed last because that
// step reads the finished stacks.
void Level207::Awake() {
    CacheStartData();
    BuildCupAreaMap();
    BuildInitialStacks();
    CacheSuccessColorTweens();
    HookToolEvents();
    RefreshDraggables();
}

// The delayed calls and move callbacks capture `this`, so they are killed before the level goes
// away. Killing by transform as well catches the fall and reset tweens, which are not kept in any
// field.
void Level207::OnDestroy() {
    _resetTween.Kill();
    _explodeTween.Kill();
    _resetEndTween.Kill();
    for (Block& block : blocks) {
        block.moveTween.Kill();
        if (Engine::SceneObject* object = block.tr.Get()) {
            Engine::Tweens::Kill(object->GetTransform());
        }
    }
}

bool Level207::IsValidCup(int cupIndex) const {
    return cupIndex >= 0 && static_cast<size_t>(cupIndex) < cups.size();
}

void Level207::CacheStartData() {
    for (Cup& cup : cups) {
        cup.stack.clear();
    }
    for (Block& block : blocks) {
        if (const Engine::SceneObject* object = block.tr.Get()) {
            block.startPos = object->GetTransform().Position();
            block.startRot = object->GetTransform().Rotation();
            block.state = BlockState::Idle;
            // -1 means no cup. BuildInitialStacks then overwrites it for blocks with a valid start
            // cup; the rest keep -1 and stay undraggable.
            block.currentCupIndex = -1;
            block.hoveredCupIndex = -1;
        }
    }
    _dragging.reset();
    _locked = false;
    _dragFromCup = -1;
}

// Maps each drop area to its cup's index for the hover handlers. A cup without an area gets no
// entry, so it cannot be hovered or dropped on.
void Level207::BuildCupAreaMap() {
    _cupAreaToIndex.Clear();
    for (size_t i = 0; i < cups.size(); ++i) {
        if (Engine::Collider2D* area = cups[i].cupArea.Get()) {
            _cupAreaToIndex.Add(*area, static_cast<int>(i));
        }
    }
}

// Serves both the first setup and the end of a reset, so it clears the stacks before filling them;
// otherwise a second run would list blocks twice.
void Level207::BuildInitialStacks() {
    for (Cup& cup : cups) {
        cup.stack.clear();
    }
    for (size_t i = 0; i < blocks.size(); ++i) {
        Block& block = blocks[i];
        if (IsValidCup(block.startCupIndex)) {
            cups[static_cast<size_t>(block.startCupIndex)].stack.push_back(i);
            block.currentCupIndex = block.startCupIndex;
        }
    }
    for (Cup& cup : cups) {
        // Blocks were pushed in `blocks` order, and the stable sort keeps that order for equal
        // start slots. Slots need not be consecutive: 0, 2, 5 become stack positions 0, 1, 2.
        std::stable_sort(cup.stack.begin(), cup.stack.end(), [this](size_t a, size_t b) {
            return blocks[a].startSlotIndex < blocks[b].startSlotIndex;
        });
    }
    for (size_t i = 0; i < cups.size(); ++i) {
        LayoutCup(static_cast<int>(i), true);
    }
}

void Level207::CacheSuccessColorTweens() {
    for (const Block& block : blocks) {
        if (Tools::AutoColorTween* tween = block.colorTween.Get()) {
            AddColorItemOnSuccess(tween);
        }
    }
}

void Level207::HookToolEvents() {
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (Tools::Dragger* dragger = blocks[i].dragger.Get()) {
            // The lambdas capture the index rather than a Block reference, matching what the
            // stacks store.
            dragger->onDragStarted.Subscribe([this, i] { OnDragStarted(i); });
            dragger->onDragEnded.Subscribe([this, i] { OnDragEnded(i); });
        }
        if (Tools::TriggerEmitter* emitter = blocks[i].triggerEmitter.Get()) {
            emitter->onTriggerEnter2D.Subscribe(
                [this, i](Engine::Collider2D& other) { OnBlockHover(i, other); });
            // Stay shares the enter handler because OnDragStarted clears the hover: a block
            // already inside an area when its drag begins can still register that cup.
            emitter->onTriggerStay2D.Subscribe(
                [this, i](Engine::Collider2D& other) { OnBlockHover(i, other); });
            emitter->onTriggerExit2D.Subscribe(
                [this, i](Engine::Collider2D& other) { OnBlockTriggerExit(i, other); });
        }
    }
}

// Must be called after any change to the stacks or `_locked`, since `isActive` is stored on each
// dragger and not worked out on demand.
void Level207::RefreshDraggables() {
    const bool open = !_locked && !IsOver();
    for (const Cup& cup : cups) {
        for (size_t s = 0; s < cup.stack.size(); ++s) {
            const Block& block = blocks[cup.stack[s]];
            if (Tools::Dragger* dragger = block.dragger.Get()) {
                // Only the top block qualifies: in a stack of three, s = 2 passes and 0 and 1 are
                // switched off. Adding to s, instead of subtracting from the unsigned size, avoids
                // wrapping at zero.
                dragger->isActive = open && s + 1 == cup.stack.size() && block.state != BlockState::Removed;
            }
        }
    }
    // Blocks outside every stack are not reached by the loop above, so they are switched off here.
    for (const Block& block : blocks) {
        Tools::Dragger* dragger = block.dragger.Get();
        if (dragger != nullptr && block.currentCupIndex < 0) {
            dragger->isActive = false;
        }
    }
}

glm::vec3 Level207::GetSlotWorldPos(int cupIndex, int stackIndex) const {
    if (!IsValidCup(cupIndex)) {
        return glm::vec3(0.0f);
    }
    const Cup& cup = cups[static_cast<size_t>(cupIndex)];
    if (cup.slots.empty()) {
        return glm::vec3(0.0f);
    }
    // The emptiness test above keeps the upper bound at 0 or more, as std::clamp requires. With
    // four slots, index 5 gives slot 3 and -1 gives slot 0.
    const size_t slot =
        static_cast<size_t>(std::clamp(stackIndex, 0, static_cast<int>(cup.slots.size()) - 1));
    const Engine::SceneObject* object = cup.slots[slot].Get();
    if (object == nullptr) {
        return glm::vec3(0.0f);
    }
    const glm::vec3 position = object->GetTransform().Position();
    return {position.x, position.y, 0.0f};
}

void Level207::PlaySettle() const {
    Kit::PlaySoundOnce(water_Splash_Slosh_SFX);
    PlayHaptic(HapticPresetType::LightImpact);
}

// Places every block of one cup at the slot matching its stack position, either at once or by
// tween. An invalid index does nothing, so OnDragEnded can pass a source of -1.
void Level207::LayoutCup(int cupIndex, bool instant) {
    if (!IsValidCup(cupIndex)) {
        return;
    }
    const Cup& cup = cups[static_cast<size_t>(cupIndex)];
    for (size_t s = 0; s < cup.stack.size(); ++s) {
        Block& block = blocks[cup.stack[s]];
        Engine::SceneObject* object = block.tr.Get();
        if (object == nullptr) {
            continue;
        }
        Engine::Transform& transform = object->GetTransform();
        // Running tweens on the transform are dropped first, or they would keep pulling the block
        // away from its slot.
        Engine::Tweens::Kill(transform);
        const glm::vec3 slot = GetSlotWorldPos(cupIndex, static_cast<int>(s));
        if (instant) {
            transform.SetPosition(slot);
            continue;
        }
        block.moveTween.Kill();
        block.moveTween = Engine::TransformTweens::Move(transform, slot, placeMoveDuration)
                              .SetEase(placeMoveEase)
                              .OnComplete([this] {
                                  // Tested when the move ends, not when it starts: a drop that
                                  // clashes has already started this tween by the time
                                  // ExplodeAndFail sets `resetActive`, and still lands silently.
                                  if (!resetActive) {
                                      PlaySettle();
                                  }
                              });
    }
}

void Level207::OnBlockHover(size_t index, Engine::Collider2D& other) {
    Block& block = blocks[index];
    // Blocks at rest also overlap areas, so only the one being dragged may record a hover.
    if (block.state != BlockState::Dragging) {
        return;
    }
    _cupAreaToIndex.Enter(block.hoveredCupIndex, other);
}

void Level207::OnBlockTriggerExit(size_t index, Engine::Collider2D& other) {
    _cupAreaToIndex.Exit(blocks[index].hoveredCupIndex, other);
}

// Records which block is dragged and from where. The block stays in its source stack during the
// drag, so a refused drop needs no stack repair.
void Level207::OnDragStarted(size_t index) {
    Block& block = blocks[index];
    if (_locked || IsOver()) {
        if (Tools::Dragger* dragger = block.dragger.Get()) {
            dragger->CancelDrag(true);
        }
        return;
    }
    // Nothing is recorded for a block that is still animating or removed, so the matching
    // OnDragEnded finds another value in `_dragging` and leaves.
    if (block.state != BlockState::Idle) {
        return;
    }
    _dragging = index;
    block.state = BlockState::Dragging;
    _dragFromCup = block.currentCupIndex;
    block.hoveredCupIndex = -1;
}

void Level207::OnDragEnded(size_t index) {
    Block& block = blocks[index];
    if (_locked || IsOver()) {
        block.state = BlockState::Idle;
        return;
    }
    // An empty optional also differs from any index, so an end without a recorded start is
    // ignored.
    if (_dragging != index) {
        return;
    }
    const int from = _dragFromCup;
    const int to = block.hoveredCupIndex;
    block.state = BlockState::Animating;
    _dragging.reset();
    _dragFromCup = -1;

    // Refuses a drop outside every cup, back on the source, or on a full cup, such as two blocks
    // in two slots. The validity test comes first because the later ones index `cups` with `to`.
    if (!IsValidCup(to) || to == from ||
        cups[static_cast<size_t>(to)].stack.size() >= cups[static_cast<size_t>(to)].slots.size()) {
        ReturnToCupTop(index, from);
        return;
    }
    // Removal precedes the push so that a block index is in one stack at a time.
    if (IsValidCup(from)) {
        std::erase(cups[static_cast<size_t>(from)].stack, index);
    }
    cups[static_cast<size_t>(to)].stack.push_back(index);
    block.currentCupIndex = to;
    LayoutCup(from, false);
    LayoutCup(to, false);
    RefreshDraggables();

    if (block.ringFx.Get() != nullptr) {
        ExtensionMethods::WaitAndDo(*this, ringOnDropDelay, [this, index] {
            const Block& dropped = blocks[index];
            // Conditions are checked again after the delay: a clash or win in this same drop has
            // locked the level by then, and WinNow plays the rings itself.
            if (!_locked && !IsOver() && dropped.state != BlockState::Removed) {
                ShowAndPlay(dropped.ringFx.Get());
            }
        });
    }
    // The clash test runs before the win test, so a sixth block that puts red against blue loses.
    if (const auto pair = TryGetExplodePair()) {
        ExplodeAndFail(pair->first, pair->second);
        return;
    }
    if (IsWin()) {
        WinNow();
        return;
    }
    block.state = BlockState::Idle;
}

// Sends a block back to its place in the source stack, which it never left: the top of three
// blocks finds position 2. It remains Animating until the tween ends, or becomes Idle at once when
// it has no object.
void Level207::ReturnToCupTop(size_t index, int fromCup) {
    RefreshDraggables();
    Block& block = blocks[index];
    int slot = 0;
    if (IsValidCup(fromCup)) {
        const std::vector<size_t>& stack = cups[static_cast<size_t>(fromCup)].stack;
        const auto found = std::find(stack.begin(), stack.end(), index);
        // Not found: the top slot.
        slot = static_cast<int>(found != stack.end() ? found - stack.begin()
                                                     : static_cast<std::ptrdiff_t>(stack.size()) - 1);
    }
    Engine::SceneObject* object = block.tr.Get();
    if (object == nullptr) {
        block.state = BlockState::Idle;
        return;
    }
    block.moveTween.Kill();
    block.moveTween =
        Engine::TransformTweens::Move(object->GetTransform(), GetSlotWorldPos(fromCup, slot), returnDuration)
            .SetEase(returnEase)
            .OnComplete([this, index] {
                blocks[index].state = BlockState::Idle;
                RefreshDraggables();
                PlaySettle();
            });
}

// Compares vertical neighbours within each cup, starting at s = 1 so empty and single-block stacks
// are passed over. Blue, purple, blue, red yields the pair at positions 2 and 3; a purple in
// between keeps red and blue apart.
std::optional<std::pair<size_t, size_t>> Level207::TryGetExplodePair() const {
    const auto clashes = [](const Block& a, const Block& b) {
        const bool redBlue = (a.color == BlockColor::Red && b.color == BlockColor::Blue) ||
                             (a.color == BlockColor::Blue && b.color == BlockColor::Red);
        return redBlue && a.state != BlockState::Removed && b.state != BlockState::Removed;
    };
    for (const Cup& cup : cups) {
        for (size_t s = 1; s < cup.stack.size(); ++s) {
            if (clashes(blocks[cup.stack[s - 1]], blocks[cup.stack[s]])) {
                return std::make_pair(cup.stack[s - 1], cup.stack[s]);
            }
        }
    }
    return std::nullopt;
}

bool Level207::IsWin() const {
    return std::any_of(cups.begin(), cups.end(), [](const Cup& cup) {
        return cup.slots.size() == WINNING_CAPACITY && cup.stack.size() == WINNING_CAPACITY;
    });
}

void Level207::ExplodeAndFail(size_t lower, size_t upper) {
    if (_locked || IsOver()) {
        return;
    }
    // Both flags are set before the refresh, which reads `_locked` to switch every dragger off,
    // and before any settle callback can run.
    _locked = true;
    resetActive = true;
    RefreshDraggables();
    // The placement finishes before the pair falls.
    _explodeTween.Kill();
    // Both waits start now. With the default durations the fall begins at 0.12 s, the reset at 0.2
    // s, and input returns 0.25 s later, at 0.45 s.
    _explodeTween = Engine::Tweens::DelayedCall(
                        placeMoveDuration,
                        [this, lower, upper] {
                            ExplodeDrop(lower);
                            ExplodeDrop(upper);
                        },
                        true)
                        .SetTarget(*this);
    _resetTween.Kill();
    _resetTween = Engine::Tweens::DelayedCall(
                      failResetDelay, [this] { ResetToStart(); }, true)
                      .SetTarget(*this);
    Kit::PlaySoundOnce(poof_Explosion_Pop_SFX);
    PlayHaptic(HapticPresetType::Warning);
}

void Level207::ExplodeDrop(size_t index) {
    Block& block = blocks[index];
    // Removed is set before the null check, so the clash test and RefreshDraggables pass over the
    // block even if it has no object.
    block.state = BlockState::Removed;
    if (Tools::Dragger* dragger = block.dragger.Get()) {
        dragger->isActive = false;
    }
    Engine::SceneObject* object = block.tr.Get();
    if (object == nullptr) {
        return;
    }
    Engine::Transform& transform = object->GetTransform();
    Engine::Tweens::Kill(transform, true);
    if (AnimationTrigger* effect = block.shapeFx.Get()) {
        effect->TriggerAnimation();
    }
    Engine::TransformTweens::Move(
        transform, transform.Position() - glm::vec3(0.0f, explodeDropDistance, 0.0f), explodeDropDuration)
        .SetEase(explodeDropEase);
    // A random turn about z, up to EXPLODE_TURN either way, keeps the two falls from looking
    // alike.
    Engine::TransformTweens::Rotate(transform,
                                    {0.0f, 0.0f, Engine::Random::Range(-EXPLODE_TURN, EXPLODE_TURN)},
                                    explodeDropDuration, Engine::RotateMode::FastBeyond360);
}

void Level207::ResetToStart() {
    _resetTween.Kill();
    // With a reset delay shorter than the placement time, the fall would still be pending here and
    // would remove blocks already on their way home.
    _explodeTween.Kill();
    for (Block& block : blocks) {
        block.moveTween.Kill();
        if (Engine::SceneObject* object = block.tr.Get()) {
            Engine::Tweens::Kill(object->GetTransform());
        }
    }
    _dragging.reset();
    _locked = true;
    _dragFromCup = -1;
    for (Block& block : blocks) {
        Engine::SceneObject* object = block.tr.Get();
        if (object == nullptr) {
            continue;
        }
        // Brings Removed blocks back into play. The stacks still hold the failed layout until the
        // blocks arrive.
        block.state = BlockState::Idle;
        block.hoveredCupIndex = -1;
        if (Tools::AutoColorTween* tween = block.colorTween.Get()) {
            tween->PlayColorTweenBackward(false, COLOR_BACK_SECONDS);
        }
        Engine::Transform& transform = object->GetTransform();
        Engine::Tweens::Kill(transform, true);
        Engine::TransformTweens::Move(transform, block.startPos, resetMoveDuration).SetEase(resetMoveEase);
        Engine::TransformTweens::RotateQuaternion(transform, block.startRot, resetMoveDuration)
            .SetEase(resetMoveEase);
    }
    _resetEndTween.Kill();
    _resetEndTween = Engine::Tweens::DelayedCall(
                         resetMoveDuration,
                         [this] {
                             if (IsOver()) {
                                 return;
                             }
                             // Runs when the return moves have had their full duration. Stacks are
                             // rebuilt and the flags cleared before RefreshDraggables, which
                             // depends on both. If the level is over, it stays locked.
                             BuildInitialStacks();
                             _locked = false;
                             resetActive = false;
                             RefreshDraggables();
                         },
                         true)
                         .SetTarget(*this);
}

void Level207::WinNow() {
    if (_locked || IsOver()) {
        return;
    }
    // Nothing on this path unlocks again, so no further drag can disturb the winning stack while
    // Win's delays run.
    _locked = true;
    RefreshDraggables();
    for (const Block& block : blocks) {
        if (block.state != BlockState::Removed) {
            ShowAndPlay(block.ringFx.Get());
        }
    }
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

}  // namespace Plumwick::Levels
