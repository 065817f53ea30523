/*
 * Runs a puzzle in which the player drags corner points to form named shapes. While a corner
 * moves, the edges are redrawn between the sorted corners, and when it is let go the corners are
 * tested for a shape not yet found. A find marks its word, plays the feedback and checks whether
 * the entries in detectedShapes are all true, which wins the level. Start fills that map from the
 * word list, so the words decide what has to be found.
 */
#include "game/levels/101-200/Level111/Level111.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {
namespace {

constexpr float WORD_SWELL_SCALE = 1.15f;
constexpr float WORD_SWELL_SECONDS = 0.3f;

}  // namespace

// Looked up on first use and kept. A failed lookup is not remembered, so the next call tries
// again; callers must accept null.
Tools::AutoColorTween* Level111::WordItem::TextColorTween() {
    if (!_textColorTween) {
        if (Engine::SceneObject* object = word.Get()) {
            _textColorTween = object->GetComponent<Tools::AutoColorTween>();
        }
    }
    return _textColorTween.Get();
}

void Level111::WordItem::SetComplete() {
    if (Tools::AutoColorTween* tween = TextColorTween()) {
        tween->PlayColorTween(0.0f, false);
    }
    Engine::SceneObject* object = word.Get();
    if (object == nullptr) {
        return;
    }
    Engine::Transform& transform = object->GetTransform();
    // The way back starts when the swell has ended, so the whole movement takes 0.6 s. It returns
    // to scale 1, which assumes that the word rests at that size.
    Engine::TransformTweens::Scale(transform, WORD_SWELL_SCALE, WORD_SWELL_SECONDS).OnComplete([&transform] {
        Engine::TransformTweens::Scale(transform, 1.0f, WORD_SWELL_SECONDS);
    });
}

void Level111::WordItem::SetIdle(const Engine::Color& color) {
    if (Tools::AutoColorTween* tween = TextColorTween()) {
        tween->ChangeInitialColor(color, true);
    }
}

bool Level111::IsFound(ShapeType type) const {
    // Uses find rather than the [] operator, which would add a missing shape as false and leave
    // CheckWin waiting for a shape that has no word.
    const auto entry = detectedShapes.find(type);
    return entry != detectedShapes.end() && entry->second;
}

void Level111::Start() {
    UpdateEdges();
    levelLocked = false;
    detectedShapes.clear();
    for (const Engine::Ref<Engine::SpriteRenderer>& edge : edgeSprites) {
        if (Engine::SpriteRenderer* sprite = edge.Get()) {
            // Sliced, so the drawn size is the edge's length and thickness.
            sprite->SetDrawMode(Engine::SpriteDrawMode::Sliced);
        }
    }
    for (WordItem& item : words) {
        // The square counts as found from the start, so it never has to be made and its word is
        // shown complete at once.
        if (item.shapeType == ShapeType::Square) {
            item.SetComplete();
            detectedShapes[ShapeType::Square] = true;
        } else {
            detectedShapes[item.shapeType] = false;
        }
    }
    for (const Engine::Ref<Tools::Dragger>& corner : circleDraggers) {
        Tools::Dragger* dragger = corner.Get();
        if (dragger == nullptr) {
            continue;
        }
        dragger->onDragStarted.Subscribe([this] { Kit::PlaySoundOnce(moveWhooshSFX); });
        // During a drag just the edges follow. Shapes are tested on release, so passing through
        // one on the way does not count.
        dragger->onDrag.Subscribe([this] { UpdateEdges(); });
        dragger->onDragEnded.Subscribe([this] {
            UpdateEdges();
            CheckShapes();
        });
    }
}

Level111_ShapeRules Level111::Rules() const {
    Level111_ShapeRules rules;
    rules.angleTolerance = angleTolerance;
    rules.distanceTolerance = distanceTolerance;
    return rules;
}

// Fills sorted with the corners in order of angle, so that neighbours in the array are neighbours
// on the outline. Returns false and leaves it untouched when the number of draggers is wrong or
// one is missing.
bool Level111::SortedCorners(Level111_ShapeRules::Corners& sorted) const {
    if (circleDraggers.size() != sorted.size()) {
        return false;
    }
    Level111_ShapeRules::Corners corners{};
    for (size_t i = 0; i < corners.size(); ++i) {
        const Tools::Dragger* dragger = circleDraggers[i].Get();
        if (dragger == nullptr) {
            return false;
        }
        corners[i] = dragger->GetTransform().Position();
    }
    sorted = Level111_ShapeRules::SortPointsByAngle(corners);
    return true;
}

void Level111::UpdateEdges() {
    Level111_ShapeRules::Corners p{};
    if (!SortedCorners(p)) {
        return;
    }
    const size_t count = std::min(edgeSprites.size(), p.size());
    for (size_t i = 0; i < count; ++i) {
        Engine::SpriteRenderer* sprite = edgeSprites[i].Get();
        if (sprite == nullptr) {
            continue;
        }
        const glm::vec3& a = p[i];
        const glm::vec3& b = p[(i + 1) % p.size()];
        Engine::Transform& transform = sprite->GetTransform();
        // For a at (0, 0) and b at (3, 4) the sprite goes to (1.5, 2), turns by about 53 degrees
        // and becomes 5 long. Its length runs along its own x axis, hence the angle of the
        // difference.
        transform.SetPosition((a + b) / 2.0f);
        transform.SetEulerAngles({0.0f, 0.0f, glm::degrees(std::atan2(b.y - a.y, b.x - a.x))});
        sprite->SetSize({glm::length(b - a), edgeThickness});
    }
}

void Level111::CheckShapes() {
    Level111_ShapeRules::Corners sorted{};
    if (!SortedCorners(sorted)) {
        return;
    }
    if (const std::optional<ShapeType> shape = Rules().FirstNewShape(sorted, detectedShapes)) {
        OnShapeDetected(*shape);
    }
}

void Level111::OnShapeDetected(ShapeType type) {
    if (IsFound(type)) {
        return;
    }
    // Set before CheckWin reads the map, or the last shape would not count.
    detectedShapes[type] = true;
    const auto word = std::find_if(words.begin(), words.end(),
                                   [type](const WordItem& item) { return item.shapeType == type; });
    if (word != words.end()) {
        word->SetComplete();
    }
    Kit::PlaySoundOnce(chimeButtonSFX);
    PlayHaptic(HapticPresetType::Success);
    CheckWin();
}

void Level111::CheckWin() {
    const bool allFound = std::all_of(detectedShapes.begin(), detectedShapes.end(),
                                      [](const auto& entry) { return entry.second; });
    if (allFound) {
        HandleWin();
    }
}

void Level111::HandleWin() {
    if (levelLocked) {
        return;
    }
    levelLocked = true;
    for (const Engine::Ref<Tools::Dragger>& corner : circleDraggers) {
        if (Tools::Dragger* dragger = corner.Get()) {
            // The corners are frozen so that the winning shape stays as the player made it.
            dragger->isActive = false;
        }
    }
    Win(0.5f, 0.5f);
}

}  // namespace Plumwick::Levels
