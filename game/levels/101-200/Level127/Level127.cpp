/*
 * Runs a puzzle in which number pieces touching a board build up an answer. Start hooks each
 * piece's drag and trigger events to its slot; a touch goes through AddNumber, which hides the
 * piece and joins its digits, to CheckAnswer, which waits for more, wins or resets. _isLevelActive
 * gates both handlers: it drops when an answer is judged and returns only at the end of
 * ResetLevel's delay.
 */
#include "game/levels/101-200/Level127/Level127.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/UI/InputFieldDropAnimation.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIText.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {

std::string Level127::Joined(const std::string& current, int value, const std::string& target) {
    const std::string digits = std::to_string(value);
    if (current.empty()) {
        return digits;
    }
    // With target "16", "6" followed by 1 would read "61", so the 1 goes in front. "3" followed by
    // 6 matches in neither order and is appended as "36".
    if (current + digits != target && digits + current == target) {
        return digits + current;
    }
    return current + digits;
}

void Level127::Start() {
    _currentAnswer.clear();
    if (Engine::InputField* field = _answerText.Get()) {
        field->SetText(EMPTY_ANSWER);
        if (const Engine::UIText* text = field->TextComponent()) {
            _initialTextColor = text->GetColor();
        }
    }
    // Each handler knows its piece by index and checks that the level is still there.
    const Engine::Ref<Level127> self(this);
    // Only slots present now get handlers, so _slots has to be filled before Start runs. The start
    // position is read here too, before the player can move the piece.
    for (size_t i = 0; i < _slots.size(); ++i) {
        SlotData& slot = _slots[i];
        Tools::Dragger* dragger = slot.Dragger.Get();
        Tools::TriggerEmitter* emitter = slot.TriggerEmitter.Get();
        if (dragger == nullptr || emitter == nullptr) {
            continue;
        }
        slot.StartPos = dragger->GetTransform().Position();
        emitter->onTriggerEnter2D.Subscribe([self, i](Engine::Collider2D& other) {
            if (Level127* level = self.Get()) {
                level->OnPieceTouched(i, other);
            }
        });
        dragger->onDragEnded.Subscribe([self, i] {
            if (Level127* level = self.Get()) {
                level->OnDragEnded(i);
            }
        });
    }
}

void Level127::OnPieceTouched(size_t index, Engine::Collider2D& other) {
    if (_isLevelActive && other.GetSceneObject().Tag() == BOARD_TAG) {
        AddNumber(_slots[index]);
    }
}

void Level127::OnDragEnded(size_t index) {
    SlotData& slot = _slots[index];
    Tools::Dragger* dragger = slot.Dragger.Get();
    // A piece taken in by the board is inactive and needs no return. One released while an answer
    // is being judged stays where it is until ResetLevel's callback puts it home.
    if (dragger == nullptr || !dragger->GetSceneObject().ActiveSelf() || !_isLevelActive) {
        return;
    }
    Engine::TransformTweens::Move(dragger->GetTransform(), slot.StartPos, RETURN_SECONDS);
}

void Level127::AddNumber(SlotData& slot) {
    if (Tools::Dragger* dragger = slot.Dragger.Get()) {
        dragger->CancelDrag(false);
        dragger->GetSceneObject().SetActive(false);
    }
    Kit::PlaySoundOnce(dropSound);
    PlayHaptic(HapticPresetType::LightImpact);
    // The answer is shown before it is judged, because a wrong one makes CheckAnswer blank the
    // field again.
    _currentAnswer = Joined(_currentAnswer, slot.Value, _targetAnswer);
    ShowAnswer(_currentAnswer);
    CheckAnswer();
}

void Level127::CheckAnswer() {
    // Counts characters, not pieces: 12 alone is judged at once, and 1 followed by 12 is judged as
    // "112".
    if (_currentAnswer.size() < 2) {
        return;
    }
    // Closed before either outcome, so no further piece counts during the win wait or the reset.
    // After a win it stays closed.
    _isLevelActive = false;
    if (_currentAnswer == _targetAnswer) {
        if (AnimationTrigger* outline = _boardOutlineAnim.Get()) {
            outline->TriggerAnimation();
        }
        ExtensionMethods::WaitAndDo(*this, WIN_WAIT_SECONDS,
                                    [this] { Win(_winColorChangeDelay, _winDelay); });
        return;
    }
    PlayHaptic(HapticPresetType::Failure);
    ResetLevel();
}

void Level127::ResetLevel() {
    for (const Engine::Ref<Engine::SpriteRenderer>& board : boardSprites) {
        if (Engine::SpriteRenderer* sprite = board.Get()) {
            // Two loops of half the delay each, 0.5 seconds to the fail colour and 0.5 back, so
            // the flash ends as the one-second delay does.
            Engine::RendererTweens::ColorKeepAlpha(*sprite, _failColor, _failDelay * 0.5f)
                .SetLoops(2, Engine::LoopType::Yoyo);
        }
    }
    _currentAnswer.clear();
    // The letters are dropped while the field still holds the wrong answer; blanking it comes
    // after.
    if (InputFieldDropAnimation* drop = _dropAnimation.Get()) {
        drop->DropLetters();
    }
    ShowAnswer("");
    ExtensionMethods::WaitAndDo(*this, _failDelay, [this] {
        // The question mark is display only. _currentAnswer stays empty, so the next piece starts
        // a new answer.
        ShowAnswer(EMPTY_ANSWER);
        if (Engine::InputField* field = _answerText.Get()) {
            if (Engine::UIText* text = field->TextComponent()) {
                text->SetColor(_initialTextColor);
            }
        }
        _isLevelActive = true;
        for (SlotData& slot : _slots) {
            Tools::Dragger* dragger = slot.Dragger.Get();
            if (dragger == nullptr) {
                continue;
            }
            dragger->GetSceneObject().SetActive(true);
            dragger->SetEnabled(true);
            // A return move still running would go on changing the position after it is set, so it
            // is ended first.
            Engine::Tweens::Kill(dragger->GetTransform());
            dragger->GetTransform().SetPosition(slot.StartPos);
        }
    });
}

void Level127::ShowAnswer(const std::string& text) {
    if (Engine::InputField* field = _answerText.Get()) {
        field->SetText(text);
    }
}

}  // namespace Plumwick::Levels
