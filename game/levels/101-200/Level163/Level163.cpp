/*
 * Runs a puzzle in which tapping a number adds its value to the others after a short wait. A tap
 * goes from OnNumberTapped, which gives the feedback, to OnNumberClicked, which takes the amount
 * and switches the number touchers off until the addition is done. CheckGameState then looks at
 * the new values and either wins, schedules a reset or lets play go on. The reset button stays
 * live during the wait and is ignored only once the level has ended.
 */
#include "game/levels/101-200/Level163/Level163.h"

#include <cmath>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/content/CultureInfo.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

// The pattern "0.#": whole tenths, the decimal left out when it is zero.
std::string OneDecimal(float value) {
    // Rounding comes before the split into whole and decimal, so a carry reaches the whole part:
    // 999.999 gives 10000 tenths and prints as "1000", while 1.049 gives 10 tenths and prints as
    // "1".
    const long tenths = std::lround(static_cast<double>(value) * 10.0);
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        text += Engine::CultureInfo::CurrentCulture()->NumberFormat().decimalSeparator;
        text += std::to_string(tenths % 10);
    }
    return text;
}

}  // namespace

// The unit is picked from the unrounded number, so 999999 stays in thousands as "1000k". Anything
// below 1000, negatives included, is printed whole and never reaches OneDecimal.
std::string Level163::Number::FormatNumber(int num) {
    if (num >= 1000000) {
        return OneDecimal(static_cast<float>(num) / 1000000.0f) + "m";
    }
    if (num < 1000) {
        return std::to_string(num);
    }
    return OneDecimal(static_cast<float>(num) / 1000.0f) + "k";
}

void Level163::Number::Init() {
    Value = DefaultValue;
    UpdateText();
}

void Level163::Number::Reset() {
    Init();
}

void Level163::Number::AddValue(int amount) {
    Value += amount;
    UpdateText();
}

void Level163::Number::UpdateText() {
    if (Engine::TextRenderer* text = ValueText.Get()) {
        text->SetText(FormatNumber(Value));
    }
}

void Level163::Start() {
    for (size_t i = 0; i < _numbers.size(); ++i) {
        _numbers[i].Init();
        if (Tools::Toucher* toucher = _numbers[i].Toucher.Get()) {
            // The handler keeps the index, not a pointer, so _numbers must keep its order and size
            // after Start.
            Keep(toucher->onClick.Listen([this, i] { OnNumberTapped(i); }));
        }
    }
    if (Tools::Toucher* reset = _resetToucher.Get()) {
        Listen(reset->onClick, &Level163::OnResetClicked);
    }
}

void Level163::OnResetClicked() {
    if (!_isLevelEnded) {
        ResetAllNumbers();
    }
}

void Level163::OnNumberTapped(size_t index) {
    if (_isLevelEnded) {
        return;
    }
    Kit::PlaySoundOnce(clickSFX);
    PlayHaptic(HapticPresetType::LightImpact);
    if (AnimationTrigger* outline = _numbers[index].OutlineAnimationTrigger.Get()) {
        outline->TriggerAnimation();
    }
    OnNumberClicked(index);
}

// The amount is taken now; a reset during the wait gets it added to the start values.
void Level163::OnNumberClicked(size_t index) {
    // With all number touchers off, a second number can't be tapped while an addition is pending.
    for (Number& number : _numbers) {
        if (Tools::Toucher* toucher = number.Toucher.Get()) {
            toucher->isActive = false;
        }
    }
    const int amount = _numbers[index].Value;
    ExtensionMethods::WaitAndDo(*this, ADD_DELAY_SECONDS, [this, index, amount] {
        for (size_t i = 0; i < _numbers.size(); ++i) {
            // The tapped number keeps its value: tapping the first of 2, 3, 5 leaves 2, 5, 7.
            if (i != index) {
                _numbers[i].AddValue(amount);
            }
        }
        for (Number& number : _numbers) {
            if (Tools::Toucher* toucher = number.Toucher.Get()) {
                toucher->isActive = true;
            }
        }
        for (size_t i = 0; i < _numbers.size(); ++i) {
            if (i != index) {
                if (AnimationTrigger* outline = _numbers[i].OutlineAnimationTrigger.Get()) {
                    outline->TriggerAnimation();
                }
            }
        }
        CheckGameState();
    });
}

// An exact hit wins at once, even if other numbers are past the target. The reset needs every
// number strictly above it, so one lower number keeps the round going; an empty list does neither.
void Level163::CheckGameState() {
    bool allPast = !_numbers.empty();
    for (const Number& number : _numbers) {
        if (number.Value == _targetNumber) {
            _isLevelEnded = true;
            Win(0.5f, 2.0f);
            return;
        }
        allPast = allPast && number.Value > _targetNumber;
    }
    if (allPast) {
        // The delayed call may outlive the level, so it holds a Ref and checks it before
        // resetting.
        const Engine::Ref<Level163> self(this);
        Engine::Tweens::DelayedCall(
            RESET_DELAY_SECONDS,
            [self] {
                if (Level163* level = self.Get()) {
                    level->ResetAllNumbers();
                }
            },
            true);
    }
}

void Level163::ResetAllNumbers() {
    Kit::PlaySoundOnce(resetSFX);
    PlayHaptic(HapticPresetType::Warning);
    for (Number& number : _numbers) {
        number.Reset();
        if (Engine::TextRenderer* text = number.ValueText.Get()) {
            Engine::TransformTweens::PunchScale(text->GetTransform(), glm::vec3(0.2f), 0.3f, 10, 1.0f);
        }
    }
}

}  // namespace Plumwick::Levels
