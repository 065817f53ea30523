/*
 * Runs a level of number fields that is won when each field holds its target value. Selecting a
 * field clears it and opens an edit; the edit closes when the text reaches FIELD_CHARACTERS or
 * when the field is deselected. Closing an edit checks the answers, but only once no field is
 * empty. A match ends the level, while a mismatch locks the fields for FAIL_LOCK_SECONDS and then
 * clears them. The editing flags run parallel to CoordinateDatas and make sure one edit is judged
 * once.
 */
#include "game/levels/101-200/Level108/Level108.h"

#include <charconv>

#include "core/Animations/AnimationTrigger.h"
#include "core/UI/MobileCaret.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIText.h"
#include "game/levels/framework/LevelHaptics.h"

namespace Plumwick::Levels {
namespace {

// Accepts a text only if all of it is one int: "07" gives 7 and "-5" gives -5, while "5x", "+5",
// an empty text and a number too large for int are refused.
bool ParseWhole(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && last == end && !text.empty();
}

void Trigger(const Engine::Ref<AnimationTrigger>& trigger) {
    if (AnimationTrigger* t = trigger.Get()) {
        t->TriggerAnimation();
    }
}

}  // namespace

// Compares by value and position, so "07" matches a target of 7, and the same numbers in another
// order fail.
bool Level108::Matches(const std::vector<std::string>& texts, const std::vector<int>& targets) {
    if (texts.size() != targets.size()) {
        return false;
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        int value = 0;
        if (!ParseWhole(texts[i], value) || value != targets[i]) {
            return false;
        }
    }
    return true;
}

void Level108::Start() {
    // Sized before the listeners are attached, because they index into it.
    editing.assign(CoordinateDatas.size(), false);
    for (size_t i = 0; i < CoordinateDatas.size(); ++i) {
        CoordinatData& data = CoordinateDatas[i];
        if (Engine::InputField* field = data.inputField.Get()) {
            field->SetText("");
            field->SetCharacterLimit(FIELD_CHARACTERS);
            field->SetContentType(Engine::InputField::ContentType::IntegerNumber);
            // The index is captured by value, as each listener outlives the loop; it stays valid
            // only while CoordinateDatas keeps its size and order.
            Keep(field->onSelect.Listen([this, i](const std::string&) { OnInputSelected(i); }));
            Keep(field->onDeselect.Listen([this, i](const std::string&) { OnInputDeselected(i); }));
            Keep(field->onValueChanged.Listen(
                [this, i](const std::string& text) { OnValueChanged(i, text); }));
        }
        ShowCaret(data, false);
        SetTextColor(data, data.defaultColor);
    }
}

void Level108::OnInputSelected(size_t index) {
    CoordinatData& data = CoordinateDatas[index];
    editing[index] = true;
    if (Engine::InputField* field = data.inputField.Get()) {
        field->SetText("");
    }
    SetTextColor(data, selectedTextColor);
    ShowCaret(data, true);
}

// Judges entries shorter than the limit, such as a single digit, which OnValueChanged passes over.
void Level108::OnInputDeselected(size_t index) {
    CoordinatData& data = CoordinateDatas[index];
    SetTextColor(data, data.defaultColor);
    // The second character already judged this edit.
    if (!editing[index]) {
        return;
    }
    editing[index] = false;
    if (IsAllInputsNotEmpty()) {
        CheckAllInputs();
    }
}

void Level108::OnValueChanged(size_t index, const std::string& text) {
    if (text.size() != static_cast<size_t>(FIELD_CHARACTERS) || !editing[index]) {
        return;
    }
    CoordinatData& data = CoordinateDatas[index];
    // Closed before leaving the field, so the deselect that follows does not judge it again.
    editing[index] = false;
    // Leaving the selection too ends the edit, and lets the next tap select the field afresh.
    if (Engine::InputField* field = data.inputField.Get()) {
        field->ReleaseSelection();
    }
    ShowCaret(data, false);
    SetTextColor(data, data.defaultColor);
    if (IsAllInputsNotEmpty()) {
        CheckAllInputs();
    }
}

// A missing field counts as empty, which is why CheckAllInputs can read the fields without testing
// them for null.
bool Level108::IsAllInputsNotEmpty() const {
    for (const CoordinatData& data : CoordinateDatas) {
        const Engine::InputField* field = data.inputField.Get();
        if (field == nullptr || field->Text().empty()) {
            return false;
        }
    }
    return true;
}

void Level108::CheckAllInputs() {
    if (finished || !IsAllInputsNotEmpty()) {
        return;
    }
    std::vector<std::string> texts;
    std::vector<int> targets;
    for (const CoordinatData& data : CoordinateDatas) {
        texts.push_back(data.inputField.Get()->Text());
        targets.push_back(data.targetValue);
    }
    if (Matches(texts, targets)) {
        LevelComplete();
    } else {
        FailRoutine();
    }
}

void Level108::LevelComplete() {
    // Set first, so that a later check returns before it can win or fail again.
    finished = true;
    for (CoordinatData& data : CoordinateDatas) {
        if (AnimationTrigger* trigger = data.WinAnimationTrigger.Get()) {
            // The trigger's object may still be inactive, so it is switched on before its
            // animation starts.
            trigger->GetSceneObject().SetActive(true);
            trigger->TriggerAnimation();
        }
        if (Engine::InputField* field = data.inputField.Get()) {
            field->SetInteractable(false);
        }
    }
    Win(_winColorDelay, _winDelay);
}

// Locks the fields so that the wrong answer cannot be edited while the fail animation plays;
// ResetLevel unlocks them after the delay.
void Level108::FailRoutine() {
    for (CoordinatData& data : CoordinateDatas) {
        Trigger(data.FailAnimationTrigger);
        if (Engine::InputField* field = data.inputField.Get()) {
            field->SetInteractable(false);
        }
    }
    PlayHaptic(HapticPresetType::Failure);
    ExtensionMethods::WaitAndDo(*this, FAIL_LOCK_SECONDS, [this] { ResetLevel(); });
}

void Level108::ResetLevel() {
    for (size_t i = 0; i < CoordinateDatas.size(); ++i) {
        CoordinatData& data = CoordinateDatas[i];
        // Cleared before the text and the selection change, so that events raised by those changes
        // find no open edit to judge.
        editing[i] = false;
        if (Engine::InputField* field = data.inputField.Get()) {
            field->SetText("");
        }
        SetTextColor(data, data.defaultColor);
        Trigger(data.ReSpawnAnimationTrigger);
        ShowCaret(data, false);
        if (Engine::InputField* field = data.inputField.Get()) {
            // A tap during the lock left the field selected without its select; drop that, so the
            // next tap selects it.
            field->ReleaseSelection();
            field->SetInteractable(true);
        }
    }
}

// Does nothing when the field or its text component is missing, so callers need not check.
void Level108::SetTextColor(CoordinatData& data, const Engine::Color& color) {
    if (Engine::InputField* field = data.inputField.Get()) {
        if (Engine::UIText* text = field->TextComponent()) {
            text->SetColor(color);
        }
    }
}

void Level108::ShowCaret(CoordinatData& data, bool shown) {
    if (MobileCaret* caret = data.MobileCaret.Get()) {
        if (Engine::Image* image = caret->caretImage.Get()) {
            image->GetSceneObject().SetActive(shown);
        }
    }
}

}  // namespace Plumwick::Levels
