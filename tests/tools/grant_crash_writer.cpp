// Boots the whole game headless in DATA_DIR and does one grant, dying when asked at a chosen atomic
// file write of that grant (counted from 0 once the grant starts) at step S; or boots the folder
// again, lets every pending grant finish, and prints what is stored. The grant tests start it once
// per write and step, then check that the next start pays exactly once.
//
//   grant_crash_writer DATA_DIR run KIND none
//   grant_crash_writer DATA_DIR run KIND step WRITE STEP
//   grant_crash_writer DATA_DIR run failhint|failskip before-grant
//   grant_crash_writer DATA_DIR report
// KIND is coins, removeads, gift, failhint or failskip. The last two play level FAIL_OFFER_LEVEL,
// claim the fail offer's hints or skip there and buy its coin pack; "before-grant" dies once the
// store keeps the paid order, before the grant begins. STEP is temp-written, flushed, renamed or
// folder-flushed.
// "run" prints {"baseline": coins before the grant} and, when it was not killed, {"writes": n};
// "report" prints {"coins", "adsRemoved", "confirmedPurchases", "giftIndex", "giftNextReady",
// "giftPending", "unconfirmedOrders", "grantedOrders", "claimPending", "hintCount",
// "hintsUnlocked", "freeSkip"}, the last three of FAIL_OFFER_LEVEL. Each is one JSON line on
// standard output.

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "content/scenes/Scenes.h"
#include "engine/app/Runtime.h"
#include "engine/async/JobPool.h"
#include "engine/async/Task.h"
#include "engine/content/AtomicFile.h"
#include "engine/scene/SceneObject.h"
#include "game/common/Managers/DataManager.h"
#include "game/common/Managers/LocalizationHelper.h"
#include "game/common/SaveData/DailyGiftSaveData.h"
#include "game/common/SaveData/MonetizationSaveData.h"
#include "game/common/SaveData/ProgressionSaveData.h"
#include "game/common/SaveData/SaveManagerService.h"
#include "game/common/SaveData/WalletSaveData.h"
#include "game/common/Services/GameServices.h"
#include "game/dailygift/DailyGiftService.h"
#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/LevelParametersCalculator.h"
#include "game/offers/FailOfferService.h"
#include "game/purchase/LocalStore.h"
#include "game/shell/StartUp/GameInitializer.h"
#include "tests/support/AtomicWriteSteps.h"
#include "tests/support/TestEnvironment.h"

namespace {

constexpr int EXIT_AT_FAULT = 42;
constexpr const char* COIN_PACK = "com.kerbostudio.plumwick.pack2";
constexpr const char* REMOVE_ADS = "com.kerbostudio.plumwick.removeads";
// The first level of the order has hints to sell.
constexpr int32_t FAIL_OFFER_LEVEL = 1;
// A fixed virtual start, so the first gift is ready and every run sees the same clock.
constexpr int64_t START_UTC_MILLISECONDS = 1'800'000'000'000;

const char* s_dataDir = nullptr;
bool s_faultAtStep = false;
Engine::AtomicWriteStep s_faultStep = Engine::AtomicWriteStep::TempWritten;
int s_faultWrite = 0;
// Written from the save jobs' thread.
std::atomic<int> s_writes{0};

void DieAtFault(Engine::AtomicWriteStep step, size_t) {
    if (s_faultAtStep && s_writes.load() == s_faultWrite && step == s_faultStep) {
        std::fflush(stdout);
        ::_exit(EXIT_AT_FAULT);
    }
    if (step == Engine::AtomicWriteStep::FolderFlushed) {
        ++s_writes;
    }
}

void Print(const nlohmann::json& line) {
    std::printf("%s\n", line.dump().c_str());
    std::fflush(stdout);
}

// Frames (waiting for file jobs between them) until done; false when it never came.
bool StepUntil(const std::function<bool()>& done, int maxFrames = 20000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int i = 0; i < maxFrames && !done() && std::chrono::steady_clock::now() < deadline; ++i) {
        Engine::Runtime::FrameAfterPendingJobs();
    }
    return done();
}

