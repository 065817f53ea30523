#pragma once

// The stand-ins are only named here; a file that uses one includes its header.
namespace CleverTapController::Runtime {
class LocalCleverTapSdk;
}
namespace Kerbo::Purchase::Core {
class LocalStore;
}
namespace Plumwick::Ads {
class LocalAdMobSdk;
class LocalConsentSdk;
class LocalIpGeolocation;
class LocalMaxSdk;
class LocalNeftaSdk;
}  // namespace Plumwick::Ads
namespace Plumwick::Analytics {
class LocalAdjustSdk;
class LocalFacebookSdk;
class LocalFirebaseAnalytics;
class LocalFirebaseRemoteConfig;
}  // namespace Plumwick::Analytics

namespace Plumwick {

// Owns the local stand-ins of the outside services, one of each for the run. Each is made on first
// use, so a run that never asks a service never registers its settings; all of them end together
// with the process. The SDK stand-ins are reached from any thread, the store from the main thread.
class OutsideServices final {
public:
    static Ads::LocalAdMobSdk& AdMob();
    static Ads::LocalConsentSdk& Consent();
    static Ads::LocalIpGeolocation& IpGeolocation();
    static Ads::LocalMaxSdk& Max();
    static Ads::LocalNeftaSdk& Nefta();
    static Analytics::LocalAdjustSdk& Adjust();
    static Analytics::LocalFacebookSdk& Facebook();
    static Analytics::LocalFirebaseAnalytics& FirebaseAnalytics();
    static Analytics::LocalFirebaseRemoteConfig& FirebaseRemoteConfig();
    static CleverTapController::Runtime::LocalCleverTapSdk& CleverTap();
    static Kerbo::Purchase::Core::LocalStore& Store();

    // A new store for the present data folder; its kept orders stay on disk. Main thread.
    static void RenewStore();

    // What a new process would find: every stand-in made so far forgets what it was told and asked,
    // and the store is made anew. Main thread, with no answer of a stand-in still on its way.
    static void ResetRunState();

private:
    template <class T>
    class Lazy;
    struct Held;
    static Held& Services();
    // The stand-ins' constructors are theirs and this owner's alone.
    template <class T>
    static T* Make() {
        return new T();
    }
};

}  // namespace Plumwick
