/*
 * Judges two text fields as one answer and plays the matching reaction. Start hides the carets and
 * subscribes to both fields; selecting or deselecting a field swaps its caret and placeholder, and
 * ending an edit leads to CheckSuccess if the other field has text. A right pair locks the fields
 * and wins after a pause, while a wrong one empties them and flashes colours that are later played
 * back. Delayed steps look their references up again, since objects may be gone by then.
 */
#include "game/levels/101-200/Level123/Level123.h"

#include <algorithm>

#include "core/Animations/AnimationTrigger.h"
#include "core/UI/InputFieldDropAnimation.h"
#include "core/UI/MobileCaret.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/levels/framework/AutoColorTween.h"

namespace Plumwick::Levels {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

bool IsBlank(const std::string& text) {
    // all_of is true for an empty range, so an empty text counts as blank, just like one made of
    // spaces.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

void ShowCaret(MobileCaret* caret, bool shown) {
    if (caret != nullptr) {
        if (Engine::Image* image = caret->caretImage.Get()) {
            image->SetEnabled(shown);
        }
    }
}

void ShowPlaceholder(Engine::InputField& field, bool shown) {
    if (Engine::Graphic* placeholder = field.Placeholder()) {
        placeholder->GetSceneObject().SetActive(shown);
    }
}

}  // namespace

bool Level123::IsRightPair(const std::string& first, const std::string& second,
                           const std::vector<std::string>& days, const std::vector<std::string>& months) {
    // The two texts must come from different lists: "07" and "16" pass through the second half,
    // while "16" and "17" fail because neither is a month.
    return (Contains(days, first) && Contains(months, second)) ||
           (Contains(months, first) && Contains(days, second));
}

void Level123::Start() {
    // Runs before the null check below, so the carets are hidden even when a field is missing.
    ShowCaret(_mobileCaret1.Get(), false);
    ShowCaret(_mobileCaret2.Get(), false);
    Engine::InputField* one = _inputField1.Get();
    Engine::InputField* two = _inputField2.Get();
    if (one == nullptr || two == nullptr) {
        return;
    }
    MobileCaret* caretOne = _mobileCaret1.Get();
    MobileCaret* caretTwo = _mobileCaret2.Get();
    // The listeners capture raw pointers, so the fields and carets must live as long as these
    // subscriptions. A null caret is fine, because ShowCaret checks for it.
    Keep(one->onSelect.Listen([this, one, caretOne](const std::string&) { OnSelected(*one, caretOne); }));
    Keep(two->onSelect.Listen([this, two, caretTwo](const std::string&) { OnSelected(*two, caretTwo); }));
    Keep(one->onDeselect.Listen([this, one, caretOne](const std::string&) { OnDeselected(*one, caretOne); }));
    Keep(two->onDeselect.Listen([this, two, caretTwo](const std::string&) { OnDeselected(*two, caretTwo); }));
    // The pairs are crossed on purpose: each field passes its own caret but the opposite field,
    // whose text decides whether to judge.
    Keep(one->onEndEdit.Listen([this, two, caretOne](const std::string&) { OnEndEdit(*two, caretOne); }));
    Keep(two->onEndEdit.Listen([this, one, caretTwo](const std::string&) { OnEndEdit(*one, caretTwo); }));
}

void Level123::OnSelected(Engine::InputField& field, MobileCaret* caret) {
    ShowCaret(caret, true);
    ShowPlaceholder(field, false);
}

void Level123::OnDeselected(Engine::InputField& field, MobileCaret* caret) {
    ShowCaret(caret, false);
    ShowPlaceholder(field, true);
}

void Level123::OnEndEdit(Engine::InputField& other, MobileCaret* caret) {
    ShowCaret(caret, false);
    // Only the other field is tested. Ending an empty edit beside "16" is therefore judged, and
    // wrong, while the first entry of a round just waits.
    if (!IsBlank(other.Text())) {
        CheckSuccess();
    }
}

void Level123::CheckSuccess() {
    Engine::InputField* one = _inputField1.Get();
    Engine::InputField* two = _inputField2.Get();
    if (one == nullptr || two == nullptr) {
        return;
    }
    if (IsRightPair(one->Text(), two->Text(), _correctDays, _correctMonths)) {
        // Locked at once rather than after the pause, so the winning texts can't be edited while
        // the colours play.
        one->SetInteractable(false);
        two->SetInteractable(false);
        for (const Engine::Ref<Tools::AutoColorTween>& tween : _inputFieldColorTween) {
            if (Tools::AutoColorTween* alive = tween.Get()) {
                alive->PlayColorTween(_winColorInputField, 1.0f, false);
            }
        }
        // The pause is as long as the 1.0 given to the tweens above, so the frames and the win
        // follow the colour change.
        ExtensionMethods::WaitAndDo(*this, WIN_PAUSE_SECONDS, [this] {
            for (const Engine::Ref<AnimationTrigger>& frame : _inputFieldFrameAnimationTriggers) {
                if (AnimationTrigger* alive = frame.Get()) {
                    alive->TriggerAnimation();
                }
            }
            for (const Engine::Ref<Tools::AutoColorTween>& tween : _inputFieldColorTween) {
                if (Tools::AutoColorTween* alive = tween.Get()) {
                    alive->ChangeInitialColor(_winColorInputField, false);
                }
            }
            Win(1.0f, 2.5f);
        });
        return;
    }
    // The drop is started while the fields still hold the wrong texts; they are cleared only
    // afterwards.
    for (const Engine::Ref<InputFieldDropAnimation>& drop : _dropAnimations) {
        if (InputFieldDropAnimation* alive = drop.Get()) {
            alive->DropLetters();
        }
    }
    // With both texts empty, the next edit to end finds a blank neighbour, so a new round needs
    // both fields filled again.
    one->SetText("");
    two->SetText("");
    for (const Engine::Ref<Tools::AutoColorTween>& tween : _inputFieldColorTween) {
        if (Tools::AutoColorTween* alive = tween.Get()) {
            alive->PlayColorTween(_failColorInputField, FLASH_SECONDS, true);
        }
    }
    for (const Engine::Ref<Tools::AutoColorTween>& tween : _inputFieldFrameColorTween) {
        if (Tools::AutoColorTween* alive = tween.Get()) {
            alive->PlayColorTween(_failColor, FLASH_SECONDS, true);
        }
    }
    // Counted from the start of the flash, not its end: with 0.2 to reach the colour, it holds for
    // about 1.3 of the 1.5 seconds before going back.
    ExtensionMethods::WaitAndDo(*this, FLASH_HOLD_SECONDS, [this] {
        for (const auto* group : {&_inputFieldColorTween, &_inputFieldFrameColorTween}) {
            for (const Engine::Ref<Tools::AutoColorTween>& tween : *group) {
                if (Tools::AutoColorTween* alive = tween.Get()) {
                    alive->PlayColorTweenBackward(false, FLASH_SECONDS);
                }
            }
        }
    });
}

}  // namespace Plumwick::Levels
