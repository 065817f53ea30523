/*
 * Grows a path of highlighted cells over a numbered grid, one tap at a time. Start records how the
 * sprites look at rest, hooks up the taps and lights the start cell; an accepted tap then
 * recolours the old head and makes the tapped cell the new one. A tap that breaks the step rule
 * locks input, tints and drops the path, and a delayed call brings back the recorded look. The
 * head index and the count move together, since the next step is judged from the head and the win
 * from the count.
 */
#include "game/levels/201-300/Level243/Level243.h"

#include <algorithm>
#include <cstdlib>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/common/RemoteConfig/FRCExtensions.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

// The cycle length does not follow the size of piano: in a longer list, entries past the third
// would not be played.
constexpr int NOTES_IN_CYCLE = 3;

Engine::Color WithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

// Stops the highlight's fall and puts it back where it rests.
void Settle(const Level243::Cell& cell, Engine::SpriteRenderer& sprite) {
    Engine::Transform& transform = sprite.GetTransform();
    Engine::Tweens::Kill(transform);
    Engine::Tweens::Kill(sprite);
    transform.SetLocalPosition(cell.spriteStartLocalPosition);
    transform.SetLocalEulerAngles(cell.spriteStartLocalEulerAngles);
}

}  // namespace

bool Level243::IsStepAllowed(int columns, int fromIndex, int fromNumber, int toIndex, int toNumber) {
    if (columns <= 0 || fromIndex == toIndex) {
        return false;
    }
    // In five columns, cell 7 is row 1, column 2 and cell 13 is row 2, column 3, so they touch
    // diagonally. Cells 4 and 5 are next to each other by index but sit in columns 4 and 0, so the
    // column check turns them down.
    const int rows = std::abs(fromIndex / columns - toIndex / columns);
    const int cols = std::abs(fromIndex % columns - toIndex % columns);
    return rows <= 1 && cols <= 1 && std::abs(fromNumber - toNumber) == 1;
}

bool Level243::HasValidNumber(const Cell& cell, int& number) {
    number = 0;
    const Engine::TextRenderer* label = cell.text.Get();
    if (label == nullptr) {
        return false;
    }
    const std::optional<int> parsed = Shell::FRCExtensions::TryParseInt(label->Text());
    if (!parsed) {
        return false;
    }
    number = *parsed;
    return true;
}

