/*
 * Listens to the draggers of a set of boxes and decides when they all lie on one pile. Picking a
 * box up brings it to the front; letting it go compares its bounds with the others, for the nod
 * and then for the win. Once won, the flag makes both handlers return at once.
 */
#include "game/levels/201-300/Level246/Level246.h"

#include <algorithm>
#include <cmath>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {

// The limit is inclusive and depth is ignored. With widths of 1 and 3 and a margin of 5, the
// centres may lie 0.05 apart along x, as the smaller width counts.
bool Level246::AreAligned(const Engine::Bounds& a, const Engine::Bounds& b, float marginPercent) {
    const float fraction = marginPercent / 100.0f;
    const glm::vec3 sizeA = a.Size();
    const glm::vec3 sizeB = b.Size();
    return std::abs(a.center.x - b.center.x) <= fraction * std::min(sizeA.x, sizeB.x) &&
           std::abs(a.center.y - b.center.y) <= fraction * std::min(sizeA.y, sizeB.y);
}

void Level246::Start() {
    for (size_t i = 0; i < _boxes.size(); ++i) {
        if (Tools::Dragger* dragger = _boxes[i].dragger.Get()) {
            // The handlers keep an index and use it without a range check, so a box must not be
            // removed or reordered while its dragger can still fire.
            dragger->onDragStarted.Subscribe([this, i] { HandleDragBegin(i); });
            dragger->onDragEnded.Subscribe([this, i] { HandleDragEnd(i); });
        }
    }
}

// Every listener goes, the scene's own included, as the boxes belong to this level alone.
void Level246::OnDestroy() {
    for (const BoxData& box : _boxes) {
        if (Tools::Dragger* dragger = box.dragger.Get()) {
            dragger->onDragStarted.RemoveAllListeners();
            dragger->onDragEnded.RemoveAllListeners();
        }
    }
}

// A box without a sprite counts as not stacked, which also rules out a win.
bool Level246::AreBoxesStacked(size_t a, size_t b) const {
    const Engine::SpriteRenderer* first = _boxes[a].spriteRenderer.Get();
    const Engine::SpriteRenderer* second = _boxes[b].spriteRenderer.Get();
    return first != nullptr && second != nullptr &&
           AreAligned(first->GetBounds(), second->GetBounds(), _placementMarginPercent);
}

void Level246::HandleDragBegin(size_t box) {
    if (_won) {
        return;
    }
    PlayHaptic(HapticPresetType::LightImpact);
    // The counter only grows, so the box picked up last gets the highest order of those moved so
    // far.
    ++_sortingIndex;
    if (Engine::SpriteRenderer* sprite = _boxes[box].spriteRenderer.Get()) {
        sprite->SetSortingOrder(_sortingIndex);
    }
    PlayAnimation(box);
}

void Level246::HandleDragEnd(size_t box) {
    if (_won) {
        return;
    }
    Kit::PlaySoundOnce(whoosh);
    PlayHaptic(HapticPresetType::LightImpact);
    for (size_t other = 0; other < _boxes.size(); ++other) {
        if (other != box && AreBoxesStacked(box, other)) {
            PlayAnimation(box);
            break;
        }
    }
    CheckForWin();
}

void Level246::CheckForWin() {
    // With no box or a single one, the loops below would find no failing pair and the level would
    // be won.
    if (_boxes.size() != BOX_COUNT) {
        return;
    }
    // Every pair is compared because alignment does not carry over: three boxes each 4 % further
    // along line up with their neighbours, yet the outer two are 8 % apart.
    for (size_t i = 0; i < _boxes.size(); ++i) {
        for (size_t j = i + 1; j < _boxes.size(); ++j) {
            if (!AreBoxesStacked(i, j)) {
                return;
            }
        }
    }
    // Set before the draggers are switched off, so a drag event raised meanwhile is ignored.
    _won = true;
    for (const BoxData& box : _boxes) {
        if (Tools::Dragger* dragger = box.dragger.Get()) {
            dragger->SetEnabled(false);
        }
    }
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

void Level246::PlayAnimation(size_t box) const {
    if (::AnimationTrigger* trigger = _boxes[box].animationTrigger.Get()) {
        trigger->TriggerAnimation();
    }
}

}  // namespace Plumwick::Levels
