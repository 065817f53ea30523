#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/content/ServiceCallLog.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Plumwick::Ads {

class CustomGdpr;

// What the privacy settings button opens.
enum class KerboGdprType {
    // The platform obtained consent: its privacy-options form.
    Default = 0,
    // No consent is required and the player is in a do-not-sell region: the game's own panel.
    Custom = 1,
    // Nothing: the button stays hidden.
    None = 2,
};

// The consent flow: asks the consent platform for the player's consent state, shows its form when
// one is required, and then settles the start-up once per process on the main thread (the
// advertisement facade starts, the attribution first-session delay ends, subscribers are told).
// A form closed without an error while advertisements still may not be requested settles nothing
// in that run. Main thread; the platform may call back on any thread.
class KerboGdprManager final : public Engine::Component {
public:
    using InitAdManager = std::function<void()>;

    static constexpr const char* OBJECT_NAME = "KerboGdprManager";
    static constexpr const char* DO_NOT_SELL_KEY = "com.kerbogdpr.doNotSell";
    // The consent platform's hashed test-device id (32 upper-case hexadecimal characters), sent only
    // by test-tools builds.
    static constexpr const char* TEST_DEVICE_ID_SETTING = "CONSENT_TEST_DEVICE_ID";
    static constexpr const char* DEFAULT_TEST_DEVICE_ID = "00000000000000000000000000000000";

    // Designer-set; may be empty.
    Engine::Ref<CustomGdpr> customGdpr;

    // The cached manager, else the first in the loaded scenes, else one made on a new object; it
    // survives scene loads.
    static KerboGdprManager& Instance();

    // Starts the consent flow; `initAdManager` runs when it settles.
    void Init(InitAdManager initAdManager);
    // Runs `onInitialized` at once when the flow has settled, else when it does.
    static void SubscribeOnInitialize(std::function<void()> onInitialized);
    static bool IsInitialized();

    // Whether identifiers (attribution, advertising and profile ids) may leave the device: the flow
    // has settled and the platform reports consent obtained or not required. An update or form error
    // settles the flow without consent. Main thread.
    static bool AllowsIdentifiers();
    // Runs `action` on the main thread once identifiers may leave the device: at the next frame when
    // they already may, when the flow settles with consent, never in a run without it. Any thread.
    static void WhenIdentifiersAllowed(std::function<void()> action);

    // The player's do-not-sell choice ("com.kerbogdpr.doNotSell" holds 1); setting the value it
    // already has writes nothing.
    static bool IsDoNotSell();
    static void SetIsDoNotSell(bool doNotSell);

    static KerboGdprType GetGdprType();
    static Engine::Task<KerboGdprType> GetGdprTypeAsync();
    // The platform's privacy-options form, loading a form first when none is available.
    static void ShowPrivacyOptionsForm();
    static void OpenCustomGdpr();
    static void CloseCustomGdpr();

    static const Engine::ServiceCallLog& CallLog();
    static std::optional<std::string> TestDeviceIdProblem(std::string_view value);
    static void RegisterSettings();
    // Tests only: a new process (nothing settled, no subscribers, the choice re-read from the store,
    // the platform and the region lookup reset).
    static void ResetForTests();

protected:
    void OnDestroy() override;

private:
    static void OnConsentInfoUpdated(const std::shared_ptr<const InitAdManager>& initAdManager,
                                     bool updateFailed);
    static void Settle(const std::shared_ptr<const InitAdManager>& initAdManager);
};

}  // namespace Plumwick::Ads
