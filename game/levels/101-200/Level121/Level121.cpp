/*
 * Flips signs on tap and wins once the X terms and the Y terms both cancel. Start hooks each
 * toucher to OnOperatorClicked by index, then ResetLevel puts every sign back to plus. A tap
 * toggles one operator, and CheckWinCondition recounts the whole row through SumsOf. On a win,
 * _hasWon is set first, which shuts out further taps while the row slides together and the zero
 * appears.
 */
#include "game/levels/101-200/Level121/Level121.h"

#include <cctype>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

std::string UpperCase(std::string text) {
    for (char& c : text) {
        // toupper is undefined for negative values other than EOF, so a plain char has to pass
        // through unsigned char first.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

void Trigger(const Engine::Ref<::AnimationTrigger>& animation) {
    if (::AnimationTrigger* live = animation.Get()) {
        live->TriggerAnimation();
    }
}

}  // namespace

void Level121::Operator::UpdateVisual() {
    if (Engine::TextRenderer* text = operatorText.Get()) {
        text->SetText(isPositive ? "+" : "-");
    }
}

void Level121::Operator::Toggle() {
    isPositive = !isPositive;
    UpdateVisual();
}

Level121::Sums Level121::SumsOf(const std::vector<Term>& terms, const std::vector<Operator>& operators) {
    Sums sums;
    for (size_t i = 0; i < terms.size(); ++i) {
        int sign = 1;
        // The first term, and terms past the last operator, keep the sign of +1. With signs ++--+
        // the designed row gives x = 1 + 1 - 2 = 0 and y = 1 - 3 + 2 = 0.
        if (i >= 1 && i - 1 < operators.size()) {
            sign = operators[i - 1].isPositive ? 1 : -1;
        }
        const std::string letter = UpperCase(terms[i].variable);
        if (letter == "Y") {
            sums.y += sign * terms[i].coefficient;
        } else if (letter == "X") {
            sums.x += sign * terms[i].coefficient;
        }
    }
    return sums;
}

void Level121::Start() {
    const Engine::Ref<Level121> self(this);
    for (size_t i = 0; i < operators.size(); ++i) {
        Operator& sign = operators[i];
        if (Tools::Toucher* toucher = sign.operatorToucher.Get()) {
            // The handler keeps an index and a Ref, not a reference into the vector, so the level
            // and the operator are looked up afresh at each click.
            toucher->onClick.Subscribe([self, i] {
                if (Level121* level = self.Get()) {
                    level->OnOperatorClicked(i);
                }
            });
        }
        sign.UpdateVisual();
    }
    ResetLevel();
}

void Level121::ResetLevel() {
    _hasWon = false;
    for (Operator& sign : operators) {
        sign.isPositive = true;
        sign.UpdateVisual();
    }
}

void Level121::OnOperatorClicked(size_t index) {
    if (index >= operators.size() || _hasWon) {
        return;
    }
    Operator& sign = operators[index];
    sign.Toggle();
    // Played after the toggle, so the sound matches the sign now on screen.
    Kit::PlaySoundOnce(sign.isPositive ? plusSfx : minusSfx);
    PlayHaptic(HapticPresetType::RigidImpact);
    CheckWinCondition();
}

void Level121::CheckWinCondition() {
    if (_hasWon) {
        return;
    }
    const Sums sums = SumsOf(terms, operators);
    if (sums.x == 0 && sums.y == 0) {
        // Set before the animation starts, so a tap during the slide can't change the signs or win
        // twice.
        _hasWon = true;
        MoveToCenterAnimation();
    }
}

void Level121::MoveToCenterAnimation() {
    Engine::Sequence slide = Engine::Tweens::CreateSequence();
    const auto join = [&](const Engine::Ref<Engine::TextRenderer>& label) {
        if (Engine::TextRenderer* text = label.Get()) {
            // Every move is inserted at time 0, so the pieces slide together, not one after
            // another.
            slide.Insert(0.0f, Engine::TransformTweens::MoveX(text->GetTransform(), centerXPosition,
                                                              moveToCenterDuration)
                                   .SetEase(Engine::Ease::InOutQuad));
        }
    };
    for (const Term& term : terms) {
        join(term.termText);
    }
    for (const Operator& sign : operators) {
        join(sign.operatorText);
    }
    slide.SetTarget(*this);
    ShowZero();
    Kit::PlaySoundOnce(winSfx);
    PlayHaptic(HapticPresetType::Success);
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

void Level121::ShowZero() {
    for (const Term& term : terms) {
        Trigger(term.termAnimation);
    }
    for (const Operator& sign : operators) {
        Trigger(sign.operatorAnimation);
    }
    Trigger(zeroAnimation);
    Trigger(zeroOutlineAnimation);
}

}  // namespace Plumwick::Levels
