/*
 * Runs a level in which the player pages through number labels and submits a typed whole number.
 * Start records the original colours and hooks up the buttons; from then on the arrows go through
 * PageTo to a cross-fade, and the submit button leads either to a win or to a timed failure that
 * ends in SoftResetNow. The flags _isAnimating and _isFailing hold back input during a fade or a
 * failure, and _index names the current label. The recorded colours are what a reset puts back, so
 * they must be captured before anything is recoloured.
 */
#include "game/levels/kit/carousel/NumberCarouselLevel.h"

#include <algorithm>
#include <charconv>

#include "core/Animations/AnimationTrigger.h"
#include "core/UI/InputFieldDropAnimation.h"
#include "core/UI/MobileCaret.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/levels/framework/Toucher.h"

namespace Plumwick::Levels {
namespace {

constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;
const Engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

Engine::SpriteRenderer* SpriteOf(const Engine::Ref<Tools::Toucher>& button) {
    const Tools::Toucher* toucher = button.Get();
    return toucher != nullptr ? toucher->GetSceneObject().GetComponent<Engine::SpriteRenderer>() : nullptr;
}

// Both overloads ignore null, which lets callers pass the result of a component lookup or a
// dynamic_cast straight in when a part may be absent.
void SetColor(Engine::SpriteRenderer* sprite, const Engine::Color& color) {
    if (sprite != nullptr) {
        sprite->SetColor(color);
    }
}

void SetColor(Engine::Graphic* graphic, const Engine::Color& color) {
    if (graphic != nullptr) {
        graphic->SetColor(color);
    }
}

Engine::Color ColorOf(const Engine::SpriteRenderer* sprite) {
    return sprite != nullptr ? sprite->GetColor() : WHITE;
}

void Trigger(const Engine::Ref<AnimationTrigger>& animation) {
    if (AnimationTrigger* trigger = animation.Get()) {
        trigger->TriggerAnimation();
    }
}

}  // namespace

// Trims blanks at both ends, drops one leading plus and then demands that from_chars consume
// everything left. " 42 " and "+42" give 42; "4 2" gives none because parsing stops at the space;
// "2147483648" gives none because it overflows an int of 32 bits. The check on the second
// character keeps "+-5" from slipping through as -5.
std::optional<int> NumberCarouselLevel::ParseWholeNumber(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    // from_chars takes a minus but no plus.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || last != end) {
        return std::nullopt;
    }
    return value;
}

// Captures first, changes afterwards. Missing parts are tolerated: a label or sprite that is not
// there is recorded as white, and its later recolouring is skipped.
void NumberCarouselLevel::Start() {
    _startTextColors.fill(WHITE);
    for (int i = 0; i < Count(); ++i) {
        if (const Engine::TextRenderer* label = _texts[i].Get()) {
            _startTextColors[i] = label->GetColor();
        }
    }
    _startLeftColor = ColorOf(SpriteOf(_leftButton));
    _startRightColor = ColorOf(SpriteOf(_rightButton));
    // The submit button's visible sprite is expected on its first child, so the order in which the
    // scene adds children matters here.
    if (const Tools::Toucher* submit = _submitButton.Get()) {
        const auto& children = submit->GetTransform().Children();
        if (!children.empty()) {
            _submitSR = children.front()->GetSceneObject().GetComponent<Engine::SpriteRenderer>();
        }
    }
    _startSubmitColor = ColorOf(_submitSR.Get());
    if (const AnimationTrigger* animation = _submintAnimation.Get()) {
        _submitAnimSR = animation->GetSceneObject().GetComponent<Engine::SpriteRenderer>();
    }
    _startSubmitAnimColor = ColorOf(_submitAnimSR.Get());
    // The colour was recorded just above with its own alpha; only now is the sprite made
    // transparent.
    if (Engine::SpriteRenderer* glow = _submitAnimSR.Get()) {
        Engine::Color hidden = glow->GetColor();
        hidden.a = 0.0f;
        glow->SetColor(hidden);
    }
    if (Engine::InputField* field = _inputField.Get()) {
        if (Engine::UIText* text = field->TextComponent()) {
            _startInputTextColor = text->GetColor();
            _inputTextRect = text->GetSceneObject().GetComponent<Engine::RectTransform>();
            if (const Engine::RectTransform* rect = _inputTextRect.Get()) {
                _inputTextStartAnchoredPos = rect->AnchoredPosition();
            }
        }
        // A placeholder that is not a UIText leaves the recorded colour at its default, and the
        // same cast elsewhere then yields null, so it is never recoloured.
        if (const auto* placeholder = dynamic_cast<const Engine::UIText*>(field->Placeholder())) {
            _startPlaceholderColor = placeholder->GetColor();
        }
        const auto* image = field->GetSceneObject().GetComponent<Engine::Image>();
        _startInputImageColor = image != nullptr ? image->GetColor() : WHITE;
        if (const MobileCaret* caret = field->GetSceneObject().GetComponentInChildren<MobileCaret>(true)) {
            _inputCaret = caret->caretImage.Get();
            if (const Engine::Graphic* image = _inputCaret.Get()) {
                _startCaretColor = image->GetColor();
            }
        }
        field->SetContentType(Engine::InputField::ContentType::IntegerNumber);
    }

    _index = 0;
    _isAnimating = false;
    _isFailing = false;
    InitTextsVisibility();
    if (Tools::Toucher* left = _leftButton.Get()) {
        _clicks.Replace(*left, [this] { OnLeft(); });
    }
    if (Tools::Toucher* right = _rightButton.Get()) {
        _clicks.Replace(*right, [this] { OnRight(); });
    }
    if (Tools::Toucher* submit = _submitButton.Get()) {
        _clicks.Replace(*submit, [this] { OnSubmit(); });
    }
    // Has to follow the colour capture: at index 0 the left arrow takes the disabled colour at
    // once, which would otherwise be recorded as its normal one.
    UpdateNavButtonStates();
    if (Engine::InputField* field = _inputField.Get()) {
        field->SetText("");
    }
}

