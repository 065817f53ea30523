#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class TextRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Text pieces tapped in one fixed order, each lighting up cyan; a tap out of turn flashes them all
// red and the sequence starts over.
class Level287 final : public MainLevelBase {
public:
    struct TouchItem {
        Engine::Ref<Tools::Toucher> toucher;
        Engine::Ref<Engine::TextRenderer> text;
        Engine::Color originalColor;
    };

    // Right taps at these sequence positions also ring the bell.
    static bool RingsBell(int position) { return position == 4 || position == 10; }

    std::vector<TouchItem> _items;
    std::string _startColorHex = "#12646D";
    std::string _correctColorHex = "#2AD5F1";
    std::string _wrongColorHex = "#7F1C21";
    float _correctColorDuration = 0.25f;
    float _wrongColorDuration = 0.2f;
    float _resetDelay = 0.6f;
    std::string switchOn = "18_Switch_On";
    std::string positiveBell = "20_Positive_Bell";
    std::string wrongShake = "24_Wrong_Shake";

    int CurrentIndex() const { return _currentIndex; }
    bool IsInputLocked() const { return _inputLocked; }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnItemClicked(int index);
    void AnimateCorrect(TouchItem& item);
    void HandleWrong();
    void ResetLevelState();

    int _currentIndex = 0;
    bool _inputLocked = false;
    Engine::Color _startRgbColor;
    Engine::Color _correctRgbColor;
    Engine::Color _wrongRgbColor;
    Engine::Tween _resetCall;
};

}  // namespace Plumwick::Levels
