/*
 * Carries a level from its win to its close. Win lets the first call through and starts WinAsync
 * detached, which takes the task overlay to block input, starts the end colours, waits in game
 * time and tells the level manager. The id of the overlay hold is kept in _taskOverlayCallerId, so
 * that either the recovery part of WinAsync or OnLevelClosedAsync can give it back; each clears
 * the id before it waits, so one hold is released once. The waits can outlast the component, which
 * is why WinAsync tests a Ref to itself before it touches members again.
 */
#include "game/levels/framework/LevelBase.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "core/Utilities/ExtensionMethods.h"
#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/LevelWinEvent.h"
#include "game/common/Events/SoundEventContainer.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/TaskOverlayController.h"
#include "game/common/UI/UIManager.h"
#include "game/common/Utilities/GameTime.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelManager.h"

namespace Plumwick::Levels {
namespace {

using KerboStudio::Core::Utilities::LogInfo;

constexpr const char* NO_COLOR_ITEMS =
    "There is no changing color items on success, please add them to the level base component.";

// Throws instead of returning null, so callers may use the result directly; the coroutines that
// await it here do so inside a try block and log the message.
Engine::Task<Plumwick::TaskOverlayController*> GetTaskOverlayController() {
    GameServices* services = GameServices::Instance();
    Plumwick::UIManager* ui = services != nullptr ? services->UIManager() : nullptr;
    if (ui == nullptr) {
        throw std::logic_error("no UI manager to hold the task overlay");
    }
    Plumwick::TaskOverlayController* overlay = co_await ui->TaskOverlayController();
    if (overlay == nullptr) {
        throw std::runtime_error("the task overlay controller could not be loaded");
    }
    co_return overlay;
}

}  // namespace

LevelManager* LevelBase::GetLevelManager() {
    GameServices* services = GameServices::Instance();
    return services != nullptr ? services->LevelManager() : nullptr;
}

void LevelBase::AddColorItemOnSuccess(AutoColorTween* item) {
    if (item == nullptr) {
        return;
    }
    // Entries are compared by the object they point to, so a tween added twice is played once.
    const bool present =
        std::any_of(changingColorItemsOnSuccess.begin(), changingColorItemsOnSuccess.end(),
                    [item](const Engine::Ref<AutoColorTween>& entry) { return entry.Get() == item; });
    if (!present) {
        changingColorItemsOnSuccess.emplace_back(item);
    }
}

void LevelBase::ChangeLevelEndColorItems(float delayForColorChange) {
    // The list is read when the delay ends, not now: items added meanwhile play too, and entries
    // whose object is gone are skipped.
    ExtensionMethods::WaitAndDo(*this, delayForColorChange, [this] {
        for (const Engine::Ref<AutoColorTween>& item : changingColorItemsOnSuccess) {
            if (AutoColorTween* tween = item.Get()) {
                tween->PlayColorTween(0.0f, true);
            }
        }
        GameEvents::GameplayEvents::Raise(
            GameEvents::Gameplay::SoundEventContainer::EndLevelColorsChangedEvent{});
    });
}

// Works like the forward change, also reading the list after the delay, but raises no event at its
// end.
void LevelBase::ChangeLevelEndColorItemsBackward(float delayForColorChange) {
    ExtensionMethods::WaitAndDo(*this, delayForColorChange, [this] {
        for (const Engine::Ref<AutoColorTween>& item : changingColorItemsOnSuccess) {
            if (AutoColorTween* tween = item.Get()) {
                tween->PlayColorTweenBackward(true, -1.0f);
            }
        }
    });
}

void LevelBase::TestWin() {
    Win(0.5f, 2.0f);
}

void LevelBase::Win(float delayForColorChange, float delay) {
    if (_isOver) {
        return;
    }
    // Set before the first wait, so input during the wait is already ignored.
    _isOver = true;
    WinAsync(delayForColorChange, delay).Forget();
}

Engine::Task<> LevelBase::WinAsync(float delayForColorChange, float delay) {
    Engine::Ref<LevelBase> self(this);
    bool finishCalled = false;
    try {
        Plumwick::TaskOverlayController* overlay = co_await GetTaskOverlayController();
        if (self.Get() == nullptr) {
            co_return;
        }
        // The same id must reach Hide later, so it is stored as soon as Show has returned.
        Guid callerId;
        overlay->Show(callerId, true, false);
        _taskOverlayCallerId = callerId;

        if (useLevelEndColorChanger && autoTriggerLevelEndColorChangerOnSuccess) {
            // An empty list is logged but does not stop the win.
            if (changingColorItemsOnSuccess.empty()) {
                Engine::Log::Error(NO_COLOR_ITEMS);
            } else {
                ChangeLevelEndColorItems(delayForColorChange);
            }
        }
        GameEvents::GameplayEvents::Raise(GameEvents::Gameplay::LevelWinEvent(0));

        // Game time, so the colour delay and this wait run from the same moment.
        co_await GameTime::WaitSecondsAsync(delay);
        if (self.Get() == nullptr) {
            co_return;
        }
        // Set before the manager is looked up, so a missing manager or an exception out of
        // FinishLevel does not lead to a second finish attempt below.
        finishCalled = true;
        LevelManager* manager = GetLevelManager();
        if (manager == nullptr) {
            throw std::logic_error("no level manager to finish the level");
        }
        manager->FinishLevel(LevelFinishStatus::Success);
    } catch (const std::exception& error) {
        Engine::Log::Error(LogInfo("LevelBase", "Win", error.what()).ToString());
    }
    // A failure on the way must not leave a won level open with the input blocked: give the
    // overlay back if it was taken and finish once.
    if (finishCalled || self.Get() == nullptr) {
        co_return;
    }
    try {
        // Copied and cleared before the wait: if the level is closed meanwhile, OnLevelClosedAsync
        // finds no id and does not hide the overlay a second time.
        if (_taskOverlayCallerId) {
            const Guid callerId = *_taskOverlayCallerId;
            _taskOverlayCallerId.reset();
            Plumwick::TaskOverlayController* overlay = co_await GetTaskOverlayController();
            overlay->Hide(callerId);
        }
        // The component may have gone while the overlay was awaited, so it is tested again before
        // the level is finished.
        if (LevelManager* manager = self.Get() != nullptr ? GetLevelManager() : nullptr) {
            manager->FinishLevel(LevelFinishStatus::Success);
        }
    } catch (const std::exception& error) {
        Engine::Log::Error(LogInfo("LevelBase", "Win", error.what()).ToString());
    }
}

void LevelBase::OnLevelClosed() {
    // Makes a Win that arrives after the close do nothing.
    _isOver = true;
    OnLevelClosedAsync().Forget();
}

Engine::Task<> LevelBase::OnLevelClosedAsync() {
    // No id means that no win took the overlay or that the recovery in WinAsync has already given
    // it back. After a normal win the id is still set here, because the level manager closes the
    // level while it finishes it.
    if (!_taskOverlayCallerId) {
        co_return;
    }
    // The scene may be gone by the time the controller is there; keep what is needed by value.
    const Guid callerId = *_taskOverlayCallerId;
    _taskOverlayCallerId.reset();
    try {
        Plumwick::TaskOverlayController* overlay = co_await GetTaskOverlayController();
        overlay->Hide(callerId);
    } catch (const std::exception& error) {
        Engine::Log::Error(LogInfo("LevelBase", "OnLevelClosed", error.what()).ToString());
    }
}

}  // namespace Plumwick::Levels
