#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/kit/ToucherClicks.h"

class AnimationTrigger;

namespace Engine {
class TextRenderer;
}

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// A clock of four digits, each tap stepping one through 1 to 9; the hours may never equal the
// minutes (the other half is pushed down by one), and a time that reads the same backwards wins.
class Level128 final : public MainLevelBase {
public:
    struct HourDigit {
        int _defaultValue = 1;
        Engine::Ref<Tools::Toucher> hourToucher;
        Engine::Ref<Engine::TextRenderer> hourDigitText;
        int digitValue = 0;

        void Initialize();
        void Increment();
        void SetValue(int value);
        void UpdateText() const;
    };

    static constexpr int DIGIT_COUNT = 4;
    static constexpr float WIN_DELAY = 0.25f;

    // The digit after `value`: one up, back to 1 past 9.
    static int Next(int value);
    // A digit value held to 1..9: below 1 wraps to 9, 10 and above to 1.
    static int Wrap(int value);

    Engine::Ref<AnimationTrigger> _completeTextOutlineAnim;
    std::vector<HourDigit> hourDigits;
    glm::vec3 bounceAmount{0.2f, 0.2f, 0.2f};
    float bounceDuration = 0.2f;
    std::string hitSFX = "15_Counter_Hit";
    std::string bounceSFX = "24_Wrong_Shake";

    bool IsLevelCompleted() const { return _isLevelCompleted; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetupLevel();
    void OnDigitClicked(int index);
    void CheckAndResolveCollision(int tappedIndex);
    void DecreaseSide(int tensIndex, int onesIndex);
    void AnimateBounce(const HourDigit& digit) const;
    void CheckWin();

    bool _isLevelCompleted = false;
    Kit::ToucherClicks _clicks;
};

}  // namespace Plumwick::Levels
