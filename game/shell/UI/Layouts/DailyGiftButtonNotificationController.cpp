/*
 * Shows or hides a badge on a button according to whether the daily gift is ready. Enabling
 * subscribes to the service's change event and also refreshes once; each refresh awaits the
 * service's state and sets the badge from it. The event and OnEnable go through
 * RefreshAsyncWrapper, which starts the work without waiting and logs its failures.
 */
#include "game/shell/UI/Layouts/DailyGiftButtonNotificationController.h"

#include <exception>

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/ShellUi.h"
#include "game/dailygift/DailyGiftService.h"

namespace Plumwick {
namespace {

constexpr glm::vec2 BADGE_SIZE{64.0f, 64.0f};

DailyGiftService* Service() {
    GameServices* services = GameServices::Instance();
    return services != nullptr ? services->DailyGiftService() : nullptr;
}

}  // namespace

DailyGiftButtonNotificationController& DailyGiftButtonNotificationController::BuildOn(
    Engine::RectTransform& button) {
    Engine::RectTransform& badge = ShellUi::Anchored("NotificationIcon", button.GetTransform(), {1.0f, 1.0f},
                                                     {-4.0f, -4.0f}, BADGE_SIZE);
    ShellUi::AddImage(badge, ShellUi::Colors::NEGATIVE, false).SetSprite(ShellUi::CircleSprite());
    ShellUi::AddLabel(ShellUi::Stretched("Mark", badge.GetTransform()), "!", ShellUi::Sizes::BODY)
        .SetFontStyle(Engine::FontStyle::Bold);
    // Hidden until a refresh has read the state, so the badge does not flash up for a gift that is
    // not ready.
    badge.GetSceneObject().SetActive(false);
    DailyGiftButtonNotificationController& controller =
        button.GetSceneObject().AddComponent<DailyGiftButtonNotificationController>();
    // RefreshAsync returns early while this is unset.
    controller.notificationIcon = &badge.GetSceneObject();
    return controller;
}

void DailyGiftButtonNotificationController::OnEnable() {
    if (DailyGiftService* service = Service()) {
        ListenWhileEnabled(service->OnDailyGiftChanged,
                           &DailyGiftButtonNotificationController::RefreshAsyncWrapper);
    }
    // The event tells only of later changes, so the present state is read here.
    RefreshAsyncWrapper();
}

Engine::Task<> DailyGiftButtonNotificationController::RefreshAsync() {
    DailyGiftService* service = Service();
    if (service == nullptr || notificationIcon.Get() == nullptr) {
        co_return;
    }
    // The component may be destroyed during the await. After it, members are reached only through
    // this reference, and only once it has been checked.
    const Engine::Ref<DailyGiftButtonNotificationController> self(this);
    Engine::Task<DailyGiftState> reading = service->GetStateAsync();
    const DailyGiftState state = co_await reading;
    if (self.Get() != nullptr) {
        if (Engine::SceneObject* icon = self->notificationIcon.Get()) {
            icon->SetActive(state.IsReady);
        }
    }
}

void DailyGiftButtonNotificationController::RefreshAsyncWrapper() {
    // The lambda captures nothing and takes the reference as a parameter on purpose. A coroutine
    // keeps its parameters in its own frame, but captures would live in the lambda object, a
    // temporary that is gone when this statement ends while the task may still be running.
    [](Engine::Ref<DailyGiftButtonNotificationController> self) -> Engine::Task<> {
        try {
            if (self.Get() == nullptr) {
                co_return;
            }
            Engine::Task<> refresh = self->RefreshAsync();
            co_await refresh;
        } catch (const std::exception& error) {
            // Nobody awaits the forgotten task, so an error is logged here.
            Engine::Log::Error(KerboStudio::Core::Utilities::LogInfo("DailyGiftButtonNotificationController",
                                                                     "RefreshAsyncWrapper", error.what())
                                   .ToString());
        }
    }(Engine::Ref<DailyGiftButtonNotificationController>(this))
                                                                       .Forget();
}

}  // namespace Plumwick
