#pragma once

#include <array>
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/kit/ToucherClicks.h"

class AnimationTrigger;
class InputFieldDropAnimation;

namespace Engine {
class Graphic;
class InputField;
class RectTransform;
class SpriteRenderer;
class TextRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// Four number labels paged by two arrows, and a field for a whole number: submitting the level's
// number wins whatever label shows, anything else turns the controls red and starts over.
class NumberCarouselLevel : public MainLevelBase {
public:
    static constexpr int LABELS = 4;
    static constexpr float FadeOutDuration = 0.18f;
    static constexpr float FadeInDuration = 0.22f;
    // From a wrong submission to the soft reset.
    static constexpr float FAIL_SECONDS = 1.0f;
    static inline const Engine::Color FailMainColor{0.973f, 0.447f, 0.420f, 1.0f};
    static inline const Engine::Color FailAnimColor{0.973f, 0.447f, 0.420f, 0.0f};
    static inline const Engine::Color FailAreaColor{0.286f, 0.055f, 0.055f, 1.0f};

    // The submitted text as a whole number, as the invariant culture reads one: blanks around it and
    // one sign allowed, nothing else; none for anything else or outside the range of an int.
    static std::optional<int> ParseWholeNumber(std::string_view text);

    // Texts (4)
    std::array<Engine::Ref<Engine::TextRenderer>, LABELS> _texts;
    Engine::Ref<InputFieldDropAnimation> dropAnimation;
    // Buttons
    Engine::Ref<Tools::Toucher> _leftButton;
    Engine::Ref<Tools::Toucher> _rightButton;
    Engine::Ref<Tools::Toucher> _submitButton;
    Engine::Ref<AnimationTrigger> _submintAnimation;
    // Input
    Engine::Ref<Engine::InputField> _inputField;

    int Index() const { return _index; }
    bool IsAnimating() const { return _isAnimating; }
    bool IsFailing() const { return _isFailing; }

protected:
    // What tells the two levels apart.
    struct Variant {
        int answer = 0;
        Engine::Color disabledColor;
        // Level 192 switches an arrow's toucher and collider off at the end of the row; level 199
        // only recolours it.
        bool switchArrowsOff = true;
        // Level 192 jumps where a label is missing; level 199 always fades.
        bool jumpForMissingLabel = true;
    };
    explicit NumberCarouselLevel(Variant variant) : _variant(variant) {}

    void Start() override;
    void OnDestroy() override;

private:
    void OnLeft();
    void OnRight();
    void OnSubmit();
    void PageTo(int target);
    void AnimateToIndex(int target);
    void InitTextsVisibility();
    void UpdateNavButtonStates();
    void KeepOnlyCurrentTextActive();
    void ApplyFailColors();
    void SoftResetNow();
    void RestoreVisuals();
    int Count() const { return LABELS; }

    Variant _variant;
    Kit::ToucherClicks _clicks;

    int _index = 0;
    bool _isAnimating = false;
    bool _isFailing = false;
    std::array<Engine::Color, LABELS> _startTextColors{};
    Engine::Color _startInputTextColor;
    Engine::Color _startPlaceholderColor;
    Engine::Color _startInputImageColor;
    Engine::Color _startLeftColor;
    Engine::Color _startRightColor;
    Engine::Color _startSubmitColor;
    Engine::Ref<Engine::SpriteRenderer> _submitSR;
    Engine::Ref<Engine::SpriteRenderer> _submitAnimSR;
    Engine::Color _startSubmitAnimColor;
    Engine::Ref<Engine::RectTransform> _inputTextRect;
    glm::vec2 _inputTextStartAnchoredPos{0.0f, 0.0f};
    Engine::Ref<Engine::Graphic> _inputCaret;
    Engine::Color _startCaretColor;
    Engine::Sequence _navSeq;
};

}  // namespace Plumwick::Levels
