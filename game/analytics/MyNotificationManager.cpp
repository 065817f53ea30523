/*
 * Keeps the player's notification switch and records the scheduling or cancelling that follows
 * from it. The static methods share one State, and Awake puts the component into it. InitAsync
 * needs that instance, and the settings access has to be set before it for the stored flag to be
 * read. Later changes go through SetNotificationsAllowed, which saves, applies and announces them.
 */
#include "game/analytics/MyNotificationManager.h"

#include "engine/device/Permissions.h"
#include "engine/log/Log.h"
#include "engine/scene/Ref.h"
#include "game/analytics/FirebaseEventManager.h"

namespace Plumwick::Analytics {
namespace {

struct State {
    Engine::Ref<MyNotificationManager> instance;
    std::shared_ptr<INotificationSettingsAccess> settingsAccess;
    bool allowed = true;
    Engine::Event<bool> onStatusChanged;
};

State& GetState() {
    // Built on first use, so it does not depend on the order in which static objects are set up.
    static State state;
    return state;
}

Engine::ServiceCallLog& MutableCallLog() {
    static Engine::ServiceCallLog log("notifications");
    return log;
}

void Apply(bool allowed) {
    if (allowed) {
        MutableCallLog().Record("scheduleAll", {{"notifications", {"dailyGift", "reEngagement"}}});
    } else {
        MutableCallLog().Record("cancelAll");
    }
}

// The pointer is taken by value: the coroutine's frame keeps the access alive until the save ends,
// even if SetSettingsAccess replaces it. A failed save is logged and the flag in memory stays as
// set.
Engine::Task<> StoreAsync(std::shared_ptr<INotificationSettingsAccess> settingsAccess, bool allowed) {
    if (!co_await settingsAccess->SaveEnabledAsync(allowed)) {
        Engine::Log::Warning("MyNotificationManager: the notification setting could not be saved");
    }
}

}  // namespace

MyNotificationManager* MyNotificationManager::Instance() {
    return GetState().instance.Get();
}

void MyNotificationManager::SetSettingsAccess(std::shared_ptr<INotificationSettingsAccess> settingsAccess) {
    GetState().settingsAccess = std::move(settingsAccess);
}

Engine::Task<> MyNotificationManager::InitAsync() {
    State& state = GetState();
    if (Instance() == nullptr) {
        Engine::Log::Error("MyNotificationManager instance not found!");
        co_return;
    }
    bool allowed = true;
    // The local copy keeps the access alive across the await.
    if (auto access = state.settingsAccess) {
        allowed = co_await access->ReadEnabledAsync();
    }
    // Set directly and not through SetNotificationsAllowed, so loading neither saves the flag
    // again nor calls listeners.
    state.allowed = allowed;
    MutableCallLog().Record("init", {{"enabled", allowed}});
    Apply(allowed);
}

bool MyNotificationManager::IsNotificationsAllowed() {
    return GetState().allowed;
}

void MyNotificationManager::SetNotificationsAllowed(bool allowed) {
    State& state = GetState();
    if (state.allowed == allowed) {
        return;
    }
    // The flag changes before listeners run, so they read the new value, and a listener that sets
    // the same value again returns at the check above.
    state.allowed = allowed;
    if (state.settingsAccess) {
        StoreAsync(state.settingsAccess, allowed).Forget();
    }
    Apply(allowed);
    state.onStatusChanged.Invoke(allowed);
    Engine::Log::Info(std::string("Notification status updated!: ") + (allowed ? "True" : "False"));
}

Engine::Task<> MyNotificationManager::ReverseNotificationStatus() {
    if (IsNotificationsAllowed()) {
        SetNotificationsAllowed(false);
        co_return;
    }
    const auto answer = co_await Engine::Permissions::RequestAsync(Engine::PermissionKind::Notifications);
    if (answer != Engine::PermissionState::Granted) {
        co_return;
    }
    // Sent only on this path, after the permission is granted; switching on directly through
    // SetNotificationsAllowed sends no such event.
    FirebaseEventManager::SendEvent("c_notification_allow_android");
    SetNotificationsAllowed(true);
}

Engine::Event<bool>& MyNotificationManager::OnNotificationStatusChanged() {
    return GetState().onStatusChanged;
}

const Engine::ServiceCallLog& MyNotificationManager::CallLog() {
    return MutableCallLog();
}

void MyNotificationManager::ResetForTests() {
    State& state = GetState();
    state.settingsAccess.reset();
    state.allowed = true;
    // The registered instance and the call log are left as they are.
    state.onStatusChanged.RemoveAllListeners();
}

void MyNotificationManager::Awake() {
    GetState().instance = Engine::Ref<MyNotificationManager>(this);
}

void MyNotificationManager::OnDestroy() {
    // If another component has registered itself since, the slot is no longer this one's and must
    // stay.
    if (GetState().instance.Get() == this) {
        GetState().instance = nullptr;
    }
}

}  // namespace Plumwick::Analytics
