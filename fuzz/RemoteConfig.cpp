/*
 * Feeds arbitrary bytes to the remote values file and checks that the fetch still ends well and
 * the typed readers still return. Start-up points the data folder at a temporary folder and builds
 * the controller once. Each run then drops the state kept by the manager and the offer providers,
 * writes the input as the overrides file, fetches, and reads the values back. Read results are
 * discarded: a finding is a crash, a hang, a trap or an exception that escapes.
 */
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/content/BoundedJson.h"
#include "engine/content/DataFolder.h"
#include "fuzz/support/FuzzSupport.h"
#include "game/analytics/FirebaseRemoteConfigManager.h"
#include "game/common/RemoteConfig/FRCController.h"
#include "game/common/RemoteConfig/FRCExtensions.h"
#include "game/levels/framework/LevelOrderApplier.h"
#include "game/offers/FailOfferConfig.h"
#include "game/offers/FlashPackOfferService.h"
#include "game/offers/LevelEndOfferConfig.h"
#include "game/offers/MilestoneOfferConfig.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Plumwick::Analytics::FirebaseRemoteConfigManager;
using Plumwick::Shell::FRCController;
using Plumwick::Shell::FRCExtensions;
using namespace Plumwick::Offers;

// Set once at start-up and dereferenced by each run. It points at a static inside
// UseTemporaryDataFolder, so it must not be deleted here.
Plumwick::Testing::TemporaryFolder* s_folder = nullptr;

// Every value read as the shell reads it; the readers promise a default, never an error.
void ReadEverything() {
    (void)FRCController::IsUserPropertySet().Value();
    (void)FRCController::RewardedTokenAmount().Value();
    (void)FRCController::SkipLevelPrice().Value();
    (void)FRCController::NoAdsButtonOpensShopPanel().Value();
    (void)FRCController::SkipLevelEnabled().Value();
    (void)FRCController::UseNefta().Value();
    (void)FRCController::GetInitialCoinAmount();
    // The ends of int and the values around zero put out-of-range hint numbers through the lookup
    // beside ordinary ones.
    for (const int hint : {INT_MIN, -1, 0, 1, 2, 3, 4, INT_MAX}) {
        (void)FRCController::GetHintCost(hint);
    }
    (void)FRCController::GetRewardConfig();
    (void)FRCController::GetDailyGiftConfig();
    (void)FRCController::GetInterstitialConfig();
    for (const int level : {INT_MIN, 0, 1, 50, 100, 300, INT_MAX}) {
        (void)FRCController::GetInterstitialIntervalSeconds(level);
    }
    for (const char* product : {"", "com.kerbostudio.plumwick.pack2", "com.kerbostudio.plumwick.fpo2"}) {
        (void)FRCController::GetIapCoinAmount(product, 100);
    }

    // Taking addresses works only because these accessors return references, and the braced list
    // needs them all to have one type.
    for (const auto* text : {&FRCController::InterstitialConfigJson(), &FRCController::RateUsLevels(),
                             &FRCController::AdjustPartnerNetworksS2S(), &FRCController::HintCosts(),
                             &FRCController::FlashPackConfigJson(), &FRCController::LevelOrderDeltaEn(),
                             &FRCController::LevelOrderDeltaGlobal(), &FRCController::FailOfferConfigJson(),
                             &FRCController::LevelEndOfferConfigJson(),
                             &FRCController::MilestoneOfferConfigJson(), &FRCController::IapCoinConfigJson(),
                             &FRCController::RewardConfigJson(), &FRCController::DailyGiftConfigJson()}) {
        (void)FRCExtensions::ParseToIntList(text);
        for (const std::string& part : FRCExtensions::ParseToStringList(text)) {
            (void)FRCExtensions::TryParseInt(part);
        }
    }
    for (const auto* delta : {&FRCController::LevelOrderDeltaEn(), &FRCController::LevelOrderDeltaGlobal()}) {
        // The try sits inside the loop, so a refused first delta does not keep the second from
        // being parsed. An exception of another type escapes and ends the run.
        try {
            (void)Plumwick::Levels::LevelOrderApplier::ParseDelta(delta->Value());
        } catch (const Engine::BoundedJson::ReadError&) {
        } catch (const std::invalid_argument&) {
        }
    }

    (void)FRCController::GetFlashPackConfig().IsValid();
    const FailOfferConfig fail = FailOfferConfigProvider::GetConfig();
    (void)fail.UIType();
    (void)LevelEndOfferConfigProvider::GetConfig().UIType();
    (void)MilestoneOfferConfigProvider::GetConfig().UIType();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Plumwick::Fuzzing::Initialize();
    s_folder = &Plumwick::Fuzzing::UseTemporaryDataFolder();
    FRCController::EnsureBuilt();
    return 0;
}

// The input is the remote values file; each run starts as a new process would, with nothing
// activated and no offer configuration kept.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The resets come before the write and the fetch. State left from an earlier input would make
    // a crash depend on the order of inputs, and the saved input alone would not reproduce it.
    FirebaseRemoteConfigManager::ResetForTests();
    FlashPackConfigProvider::ResetForTests();
    FailOfferConfigProvider::ResetForTests();
    LevelEndOfferConfigProvider::ResetForTests();
    MilestoneOfferConfigProvider::ResetForTests();
    Plumwick::Testing::WriteBytes(*s_folder / FirebaseRemoteConfigManager::OVERRIDES_FILE_NAME,
                                  std::string(Plumwick::Fuzzing::AsText(data, size)));
    // No frames are stepped between the call and this check, so the fetch has to be complete when
    // it returns; a task still pending traps just like a failed one.
    if (!FirebaseRemoteConfigManager::FetchDataAsync().IsCompletedSuccessfully() ||
        !FirebaseRemoteConfigManager::IsInitialized()) {
        // A bad file must end in the defaults, not in a fetch that fails or never ends.
        __builtin_trap();
    }
    ReadEverything();
    return 0;
}
