#include "game/common/OutsideServices.h"

#include <atomic>
#include <memory>
#include <mutex>

#include "game/ads/LocalAdMobSdk.h"
#include "game/ads/LocalConsentSdk.h"
#include "game/ads/LocalIpGeolocation.h"
#include "game/ads/LocalMaxSdk.h"
#include "game/ads/LocalNeftaSdk.h"
#include "game/analytics/CleverTap/LocalCleverTapSdk.h"
#include "game/analytics/LocalAdjustSdk.h"
#include "game/analytics/LocalFacebookSdk.h"
#include "game/analytics/LocalFirebaseSdk.h"
#include "game/purchase/LocalStore.h"

namespace Plumwick {

// One stand-in, made on first use from whichever thread asks first.
template <class T>
class OutsideServices::Lazy final {
public:
    T& Get() {
        // Threads that arrive together wait here until the first has finished making the object.
        // If Make throws, the once flag stays unset and the next call tries again.
        std::call_once(_once, [this] {
            _value.reset(OutsideServices::Make<T>());
            // Set after _value with release order, so a thread that sees true through the acquire
            // load in IfMade also sees the finished pointer.
            _made.store(true, std::memory_order_release);
        });
        return *_value;
    }
    // Null while nothing asked for it.
    T* IfMade() const { return _made.load(std::memory_order_acquire) ? _value.get() : nullptr; }

private:
    std::once_flag _once;
    std::unique_ptr<T> _value;
    std::atomic<bool> _made{false};
};

// Members are destroyed in reverse order of declaration, and ResetRunState goes through them in
// that same reverse order; keep the two in step when adding one.
struct OutsideServices::Held final {
    Lazy<Ads::LocalAdMobSdk> adMob;
    Lazy<Ads::LocalConsentSdk> consent;
    Lazy<Ads::LocalIpGeolocation> ipGeolocation;
    Lazy<Ads::LocalMaxSdk> max;
    Lazy<Ads::LocalNeftaSdk> nefta;
    Lazy<Analytics::LocalAdjustSdk> adjust;
    Lazy<Analytics::LocalFacebookSdk> facebook;
    Lazy<Analytics::LocalFirebaseAnalytics> firebaseAnalytics;
    Lazy<Analytics::LocalFirebaseRemoteConfig> firebaseRemoteConfig;
    Lazy<CleverTapController::Runtime::LocalCleverTapSdk> cleverTap;
    // A plain pointer and not a Lazy, because a once_flag cannot be set back and the store has to
    // be replaceable.
    std::unique_ptr<Kerbo::Purchase::Core::LocalStore> store;
};

OutsideServices::Held& OutsideServices::Services() {
    static Held s_held;
    return s_held;
}

Ads::LocalAdMobSdk& OutsideServices::AdMob() {
    return Services().adMob.Get();
}
Ads::LocalConsentSdk& OutsideServices::Consent() {
    return Services().consent.Get();
}
Ads::LocalIpGeolocation& OutsideServices::IpGeolocation() {
    return Services().ipGeolocation.Get();
}
Ads::LocalMaxSdk& OutsideServices::Max() {
    return Services().max.Get();
}
Ads::LocalNeftaSdk& OutsideServices::Nefta() {
    return Services().nefta.Get();
}
Analytics::LocalAdjustSdk& OutsideServices::Adjust() {
    return Services().adjust.Get();
}
Analytics::LocalFacebookSdk& OutsideServices::Facebook() {
    return Services().facebook.Get();
}
Analytics::LocalFirebaseAnalytics& OutsideServices::FirebaseAnalytics() {
    return Services().firebaseAnalytics.Get();
}
Analytics::LocalFirebaseRemoteConfig& OutsideServices::FirebaseRemoteConfig() {
    return Services().firebaseRemoteConfig.Get();
}
CleverTapController::Runtime::LocalCleverTapSdk& OutsideServices::CleverTap() {
    return Services().cleverTap.Get();
}

// Unlike Lazy::Get, this takes no lock, so it must not run at the same time as another Store() or
// RenewStore() call.
Kerbo::Purchase::Core::LocalStore& OutsideServices::Store() {
    std::unique_ptr<Kerbo::Purchase::Core::LocalStore>& store = Services().store;
    if (store == nullptr) {
        store.reset(Make<Kerbo::Purchase::Core::LocalStore>());
    }
    return *store;
}

// Only drops the store; the next Store() call makes the new one. References taken earlier dangle
// after this, so callers should fetch the store again.
void OutsideServices::RenewStore() {
    Services().store.reset();
}

void OutsideServices::ResetRunState() {
    Held& held = Services();
    RenewStore();
    const auto reset = [](auto* standIn) {
        if (standIn != nullptr) {
            standIn->ResetForTests();
        }
    };
    reset(held.cleverTap.IfMade());
    reset(held.firebaseRemoteConfig.IfMade());
    // Analytics and geolocation are reset through their StandIn() object, so the shared lambda
    // does not fit them.
    if (Analytics::LocalFirebaseAnalytics* analytics = held.firebaseAnalytics.IfMade()) {
        analytics->StandIn().ResetForTests();
    }
    reset(held.facebook.IfMade());
    reset(held.adjust.IfMade());
    reset(held.nefta.IfMade());
    reset(held.max.IfMade());
    if (Ads::LocalIpGeolocation* geolocation = held.ipGeolocation.IfMade()) {
        geolocation->StandIn().ResetForTests();
    }
    reset(held.consent.IfMade());
    reset(held.adMob.IfMade());
}

}  // namespace Plumwick

