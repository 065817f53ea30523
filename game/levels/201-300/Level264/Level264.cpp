/*
 * Lets taps flip the top and bottom numbers of cards between two colours and wins once the colours
 * form the wanted pattern. Start paints the numbers from their flags and binds the touchers; a tap
 * then runs Flip, which reports back through OnCardColorChanged to the win check. The boolean
 * flags are the truth, and the visible colours follow them. Solving starts the outlines and, after
 * a wait, Win.
 */
#include "game/levels/201-300/Level264/Level264.h"

#include <utility>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

// One printed number: its flag flips, its text turns to the new colour, and the tween's start
// colour follows without being applied.
void Flip(bool& isBlack, const Engine::Ref<Engine::TextRenderer>& text,
          const Engine::Ref<Tools::AutoColorTween>& tween, const Engine::Color& black,
          const Engine::Color& red, const std::function<void()>& onChanged) {
    // Flipped before onChanged runs, since the win check called from there must see the new state.
    isBlack = !isBlack;
    const Engine::Color& color = isBlack ? black : red;
    if (Engine::TextRenderer* number = text.Get()) {
        // Ends a colour change still under way, so that quick taps don't leave two tweens pulling
        // at the same text.
        Engine::Tweens::Kill(*number);
        Engine::RendererTweens::ToColor(*number, color, Level264::COLOR_SECONDS);
    }
    if (Tools::AutoColorTween* colorTween = tween.Get()) {
        colorTween->ChangeInitialColor(color, false);
    }
    if (onChanged) {
        onChanged();
    }
}

// Sets the colour at once, unlike Flip, and gives the colour tween the same starting colour.
void Paint(const Engine::Ref<Engine::TextRenderer>& text, const Engine::Ref<Tools::AutoColorTween>& tween,
           const Engine::Color& color) {
    if (Tools::AutoColorTween* colorTween = tween.Get()) {
        colorTween->ChangeInitialColor(color, true);
    }
    if (Engine::TextRenderer* number = text.Get()) {
        number->SetColor(color);
    }
}

}  // namespace

void Level264::Card::InitNumbers(const Engine::Color& black, const Engine::Color& red,
                                 std::function<void()> onChanged, Kit::ToucherClicks& clicks) {
    Paint(TopNumberText, TopAutoColorTween, IsTopBlack ? black : red);
    Paint(BottomNumberText, BottomAutoColorTween, IsBottomBlack ? black : red);
    // The level's card list is fixed once the level starts, so the card may be bound by address.
    if (Tools::Toucher* top = TopToucher.Get()) {
        // The colours and the callback are captured by value, so they outlast this call; the card
        // itself is reached through `this`.
        clicks.Replace(*top, [this, black, red, onChanged] {
            Flip(IsTopBlack, TopNumberText, TopAutoColorTween, black, red, onChanged);
        });
    }
    if (Tools::Toucher* bottom = BottomToucher.Get()) {
        clicks.Replace(*bottom, [this, black, red, onChanged] {
            Flip(IsBottomBlack, BottomNumberText, BottomAutoColorTween, black, red, onChanged);
        });
    }
}

// Every card must report itself matched, and neighbouring tops must differ: black, red, black
// passes, while black, black, red fails at the second card. An empty list is not solved.
bool Level264::IsSolved(const std::vector<Card>& cards) {
    if (cards.empty()) {
        return false;
    }
    for (size_t i = 0; i < cards.size(); ++i) {
        if (!cards[i].IsCardMatched()) {
            return false;
        }
        // The first card has no left neighbour, and without the i > 0 test the unsigned i - 1
        // would wrap.
        if (i > 0 && cards[i].IsTopBlack == cards[i - 1].IsTopBlack) {
            return false;
        }
    }
    return true;
}

void Level264::Start() {
    // Handlers look the level up through a Ref at each tap and do nothing if it no longer
    // resolves.
    const Engine::Ref<Level264> self(this);
    for (Card& card : _cards) {
        card.InitNumbers(
            _blackColor, _redColor,
            [self] {
                if (Level264* level = self.Get()) {
                    level->OnCardColorChanged();
                }
            },
            _clicks);
    }
}

void Level264::OnDestroy() {
    // The handlers point at cards owned by this level, so they are dropped along with it.
    _clicks.Clear();
}

void Level264::OnCardColorChanged() {
    Kit::PlaySoundOnce(_cardTouchSFX);
    PlayHaptic(HapticPresetType::LightImpact);
    CheckWinCondition();
}

// Judged on the flags at the tap, while the colours are still turning.
void Level264::CheckWinCondition() {
    if (_cards.empty() || !IsSolved(_cards)) {
        return;
    }
    CompleteLevelSequence();
}

void Level264::CompleteLevelSequence() {
    for (Card& card : _cards) {
        ::AnimationTrigger* outline = card.OutlineAnimation.Get();
        if (outline == nullptr) {
            continue;
        }
        // The touchers are switched off so that a tap during the wait before Win doesn't flip a
        // solved number back. The loop runs over copies of the Refs, which still lead to the same
        // touchers.
        for (const Engine::Ref<Tools::Toucher>& toucher : {card.TopToucher, card.BottomToucher}) {
            if (Tools::Toucher* tool = toucher.Get()) {
                tool->isActive = false;
            }
        }
        outline->TriggerAnimation();
    }
    // The level may be gone when the wait ends, so it is looked up again before Win.
    const Engine::Ref<Level264> self(this);
    ExtensionMethods::WaitAndDo(*this, WIN_WAIT_SECONDS, [self] {
        if (Level264* level = self.Get()) {
            level->Win(WIN_COLOR_DELAY_SECONDS, WIN_DELAY_SECONDS);
        }
    });
}

}  // namespace Plumwick::Levels
