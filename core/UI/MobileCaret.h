#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"

// Replaces the input field's own caret (made invisible) by a blinking image placed from the text
// layout, so the caret looks the same on every platform.
class MobileCaret final : public Engine::Component {
public:
    Engine::Ref<Engine::Image> caretImage;
    // Seconds of one fade of a blink.
    float blinkInterval = 0.5f;
    float minHeight = 18.0f;
    // Added to the left edge when the caret is at the start.
    float extraLeftPadding = 0.0f;
    bool blinkWhenNotFocused = true;

    bool Focused() const { return focused; }
    // Shows or hides the caret's image, for levels that draw the caret only while they take input.
    void SetCaretShown(bool shown);
    const std::optional<Engine::Tween>& BlinkTween() const { return blinkTween; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void OnSelect();
    void OnDeselect();
    void StartBlinking();
    void StopBlinking();
    void ResetBlink();
    void UpdateCaretPosition();

    Engine::Ref<Engine::InputField> input;
    Engine::Ref<Engine::RectTransform> caretRT;
    Engine::Ref<Engine::UIText> text;
    bool focused = false;
    std::optional<Engine::Tween> blinkTween;
    Engine::EventToken _selectToken;
    Engine::EventToken _deselectToken;
    Engine::EventToken _valueChangedToken;
    Engine::EventToken _endEditToken;
};
