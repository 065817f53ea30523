/*
 * Runs a puzzle of tapped items and swapped number tiles, where the tile in slot i is the one that
 * counts for item i. Taps and finished drags lead to the same steps: Judge decides whether an item
 * bursts, and if none does, the solved flags are refreshed and a win is looked for. A burst locks
 * the board through _isResetting until the delayed FinishReset restores it. Tiles keep their place
 * in _numberItems; a swap exchanges their currentSlotIndex, which _slotPositions turns into a
 * world position.
 */
#include "game/levels/201-300/Level282/Level282.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {
namespace {

constexpr float FIRST_RESET_SECONDS = 0.25f;
constexpr float ANIMATIONS_AFTER_WIN_SECONDS = 1.0f;

Engine::Color HexColor(const std::string& hex) {
    // A string that does not parse as a colour gives opaque white.
    return Engine::Mathf::ParseHtmlColor("#" + hex).value_or(Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
}

void PaintKeepingAlpha(Engine::SpriteRenderer& sprite, const std::string& hex) {
    Engine::Color color = HexColor(hex);
    // The parsed colour brings its own alpha, so the sprite's current one is put back to keep its
    // opacity through a recolour.
    color.a = sprite.GetColor().a;
    sprite.SetColor(color);
}

}  // namespace

Level282::Verdict Level282::Judge(int taps, int required, int number) {
    // The smaller of the two numbers caps the taps: with required 2 and number 3 the third tap
    // bursts, with required 2 and number 1 the second does.
    const bool bursts = taps > required || taps > number;
    // Being lit depends on the visible number alone, so 1 tap with required 2 and number 1 is lit
    // yet not solved.
    return {bursts, !bursts && taps == number, !bursts && taps == required && number == required};
}

int Level282::OverlappedIndex(const std::vector<Engine::Bounds>& bounds, int index) {
    for (int other = 0; other < static_cast<int>(bounds.size()); ++other) {
        // A tile's bounds meet themselves, so without the index test a tile could become its own
        // partner.
        if (other != index &&
            bounds[static_cast<size_t>(index)].Intersects(bounds[static_cast<size_t>(other)])) {
            return other;
        }
    }
    return -1;
}

void Level282::Start() {
    _slotPositions.clear();
    for (size_t i = 0; i < _numberItems.size(); ++i) {
        NumberItem& tile = _numberItems[i];
        // A tile without a root still gets an entry, at the origin, so slot indexes and
        // _slotPositions stay aligned.
        const glm::vec3 position = tile.root ? tile.root->Position() : glm::vec3{0.0f};
        _slotPositions.push_back(position);
        tile.startPosition = position;
        tile.currentSlotIndex = static_cast<int>(i);
    }
    for (size_t i = 0; i < _touchItems.size(); ++i) {
        if (Tools::Toucher* toucher = _touchItems[i].toucher.Get()) {
            // The listener captures the index and looks the item up when the click comes, so it
            // holds no reference into the vector.
            Keep(toucher->onClick.Listen([this, i] { OnTouchClicked(static_cast<int>(i)); }));
        }
    }
    for (size_t i = 0; i < _numberItems.size(); ++i) {
        if (Tools::Dragger* dragger = _numberItems[i].dragger.Get()) {
            Keep(dragger->onDragEnded.Listen([this, i] { OnDragEnded(static_cast<int>(i)); }));
        }
    }
    ExtensionMethods::WaitAndDo(*this, FIRST_RESET_SECONDS, [this] { ResetLevelCompletely(); });
}

void Level282::ResetLevelCompletely() {
    _isLevelComplete = false;
    _isResetting = false;
    SetActiveInput(true);
    for (TouchItem& item : _touchItems) {
        ResetItem(item);
    }
    for (size_t i = 0; i < _numberItems.size(); ++i) {
        NumberItem& tile = _numberItems[i];
        // A slide still running would go on moving the tile after it was set home, so it ends
        // first.
        tile.moveTween.Kill();
        tile.currentSlotIndex = static_cast<int>(i);
        if (Engine::Transform* root = tile.root.Get()) {
            root->SetPosition(_slotPositions[i]);
        }
    }
}

void Level282::ResetItem(TouchItem& item) {
    item.currentClickCount = 0;
    item.isSolved = false;
    item.isFailed = false;
    if (Engine::SpriteRenderer* sprite = item.spriteRenderer.Get()) {
        sprite->SetEnabled(true);
        PaintKeepingAlpha(*sprite, _startColor);
    }
    if (Engine::SceneObject* burst = item.explosionObject.Get()) {
        burst->SetActive(false);
    }
}

void Level282::SetActiveInput(bool active) {
    for (TouchItem& item : _touchItems) {
        if (Tools::Toucher* toucher = item.toucher.Get()) {
            toucher->isActive = active;
        }
    }
    for (NumberItem& tile : _numberItems) {
        if (Tools::Dragger* dragger = tile.dragger.Get()) {
            dragger->isActive = active;
        }
    }
}

// Slot indexes start out distinct and are only exchanged, so a slot matches at most one tile. The
// -1 lies below every tap count, which makes Judge burst an item that has no tile; the board needs
// a tile for each item.
int Level282::GetNumberValueAtSlot(int slot) const {
    for (const NumberItem& tile : _numberItems) {
        if (tile.currentSlotIndex == slot) {
            return tile.numberValue;
        }
    }
    return -1;
}

void Level282::OnTouchClicked(int index) {
    TouchItem& item = _touchItems[static_cast<size_t>(index)];
    if (_isLevelComplete || _isResetting || item.isFailed) {
        return;
    }
    Kit::PlaySoundOnce(counterHit);
    PlayHaptic(HapticPresetType::LightImpact);
    if (AnimationTrigger* animation = item.animationTrigger.Get()) {
        animation->TriggerAnimation();
    }
    ++item.currentClickCount;
    // The tap is already counted here, so the one that passes the cap is the one that bursts.
    // Returning keeps the failed item from being repainted or counted towards a win.
    if (BurstIfOver(index)) {
        return;
    }
    UpdateTouchVisualAndSolvedState(index);
    WinIfAllSolved();
}

bool Level282::BurstIfOver(int index) {
    const TouchItem& item = _touchItems[static_cast<size_t>(index)];
    if (!Judge(item.currentClickCount, item.correctClickCount, GetNumberValueAtSlot(index)).bursts) {
        return false;
    }
    FailTouchItem(index);
    return true;
}

void Level282::WinIfAllSolved() {
    if (AllSolved()) {
        CompleteLevel();
    }
}

void Level282::UpdateTouchVisualAndSolvedState(int index) {
    TouchItem& item = _touchItems[static_cast<size_t>(index)];
    const int number = GetNumberValueAtSlot(index);
    const Verdict verdict = Judge(item.currentClickCount, item.correctClickCount, number);
    // Set before the sprite check, so an item without a sprite can still be solved.
    item.isSolved = verdict.solved;
    Engine::SpriteRenderer* sprite = item.spriteRenderer.Get();
    if (sprite == nullptr) {
        return;
    }
    // Both callers come here after BurstIfOver returned false, so this equality agrees with
    // verdict.lit.
    if (number == item.currentClickCount) {
        PaintKeepingAlpha(*sprite, _solvedColorHex);
        Kit::PlaySoundOnce(correctDing);
        PlayHaptic(HapticPresetType::Success);
    } else {
        PaintKeepingAlpha(*sprite, _startColor);
    }
}

bool Level282::AllSolved() const {
    for (const TouchItem& item : _touchItems) {
        if (!item.isSolved) {
            return false;
        }
    }
    // An empty list would pass the loop, so it is ruled out as a win here.
    return !_touchItems.empty();
}

void Level282::OnDragEnded(int index) {
    if (_isLevelComplete || _isResetting) {
        return;
    }
    std::vector<Engine::Bounds> bounds;
    for (const NumberItem& tile : _numberItems) {
        // A tile without a collider adds default bounds, because a position in this list must
        // equal the tile's index.
        bounds.push_back(tile.collider2D ? tile.collider2D->GetBounds() : Engine::Bounds{});
    }
    const int partner = OverlappedIndex(bounds, index);
    NumberItem& tile = _numberItems[static_cast<size_t>(index)];
    if (partner < 0) {
        // With no partner the tile returns to the slot it holds now, which after earlier swaps may
        // differ from its startPosition.
        SlideTo(tile, _slotPositions[static_cast<size_t>(tile.currentSlotIndex)], _snapBackDuration);
    } else {
        SwapNumbers(index, partner);
    }
    ValidateAllTouchedItemsAfterNumberSwap();
}

void Level282::SlideTo(NumberItem& tile, const glm::vec3& position, float seconds) {
    // Ending the old slide first keeps two tweens from pulling the same transform to different
    // places.
    tile.moveTween.Kill();
    if (Engine::Transform* root = tile.root.Get()) {
        tile.moveTween = Engine::TransformTweens::Move(*root, position, seconds);
    }
}

void Level282::SwapNumbers(int first, int second) {
    NumberItem& a = _numberItems[static_cast<size_t>(first)];
    NumberItem& b = _numberItems[static_cast<size_t>(second)];
    // Only the slot numbers change hands, so the indexes held by the listeners stay valid. If tile
    // 0 is dropped on tile 2 on a fresh board, tile 0 slides to _slotPositions[2] and tile 2 to
    // _slotPositions[0].
    std::swap(a.currentSlotIndex, b.currentSlotIndex);
    Kit::PlaySoundOnce(whoosh);
    PlayHaptic(HapticPresetType::SoftImpact);
    SlideTo(a, _slotPositions[static_cast<size_t>(a.currentSlotIndex)], _swapMoveDuration);
    SlideTo(b, _slotPositions[static_cast<size_t>(b.currentSlotIndex)], _swapMoveDuration);
}

void Level282::ValidateAllTouchedItemsAfterNumberSwap() {
    for (size_t i = 0; i < _touchItems.size(); ++i) {
        const int index = static_cast<int>(i);
        // The first burst ends the check, since the coming reset clears all items anyway. A drop
        // can cause it without a tap: 2 taps under a 3 hold, but not once a 1 takes its place.
        if (BurstIfOver(index)) {
            return;
        }
        UpdateTouchVisualAndSolvedState(index);
    }
    WinIfAllSolved();
}

void Level282::FailTouchItem(int index) {
    TouchItem& item = _touchItems[static_cast<size_t>(index)];
    if (item.isFailed) {
        return;
    }
    item.isSolved = false;
    item.isFailed = true;
    if (Engine::SpriteRenderer* sprite = item.spriteRenderer.Get()) {
        sprite->SetEnabled(false);
    }
    Kit::PlaySoundOnce(explosion);
    PlayHaptic(HapticPresetType::SoftImpact);
    if (Engine::SceneObject* burst = item.explosionObject.Get()) {
        burst->SetActive(true);
    }
    // Stops a reset still waiting, so that two cannot run for one board.
    if (_resetRoutine) {
        StopCoroutine(*_resetRoutine);
    }
    // The flag makes the tap and drag handlers return early, in addition to the inactive touchers
    // and draggers.
    _isResetting = true;
    SetActiveInput(false);
    _resetRoutine = ExtensionMethods::WaitAndDo(*this, _failResetDelay, [this] { FinishReset(); });
}

// Restores the same layout as ResetLevelCompletely, but lets the tiles slide home instead of
// jumping.
void Level282::FinishReset() {
    for (TouchItem& item : _touchItems) {
        ResetItem(item);
    }
    for (size_t i = 0; i < _numberItems.size(); ++i) {
        NumberItem& tile = _numberItems[i];
        tile.currentSlotIndex = static_cast<int>(i);
        SlideTo(tile, tile.startPosition, _swapMoveDuration);
    }
    SetActiveInput(true);
    // The routine has done its work, so its handle is dropped and a later burst finds nothing to
    // stop.
    _resetRoutine.reset();
    _isResetting = false;
}

void Level282::CompleteLevel() {
    // Set at once, so taps and drops during the delay before the animations change nothing.
    _isLevelComplete = true;
    ExtensionMethods::WaitAndDo(*this, ANIMATIONS_AFTER_WIN_SECONDS, [this] {
        for (TouchItem& item : _touchItems) {
            if (AnimationTrigger* animation = item.animationTrigger.Get()) {
                animation->TriggerAnimation();
            }
        }
    });
    Win(2.0f, 3.0f);
}

}  // namespace Plumwick::Levels