void Level243::Start() {
    // Kept as long as _gridSprites, with white standing in for a missing sprite, because ResetGrid
    // reads both lists by the same index.
    _gridStartColors.assign(_gridSprites.size(), Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    for (size_t i = 0; i < _gridSprites.size(); ++i) {
        if (const Engine::SpriteRenderer* sprite = _gridSprites[i].Get()) {
            _gridStartColors[i] = sprite->GetColor();
        }
    }
    _clicks.Clear();
    for (size_t i = 0; i < _cells.size(); ++i) {
        Cell& cell = _cells[i];
        cell.isSelected = false;
        cell.isActive = HasValidNumber(cell, cell.number);
        if (Engine::SpriteRenderer* sprite = cell.sprite.Get()) {
            // Read before the level starts any tween, as Settle later puts the highlight back to
            // exactly these values.
            const Engine::Transform& transform = sprite->GetTransform();
            cell.spriteStartLocalPosition = transform.LocalPosition();
            cell.spriteStartLocalEulerAngles = transform.LocalEulerAngles();
            cell.spriteStartColor = sprite->GetColor();
            sprite->SetEnabled(false);
        }
        if (Tools::Toucher* toucher = cell.toucher.Get()) {
            const int index = static_cast<int>(i);
            _clicks.Replace(*toucher, [this, index] { OnCellClicked(index); });
        }
    }
    // Has to follow the loop, which decides isActive and switches the highlights off.
    SelectStartCell();
}

void Level243::OnDestroy() {
    // The click handlers hold a bare this, so they must not outlive the level.
    _clicks.Clear();
    _resetTween.Kill();
    KillHighlightTweens();
}

void Level243::SelectStartCell() {
    // Without a usable start cell there is no head and the count stays at zero, so the first tap
    // may land on any numbered cell.
    if (_startSelectedIndex < 0 || _startSelectedIndex >= static_cast<int>(_cells.size()) ||
        !_cells[static_cast<size_t>(_startSelectedIndex)].isActive) {
        return;
    }
    MakeHead(_cells[static_cast<size_t>(_startSelectedIndex)], _startSelectedIndex);
    _clickedCount = 1;
}

void Level243::MakeHead(Cell& cell, int index) {
    cell.isSelected = true;
    if (Engine::SpriteRenderer* sprite = cell.sprite.Get()) {
        // Settled first, so that a tween still running cannot move or tint the highlight after it
        // is lit.
        Settle(cell, *sprite);
        sprite->SetColor(WithAlpha(_lastClickedColor, cell.spriteStartColor.a));
        sprite->SetEnabled(true);
    }
    _lastClickedIndex = index;
}

void Level243::OnCellClicked(int index) {
    if (index < 0 || index >= static_cast<int>(_cells.size()) || _inputLocked) {
        return;
    }
    Cell& cell = _cells[static_cast<size_t>(index)];
    if (!cell.isActive || cell.isSelected) {
        return;
    }
    // Wrapping before the lookup keeps the position at 0, 1 or 2, so four taps play sounds 0, 1,
    // 2, 0. The note comes before the step check, so a wrong tap plays one and moves the cycle on
    // as well.
    if (_audioCount == NOTES_IN_CYCLE) {
        _audioCount = 0;
    }
    if (_audioCount < static_cast<int>(piano.size())) {
        Kit::PlaySoundOnce(piano[static_cast<size_t>(_audioCount)]);
    }
    ++_audioCount;
    PlayHaptic(HapticPresetType::LightImpact);

    if (_lastClickedIndex >= 0) {
        const Cell& head = _cells[static_cast<size_t>(_lastClickedIndex)];
        if (!IsStepAllowed(_columns, _lastClickedIndex, head.number, index, cell.number)) {
            Kit::PlaySoundOnce(wrong);
            PlayHaptic(HapticPresetType::Failure);
            // The tapped cell has not been selected at this point, so it neither lights up nor
            // falls with the path.
            FailAndReset();
            return;
        }
        if (Engine::SpriteRenderer* sprite = head.sprite.Get(); sprite != nullptr && sprite->Enabled()) {
            sprite->SetColor(WithAlpha(_correctColor, head.spriteStartColor.a));
        }
    }
    MakeHead(cell, index);
    // The start cell already counts as one, so eighteen right taps bring the count to nineteen.
    ++_clickedCount;
    // Taps still count after the win; the win itself happens once.
    if (_clickedCount >= _requiredClicksToWin) {
        if (::AnimationTrigger* win = _winAnim.Get()) {
            win->TriggerAnimation();
        }
        Win(WIN_COLOR_DELAY, WIN_DELAY);
    }
}

void Level243::FailAndReset() {
    // Stays set until ResetGrid, so no tap can extend a path that is falling.
    _inputLocked = true;
    for (Cell& cell : _cells) {
        Engine::SpriteRenderer* sprite = cell.sprite.Get();
        if (!cell.isSelected || sprite == nullptr || !sprite->Enabled()) {
            continue;
        }
        Engine::Transform& transform = sprite->GetTransform();
        Engine::Tweens::Kill(transform);
        Engine::Tweens::Kill(*sprite);
        sprite->SetColor(WithAlpha(_wrongColor, sprite->GetColor().a));
        Engine::TransformTweens::LocalMoveY(transform, transform.LocalPosition().y - _wrongFallDistance,
                                            _wrongFallDuration)
            .SetEase(Engine::Ease::InQuad);
        Engine::TransformTweens::LocalRotate(
            transform, cell.spriteStartLocalEulerAngles + glm::vec3(0.0f, 0.0f, _wrongRotateZ),
            _wrongFallDuration)
            .SetEase(Engine::Ease::OutQuad);
    }
    for (const Engine::Ref<Engine::SpriteRenderer>& ref : _gridSprites) {
        if (Engine::SpriteRenderer* sprite = ref.Get()) {
            sprite->SetColor(WithAlpha(_wrongColor, sprite->GetColor().a));
        }
    }
    _resetTween.Kill();
    const Engine::Ref<Level243> self(this);
    // Waits for the longer of the two times, max(0.5, 0.35) = 0.5 with the defaults, so a longer
    // fall would not be cut short. The reference is looked up again when the call fires, in case
    // the level is gone by then.
    _resetTween = Engine::Tweens::DelayedCall(
        std::max(_resetDelay, _wrongFallDuration),
        [self] {
            if (Level243* level = self.Get()) {
                level->ResetGrid();
            }
        },
        true);
}

void Level243::ResetGrid() {
    for (Cell& cell : _cells) {
        cell.isSelected = false;
        if (Engine::SpriteRenderer* sprite = cell.sprite.Get()) {
            Settle(cell, *sprite);
            sprite->SetColor(cell.spriteStartColor);
            sprite->SetEnabled(false);
        }
    }
    for (size_t i = 0; i < _gridSprites.size(); ++i) {
        if (Engine::SpriteRenderer* sprite = _gridSprites[i].Get()) {
            sprite->SetColor(_gridStartColors[i]);
        }
    }
    _inputLocked = false;
    _lastClickedIndex = -1;
    // SelectStartCell raises this to one again if the start cell is usable. _audioCount is left
    // alone, so the notes carry on from where they were.
    _clickedCount = 0;
    SelectStartCell();
}

void Level243::KillHighlightTweens() {
    // Only stops the motion; nothing is put back to rest, unlike in Settle.
    for (const Cell& cell : _cells) {
        if (Engine::SpriteRenderer* sprite = cell.sprite.Get()) {
            Engine::Tweens::Kill(sprite->GetTransform());
            Engine::Tweens::Kill(*sprite);
        }
    }
}

}  // namespace Plumwick::Levels
