/*
 * Builds the local notification schedule at launch and again on a language change, and applies the
 * on/off switch to it. The static functions share one State for the whole process, while the
 * component brings the texts and the engine callbacks. Awake must run before InitAsync, and
 * SetSettingsAccess too if the stored flag is to be read. InitAsync then reads the flag, compares
 * it with the system permission, reports the launch and replaces the schedule. Later changes of
 * the switch go through SetNotificationsAllowed.
 */
#include "game/notifications/MyNotificationManager.h"

#include <cctype>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/content/Localization.h"
#include "engine/device/LocalNotifications.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"
#include "game/analytics/FirebaseEventManager.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/LevelCompletedEvent.h"
#include "game/common/Services/GameServices.h"
#include "game/dailygift/DailyGiftService.h"
#include "game/notifications/NotificationManager.h"

namespace Plumwick::Analytics {
namespace {

using KerboStudio::KerboLibs::Notifications::NotificationManager;

constexpr const char* ALLOW_EVENT = "c_notification_allow_android";
constexpr int64_t ONE_HOUR_SECONDS = 3600;
constexpr int SPECIAL_GIFT_DAY = 3;
constexpr int BIGGEST_GIFT_DAY = 7;

// Outlives the component: a new one resets the instance, the flag and isInitialized in Awake, but
// finds the settings access and the status listeners still in place.
struct State {
    Engine::Ref<MyNotificationManager> instance;
    std::shared_ptr<INotificationSettingsAccess> settingsAccess;
    // Empty means not known yet. IsNotificationsAllowed reads that as on, while
    // SetNotificationsAllowed treats it as different from both values.
    std::optional<bool> isNotificationsAllowed;
    bool isInitialized = false;
    // A schedule being replaced, and a language change that came meanwhile.
    bool isReplacing = false;
    bool replaceAgain = false;
    Engine::Event<bool> onStatusChanged;
};

State& GetState() {
    static State state;
    return state;
}

// Takes the pointer by value because the task runs on unawaited: its own share keeps the access
// alive if the State's is replaced or reset meanwhile.
Engine::Task<> StoreAsync(std::shared_ptr<INotificationSettingsAccess> settingsAccess, bool allowed) {
    if (!co_await settingsAccess->SaveEnabledAsync(allowed)) {
        Engine::Log::Warning("MyNotificationManager: the notification setting could not be saved");
    }
}

void Schedule(const std::string& text, const Engine::DateTime& fireTime, const std::string& data) {
    NotificationManager::ScheduleNotification(MyNotificationManager::NotificationChannel::MAIN,
                                              MyNotificationManager::NOTIFICATION_TITLE, text, fireTime, "",
                                              "", data);
}

// The system withdrew the permission: the switch follows. A permission granted while the player
// has them off leaves them off; the player's own choice stands until the player changes it.
void FollowSystemPermission() {
    if (!NotificationManager::IsNotificationsAllowedNative()) {
        MyNotificationManager::SetNotificationsAllowed(false);
    }
}

// The switch changes only inside the callback, so the end of this task does not mean that
// notifications are on.
Engine::Task<> AskForPermissionAsync() {
    co_await NotificationManager::RequestPermission(
        [] {
            FirebaseEventManager::SendEvent(ALLOW_EVENT);
            MyNotificationManager::SetNotificationsAllowed(true);
        },
        true);
}

// An empty list gives an empty text, a missing entry the fallback, and a failed lookup is logged
// and gives an empty text. A failed lookup is not thrown on, so one bad text does not end the
// series that the caller is scheduling.
Engine::Task<std::string> RandomTextAsync(const Engine::LocalizedStringArray& texts) {
    if (texts.IsEmpty()) {
        co_return std::string();
    }
    const int index = Engine::Random::Range(0, static_cast<int>(texts.Count()));
    const Engine::LocalizedString& entry = texts.items[static_cast<size_t>(index)];
    if (entry.IsEmpty()) {
        Engine::Log::Warning("[MyNotificationManager] Missing localization reference at index " +
                             std::to_string(index));
        co_return std::string(MyNotificationManager::FALLBACK_TEXT);
    }
    try {
        co_return co_await entry.GetLocalizedStringAsync();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("[MyNotificationManager] Localization Error: ") + error.what());
    }
    co_return std::string();
}

// Accepts 1 to 999 without a leading zero: "7" and "60" pass, "07" and "1000" do not. It does not
// check that the day is one of REENGAGEMENT_DAYS.
bool IsDayNumber(std::string_view digits) {
    if (digits.empty() || digits.size() > 3 || digits.front() == '0') {
        return false;
    }
    for (const char c : digits) {
        // The cast is needed because isdigit is undefined for a negative char, which a non-ASCII
        // byte can be.
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
            return false;
        }
    }
    return true;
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
    if (state.isInitialized) {
        co_return;
    }
    Engine::Ref<MyNotificationManager> self = state.instance;
    // Returns without marking the launch step as done, so InitAsync can be called again once a
    // component is awake.
    if (self.Get() == nullptr) {
        Engine::Log::Error("MyNotificationManager instance not found!");
        co_return;
    }
    bool stored = true;
    if (auto access = state.settingsAccess) {
        stored = co_await access->ReadEnabledAsync();
    }
    // Written directly, since a value just read needs no saving and no event.
    // FollowSystemPermission goes through the setter instead, so a withdrawn permission is also
    // stored and raised.
    state.isNotificationsAllowed = stored;
    // Set before the schedule is made: a language change during that work is then accepted by
    // OnLocaleChanged and leads to another pass.
    state.isInitialized = true;
    FollowSystemPermission();