// The stand-ins' own accessors, defined beside their owner, so that the subsystems below it need
// not know it.
Plumwick::Analytics::LocalAdjustSdk& Plumwick::Analytics::LocalAdjustSdk::Instance() {
    return Plumwick::OutsideServices::Adjust();
}

Plumwick::Analytics::LocalFacebookSdk& Plumwick::Analytics::LocalFacebookSdk::Instance() {
    return Plumwick::OutsideServices::Facebook();
}

Plumwick::Analytics::LocalFirebaseAnalytics& Plumwick::Analytics::LocalFirebaseAnalytics::Instance() {
    return Plumwick::OutsideServices::FirebaseAnalytics();
}

Plumwick::Analytics::LocalFirebaseRemoteConfig& Plumwick::Analytics::LocalFirebaseRemoteConfig::Instance() {
    return Plumwick::OutsideServices::FirebaseRemoteConfig();
}

CleverTapController::Runtime::LocalCleverTapSdk& CleverTapController::Runtime::LocalCleverTapSdk::Instance() {
    return Plumwick::OutsideServices::CleverTap();
}

Plumwick::Ads::LocalAdMobSdk& Plumwick::Ads::LocalAdMobSdk::Instance() {
    return Plumwick::OutsideServices::AdMob();
}

Plumwick::Ads::LocalConsentSdk& Plumwick::Ads::LocalConsentSdk::Instance() {
    return Plumwick::OutsideServices::Consent();
}

Plumwick::Ads::LocalIpGeolocation& Plumwick::Ads::LocalIpGeolocation::Instance() {
    return Plumwick::OutsideServices::IpGeolocation();
}

Plumwick::Ads::LocalMaxSdk& Plumwick::Ads::LocalMaxSdk::Instance() {
    return Plumwick::OutsideServices::Max();
}

Plumwick::Ads::LocalNeftaSdk& Plumwick::Ads::LocalNeftaSdk::Instance() {
    return Plumwick::OutsideServices::Nefta();
}

// Ask for this anew instead of keeping the reference, since RenewStore replaces the object behind
// it.
Kerbo::Purchase::Core::LocalStore& Kerbo::Purchase::Core::LocalStore::Instance() {
    return Plumwick::OutsideServices::Store();
}

// Clears by destroying the whole store, not by emptying its fields, so nothing may use the old
// object once this returns.
void Kerbo::Purchase::Core::LocalStore::ResetForTests() {
    Plumwick::OutsideServices::RenewStore();
}
