/*
 * Runs a sliding-free swap puzzle: items are dragged freely, and on release the drop point is
 * rounded to a cell. A drop on another item's cell swaps the two, while other drops send the item
 * back to its own cell. The recorded grid positions, not the transforms, say where items belong;
 * they are read from the scene at the start and change when a swap's movement completes. The win
 * check then turns those positions and the items' tags into a table of kinds and looks for sorted
 * rows or columns.
 */
#include "game/levels/201-300/Level267/Level267.h"

#include <cmath>
#include <set>
#include <string_view>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {
namespace {

void SetSortingOrder(const Tools::Dragger& item, int order) {
    for (Engine::SpriteRenderer* sprite :
         item.GetSceneObject().GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
        sprite->SetSortingOrder(order);
    }
}

void TriggerAnimation(const Tools::Dragger& item) {
    if (AnimationTrigger* trigger = item.GetSceneObject().GetComponentInChildren<AnimationTrigger>(true)) {
        trigger->TriggerAnimation();
    }
}

// Four lines (rows or columns), each uniform in a kind, the four kinds different.
bool LinesSorted(const std::array<int, Level267::CellCount>& kinds, bool rows) {
    std::set<int> lineKinds;
    for (int line = 0; line < Level267::GridSize; ++line) {
        const auto at = [&](int step) {
            const int column = rows ? step : line;
            const int row = rows ? line : step;
            return kinds[static_cast<size_t>(column + Level267::GridSize * row)];
        };
        const int kind = at(0);
        // Four cells without a kind would otherwise pass as a uniform line of -1.
        if (kind < 0) {
            return false;
        }
        for (int step = 1; step < Level267::GridSize; ++step) {
            if (at(step) != kind) {
                return false;
            }
        }
        lineKinds.insert(kind);
    }
    // Equal kinds collapse in the set, so a size of four means that no two lines share a kind.
    return static_cast<int>(lineKinds.size()) == Level267::GridSize;
}

}  // namespace

// With the origin at -1.5 and cells 1 wide, x = 0.6 gives 2.1 and so column 2. The result may lie
// off the grid, and cellSize must not be zero, as it is the divisor.
glm::ivec2 Level267::WorldToGrid(const glm::vec3& world, const glm::vec3& origin, const glm::vec2& cellSize) {
    // nearbyint rounds halves to the even integer in the default rounding mode.
    return {static_cast<int>(std::nearbyint((world.x - origin.x) / cellSize.x)),
            static_cast<int>(std::nearbyint((world.y - origin.y) / cellSize.y))};
}

bool Level267::IsValidCell(const glm::ivec2& cell) {
    return cell.x >= 0 && cell.x < GridSize && cell.y >= 0 && cell.y < GridSize;
}

// The length test comes first and lets just one character follow the prefix, so "CustomTag12" is
// refused. "CustomTag3" gives digit 3 and kind 2, while "CustomTag7" fails the range test.
int Level267::KindOfTag(const std::string& tag) {
    const std::string_view prefix = TagPrefix;
    if (tag.size() != prefix.size() + 1 || tag.compare(0, prefix.size(), prefix) != 0) {
        return -1;
    }
    const int k = tag.back() - '0';
    return k >= 1 && k <= CategoriesCount ? k - 1 : -1;
}

bool Level267::IsSorted(const std::array<int, CellCount>& kinds) {
    return LinesSorted(kinds, true) || LinesSorted(kinds, false);
}

glm::vec3 Level267::GridToWorld(const glm::ivec2& cell) const {
    return {gridOrigin.x + cellSize.x * static_cast<float>(cell.x),
            gridOrigin.y + cellSize.y * static_cast<float>(cell.y), gridOrigin.z};
}

void Level267::Start() {
    const Engine::Ref<Level267> self(this);
    for (int i = 0; i < CellCount; ++i) {
        Tools::Dragger* item = items[static_cast<size_t>(i)].Get();
        if (item == nullptr) {
            continue;
        }
        _gridPosition[static_cast<size_t>(i)] =
            WorldToGrid(item->GetTransform().Position(), gridOrigin, cellSize);
        // HandleDragEnd decides where a released item goes, either to the target cell or back to
        // its own.
        item->autoResetPositionOnRelease = false;
        Keep(item->onDragEnded.Listen([self, i] {
            if (Level267* level = self.Get()) {
                level->HandleDragEnd(i);
            }
        }));
    }
}

