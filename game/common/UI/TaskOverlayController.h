#pragma once

#include <memory>
#include <unordered_map>

#include "core/UIManager/PopupControllerBase.h"
#include "core/Utilities/SharedBool.h"
#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/common/Utilities/Guid.h"

namespace Plumwick {

// Covers the screen and takes every touch while any caller's task runs. Each Show hands out its
// own caller id; the overlay goes off when the last holder hides it. Busy visuals are optional and
// appear only once a task has lasted a second (or at once, when asked for).
class TaskOverlayController final : public KerboStudio::Core::UI::PopupControllerBase {
public:
    class CallerInfo final {
    public:
        CallerInfo(Guid callerId, bool isTransparent, bool forceShowTheBackgroundIfItIsNotTransparent)
            : _callerId(callerId),
              _isTransparent(isTransparent),
              _forceShowTheBackgroundIfItIsNotTransparent(forceShowTheBackgroundIfItIsNotTransparent) {}

        const Guid& CallerId() const { return _callerId; }
        bool IsTransparent() const { return _isTransparent; }
        bool ForceShowTheBackgroundIfItIsNotTransparent() const {
            return _forceShowTheBackgroundIfItIsNotTransparent;
        }

        // Holders are told apart by their id alone.
        bool operator==(const CallerInfo& other) const { return _callerId == other._callerId; }

    private:
        Guid _callerId;
        bool _isTransparent;
        bool _forceShowTheBackgroundIfItIsNotTransparent;
    };

    struct CallerInfoHash final {
        size_t operator()(const CallerInfo& info) const noexcept { return info.CallerId().Hash(); }
    };

    // Real (unscaled) seconds before the busy visuals of a non-forced holder appear.
    static constexpr float BUSY_ANIMATION_SHOW_DELAY = 1.0f;

    TaskOverlayController() = default;
    TaskOverlayController(const TaskOverlayController& other);

    void Show(Guid& callerId, bool isTransparent, bool forceShowBackgroundIfItIsNotTransparent);
    void Hide(const Guid& callerId);
    // Fades a forced holder's busy visuals out first, then hides.
    Engine::Task<> HideAsync(Guid callerId, float fadeOutDuration);

    // Set on the screen template: the group of the busy visuals.
    void SetBusyVisualsCanvasGroup(Engine::CanvasGroup* group) { _canvasGroup = group; }
    Engine::CanvasGroup* BusyVisualsCanvasGroup() const { return _canvasGroup.Get(); }

protected:
    void OnInit() override;
    bool OnVisibilityStateGet() const override;
    // Only the canvas; the object stays active so the delayed routine can run.
    void OnVisibilityStateSet(bool isVisible) override;
    Engine::Task<> PlayDisplayAnimationAsync() override { return Engine::Task<>::CompletedTask(); }
    Engine::Task<> PlayHideAnimationAsync() override { return Engine::Task<>::CompletedTask(); }

private:
    using Holders = KerboStudio::Core::Utilities::SharedBool<CallerInfo, CallerInfoHash>;

    const CallerInfo* GetCallerInfo(const Guid& callerId) const;
    void OnSharedBoolChanged(bool state, const CallerInfo& callerInfo);
    void ApplyBusyVisuals(bool isTransparent, bool forceShowBackgroundIfItIsNotTransparent);
    void StopBusyAnimation();
    void SetBusyVisualsAlpha(float alpha) const;
    Engine::Routine HandleBusyAnimation();

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::RoutineHandle _handleBusyAnimationCoroutine;
    std::unique_ptr<Holders> _sharedBool;
    std::unordered_map<Guid, CallerInfo> _callerInfoDict;
};

}  // namespace Plumwick
