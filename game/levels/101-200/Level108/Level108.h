#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;
class MobileCaret;

namespace Engine {
class InputField;
}

namespace Plumwick::Levels {

// Coordinates typed into small fields; once every field holds text all are judged together.
class Level108 final : public MainLevelBase {
public:
    struct CoordinatData {
        Engine::Ref<AnimationTrigger> WinAnimationTrigger;
        Engine::Ref<AnimationTrigger> ReSpawnAnimationTrigger;
        Engine::Ref<AnimationTrigger> FailAnimationTrigger;
        Engine::Ref<MobileCaret> MobileCaret;
        Engine::Ref<Engine::InputField> inputField;
        int targetValue = 0;
        Engine::Color defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    };

    // Seconds the fields stay locked after a wrong set before they clear.
    static constexpr float FAIL_LOCK_SECONDS = 2.0f;
    static constexpr int FIELD_CHARACTERS = 2;

    // Whether every text is a whole number equal to its target ("07" equals 7).
    static bool Matches(const std::vector<std::string>& texts, const std::vector<int>& targets);

    // Gameplay Components
    std::vector<CoordinatData> CoordinateDatas;
    Engine::Color selectedTextColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    // Win Settings
    float _winDelay = 1.0f;
    float _winColorDelay = 0.2f;

protected:
    void Start() override;

private:
    void OnInputSelected(size_t index);
    void OnInputDeselected(size_t index);
    void OnValueChanged(size_t index, const std::string& text);
    bool IsAllInputsNotEmpty() const;
    void CheckAllInputs();
    void LevelComplete();
    void FailRoutine();
    void ResetLevel();
    void SetTextColor(CoordinatData& data, const Engine::Color& color);
    void ShowCaret(CoordinatData& data, bool shown);

    // Per field: an edit is open and not yet judged.
    std::vector<bool> editing;
    bool finished = false;
};

}  // namespace Plumwick::Levels