// Looks through the recorded positions, so an item being dragged is still found at the cell it
// came from. Empty slots are skipped, which means a returned index refers to an item that exists.
int Level267::GetItemIndexAtCell(const glm::ivec2& cell) const {
    for (int i = 0; i < CellCount; ++i) {
        if (items[static_cast<size_t>(i)].Get() != nullptr && _gridPosition[static_cast<size_t>(i)] == cell) {
            return i;
        }
    }
    return -1;
}

void Level267::HandleDragEnd(int index) {
    Tools::Dragger* item = items[static_cast<size_t>(index)].Get();
    if (item == nullptr) {
        return;
    }
    const glm::ivec2 own = _gridPosition[static_cast<size_t>(index)];
    const glm::ivec2 target = WorldToGrid(item->GetTransform().Position(), gridOrigin, cellSize);
    // The item's own cell is ruled out first, since the search would find the item itself there
    // and swap it with itself.
    if (IsValidCell(target) && target != own) {
        const int occupant = GetItemIndexAtCell(target);
        if (occupant >= 0) {
            Swap(index, occupant, target);
            return;
        }
    }
    // Reached for a drop off the grid, on the item's own cell or on a cell without an item; the
    // recorded position stays as it was.
    Engine::TransformTweens::Move(item->GetTransform(), GridToWorld(own), snapDuration)
        .SetEase(Engine::Ease::OutQuad);
}

// Both indices must refer to existing items, as they are dereferenced unchecked; HandleDragEnd
// makes sure of that.
void Level267::Swap(int dropped, int occupant, const glm::ivec2& target) {
    const glm::ivec2 source = _gridPosition[static_cast<size_t>(dropped)];
    Tools::Dragger& droppedItem = *items[static_cast<size_t>(dropped)].Get();
    Tools::Dragger* occupantItem = items[static_cast<size_t>(occupant)].Get();
    // Draws the dropped item above the one it trades places with while the two cross.
    SetSortingOrder(droppedItem, 1);
    SetSortingOrder(*occupantItem, 0);
    Engine::TransformTweens::Move(droppedItem.GetTransform(), GridToWorld(target), snapDuration)
        .SetEase(Engine::Ease::OutQuad);
    const Engine::Ref<Level267> self(this);
    // The completion hangs on this one of the two equally long moves, so the swap is recorded and
    // checked once.
    Engine::TransformTweens::Move(occupantItem->GetTransform(), GridToWorld(source), snapDuration)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([self, dropped, occupant, source, target] {
            Level267* level = self.Get();
            if (level == nullptr) {
                return;
            }
            Kit::PlaySoundOnce(level->moveWhooshShortSfx);
            PlayHaptic(HapticPresetType::LightImpact);
            // Has to precede CheckWin, which reads these positions.
            level->_gridPosition[static_cast<size_t>(dropped)] = target;
            level->_gridPosition[static_cast<size_t>(occupant)] = source;
            for (const int i : {dropped, occupant}) {
                if (const Tools::Dragger* item = level->items[static_cast<size_t>(i)].Get()) {
                    TriggerAnimation(*item);
                }
            }
            level->CheckWin();
        });
}

void Level267::CheckWin() {
    if (_won) {
        return;
    }
    std::array<int, CellCount> kinds{};
    // Cells where no item is found keep -1, which makes the sorting test fail.
    kinds.fill(-1);
    for (int cell = 0; cell < CellCount; ++cell) {
        // Cell 6 becomes column 2, row 1, the same numbering that LinesSorted reads.
        const int item = GetItemIndexAtCell({cell % GridSize, cell / GridSize});
        if (item >= 0) {
            kinds[static_cast<size_t>(cell)] =
                KindOfTag(items[static_cast<size_t>(item)]->GetSceneObject().Tag());
        }
    }
    if (!IsSorted(kinds)) {
        return;
    }
    _won = true;
    for (const Engine::Ref<Tools::Dragger>& ref : items) {
        if (Tools::Dragger* item = ref.Get()) {
            // Switches off each item once the puzzle is won, before its animation is triggered.
            item->isActive = false;
            TriggerAnimation(*item);
        }
    }
    Win(WIN_COLOR_DELAY_SECONDS, WIN_DELAY_SECONDS);
}

}  // namespace Plumwick::Levels
