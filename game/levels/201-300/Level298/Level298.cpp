/*
 * Slides groups of cubes over a grid of cells and removes two groups once they form a rectangle
 * together. Awake turns the cubes' scene positions into an anchor cell plus offsets and hooks the
 * swipes up to Slide. From then on the rules work on cells alone: Slide moves the anchor as far as
 * CanPlace allows, and a tween brings the picture after it. When the tween ends, CheckRectangles
 * compares the groups pair by pair, fades a matching pair and wins on the second match. The moving
 * flag holds back further swipes until then.
 */
#include "game/levels/201-300/Level298/Level298.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/gesture/Swiper.h"
#include "game/levels/kit/trace/TraceMaker.h"

namespace Plumwick::Levels {
namespace {

constexpr int RECTANGLE_CELLS = 6;
constexpr float FADE_SECONDS = 0.3f;
constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;

// DeltaAngle takes the short way round the circle, so 360 counts as 0. The limit is strict: an
// angle exactly 45 degrees off is not near.
bool Near(float angle, float target) {
    return std::abs(Engine::Mathf::DeltaAngle(target, angle)) < 45.0f;
}

}  // namespace

// Left is what remains when the other three do not fit. A range of 135 to 225 has its middle at
// 180 and ends there, and so does 0 to 90, whose middle of 45 is near neither 0 nor 90.
Level298::Dir Level298::DirectionOf(float angleMin, float angleMax) {
    const float middle = (angleMin + angleMax) * 0.5f;
    if (Near(middle, 0.0f)) {
        return Dir::Right;
    }
    if (Near(middle, 90.0f)) {
        return Dir::Down;
    }
    if (Near(middle, -90.0f)) {
        return Dir::Up;
    }
    return Dir::Left;
}

// Steps are in columns and rows, not in world directions. The scene puts row 0 at the top, so
// Dir::Down, which lowers the row, carries a group up the screen. DirectionOf gives Dir::Down for
// a range around 90 degrees; the two functions have to be changed together.
glm::ivec2 Level298::StepOf(Dir direction) {
    switch (direction) {
        case Dir::Right:
            return {1, 0};
        case Dir::Down:
            return {0, -1};
        case Dir::Up:
            return {0, 1};
        case Dir::Left:
            return {-1, 0};
    }
    return {0, 0};
}

glm::ivec2 Level298::BoxSize(const std::vector<glm::ivec2>& cells) {
    if (cells.empty()) {
        return {0, 0};
    }
    glm::ivec2 low = cells[0];
    glm::ivec2 high = cells[0];
    for (const glm::ivec2 cell : cells) {
        low = glm::min(low, cell);
        high = glm::max(high, cell);
    }
    // Both end cells belong to the box, hence the 1: columns 4 to 5 and rows 0 to 2 give 2 by 3.
    return high - low + 1;
}

// Repeated cells are counted once, so two cubes on one cell cannot pass for six. With six
// different cells in a box of six there is no room for a gap; 3 by 2, 2 by 3 and 6 by 1 all pass,
// while six cells spread over a 4 by 2 box fail.
bool Level298::FormsRectangle(const std::vector<glm::ivec2>& cells) {
    std::set<std::pair<int, int>> distinct;
    for (const glm::ivec2 cell : cells) {
        distinct.insert({cell.x, cell.y});
    }
    const glm::ivec2 box = BoxSize(cells);
    return distinct.size() == RECTANGLE_CELLS && box.x * box.y == RECTANGLE_CELLS;
}

void Level298::Awake() {
    for (size_t g = 0; g < _groups.size(); ++g) {
        GroupItem& group = _groups[g];
        // Without a first cube there is no anchor to measure from. Such a group gets no offsets
        // and no swipe handler, so Slide is never called for it from here.
        if (group.cubes.empty() || group.cubes[0].Get() == nullptr) {
            continue;
        }
        group.currentGridPos = NearestCell(*group.cubes[0].Get());
        group.localOffsets.clear();
        for (const Engine::Ref<Engine::Transform>& cube : group.cubes) {
            // A missing cube still gets an entry, the anchor's own cell, which keeps the offsets
            // in step with the cubes.
            group.localOffsets.push_back(
                cube.Get() != nullptr ? NearestCell(*cube.Get()) - group.currentGridPos : glm::ivec2(0, 0));
        }
        if (Tools::Swiper* swiper = group.swiper.Get()) {
            for (Tools::Swiper::SwipeOption& option : swiper->swipeOptions) {
                const Dir direction = DirectionOf(option.angleMin, option.angleMax);
                // The handler keeps the group's index, not a reference, and the direction is
                // worked out once, here. Changing an option's angles later would not change where
                // it sends the group.
                option.onSwiped.Subscribe([this, g, direction] { Slide(g, direction); });
            }
        }
    }
}

void Level298::OnDestroy() {
    for (GroupItem& group : _groups) {
        // The tween's completion handler holds a bare pointer to this level, so it must not
        // outlive it.
        group.tween.Kill();
    }
}

glm::ivec2 Level298::NearestCell(const Engine::Transform& cube) const {
    const glm::vec3 at = cube.Position();
    glm::ivec2 best{0, 0};
    float bestDistance = std::numeric_limits<float>::max();
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const size_t index = static_cast<size_t>(_width * y + x);
            const Engine::Transform* cell = index < _gridCells.size() ? _gridCells[index].Get() : nullptr;
            if (cell == nullptr) {
                continue;
            }
            const glm::vec3 offset = cell->Position() - at;
            // The squared distance orders the cells just as the real one would. On a tie the
            // earlier cell stays, and without any usable cell the answer is column 0, row 0.
            const float distance = glm::dot(offset, offset);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = {x, y};
            }
        }
    }
    return best;
}

