#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;
class InputFieldDropAnimation;
class MobileCaret;

namespace Engine {
class Image;
class InputField;
}  // namespace Engine

namespace Plumwick::Levels {

// One field for a number: an edit that ends on "85" fills the picture and wins; anything else drops
// the letters and locks the field for a second.
class Level122 final : public MainLevelBase {
public:
    static constexpr const char* CORRECT_ANSWER = "85";
    static constexpr float FILL_SECONDS = 1.5f;
    static constexpr float WRONG_LOCK_SECONDS = 1.0f;

    Engine::Ref<Engine::InputField> _inputField;
    Engine::Ref<Engine::Image> _fillImage;
    Engine::Ref<AnimationTrigger> _shapeAnimTrigger;
    Engine::Ref<InputFieldDropAnimation> _dropAnimation;
    Engine::Ref<MobileCaret> _mobileCaret;

protected:
    void Start() override;

private:
    void OnSelected(const std::string& text);
    void OnDeselected(const std::string& text);
    void OnEndEdit(const std::string& text);
    void SetCaretShown(bool shown);
};

}  // namespace Plumwick::Levels