void Settle(int frames) {
    for (int i = 0; i < frames; ++i) {
        Engine::Runtime::FrameAfterPendingJobs();
    }
    StepUntil([] { return Engine::JobPool::PendingCount() == 0; });
}

template <class T>
bool Await(const Engine::Task<T>& task) {
    return StepUntil([&] { return task.IsCompleted(); }) && task.IsCompletedSuccessfully();
}

Plumwick::GameServices& Services() {
    return *Plumwick::GameServices::Instance();
}

// Up to the end of the start-up, with the initial coins granted.
bool BootGame(const char* dataDir) {
    Plumwick::App::RegisterGame();
    Engine::RuntimeOptions options;
    options.headless = true;
    options.dataDir = dataDir;
    options.firstScene = Plumwick::Content::SPLASH_SCENE;
    options.frameSeconds = 0.1;
    options.virtualStartUtcMilliseconds = START_UTC_MILLISECONDS;
    if (const auto error = Engine::Runtime::Boot(options)) {
        std::fprintf(stderr, "%s\n", error->c_str());
        return false;
    }
    const bool started = StepUntil([] {
        const Plumwick::GameInitializer* initializer = Engine::FindObjectOfType<Plumwick::GameInitializer>();
        return initializer != nullptr && initializer->InitTask() && initializer->InitTask()->IsCompleted();
    });
    if (!started) {
        std::fprintf(stderr, "the start-up did not end\n");
        return false;
    }
    const auto wallet = Services().SaveManagerService()->GetWalletSaveData();
    if (!StepUntil([&] { return wallet->DataContainer().InitialCoinApplied; })) {
        std::fprintf(stderr, "no initial coins\n");
        return false;
    }
    Settle(20);
    return true;
}

int Coins() {
    const Engine::Task<int32_t> read = Services().DataManager()->GetCoinCountAsync();
    return Await(read) ? read.Result() : -1;
}

bool IsFailOffer(const std::string& kind) {
    return kind == "failhint" || kind == "failskip";
}

// The fail offer claimed on the level in play, then its product bought: the store keeps the order.
bool ClaimAndBuyFailOffer(const std::string& kind) {
    if (!StepUntil([] { return Plumwick::Levels::LevelParametersCalculator::IsInsideLevel(); })) {
        std::fprintf(stderr, "the level did not start\n");
        return false;
    }
    Settle(20);
    Plumwick::Offers::FailOfferClaim claim;
    claim.offerType = kind == "failhint" ? Plumwick::Offers::FailOfferType::FreeHint
                                         : Plumwick::Offers::FailOfferType::FreeSkip;
    claim.productId = COIN_PACK;
    claim.levelNo = Services().LevelManager()->CurrentLevelId();
    const Engine::Task<bool> stored = Plumwick::Offers::FailOfferService::StoreClaimAsync(claim);
    if (!Await(stored) || !stored.Result()) {
        std::fprintf(stderr, "the claim was not stored\n");
        return false;
    }
    Kerbo::Purchase::Core::LocalStore::Instance().PurchaseProduct(COIN_PACK);
    return true;
}

int Run(const std::string& kind, bool dieBeforeGrant) {
    if (IsFailOffer(kind)) {
        Plumwick::GameInitializer::LevelNoToStartWith() = FAIL_OFFER_LEVEL;
    }
    if (!BootGame(s_dataDir)) {
        return 1;
    }
    Print({{"baseline", Coins()}});
    auto& store = Kerbo::Purchase::Core::LocalStore::Instance();
    if (kind == "coins" || kind == "removeads" || IsFailOffer(kind)) {
        // The store keeps the paid order at once; the grant begins with its pending report.
        if (IsFailOffer(kind)) {
            if (!ClaimAndBuyFailOffer(kind)) {
                return 1;
            }
        } else {
            store.PurchaseProduct(kind == "coins" ? COIN_PACK : REMOVE_ADS);
        }
        if (store.UnconfirmedOrders().size() != 1) {
            std::fprintf(stderr, "the store kept no order\n");
            return 1;
        }
        if (dieBeforeGrant) {
            std::fflush(stdout);
            ::_exit(EXIT_AT_FAULT);
        }
        Engine::AtomicFile::SetObserver(DieAtFault);
        if (!StepUntil([&] { return store.UnconfirmedOrders().empty(); })) {
            std::fprintf(stderr, "the order was never confirmed\n");
            return 1;
        }
    } else if (kind == "gift") {
        Engine::AtomicFile::SetObserver(DieAtFault);
        const Engine::Task<bool> claim = Services().DailyGiftService()->TryClaimAsync({}, false);
        if (!Await(claim) || !claim.Result()) {
            std::fprintf(stderr, "the gift was not claimed\n");
            return 1;
        }
    } else {
        std::fprintf(stderr, "bad grant: %s\n", kind.c_str());
        return 2;
    }
    Settle(30);
    Print({{"writes", s_writes.load()}});
    Engine::Runtime::Shutdown();
    return 0;
}