glm::vec3 Level298::CellPosition(glm::ivec2 cell) const {
    const size_t index = static_cast<size_t>(_width * cell.y + cell.x);
    const Engine::Transform* anchor = index < _gridCells.size() ? _gridCells[index].Get() : nullptr;
    return anchor != nullptr ? anchor->Position() : glm::vec3(0.0f);
}

std::vector<glm::ivec2> Level298::CellsOf(const GroupItem& group) const {
    std::vector<glm::ivec2> cells;
    for (const glm::ivec2 offset : group.localOffsets) {
        cells.push_back(group.currentGridPos + offset);
    }
    return cells;
}

// Tells whether the whole group fits with its anchor on the given cell. Its own present cells do
// not count as taken, or a group could never move by one; removed groups do not block either.
bool Level298::CanPlace(size_t group, glm::ivec2 anchor) const {
    for (const glm::ivec2 offset : _groups[group].localOffsets) {
        const glm::ivec2 cell = anchor + offset;
        if (cell.x < 0 || cell.y < 0 || cell.x >= _width || cell.y >= _height) {
            return false;
        }
        for (size_t other = 0; other < _groups.size(); ++other) {
            if (other == group || _groups[other].isRemoved) {
                continue;
            }
            const std::vector<glm::ivec2> taken = CellsOf(_groups[other]);
            if (std::find(taken.begin(), taken.end(), cell) != taken.end()) {
                return false;
            }
        }
    }
    return true;
}

