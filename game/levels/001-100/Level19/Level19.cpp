/*
 * Adds up frame time while the phone lies flat and, when enough has passed, switches to the second
 * text and shows the play button, whose click wins.
 */
#include "game/levels/001-100/Level19/Level19.h"

#include <cmath>

#include "core/Animations/AnimationTrigger.h"
#include "engine/device/Accelerometer.h"
#include "engine/time/Time.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"

namespace Plumwick::Levels {

void Level19::Start() {
    if (Tools::Toucher* toucher = playButtonToucher.Get()) {
        Keep(toucher->onClick.Listen([this] { Win(0.5f, 1.0f); }));
    }
}

void Level19::Update() {
    // Without this exit the steps below would run again on each flat frame, and lifting the phone
    // would still clear the time.
    if (rested) {
        return;
    }
    // Face up or face down: either way gravity runs through the screen.
    if (std::abs(Engine::Accelerometer::Acceleration().z) <= FLAT_THRESHOLD) {
        waitedTime = 0.0f;
        return;
    }
    waitedTime += Engine::Time::DeltaTime();
    if (waitedTime < requiredWaitTime) {
        return;
    }
    if (::LevelText* text = levelText.Get()) {
        text->InitializeAsync(1).Forget();
    }
    if (Engine::SceneObject* button = playButtonOnSprite.Get()) {
        button->SetActive(true);
    }
    ChangeLevelEndColorItems(0.0f);
    rested = true;
}

}  // namespace Plumwick::Levels
