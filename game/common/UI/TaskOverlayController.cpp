/*
 * Drives one full-screen overlay on behalf of several callers at once. Show gives the caller an
 * id, files its options in a map under that id and turns on a shared flag; Hide finds the options
 * again by id, turns the flag off for that caller and drops the entry. The visible work happens in
 * the flag's callback, OnSharedBoolChanged, which switches the busy visuals, the navigation stack
 * entry and the activation state. OnInit has to run before the first Show, because it creates the
 * flag.
 */
#include "game/common/UI/TaskOverlayController.h"

#include <stdexcept>

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"

namespace Plumwick {
namespace {

constexpr const char* SCRIPT_NAME = "TaskOverlayController";
constexpr const char* UNKNOWN_CALLER = "callerId doesn't exist!";

}  // namespace

// A copy is a fresh template copy: designer values only, no holders.
TaskOverlayController::TaskOverlayController(const TaskOverlayController& other)
    : KerboStudio::Core::UI::PopupControllerBase(other), _canvasGroup(other._canvasGroup) {}

// Empties the map and rebuilds the flag together, so both start without holders. The lambda may
// capture this because the flag is owned by this object.
void TaskOverlayController::OnInit() {
    KerboStudio::Core::UI::PopupControllerBase::OnInit();
    _callerInfoDict.clear();
    _sharedBool = std::make_unique<Holders>(
        false, true, Holders::GetAction{},
        [this](bool state, const CallerInfo& callerInfo) { OnSharedBoolChanged(state, callerInfo); });
}

void TaskOverlayController::Show(Guid& callerId, bool isTransparent,
                                 bool forceShowBackgroundIfItIsNotTransparent) {
    if (!_sharedBool) {
        throw std::logic_error("TaskOverlayController: Show before the UI manager initialised the overlay");
    }
    callerId = Guid::NewGuid();
    const CallerInfo callerInfo(callerId, isTransparent, forceShowBackgroundIfItIsNotTransparent);
    // The record is filed before the flag changes, so it can already be found by id when the
    // callback runs. CallerInfo has no default constructor, which rules out operator[] here.
    _callerInfoDict.insert_or_assign(callerId, callerInfo);
    _sharedBool->SetState(true, callerInfo);
}

void TaskOverlayController::Hide(const Guid& callerId) {
    const CallerInfo* found = GetCallerInfo(callerId);
    if (found == nullptr) {
        Engine::Log::Error(
            KerboStudio::Core::Utilities::LogInfo(SCRIPT_NAME, "Hide", UNKNOWN_CALLER).ToString());
        return;
    }
    // The callback may run while the record is still in the map, so keep a copy of it.
    const CallerInfo callerInfo = *found;
    _sharedBool->SetState(false, callerInfo);
    _callerInfoDict.erase(callerId);
}

// callerId is taken by value, since a reference could dangle once the coroutine suspends. An
// unknown id ends the task without any wait.
Engine::Task<> TaskOverlayController::HideAsync(Guid callerId, float fadeOutDuration) {
    const CallerInfo* found = GetCallerInfo(callerId);
    if (found == nullptr) {
        co_return;
    }
    if (found->ForceShowTheBackgroundIfItIsNotTransparent()) {
        if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
            // Another Hide can erase the entry during this wait and leave found dangling, so
            // nothing below reads it.
            co_await Engine::UiTweens::Fade(*group, 0.0f, fadeOutDuration).WaitForCompletionAsync();
        }
    }
    // Hide looks the id up again: another caller may have released it during the fade.
    Hide(callerId);
}

// The returned pointer leads into the map and holds until that entry is erased; adding other
// callers does not move it.
const TaskOverlayController::CallerInfo* TaskOverlayController::GetCallerInfo(const Guid& callerId) const {
    const auto entry = _callerInfoDict.find(callerId);
    if (entry == _callerInfoDict.end()) {
        Engine::Log::Info(
            KerboStudio::Core::Utilities::LogInfo(SCRIPT_NAME, "GetCallerInfo", UNKNOWN_CALLER).ToString());
        return nullptr;
    }
    return &entry->second;
}

void TaskOverlayController::OnSharedBoolChanged(bool state, const CallerInfo& callerInfo) {
    if (state) {
        AddToNavigationStack();
        ApplyBusyVisuals(callerInfo.IsTransparent(), callerInfo.ForceShowTheBackgroundIfItIsNotTransparent());
        SetActivationStateAsync(true).Forget();
    } else {
        StopBusyAnimation();
        RemoveFromNavigationStack();
        SetActivationStateAsync(false).Forget();
    }
}

// Transparency is tested first, so it wins when both flags are set. A delayed start that is
// already running is left alone, so a second holder does not restart the wait.
void TaskOverlayController::ApplyBusyVisuals(bool isTransparent,
                                             bool forceShowBackgroundIfItIsNotTransparent) {
    if (isTransparent) {
        StopBusyAnimation();
        SetBusyVisualsAlpha(0.0f);
    } else if (forceShowBackgroundIfItIsNotTransparent) {
        SetBusyVisualsAlpha(1.0f);
    } else if (!_handleBusyAnimationCoroutine.IsRunning()) {
        _handleBusyAnimationCoroutine = StartCoroutine(HandleBusyAnimation());
    }
}

void TaskOverlayController::StopBusyAnimation() {
    if (_handleBusyAnimationCoroutine.IsRunning()) {
        StopCoroutine(_handleBusyAnimationCoroutine);
    }
    _handleBusyAnimationCoroutine = {};
}

void TaskOverlayController::SetBusyVisualsAlpha(float alpha) const {
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(alpha);
    }
}

Engine::Routine TaskOverlayController::HandleBusyAnimation() {
    SetBusyVisualsAlpha(0.0f);
    // Real time, so a paused game (time scale 0) still shows that something is going on.
    co_yield Engine::Wait::Realtime(BUSY_ANIMATION_SHOW_DELAY);
    SetBusyVisualsAlpha(1.0f);
    _handleBusyAnimationCoroutine = {};
}

bool TaskOverlayController::OnVisibilityStateGet() const {
    const Engine::Canvas* canvas = GetCanvas();
    return canvas != nullptr && canvas->Enabled();
}

void TaskOverlayController::OnVisibilityStateSet(bool isVisible) {
    if (Engine::Canvas* canvas = GetCanvas()) {
        canvas->SetEnabled(isVisible);
    }
}

}  // namespace Plumwick
