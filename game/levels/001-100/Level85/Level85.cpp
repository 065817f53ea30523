/*
 * Runs a ring of lights in which a tap flips the tapped light and its two neighbours, and the
 * level is won when all are on. Start switches every light off and ties each toucher to its index;
 * OnButtonClicked then flips, checks for the win and gives feedback. The position in buttons is
 * the position on the ring, so their order decides who is whose neighbour.
 */
#include "game/levels/001-100/Level85/Level85.h"

#include <algorithm>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

// Seconds from the win to the ring's last flash.
constexpr float WIN_RING_DELAY = 1.2f;

// The remainder keeps the sign of the value in C++, so the count is added and the remainder taken
// again: -1 of 8 becomes -1, then 7. The count must not be 0.
int Wrap(int value, int count) {
    return ((value % count) + count) % count;
}

}  // namespace

void Level85::RadialButton::SetState(const Engine::Color& color, float duration, bool immediate) const {
    if (Tools::AutoColorTween* light = colorTween.Get()) {
        if (immediate) {
            light->ChangeInitialColor(color, true);
        } else {
            light->PlayColorTween(color, duration, false);
        }
    }
    if (Tools::AutoColorTween* ring = RingcolorTween.Get()) {
        // The ring takes the light's new colour with alpha 0, so it is ready in that colour but
        // unseen.
        ring->ChangeInitialColor({color.r, color.g, color.b, 0.0f}, true);
    }
}

void Level85::RadialButton::RingOnly() const {
    if (AnimationTrigger* ring = ringTrigger.Get()) {
        ring->TriggerAnimation();
    }
}

void Level85::RadialButton::ClickFeedback() const {
    RingOnly();
}

// With 8 lights, index 0 gives 0, 7 and 1. Three different lights need a count of at least 3: with
// 2, both neighbours are the same light and its two flips cancel out.
std::array<int, 3> Level85::ToggledBy(int index, int count) {
    return {index, Wrap(index - 1, count), Wrap(index + 1, count)};
}

// The tap rule on plain flags, without a scene. An index out of range changes nothing, and this
// check also keeps an empty list away from the division in Wrap.
void Level85::ApplyTap(std::vector<bool>& lights, int index) {
    const int count = static_cast<int>(lights.size());
    if (index < 0 || index >= count) {
        return;
    }
    for (const int toggled : ToggledBy(index, count)) {
        lights[static_cast<size_t>(toggled)] = !lights[static_cast<size_t>(toggled)];
    }
}

void Level85::Start() {
    _locked = false;
    for (size_t i = 0; i < buttons.size(); ++i) {
        RadialButton& button = buttons[i];
        button.isOn = false;
        button.SetState(offColor, 0.0f, true);
        Tools::Toucher* toucher = button.toucher.Get();
        // A light without a toucher cannot be tapped itself but still flips as a neighbour.
        if (toucher == nullptr) {
            continue;
        }
        toucher->isActive = true;
        toucher->onClick.RemoveAllListeners();
        // Copied for the listener to capture by value, since i moves on with the loop.
        const int index = static_cast<int>(i);
        Keep(toucher->onClick.Listen([this, index] { OnButtonClicked(index); }));
    }
}

void Level85::OnButtonClicked(int index) {
    const int count = static_cast<int>(buttons.size());
    if (_locked || index < 0 || index >= count) {
        return;
    }
    const std::array<int, 3> toggled = ToggledBy(index, count);
    for (const int light : toggled) {
        buttons[static_cast<size_t>(light)].RingOnly();
    }
    for (const int light : toggled) {
        Toggle(buttons[static_cast<size_t>(light)]);
    }
    // An empty list would count as all on, but the index check above has already returned in that
    // case.
    if (std::all_of(buttons.begin(), buttons.end(), [](const RadialButton& b) { return b.isOn; })) {
        RunWin();
    }
    Kit::PlaySoundOnce(light_Switch_SFX);
    PlayHaptic(HapticPresetType::SoftImpact);
}

void Level85::Toggle(RadialButton& button) const {
    button.isOn = !button.isOn;
    button.SetState(button.isOn ? onColor : offColor, toggleColorDur, false);
}

void Level85::RunWin() {
    if (_locked) {
        return;
    }
    _locked = true;
    for (const RadialButton& button : buttons) {
        if (Tools::Toucher* toucher = button.toucher.Get()) {
            toucher->isActive = false;
        }
    }
    ExtensionMethods::WaitAndDo(*this, WIN_RING_DELAY, [this] {
        for (const RadialButton& button : buttons) {
            button.RingOnly();
        }
    });
    // Waits out the fade that the winning tap has just started, then sets the on colour directly
    // so that every light ends on exactly that value.
    ExtensionMethods::WaitAndDo(*this, toggleColorDur, [this] {
        for (const RadialButton& button : buttons) {
            button.SetState(onColor, 0.0f, true);
        }
    });
    Win(winColorDelay, winDelay);
}

}  // namespace Plumwick::Levels