// The click handlers and the fade's completion capture `this`, so both are dropped before the
// level goes away.
void NumberCarouselLevel::OnDestroy() {
    _clicks.Clear();
    _navSeq.Kill();
}

// Hides the other labels by alpha and leaves them active, ready to be faded in.
void NumberCarouselLevel::InitTextsVisibility() {
    for (int i = 0; i < Count(); ++i) {
        if (Engine::TextRenderer* label = _texts[i].Get()) {
            label->GetSceneObject().SetActive(true);
            label->SetAlpha(i == _index ? 1.0f : 0.0f);
        }
    }
}

// Used on a win. Unlike InitTextsVisibility it switches the other labels off entirely.
void NumberCarouselLevel::KeepOnlyCurrentTextActive() {
    for (int i = 0; i < Count(); ++i) {
        if (Engine::TextRenderer* label = _texts[i].Get()) {
            label->GetSceneObject().SetActive(i == _index);
            if (i == _index) {
                label->SetAlpha(1.0f);
            }
        }
    }
}

// With four labels, index 0 disables the left arrow and index 3 the right one. When
// switchArrowsOff is false the arrow at the end still takes clicks, and the clamp in PageTo makes
// them do nothing.
void NumberCarouselLevel::UpdateNavButtonStates() {
    const auto update = [this](const Engine::Ref<Tools::Toucher>& button, bool enabled,
                               const Engine::Color& startColor) {
        Tools::Toucher* toucher = button.Get();
        if (toucher != nullptr && _variant.switchArrowsOff) {
            toucher->SetEnabled(enabled);
            if (auto* collider = toucher->GetSceneObject().GetComponent<Engine::Collider2D>()) {
                collider->SetEnabled(enabled);
            }
        }
        SetColor(SpriteOf(button), enabled ? startColor : _variant.disabledColor);
    };
    update(_leftButton, _index > 0, _startLeftColor);
    update(_rightButton, _index < Count() - 1, _startRightColor);
}

void NumberCarouselLevel::OnLeft() {
    PageTo(_index - 1);
}

void NumberCarouselLevel::OnRight() {
    PageTo(_index + 1);
}

// Clicks during a fade or a failure are discarded, not queued. At index 3 the right arrow asks for
// 4, which is clamped to 3 and equals _index, so nothing happens.
void NumberCarouselLevel::PageTo(int target) {
    if (_isAnimating || _isFailing) {
        return;
    }
    target = std::clamp(target, 0, Count() - 1);
    if (target != _index) {
        AnimateToIndex(target);
    }
}

// Cross-fades two labels. If either is missing, the variant decides between jumping straight to
// the target and staying put.
void NumberCarouselLevel::AnimateToIndex(int target) {
    Engine::TextRenderer* current = _texts[_index].Get();
    Engine::TextRenderer* next = _texts[target].Get();
    if (current == nullptr || next == nullptr) {
        if (_variant.jumpForMissingLabel) {
            _index = target;
            InitTextsVisibility();
            UpdateNavButtonStates();
        }
        return;
    }
    current->GetSceneObject().SetActive(true);
    next->GetSceneObject().SetActive(true);
    _isAnimating = true;
    _navSeq.Kill();
    _navSeq = Engine::Tweens::CreateSequence();
    _navSeq
        .Append(Engine::RendererTweens::Fade(*current, 0.0f, FadeOutDuration).SetEase(Engine::Ease::OutQuad))
        .Join(Engine::RendererTweens::Fade(*next, 1.0f, FadeInDuration).SetEase(Engine::Ease::OutQuad));
    _navSeq.SetTarget(*this);
    // _index moves only when the fade ends, so until then it still names the label being left, and
    // the arrows are updated with the new position.
    _navSeq.OnComplete([this, target] {
        _isAnimating = false;
        _index = target;
        UpdateNavButtonStates();
    });
}

