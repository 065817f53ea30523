/*
 * Runs a puzzle in which boxes are dragged between columns until each column holds its required
 * count. Start copies the starting boxes into _columns, the live state, which shares its indices
 * with columns, the scene references and targets. Trigger events only note in _boxOverColumn which
 * column a box is over. The end of a drag reads that note, moves the box between the lists,
 * resizes both drop areas and checks for the win.
 */
#include "game/levels/101-200/Level191/Level191.h"

#include <algorithm>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// Gives null when the column has no trigger or the trigger has no box collider, so callers must
// check.
Engine::BoxCollider2D* AreaOf(const Level191::Column& column) {
    const Tools::TriggerEmitter* trigger = column.dropTrigger.Get();
    return trigger != nullptr ? trigger->GetSceneObject().GetComponent<Engine::BoxCollider2D>() : nullptr;
}

void PlayBoxAnimation(const Tools::Dragger& box) {
    if (AnimationTrigger* animation = box.GetSceneObject().GetComponentInChildren<AnimationTrigger>(true)) {
        animation->TriggerAnimation();
    }
}

}  // namespace

// Returns -1 when the box is over no column, which the drag end treats as a drop outside.
int Level191::ColumnUnder(const Tools::Dragger& box) const {
    const auto entry = _boxOverColumn.find(&box);
    return entry != _boxOverColumn.end() ? entry->second : -1;
}

void Level191::Start() {
    _columns.clear();
    for (const Column& column : columns) {
        _columns.push_back(column.initialBoxes);
    }
    const int count = static_cast<int>(columns.size());
    for (int c = 0; c < count; ++c) {
        // Placed without sliding, so every box has its reset position before the first drag.
        LayoutColumn(c, false);
        SetColumnTriggerForCount(c, static_cast<int>(_columns[static_cast<size_t>(c)].size()));
        if (Tools::TriggerEmitter* trigger = columns[static_cast<size_t>(c)].dropTrigger.Get()) {
            // Captures the index by value, giving each column's handler its own number after the
            // loop has moved on.
            trigger->onTriggerEnter2D.Subscribe(
                [this, c](Engine::Collider2D& other) { OnBoxEnterColumn(other, c); });
            trigger->onTriggerExit2D.Subscribe(
                [this, c](Engine::Collider2D& other) { OnBoxExitColumn(other, c); });
        }
    }
    for (const std::vector<Engine::Ref<Tools::Dragger>>& boxes : _columns) {
        for (const Engine::Ref<Tools::Dragger>& box : boxes) {
            if (Tools::Dragger* dragger = box.Get()) {
                // One subscription per box is enough for the whole level: the handler looks up the
                // box's current column at each drop, so it stays right after the box has moved.
                dragger->onDragEnded.Subscribe([this, dragger] { OnBoxDragEnd(*dragger); });
            }
        }
    }
}

// Local to the column's container: slot 0 sits at its origin and slot 2 at twice boxSpacing above
// it.
glm::vec3 Level191::SlotPosition(int slot) const {
    return {0.0f, boxSpacing * static_cast<float>(slot), -1.0f};
}

// Puts each box at the slot matching its list index, which closes the gap left by a removed box. A
// null entry is skipped but still takes up its slot.
void Level191::LayoutColumn(int column, bool animate) {
    if (column < 0 || column >= static_cast<int>(_columns.size())) {
        return;
    }
    Engine::SceneObject* container = columns[static_cast<size_t>(column)].container.Get();
    if (container == nullptr) {
        return;
    }
    const std::vector<Engine::Ref<Tools::Dragger>>& boxes = _columns[static_cast<size_t>(column)];
    for (size_t i = 0; i < boxes.size(); ++i) {
        Tools::Dragger* box = boxes[i].Get();
        if (box == nullptr) {
            continue;
        }
        Engine::Transform& transform = box->GetTransform();
        // Must come before the move, because the target is local to this container.
        transform.SetParent(&container->GetTransform(), true);
        const glm::vec3 target = SlotPosition(static_cast<int>(i));
        if (!animate) {
            transform.SetLocalPosition(target);
            box->UpdateAutoResetPosition(transform.Position());
            continue;
        }
        // Ends a slide still running on this box, so that two tweens don't pull the same
        // transform.
        Engine::Tweens::Kill(transform, true);
        Engine::Ref<Tools::Dragger> slid = box;
        Engine::TransformTweens::LocalMove(transform, target, layoutSlideDuration)
            .SetEase(Engine::Ease::OutQuad)
            .OnComplete([slid] {
                if (Tools::Dragger* arrived = slid.Get()) {
                    // Recorded only on arrival, since before that the position is a point along
                    // the slide. The Ref is checked again because the box may be gone by then.
                    arrived->UpdateAutoResetPosition(arrived->GetTransform().Position());
                }
            });
    }
}

void Level191::SetColumnTriggerForCount(int column, int count) {
    Engine::BoxCollider2D* area = AreaOf(columns[static_cast<size_t>(column)]);
    // A count below one leaves the area as the scene set it, so an empty column doesn't shrink to
    // nothing and can still take a drop.
    if (area == nullptr || count < 1) {
        return;
    }
    const float height = boxHeight * static_cast<float>(count);
    area->SetSize({area->Size().x, height});
    // Half the height as offset keeps the bottom edge at zero: with a boxHeight of 1, three boxes
    // give height 3 and offset 1.5, covering 0 to 3.
    area->SetOffset({area->Offset().x, height / 2.0f});
}