    NotificationManager::Notification launch;
    if (NotificationManager::TryGetNotificationLaunchDetails(launch)) {
        // The data becomes part of the event name, so only the known forms get through: "t0_3" is
        // sent as "c_notification_t0_3_android".
        if (IsGameNotificationData(launch.Data)) {
            FirebaseEventManager::SendEvent("c_notification_" + launch.Data + "_android");
        } else {
            Engine::Log::Warning(
                "[MyNotificationManager] Opened from a notification whose data this game does not write; no "
                "event sent");
        }
    }

    co_await self.Get()->ReplaceScheduleAsync();
}

Engine::Task<> MyNotificationManager::ReplaceScheduleAsync() {
    State& state = GetState();
    // Only one run works at a time. A call during it leaves a mark and returns at once, before the
    // schedule is new; several such calls lead to a single further pass.
    if (state.isReplacing) {
        state.replaceAgain = true;
        co_return;
    }
    state.isReplacing = true;
    Engine::Ref<MyNotificationManager> self(this);
    do {
        // Cleared at the start of the pass, so a request that comes during the waits below is
        // still set at the loop's end.
        state.replaceAgain = false;
        NotificationManager::CancelAllNotifications(true);
        if (self.Get() != nullptr) {
            co_await self.Get()->ScheduleReEngagementAsync();
        }
        if (self.Get() != nullptr) {
            co_await self.Get()->ScheduleDailyGiftAsync();
        }
        // Switched off: the schedule waits in the cache for the switch to come on.
        if (!IsNotificationsAllowed()) {
            // The switch is looked at after the waits, so turning it off in the middle of a pass
            // counts too.
            NotificationManager::CancelAllNotifications(false);
        }
    } while (state.replaceAgain && self.Get() != nullptr);
    // Also reached when the component went away during the pass. Left true, it would make later
    // calls only mark replaceAgain and never schedule.
    state.isReplacing = false;
}

void MyNotificationManager::OnLocaleChanged(const Engine::Locale&) {
    // The texts waiting in the schedule are in the language they were written in.
    if (IsInitialized()) {
        ReplaceScheduleAsync().Forget();
    }
}

bool MyNotificationManager::IsInitialized() {
    return GetState().isInitialized;
}

bool MyNotificationManager::IsNotificationsAllowed() {
    return GetState().isNotificationsAllowed.value_or(true);
}

void MyNotificationManager::SetNotificationsAllowed(bool allowed) {
    State& state = GetState();
    // An empty flag equals neither value, so a call before InitAsync is carried out in full, even
    // with true.
    if (state.isNotificationsAllowed == allowed) {
        return;
    }
    // Changed before the event, so listeners that ask IsNotificationsAllowed see the new value,
    // and one that sets the same value again stops at the check above.
    state.isNotificationsAllowed = allowed;
    if (state.settingsAccess) {
        // Not waited for: the switch takes effect at once, and a failed save is only logged,
        // leaving the next InitAsync to read what the record still holds.
        StoreAsync(state.settingsAccess, allowed).Forget();
    }
    if (allowed) {
        NotificationManager::ScheduleAllCachedNotifications();
    } else {
        NotificationManager::CancelAllNotifications(false);
    }
    state.onStatusChanged.Invoke(allowed);
    Engine::Log::Info(std::string("Notification status updated!: ") + (allowed ? "True" : "False"));
}