void NumberCarouselLevel::OnSubmit() {
    if (_isFailing) {
        return;
    }
    const Engine::InputField* field = _inputField.Get();
    const std::optional<int> number = ParseWholeNumber(field != nullptr ? field->Text() : "");
    // An empty optional never equals an int, so unreadable text fails even if the answer were 0. A
    // missing field is read as empty text and fails too.
    if (number == _variant.answer) {
        KeepOnlyCurrentTextActive();
        Trigger(_submintAnimation);
        if (InputFieldDropAnimation* drop = dropAnimation.Get()) {
            drop->AnimateCorrectEffect();
        }
        Win(WIN_COLOR_DELAY, WIN_DELAY);
        return;
    }
    // Set first, so paging and further submissions are refused until SoftResetNow clears it
    // FAIL_SECONDS later.
    _isFailing = true;
    ApplyFailColors();
    InitTextsVisibility();
    // The letters are dropped while the field still holds the text; clearing comes after.
    if (InputFieldDropAnimation* drop = dropAnimation.Get()) {
        drop->DropLetters();
    }
    if (Engine::InputField* input = _inputField.Get()) {
        input->SetText("");
    }
    ExtensionMethods::WaitAndDo(*this, FAIL_SECONDS, [this] { SoftResetNow(); });
}

void NumberCarouselLevel::ApplyFailColors() {
    if (Engine::TextRenderer* label = _texts[_index].Get()) {
        label->SetColor(FailMainColor);
    }
    SetColor(SpriteOf(_leftButton), FailMainColor);
    SetColor(SpriteOf(_rightButton), FailMainColor);
    SetColor(_submitSR.Get(), FailMainColor);
    if (Engine::InputField* field = _inputField.Get()) {
        SetColor(field->TextComponent(), FailMainColor);
        SetColor(dynamic_cast<Engine::UIText*>(field->Placeholder()), FailMainColor);
        SetColor(field->GetSceneObject().GetComponent<Engine::Image>(), FailAreaColor);
    }
    SetColor(_inputCaret.Get(), FailMainColor);
    // FailAnimColor has alpha 0, so the sprite takes the red hue without showing yet. It is
    // coloured before the trigger so that the animation starts from red.
    SetColor(_submitAnimSR.Get(), FailAnimColor);
    Trigger(_submintAnimation);
}

// The fade is killed first, since its completion would otherwise write an old target into _index
// after the reset to 0.
void NumberCarouselLevel::SoftResetNow() {
    _navSeq.Kill();
    _isAnimating = false;
    _isFailing = false;
    _index = 0;
    if (Engine::InputField* field = _inputField.Get()) {
        field->SetText("");
    }
    RestoreVisuals();
    InitTextsVisibility();
    UpdateNavButtonStates();
}

// Relies on the reset to index 0: the first label gets alpha 1 and the rest 0, whatever alpha was
// recorded. The typed text is also forced opaque and moved back to its recorded position.
void NumberCarouselLevel::RestoreVisuals() {
    for (int i = 0; i < Count(); ++i) {
        if (Engine::TextRenderer* label = _texts[i].Get()) {
            Engine::Color color = _startTextColors[i];
            color.a = i == 0 ? 1.0f : 0.0f;
            label->SetColor(color);
        }
    }
    SetColor(SpriteOf(_leftButton), _startLeftColor);
    SetColor(SpriteOf(_rightButton), _startRightColor);
    SetColor(_submitSR.Get(), _startSubmitColor);
    if (Engine::SpriteRenderer* glow = _submitAnimSR.Get()) {
        Engine::Color hidden = _startSubmitAnimColor;
        hidden.a = 0.0f;
        glow->SetColor(hidden);
    }
    if (Engine::InputField* field = _inputField.Get()) {
        Engine::Color text = _startInputTextColor;
        text.a = 1.0f;
        SetColor(field->TextComponent(), text);
        SetColor(dynamic_cast<Engine::UIText*>(field->Placeholder()), _startPlaceholderColor);
        SetColor(field->GetSceneObject().GetComponent<Engine::Image>(), _startInputImageColor);
    }
    if (Engine::RectTransform* rect = _inputTextRect.Get()) {
        rect->SetAnchoredPosition(_inputTextStartAnchoredPos);
    }
    SetColor(_inputCaret.Get(), _startCaretColor);
}

}  // namespace Plumwick::Levels
