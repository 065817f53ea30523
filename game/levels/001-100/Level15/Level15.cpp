/*
 * Compares four digit tiles with the local clock. Start gives the tiles digits that differ from
 * the current time and hooks up the taps; a tap counts one tile up and then runs the win check.
 * The clock is read again at every check, so the target moves on with the minutes, and the 24-hour
 * or the 12-hour form will do.
 */
#include "game/levels/001-100/Level15/Level15.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/render/TextRenderer.h"
#include "engine/time/Clock.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"

namespace Plumwick::Levels {
namespace {

constexpr size_t DIGIT_COUNT = 4;

// Leading zeros are kept, so 9:05 gives 0, 9, 0, 5.
std::vector<int> DigitsOf(int hour, int minute) {
    return {hour / 10, hour % 10, minute / 10, minute % 10};
}

}  // namespace

void Level15::HourDigit::Initialize(int value) {
    digitValue = value;
    ShowValue();
}

void Level15::HourDigit::ChangeForNextDigit() {
    digitValue = (digitValue + 1) % 10;
    ShowValue();
}

void Level15::HourDigit::ShowValue() const {
    if (Engine::TextRenderer* text = hourDigitText.Get()) {
        text->SetText(std::to_string(digitValue));
    }
}

void Level15::GetCurrentTimeDigits() {
    const Engine::DateTime now = Engine::Clock::LocalNow();
    const int hour = now.Hour();
    // Hours 0 and 12 both become 12, and 21 becomes 9. Half past midnight thus reads 0, 0, 3, 0 in
    // one form and 1, 2, 3, 0 in the other.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    digits24 = DigitsOf(hour, now.Minute());
    digits12 = DigitsOf(hour12, now.Minute());
}

void Level15::Start() {
    GetCurrentTimeDigits();
    if (digits24.size() != DIGIT_COUNT) {
        Engine::Log::Error(DIGIT_COUNT_ERROR);
        return;
    }
    for (size_t i = 0; i < hourDigits.size() && i < DIGIT_COUNT; ++i) {
        // A tile with no default digit starts from 0.
        int value = i < defaultDigits.size() ? defaultDigits[i] : 0;
        if (value == digits24[i]) {
            // One of the nine other digits, so the start never shows the time.
            value = Engine::Random::Range(0, 9);
            if (value >= digits24[i]) {
                ++value;
            }
        }
        hourDigits[i].Initialize(value);
    }
    for (size_t i = 0; i < hourDigits.size(); ++i) {
        if (Tools::Toucher* toucher = hourDigits[i].hourToucher.Get()) {
            Keep(toucher->onClick.Listen([this, i] { OnDigitClicked(i); }));
        }
    }
}

void Level15::OnDigitClicked(size_t index) {
    Engine::Audio::PlaySound(hitSFX);
    PlayHaptic(HapticPresetType::Selection);
    hourDigits[index].ChangeForNextDigit();
    CheckWin();
}

bool Level15::ShowsDigits(const std::vector<int>& digits) const {
    // A different number of tiles can never match, and the check keeps the loop within both lists.
    if (hourDigits.size() != digits.size()) {
        return false;
    }
    for (size_t i = 0; i < hourDigits.size(); ++i) {
        if (hourDigits[i].digitValue != digits[i]) {
            return false;
        }
    }
    return true;
}

// Runs after a tap, so the clock reaching the shown time does not win by itself.
void Level15::CheckWin() {
    GetCurrentTimeDigits();
    if (!ShowsDigits(digits24) && !ShowsDigits(digits12)) {
        return;
    }
    if (::LevelText* text = levelText.Get()) {
        text->ShowNextText();
    }
    // With the tiles switched off, a later tap can neither change the digits nor win a second
    // time.
    for (HourDigit& digit : hourDigits) {
        if (Tools::Toucher* toucher = digit.hourToucher.Get()) {
            toucher->isActive = false;
        }
    }
    Win(0.5f, 2.0f);
}

}  // namespace Plumwick::Levels