Engine::Task<> MyNotificationManager::ReverseNotificationStatus() {
    if (IsNotificationsAllowed()) {
        SetNotificationsAllowed(false);
        co_return;
    }
    co_await AskForPermissionAsync();
}

Engine::Event<bool>& MyNotificationManager::OnNotificationStatusChanged() {
    return GetState().onStatusChanged;
}

// Must be kept in step with the data strings passed to Schedule, or the game's own launches are
// logged as foreign.
bool MyNotificationManager::IsGameNotificationData(std::string_view data) {
    if (data.starts_with("t0_")) {
        return IsDayNumber(data.substr(3));
    }
    constexpr std::string_view GIFT_PREFIX = "daily_gift_day_";
    if (!data.starts_with(GIFT_PREFIX)) {
        return false;
    }
    // "daily_gift_day_3_1h_left" is cut to "3_1h_left", the digit passes, and "_1h_left" matches.
    // "daily_gift_day_10_ready" fails because "0_ready" is left after the first digit.
    data.remove_prefix(GIFT_PREFIX.size());
    if (data.empty() || data.front() < '1' || data.front() > '7') {
        return false;
    }
    data.remove_prefix(1);
    return data == "_ready" || data == "_1h_left";
}

// The instance is not cleared, so a living component stays registered and InitAsync can run on it
// again.
void MyNotificationManager::ResetForTests() {
    State& state = GetState();
    state.settingsAccess.reset();
    state.isNotificationsAllowed.reset();
    state.isInitialized = false;
    state.isReplacing = false;
    state.replaceAgain = false;
    state.onStatusChanged.RemoveAllListeners();
    NotificationManager::ResetForTests();
    Engine::LocalNotifications::UseDefaultBackend();
}

Engine::LocalizedStringArray& MyNotificationManager::TextsForDay(int day) {
    using Texts = Engine::LocalizedStringArray MyNotificationManager::*;
    // Paired with REENGAGEMENT_DAYS by position: day 10 stands at index 6 there, and index 6 here
    // is notificationTextsT010.
    static constexpr Texts BY_DAY[] = {
        &MyNotificationManager::notificationTextsT01,  &MyNotificationManager::notificationTextsT02,
        &MyNotificationManager::notificationTextsT03,  &MyNotificationManager::notificationTextsT04,
        &MyNotificationManager::notificationTextsT05,  &MyNotificationManager::notificationTextsT07,
        &MyNotificationManager::notificationTextsT010, &MyNotificationManager::notificationTextsT015,
        &MyNotificationManager::notificationTextsT020, &MyNotificationManager::notificationTextsT025,
        &MyNotificationManager::notificationTextsT030, &MyNotificationManager::notificationTextsT045,
        &MyNotificationManager::notificationTextsT060,
    };
    // Catches a day or a list added on one side only, but not a different order, which would send
    // one day's texts on another.
    static_assert(std::size(BY_DAY) == std::size(REENGAGEMENT_DAYS));
    for (size_t i = 0; i < std::size(REENGAGEMENT_DAYS); ++i) {
        if (REENGAGEMENT_DAYS[i] == day) {
            return this->*BY_DAY[i];
        }
    }
    throw std::invalid_argument("day: not a re-engagement day: " + std::to_string(day));
}

const Engine::LocalizedStringArray& MyNotificationManager::TextsForDay(int day) const {
    // The cast is harmless because the other overload changes nothing, and the result is const
    // again on return.
    return const_cast<MyNotificationManager*>(this)->TextsForDay(day);
}

Engine::Task<> MyNotificationManager::ScheduleReEngagementAsync() {
    Engine::Ref<MyNotificationManager> self(this);
    // Read once for the whole series, so waiting for texts does not shift the later days: day 7 is
    // due seven days after this moment.
    const Engine::DateTime now = Engine::Clock::LocalNow();
    for (const int day : REENGAGEMENT_DAYS) {
        // Checked on each round because the component can be destroyed during the wait for the
        // previous text.
        if (self.Get() == nullptr) {
            co_return;
        }
        const std::string text = co_await RandomTextAsync(self.Get()->TextsForDay(day));
        // The series goes out whatever the switch says; the system shows nothing without the permission.
        Schedule(text, now.AddDays(day), "t0_" + std::to_string(day));
    }
}