int Report() {
    if (!BootGame(s_dataDir)) {
        return 1;
    }
    auto& store = Kerbo::Purchase::Core::LocalStore::Instance();
    StepUntil([&] { return store.UnconfirmedOrders().empty(); }, 2000);
    const Engine::Task<Plumwick::DailyGiftState> state = Services().DailyGiftService()->GetStateAsync();
    if (!Await(state)) {
        return 1;
    }
    Settle(30);
    const auto& purchase =
        Services().SaveManagerService()->GetMonetizationSaveData()->DataContainer().Purchase;
    const auto& gift = Services().SaveManagerService()->GetDailyGiftSaveData()->DataContainer();
    const auto& monetization = Services().SaveManagerService()->GetMonetizationSaveData()->DataContainer();
    const auto& levelInfos =
        Services().SaveManagerService()->GetProgressionSaveData()->DataContainer().LevelInfos;
    const auto level = levelInfos.find(FAIL_OFFER_LEVEL);
    const std::string levelId = Services().LevelManager()->GetLevelID(FAIL_OFFER_LEVEL);
    Print({{"coins", Coins()},
           {"adsRemoved", purchase.AreAdsRemoved},
           {"confirmedPurchases", purchase.ConfirmedPurchaseCount},
           {"giftIndex", static_cast<int32_t>(gift.CurrentRewardIndex)},
           {"giftNextReady", gift.NextRewardReadyUnixTime},
           {"giftPending", !gift.PendingClaimGrantId.empty()},
           {"unconfirmedOrders", store.UnconfirmedOrders().size()},
           {"grantedOrders", purchase.GrantedTransactionIds.size()},
           {"claimPending", monetization.FailOfferClaim.IsPurchasePending ||
                                Plumwick::Offers::FailOfferService::IsPurchasePending()},
           {"hintCount", Plumwick::LocalizationHelper::GetLocalizedHintList(levelId).size()},
           {"hintsUnlocked", level != levelInfos.end() ? level->second.UnlockedHintIndex : 0},
           {"freeSkip", level != levelInfos.end() && level->second.HasFreeSkip}});
    Engine::Runtime::Shutdown();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s DATA_DIR run KIND none|before-grant|step WRITE NAME | report\n",
                     argv[0]);
        return 2;
    }
    Plumwick::Testing::PinTestEnvironment();
    s_dataDir = argv[1];
    const std::string mode = argv[2];
    if (mode == "report" && argc == 3) {
        return Report();
    }
    if (mode != "run" || argc < 5) {
        std::fprintf(stderr, "bad mode: %s\n", mode.c_str());
        return 2;
    }
    const std::string fault = argv[4];
    if (fault == "before-grant" && argc == 5) {
        return Run(argv[3], true);
    }
    if (fault == "step" && argc == 7) {
        const auto step = Plumwick::Testing::AtomicWriteStepFromName(argv[6]);
        if (!step) {
            std::fprintf(stderr, "bad step: %s\n", argv[6]);
            return 2;
        }
        s_faultAtStep = true;
        s_faultStep = *step;
        s_faultWrite = std::atoi(argv[5]);
    } else if (fault != "none" || argc != 5) {
        std::fprintf(stderr, "bad fault: %s\n", fault.c_str());
        return 2;
    }
    return Run(argv[3], false);
}
