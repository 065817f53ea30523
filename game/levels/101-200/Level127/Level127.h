#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;
class InputFieldDropAnimation;

namespace Engine {
class Collider2D;
class InputField;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Number pieces dragged onto the board add their digits to the answer; two digits are judged.
class Level127 final : public MainLevelBase {
public:
    struct SlotData {
        Engine::Ref<Tools::Dragger> Dragger;
        int Value = 0;
        Engine::Ref<Tools::TriggerEmitter> TriggerEmitter;
        glm::vec3 StartPos{0.0f};
    };

    static constexpr const char* BOARD_TAG = "CustomTag1";
    static constexpr const char* EMPTY_ANSWER = "?";
    static constexpr float RETURN_SECONDS = 0.3f;
    static constexpr float WIN_WAIT_SECONDS = 1.0f;

    // The answer after a piece of `value` joins `current`: appended, or put in front when only
    // that order gives the target.
    static std::string Joined(const std::string& current, int value, const std::string& target);

    Engine::Ref<InputFieldDropAnimation> _dropAnimation;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> boardSprites;
    Engine::Ref<AnimationTrigger> _boardOutlineAnim;
    std::vector<SlotData> _slots;
    Engine::Ref<Engine::InputField> _answerText;
    std::string _targetAnswer = "16";
    Engine::Color _failColor{1.0f, 0.0f, 0.0f, 1.0f};
    float _failDelay = 1.0f;
    float _winColorChangeDelay = 0.25f;
    float _winDelay = 1.5f;
    std::string dropSound = "33_Slide_Set";

    const std::string& CurrentAnswer() const { return _currentAnswer; }
    bool IsLevelActive() const { return _isLevelActive; }

protected:
    void Start() override;

private:
    void OnPieceTouched(size_t index, Engine::Collider2D& other);
    void OnDragEnded(size_t index);
    void AddNumber(SlotData& slot);
    void CheckAnswer();
    void ResetLevel();
    void ShowAnswer(const std::string& text);

    std::string _currentAnswer;
    bool _isLevelActive = true;
    Engine::Color _initialTextColor{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace Plumwick::Levels