Engine::Task<> MyNotificationManager::ScheduleDailyGiftAsync() {
    Engine::Ref<MyNotificationManager> self(this);
    GameServices* services = GameServices::Instance();
    DailyGiftService* dailyGift = services != nullptr ? services->DailyGiftService() : nullptr;
    if (dailyGift == nullptr) {
        co_return;
    }
    const DailyGiftState gift = co_await dailyGift->GetStateAsync();
    // A gift that can already be collected gets no notification.
    if (gift.IsReady || self.Get() == nullptr) {
        co_return;
    }
    // The index counts from 0 and the days from 1: index 2 is the special day 3, index 6 the
    // biggest day 7.
    const int day = gift.CurrentRewardIndex + 1;
    const Engine::DateTime now = Engine::Clock::LocalNow();
    const Engine::DateTime readyTime = now.AddSeconds(static_cast<double>(gift.RemainingSeconds));
    // A gift not ready yet lies ahead; a clock at the very moment it turns ready has nothing to announce.
    if (readyTime.UnixMilliseconds() <= now.UnixMilliseconds()) {
        co_return;
    }
    const Engine::LocalizedString& readyText =
        day == BIGGEST_GIFT_DAY   ? self.Get()->dailyGiftBiggestReadyNotificationText
        : day == SPECIAL_GIFT_DAY ? self.Get()->dailyGiftSpecialReadyNotificationText
                                  : self.Get()->dailyGiftReadyNotificationText;
    const std::string ready =
        readyText.IsEmpty() ? std::string() : co_await readyText.GetLocalizedStringAsync();
    // No text, no notification; the one-hour notice below is still tried.
    if (!ready.empty()) {
        Schedule(ready, readyTime, "daily_gift_day_" + std::to_string(day) + "_ready");
    }
    if ((day != SPECIAL_GIFT_DAY && day != BIGGEST_GIFT_DAY) || self.Get() == nullptr) {
        co_return;
    }
    // With 18000 seconds remaining, the gift is ready in five hours and this notice is due in
    // four. With 2400 remaining, its time passed 20 minutes ago and it is left out.
    const Engine::DateTime oneHourLeft = readyTime.AddSeconds(-static_cast<double>(ONE_HOUR_SECONDS));
    if (oneHourLeft.UnixMilliseconds() <= Engine::Clock::UtcNowMilliseconds()) {
        co_return;
    }
    const Engine::LocalizedString& leftText = day == SPECIAL_GIFT_DAY
                                                  ? self.Get()->dailyGiftSpecialOneHourLeftNotificationText
                                                  : self.Get()->dailyGiftBiggestOneHourLeftNotificationText;
    const std::string left = leftText.IsEmpty() ? std::string() : co_await leftText.GetLocalizedStringAsync();
    if (!left.empty()) {
        Schedule(left, oneHourLeft, "daily_gift_day_" + std::to_string(day) + "_1h_left");
    }
}

void MyNotificationManager::OnLevelCompleted(const GameEvents::Gameplay::LevelCompletedEvent& completed) {
    // Relies on InitAsync having switched notifications off when the system permission is missing.
    // Before that the flag reads as on and nothing is asked; while it stays off, completing level
    // 1 again asks again.
    if (completed.LevelNo == 1 && !IsNotificationsAllowed()) {
        AskForPermissionAsync().Forget();
    }
}

void MyNotificationManager::Awake() {
    State& state = GetState();
    if (state.instance.Get() != nullptr && state.instance.Get() != this) {
        // A second component removes its whole scene object and returns before touching the State,
        // so the first one's launch step stays valid.
        Engine::Destroy(GetSceneObject());
        return;
    }
    // A new component is a new run: its launch step is still to come.
    state.instance = Engine::Ref<MyNotificationManager>(this);
    state.isInitialized = false;
    state.isNotificationsAllowed.reset();
}

void MyNotificationManager::OnEnable() {
    ListenWhileEnabled<GameEvents::GameplayEvents>(&MyNotificationManager::OnLevelCompleted);
    ListenWhileEnabled(Engine::Localization::SelectedLocaleChanged(),
                       &MyNotificationManager::OnLocaleChanged);
}

void MyNotificationManager::OnDestroy() {
    // A duplicate removed by Awake is destroyed too, and must not unregister the component that
    // stays.
    if (GetState().instance.Get() == this) {
        GetState().instance = nullptr;
    }
}

void MyNotificationManager::OnApplicationPause(bool paused) {
    if (!paused && IsInitialized()) {
        // The permission may have been withdrawn while the game was in the background. Before the
        // launch step this is skipped, as InitAsync does the same check after reading the stored
        // flag.
        FollowSystemPermission();
    }
}

}  // namespace Plumwick::Analytics
