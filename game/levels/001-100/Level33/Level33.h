#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/kit/readers/DeviceOrientationDetector.h"

class AnimationTrigger;
class LevelText;
class ToucherScalerOnClick;

namespace Engine {
class SpriteRenderer;
class TextRenderer;
class UIText;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
class TrickyPlaceSetter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// The question and the button word come apart in loose pieces. Turning the phone onto its right
// side puts the question's pieces back, onto its left side the button word's first letter; with
// both mended the button fills and a tap on it wins.
class Level33 final : public MainLevelBase {
public:
    // The button's fill grows to this drawn height.
    static constexpr float FILL_HEIGHT = 4.4f;

    Engine::Ref<Tools::TrickyPlaceSetter> levelTextTrickyPlaceSetter;
    Engine::Ref<Tools::TrickyPlaceSetter> finishTextTrickyPlaceSetter;
    // The texts the two level texts show, with their pieces marked tricky.
    Engine::Ref<Engine::UIText> levelText;
    Engine::Ref<Engine::UIText> finishText;
    Engine::Ref<::LevelText> levelTextLevelText;
    Engine::Ref<::LevelText> finishTextLevelText;
    Engine::Ref<Engine::TextRenderer> levelTextV;
    Engine::Ref<Engine::TextRenderer> levelTextLE;
    Engine::Ref<Engine::TextRenderer> levelTextEL;
    Engine::Ref<Engine::TextRenderer> finishTextF;
    Engine::Ref<Engine::TextRenderer> finishTextInish;
    Engine::Ref<Engine::Transform> buttonView;
    Engine::Ref<DeviceOrientationDetector> orientationDetector;
    Engine::Ref<Tools::Toucher> buttonToucher;
    Engine::Ref<::ToucherScalerOnClick> buttonToucherScaler;
    Engine::Ref<Engine::SpriteRenderer> fillingEffect;
    Engine::Ref<AnimationTrigger> squareAnimation;
    std::vector<Engine::Ref<AnimationTrigger>> squareGreenAnimations;
    Engine::Ref<Engine::Transform> leTextTargetPoint;
    Engine::Ref<Engine::Transform> vTextTargetPoint;
    Engine::Ref<Engine::Transform> finishTextParent;
    std::string slideSFX;

    bool LevelTextIsCorrect() const { return _levelTextIsCorrect; }
    bool FinishTextIsCorrect() const { return _finishTextIsCorrect; }

protected:
    void Start() override;

private:
    Engine::Task<> StartAsync();
    void OnOrientationChanged(DeviceOrientation orientation);
    void CorrectLevelText();
    void CorrectFinishText();
    void CheckCompletion();
    void OnButtonClicked();

    bool _finishTextIsCorrect = false;
    bool _levelTextIsCorrect = false;
};

}  // namespace Plumwick::Levels
