/*
 * Runs a puzzle of two linked columns of shapes and the two sliding plates that can cover them.
 * Start seats the items on their slots and subscribes to their releases. A release reaches
 * OnItemReleased, which swaps entries in the columns' item lists at once and leaves the tweens to
 * catch up. Update keeps the plates on their tracks and looks for a win or a break. Two flags gate
 * play: _levelFailed halts it after a break and also after a win, and _isAnimating holds back
 * checks and swaps while ResetLevel puts things back.
 */
#include "game/levels/201-300/Level203/Level203.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/201-300/Level203/Level203Item.h"
#include "game/levels/201-300/Level203/Level203Slot.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {
namespace {

// A twin with no room to move shakes for 0.3 seconds, as long as SWAP_SECONDS, so it settles
// together with the swap in the other column.
constexpr float SHAKE_SECONDS = 0.3f;
constexpr float SHAKE_STRENGTH = 0.1f;
constexpr int SHAKE_VIBRATO = 10;
constexpr float SHAKE_RANDOMNESS = 90.0f;
constexpr float WIN_COLOR_DELAY = 1.0f;
constexpr float WIN_DELAY = 2.5f;

// Matches by address, so two items of the same type stay distinct. An absent item gives -1, which
// must be ruled out before the result is used as an index.
int IndexOf(const Level203::Column& column, const Level203Item& item) {
    for (size_t i = 0; i < column.items.size(); ++i) {
        if (column.items[i].Get() == &item) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Only the x distance counts. With the default threshold of 0.5 and a closed x of 0.85, a plate at
// 1.30 covers its column and one at 1.40 does not. A missing plate never covers.
bool IsCoveredBy(const Tools::Dragger* plate, const glm::vec3& closed, float threshold) {
    return plate != nullptr && std::abs(plate->GetTransform().Position().x - closed.x) < threshold;
}

// With auto reset off, a plate stays where it is let go. Bound dragging is off too, since
// HoldPlateOnTrack does the limiting.
void PlacePlate(Tools::Dragger* plate, const glm::vec3& open) {
    if (plate == nullptr) {
        return;
    }
    plate->GetTransform().SetPosition(open);
    plate->UpdateAutoResetPosition(open);
    plate->dragType = Tools::Dragger::DragType::Horizontal;
    plate->autoResetPositionOnRelease = false;
    plate->isBoundDrag = false;
}

void SetPlateActive(Tools::Dragger* plate, bool active) {
    if (plate != nullptr) {
        plate->isActive = active;
    }
}

void FadePicture(Engine::SpriteRenderer* picture, float alpha, float seconds) {
    if (picture != nullptr) {
        Engine::RendererTweens::Fade(*picture, alpha, seconds);
    }
}

}  // namespace

bool Level203::IsLeftCovered() const {
    return IsCoveredBy(leftPlate.Get(), leftPlateClosedPos, closeThreshold);
}

bool Level203::IsRightCovered() const {
    return IsCoveredBy(rightPlate.Get(), rightPlateClosedPos, closeThreshold);
}

bool Level203::CheckOrder(const Column& column) {
    static constexpr ItemType ORDER[] = {ItemType::Triangle, ItemType::Ball, ItemType::Square};
    // This test must come first, because the loop below indexes the first three items unchecked.
    if (column.items.size() < std::size(ORDER)) {
        return false;
    }
    for (size_t i = 0; i < std::size(ORDER); ++i) {
        const Level203Item* item = column.items[i].Get();
        if (item == nullptr || item->type != ORDER[i]) {
            return false;
        }
    }
    return true;
}

void Level203::Start() {
    PlacePlate(leftPlate.Get(), leftPlateOpenPos);
    PlacePlate(rightPlate.Get(), rightPlateOpenPos);
    // The start orders are kept before any swap can happen; ResetLevel copies them back.
    _leftInitialOrder = leftColumn.items;
    _rightInitialOrder = rightColumn.items;
    InitializeColumn(leftColumn, ColumnSide::Left);
    InitializeColumn(rightColumn, ColumnSide::Right);
}

void Level203::InitializeColumn(Column& column, ColumnSide side) {
    column.side = side;
    const size_t count = std::min(column.items.size(), column.slots.size());
    for (size_t i = 0; i < count; ++i) {
        Level203Item* item = column.items[i].Get();
        Level203Slot* slot = column.slots[i].Get();
        if (item == nullptr || slot == nullptr) {
            continue;
        }
        // The item must be seated before Initialize, which records its current position as the
        // drag's home.
        item->GetTransform().SetPosition(slot->GetTransform().Position());
        item->Initialize(side);
        slot->side = side;
        slot->index = static_cast<int>(i);
        // Clearing first leaves one subscription per item, so one release cannot be handled twice.
        item->onReleased.RemoveAllListeners();
        item->onReleased.Subscribe([this](Level203Item& released) { OnItemReleased(released); });
    }
}

void Level203::Update() {
    if (_levelFailed) {
        return;
    }
    // The plates are clamped before coverage is read, so a drag beyond the closed position still
    // counts as covering.
    HoldPlateOnTrack(leftPlate.Get(), leftPlateOpenPos, leftPlateClosedPos);
    HoldPlateOnTrack(rightPlate.Get(), rightPlateOpenPos, rightPlateClosedPos);
    const bool left = IsLeftCovered();
    const bool right = IsRightCovered();
    // The sound belongs to the frame in which a plate becomes closed. Just after a reset the
    // plates still stand over their columns with cleared flags, and the _isAnimating test keeps
    // that from sounding like a new closing.
    if (!_isAnimating &&
        ((left && !_isLeftPlateClosedLastFrame) || (right && !_isRightPlateClosedLastFrame))) {
        Kit::PlaySoundOnce(plateCloseSFX);
        PlayHaptic(HapticPresetType::SoftImpact);
    }
    _isLeftPlateClosedLastFrame = left;
    _isRightPlateClosedLastFrame = right;
    CheckWinFail();
}

void Level203::HoldPlateOnTrack(Tools::Dragger* plate, const glm::vec3& open, const glm::vec3& closed) {
    if (plate == nullptr) {
        return;
    }
    Engine::Transform& transform = plate->GetTransform();
    // The left plate opens towards smaller x and the right one towards larger x, so min and max
    // put the limits in the order std::clamp requires.
    const float x =
        std::clamp(transform.Position().x, std::min(open.x, closed.x), std::max(open.x, closed.x));
    transform.SetPosition({x, open.y, open.z});
}

void Level203::CheckWinFail() {
    if (_levelFailed || _isAnimating) {
        return;
    }
    const bool left = IsLeftCovered();
    const bool right = IsRightCovered();
    if (left && right) {
        Fail();
        return;
    }
    // Both covered has been dealt with above, so equal values here mean that neither column is
    // covered and there is nothing to judge.
    if (left == right) {
        return;
    }
    // The order is read from the item list, which a swap changes at once, so a win can be found
    // while the shapes are still gliding.
    const Column& open = left ? rightColumn : leftColumn;
    if (!CheckOrder(open)) {
        return;
    }
    for (const Engine::Ref<Level203Item>& item : open.items) {
        if (item.Get() != nullptr && item->OutlineTrigger.Get() != nullptr) {
            item->OutlineTrigger->TriggerAnimation();
        }
    }
    WinLevel();
}

void Level203::OnItemReleased(Level203Item& item) {
    const Level203Slot* slot = item.CurrentSlot();
    // The side test also makes slot->index valid for this item's own column; a drop on the other
    // column falls through to the reset below.
    if (!_levelFailed && !_isAnimating && slot != nullptr && slot->side == item.side) {
        Column& column = ColumnOf(item.side);
        const int a = IndexOf(column, item);
        const int b = slot->index;
        Column& other = OtherColumn(item.side);
        const auto twin = std::find_if(other.items.begin(), other.items.end(), [&](const auto& candidate) {
            return candidate.Get() != nullptr && candidate->type == item.type;
        });
        if (a >= 0 && a != b && twin != other.items.end()) {
            const int t = static_cast<int>(twin - other.items.begin());
            const bool otherCovered = IsCovered(other.side);
            SwapItems(column, a, b);
            if (!otherCovered) {
                // The twin moves by the opposite offset. Left ball from 2 to 1 with the right ball
                // at 0 gives 0 + (2 - 1) = 1. Left triangle from 1 to 0 with the right triangle at
                // 2 gives 3, which is outside the column, so the twin shakes instead.
                const int moved = t + (a - b);
                if (moved < 0 || moved >= static_cast<int>(other.items.size())) {
                    Engine::TransformTweens::ShakePosition(
                        other.items[static_cast<size_t>(t)]->GetTransform(), SHAKE_SECONDS, SHAKE_STRENGTH,
                        SHAKE_VIBRATO, SHAKE_RANDOMNESS, false, true);
                } else {
                    SwapItems(other, t, moved);
                }
            }
            // CHECK_DELAY is 0.4 seconds, past the 0.3 of the swap. CheckWinFail tests the flags
            // again, so a break or win in the meantime makes this call do nothing.
            ExtensionMethods::WaitAndDo(*this, CHECK_DELAY, [this] { CheckWinFail(); });
            return;
        }
    }
    item.ResetToLastPos();
}

void Level203::SwapItems(Column& column, int i, int j) {
    Kit::PlaySoundOnce(swapSFX);
    PlayHaptic(HapticPresetType::SoftImpact);
    // The list changes before the loop, so each index below already names the item that has to
    // travel to that slot.
    std::swap(column.items[static_cast<size_t>(i)], column.items[static_cast<size_t>(j)]);
    for (const int index : {i, j}) {
        Level203Item* item = column.items[static_cast<size_t>(index)].Get();
        const Level203Slot* slot = column.slots[static_cast<size_t>(index)].Get();
        if (item == nullptr || slot == nullptr) {
            continue;
        }
        // The callback holds the outline by Ref and looks it up when the move ends, so an outline
        // that is gone by then is skipped.
        const Engine::Ref<AnimationTrigger> outline = item->OutlineTrigger;
        item->MoveToPosition(slot->GetTransform().Position(), SWAP_SECONDS, [this, outline] {
            if (AnimationTrigger* alive = outline.Get(); alive != nullptr && !_levelFailed) {
                alive->TriggerAnimation();
            }
        });
    }
}

void Level203::Fail() {
    if (_levelFailed) {
        return;
    }
    // Set before anything else, this stops Update and makes a second Fail return early during the
    // wait for the reset.
    _levelFailed = true;
    SetPlateActive(leftPlate.Get(), false);
    SetPlateActive(rightPlate.Get(), false);
    FadePicture(_leftPicture.Get(), 0.0f, BREAK_FADE_SECONDS);
    FadePicture(_rightPicture.Get(), 0.0f, BREAK_FADE_SECONDS);
    for (Engine::ParticleSystem* burst : {_leftDeadParticles.Get(), _rightDeadParticles.Get()}) {
        if (burst != nullptr) {
            burst->Play(true);
        }
    }
    ExtensionMethods::WaitAndDo(*this, RESET_DELAY, [this] { ResetLevel(); });
}

void Level203::ResetLevel() {
    if (_isAnimating) {
        return;
    }
    // The plates are still closed at this point. Without this flag, clearing _levelFailed would
    // let the next check find both columns covered and break them again.
    _isAnimating = true;
    _levelFailed = false;
    leftColumn.items = _leftInitialOrder;
    rightColumn.items = _rightInitialOrder;
    for (Column* column : {&leftColumn, &rightColumn}) {
        const size_t count = std::min(column->items.size(), column->slots.size());
        for (size_t i = 0; i < count; ++i) {
            if (Level203Item* item = column->items[i].Get();
                item != nullptr && column->slots[i].Get() != nullptr) {
                item->MoveToPosition(column->slots[i]->GetTransform().Position(), RESET_MOVE_SECONDS,
                                     nullptr);
            }
        }
    }
    const std::pair<Tools::Dragger*, glm::vec3> plates[] = {{leftPlate.Get(), leftPlateOpenPos},
                                                            {rightPlate.Get(), rightPlateOpenPos}};
    for (const auto& [plate, open] : plates) {
        if (plate == nullptr) {
            continue;
        }
        Engine::TransformTweens::Move(plate->GetTransform(), open, RESET_MOVE_SECONDS)
            .SetEase(Engine::Ease::OutBack);
        plate->UpdateAutoResetPosition(open);
        plate->isActive = true;
    }
    _isLeftPlateClosedLastFrame = false;
    _isRightPlateClosedLastFrame = false;
    FadePicture(_leftPicture.Get(), 1.0f, RESET_FADE_IN_SECONDS);
    FadePicture(_rightPicture.Get(), 1.0f, RESET_FADE_IN_SECONDS);
    // One second outlasts the 0.5 of the moves and the 0.4 of the fade, so checks resume with
    // everything in place.
    ExtensionMethods::WaitAndDo(*this, RESET_SECONDS, [this] { _isAnimating = false; });
}

void Level203::WinLevel() {
    if (_won) {
        return;
    }
    _won = true;
    // The failure flag serves as the stop flag here: it halts Update, sends later drops home and
    // silences the outlines of swaps still under way.
    _levelFailed = true;
    SetPlateActive(leftPlate.Get(), false);
    SetPlateActive(rightPlate.Get(), false);
    for (const Column* column : {&leftColumn, &rightColumn}) {
        for (const Engine::Ref<Level203Item>& item : column->items) {
            if (item.Get() != nullptr && item->Dragger() != nullptr) {
                item->Dragger()->isActive = false;
            }
        }
    }
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

}  // namespace Plumwick::Levels