void Level191::ShrinkColumnTrigger(int column) {
    if (Engine::BoxCollider2D* area = AreaOf(columns[static_cast<size_t>(column)])) {
        // Never falls below one box, so a column that has lost its last box can still be dropped
        // on. With a boxHeight of 1, a height of 3 becomes 2 and a height of 1 stays 1.
        const float height = std::max(boxHeight, area->Size().y - boxHeight);
        area->SetSize({area->Size().x, height});
        area->SetOffset({area->Offset().x, height / 2.0f});
    }
}

void Level191::ExtendColumnTrigger(int column) {
    if (Engine::BoxCollider2D* area = AreaOf(columns[static_cast<size_t>(column)])) {
        area->SetSize({area->Size().x, area->Size().y + boxHeight});
        // Moving the offset by half the added height keeps the bottom edge where it was, so the
        // area grows only upwards.
        area->SetOffset({area->Offset().x, area->Offset().y + boxHeight / 2.0f});
    }
}

void Level191::OnBoxEnterColumn(Engine::Collider2D& other, int column) {
    if (const Tools::Dragger* box = other.GetSceneObject().GetComponentInParent<Tools::Dragger>()) {
        // A later entry replaces the earlier one, so with overlapping areas the column entered
        // last wins.
        _boxOverColumn[box] = column;
    }
}

void Level191::OnBoxExitColumn(Engine::Collider2D& other, int column) {
    const Tools::Dragger* box = other.GetSceneObject().GetComponentInParent<Tools::Dragger>();
    if (box == nullptr) {
        return;
    }
    const auto entry = _boxOverColumn.find(box);
    // A box may enter column 1 before it leaves column 0. The entry then already says 1, and the
    // late exit from 0 must not erase it.
    if (entry != _boxOverColumn.end() && entry->second == column) {
        _boxOverColumn.erase(entry);
    }
}

void Level191::OnBoxDragEnd(Tools::Dragger& box) {
    if (IsOver()) {
        return;
    }
    const auto holds = [&box](const std::vector<Engine::Ref<Tools::Dragger>>& boxes) {
        return std::any_of(boxes.begin(), boxes.end(),
                           [&box](const Engine::Ref<Tools::Dragger>& b) { return b.Get() == &box; });
    };
    // Searches the live lists, since a box may have left the column it started in.
    const auto fromColumn = std::find_if(_columns.begin(), _columns.end(), holds);
    if (fromColumn == _columns.end()) {
        return;
    }
    const int from = static_cast<int>(fromColumn - _columns.begin());
    const int to = ColumnUnder(box);
    // A drop outside the columns or back on its own column changes nothing and sends the box to
    // its last reset position.
    if (to < 0 || to == from || to >= static_cast<int>(_columns.size())) {
        box.ResetPosition();
        return;
    }
    std::vector<Engine::Ref<Tools::Dragger>>& oldBoxes = *fromColumn;
    // The search can't fail here, because this column was chosen for holding the box.
    oldBoxes.erase(std::find_if(oldBoxes.begin(), oldBoxes.end(),
                                [&box](const Engine::Ref<Tools::Dragger>& b) { return b.Get() == &box; }));
    std::vector<Engine::Ref<Tools::Dragger>>& newBoxes = _columns[static_cast<size_t>(to)];
    newBoxes.emplace_back(&box);
    ShrinkColumnTrigger(from);
    // Runs after the erase, so the remaining boxes slide to their new indices.
    LayoutColumn(from, true);
    if (Engine::SceneObject* container = columns[static_cast<size_t>(to)].container.Get()) {
        Engine::Transform& parent = container->GetTransform();
        box.GetTransform().SetParent(&parent, true);
        // The box is already in the list, so its slot is the size minus one: joining two boxes, it
        // takes slot 2. The slot is converted to world space like the other reset positions, and
        // ResetPosition then sends the box there.
        box.UpdateAutoResetPosition(
            parent.TransformPoint(SlotPosition(static_cast<int>(newBoxes.size()) - 1)));
        box.ResetPosition();
    }
    ExtendColumnTrigger(to);
    Kit::PlaySoundOnce(woodenBlockSetSfx);
    PlayHaptic(HapticPresetType::LightImpact);
    PlayBoxAnimation(box);
    CheckWin();
}

// Only the counts matter, not which boxes stand where, and each must match exactly.
void Level191::CheckWin() {
    for (size_t c = 0; c < columns.size(); ++c) {
        if (static_cast<int>(_columns[c].size()) != columns[c].correctCount) {
            return;
        }
    }
    for (const std::vector<Engine::Ref<Tools::Dragger>>& boxes : _columns) {
        for (const Engine::Ref<Tools::Dragger>& box : boxes) {
            if (const Tools::Dragger* dragger = box.Get()) {
                PlayBoxAnimation(*dragger);
            }
        }
    }
    Win(0.5f, 2.0f);
}

}  // namespace Plumwick::Levels