void Level298::Slide(size_t index, Dir direction) {
    if (_isMoving || _isComplete || index >= _groups.size() || _groups[index].isRemoved) {
        return;
    }
    GroupItem& group = _groups[index];
    const glm::ivec2 step = StepOf(direction);
    glm::ivec2 final = group.currentGridPos;
    // One step at a time, so a group cannot jump over another. The loop ends because the anchor's
    // own offset is zero and some step must leave the grid.
    while (CanPlace(index, final + step)) {
        final += step;
    }
    if (final == group.currentGridPos) {
        return;
    }
    Kit::PlaySoundOnce(whoosh1);
    PlayHaptic(HapticPresetType::SoftImpact);
    const glm::ivec2 travelled = glm::abs(final - group.currentGridPos);
    // The cell changes at once, before the picture has moved; until the tween ends, only the
    // moving flag tells that the two differ.
    group.currentGridPos = final;
    _isMoving = true;
    group.tween.Kill();
    Engine::Transform* root = group.root.Get();
    const Engine::Transform* anchor = group.cubes[0].Get();
    if (root == nullptr || anchor == nullptr) {
        _isMoving = false;
        return;
    }
    // The tween moves the root, but it is the first cube that has to land on the cell. Adding the
    // distance between the two makes this right wherever the root sits.
    const glm::vec3 target = CellPosition(final) + (root->Position() - anchor->Position());
    // A slide is straight, so one of the two distances is zero and their sum is the number of
    // cells. Three cells take 3 x 0.08 = 0.24 seconds, and with linear easing the speed is the
    // same for long and short slides.
    group.tween = Engine::TransformTweens::Move(
                      *root, target, _durationPerCell * static_cast<float>(travelled.x + travelled.y))
                      .SetEase(Engine::Ease::Linear)
                      .OnComplete([this] {
                          // Cleared before the check, so the next swipe is accepted as soon as the
                          // slide is over, whether or not a rectangle was formed.
                          _isMoving = false;
                          CheckRectangles();
                      });
}

void Level298::CheckRectangles() {
    for (size_t i = 0; i < _groups.size(); ++i) {
        // With j below i, a pair comes up once per pass and has one key, such as "0_1".
        for (size_t j = 0; j < i; ++j) {
            std::vector<glm::ivec2> cells = CellsOf(_groups[j]);
            const std::vector<glm::ivec2> more = CellsOf(_groups[i]);
            cells.insert(cells.end(), more.begin(), more.end());
            const std::string key = std::to_string(j) + "_" + std::to_string(i);
            // Faded groups keep their cells, so a later pass finds the same rectangle again. The
            // stored key keeps it from being counted twice.
            if (!FormsRectangle(cells) || _pairs.count(key) != 0) {
                continue;
            }
            _pairs.insert(key);
            ++_rectCount;
            Kit::PlaySoundOnce(slideSet);
            PlayHaptic(HapticPresetType::Success);
            const glm::ivec2 box = BoxSize(cells);
            if (const Engine::Transform* root = _groups[j].root.Get()) {
                // Child 0 of the root is the flash for a box wider than tall, child 1 the one for
                // the rest. This relies on the order in which the scene adds the children.
                const int child = box.y < box.x ? 0 : 1;
                if (root->ChildCount() > child) {
                    if (AnimationTrigger* flash =
                            root->GetChild(child).GetSceneObject().GetComponent<AnimationTrigger>()) {
                        flash->TriggerAnimation();
                    }
                }
            }
            FadeGroup(_groups[j]);
            FadeGroup(_groups[i]);
            if (_rectCount > 1) {
                _isComplete = true;
                Win(WIN_COLOR_DELAY, WIN_DELAY);
                return;
            }
        }
    }
}

void Level298::FadeGroup(GroupItem& group) {
    // This flag alone frees the cells for other groups and makes Slide refuse this one. The
    // objects stay in the scene, only faded out.
    group.isRemoved = true;
    if (Tools::Swiper* swiper = group.swiper.Get()) {
        swiper->isActive = false;
    }
    for (const Engine::Ref<Engine::Transform>& cube : group.cubes) {
        Engine::Transform* transform = cube.Get();
        if (transform == nullptr) {
            continue;
        }
        if (Tools::TraceMaker* trace = transform->GetSceneObject().GetComponent<Tools::TraceMaker>()) {
            trace->Deactivate();
        }
        if (Engine::SpriteRenderer* sprite =
                transform->GetSceneObject().GetComponent<Engine::SpriteRenderer>()) {
            Engine::RendererTweens::Fade(*sprite, 0.0f, FADE_SECONDS);
        }
    }
}

}  // namespace Plumwick::Levels
