/*
 * Keeps the process-wide setup of the backend client and builds endpoint objects from it. Init
 * records the identity and logger, switches the JSON defaults on and then starts Authentication.
 * Most factories go through MakeEndpoint, which takes a new configuration from the service and
 * fills in the current token and prefix, so an object obtained earlier does not pick up a later
 * token. The setup, the shared profanity client and the JSON flag are guarded separately: two
 * mutexes and an atomic.
 */
#include "backend/api/ApiUtil.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <stdexcept>

#include "backend/api/IDefaults.h"
#include "backend/auth/Authentication.h"
#include "backend/auth/ILogger.h"
#include "backend/runtime/BackendSettings.h"
#include "backend/services/ad-event/AdEventRestControllerApi.h"
#include "backend/services/config/ConfigEndpoints.h"
#include "backend/services/cross-promotion/CrossPromotionRestControllerV2Api.h"
#include "backend/services/external-event/ExternalEventRestControllerApi.h"
#include "backend/services/leaderboard/LeaderboardRestControllerApi.h"
#include "backend/services/leaderboard/RankingRestControllerApi.h"
#include "backend/services/leaderboard/ScoreRestControllerApi.h"
#include "backend/services/level/ProgressLogRestControllerV2Api.h"
#include "backend/services/profanity-check/ProfanityCheckApi.h"
#include "backend/services/profile/ProfileRestControllerApi.h"
#include "backend/services/team-play/EventLogRestControllerApi.h"
#include "backend/services/team-play/HelpInventoryRestControllerApi.h"
#include "backend/services/team-play/HelpRestControllerApi.h"
#include "backend/services/team-play/MemberRestControllerApi.h"
#include "backend/services/team-play/MessageRestControllerApi.h"
#include "backend/services/team-play/ParticipationRestControllerApi.h"
#include "backend/services/team-play/RewardRestControllerApi.h"
#include "backend/services/team-play/RoomRestControllerApi.h"
#include "backend/services/team-play/SessionRestControllerApi.h"
#include "backend/services/team-play/TeamRestControllerApi.h"
#include "backend/services/team-play/TournamentRestControllerApi.h"
#include "backend/services/team-play/WalletRestControllerApi.h"
#include "backend/services/tournament/TournamentRestControllerApi.h"
#include "backend/services/user/UserRestControllerApi.h"
#include "backend/services/user/UserTagRestControllerApi.h"

namespace Kerbo::Api {
namespace {

// Kept in one struct so that ForgetConfiguration can reset it with a single assignment. The logger
// is not null at any point: it starts as a ConsoleLogger and Init replaces it only with a non-null
// one.
struct State {
    bool initialized = false;
    std::string gameId;
    std::string dataDirectory;
    std::shared_ptr<KerboApiClient::ILogger> logger = std::make_shared<KerboApiClient::ConsoleLogger>();
};

// Must be held for each use of GetState(). It is not recursive, so code holding it must not call
// GameId(), GetLogger() or the other getters that lock it.
std::mutex s_stateLock;
// A function-local static is built at first use, so the state is ready even if another file's
// static initializer asks for it. The reference is valid only together with s_stateLock.
State& GetState() {
    static State state;
    return state;
}

// Separate from s_stateLock, so building the profanity client does not block the setup getters and
// may itself call them.
std::mutex s_profanityLock;
std::shared_ptr<BProfanityCheckApi::Api::ProfanityCheckApi> s_profanityApi;

// Set once and never cleared (but by tests): HTTP workers read it while they decode replies.
std::atomic<bool> s_jsonDefaults{false};

// A named choice instead of a bare bool, so that a factory call shows what it leaves out.
enum class WithToken : bool { No, Yes };

// Builds an endpoint of one service: Endpoint is the class to make, Runtime the service's source
// of a new configuration. The two must belong to the same service. Whatever amend sets comes last,
// so it can override the token or prefix put in before it.
template <typename Endpoint, typename Runtime>
std::shared_ptr<Endpoint> MakeEndpoint(WithToken withToken = WithToken::Yes,
                                       const std::function<void(Client::Configuration&)>& amend = {}) {
    auto configuration = Runtime::NewConfiguration();
    if (withToken == WithToken::Yes) {
        // The first call returns the provider, the second runs it to read the stored token. Before
        // Init this throws, so no endpoint is made without the setup.
        configuration->SetAccessToken(KerboApiClient::Authentication::TokenProvider()());
    }
    configuration->SetApiKeyPrefix(KerboApiClient::Authentication::GetApiKeyPrefix());
    // An empty std::function tests false, so a factory that passes no amend skips this step.
    if (amend) {
        amend(*configuration);
    }
    // From here on the endpoint sees its configuration as const, so all changes have to be made
    // above.
    return std::make_shared<Endpoint>(
        std::shared_ptr<const Kerbo::Api::Client::Configuration>(configuration));
}

}  // namespace

// Both checks come before the first write, so a rejected call leaves an earlier setup untouched. A
// later valid call replaces the game id and folder.
void ApiUtil::Init(std::string_view gameId, std::string_view dataDirectory,
                   std::shared_ptr<KerboApiClient::ILogger> logger) {
    if (gameId.empty()) {
        throw std::invalid_argument("gameId cannot be null or empty");
    }
    if (dataDirectory.empty()) {
        throw std::invalid_argument("dataDirectory cannot be null or empty");
    }
    // Carries the logger out of the locked block. It may be the one set earlier when the caller
    // passed none, so Authentication gets the logger really in use and not a null one.
    std::shared_ptr<KerboApiClient::ILogger> inUse;
    {
        // The lock ends with this block, before Authentication::Init runs, so code called from
        // there can use the getters without deadlocking.
        const std::lock_guard lock(s_stateLock);
        State& state = GetState();
        state.gameId = std::string(gameId);
        state.dataDirectory = std::string(dataDirectory);
        if (logger != nullptr) {
            state.logger = std::move(logger);
        }
        // Set before the facade is made, so IsInitialized() stays true even when
        // Authentication::Init throws.
        state.initialized = true;
        inUse = state.logger;
    }
    // Switched on before Authentication starts, so JSON handled during its start already follows
    // the defaults. The release store pairs with the acquire loads in the two query methods.
    s_jsonDefaults.store(true, std::memory_order_release);
    KerboApiClient::Authentication::Init(gameId, dataDirectory, std::move(inUse));
}

std::shared_ptr<KerboApiClient::Authentication> ApiUtil::Authentication() {
    return KerboApiClient::Authentication::Instance();
}

std::shared_ptr<BUserApi::Api::UserRestControllerApi> ApiUtil::UserApi() {
    return MakeEndpoint<BUserApi::Api::UserRestControllerApi, BUserApi::Client::GlobalConfiguration>();
}

std::shared_ptr<BProfileApi::Api::ProfileRestControllerApi> ApiUtil::ProfileApi() {
    return MakeEndpoint<BProfileApi::Api::ProfileRestControllerApi,
                        BProfileApi::Client::GlobalConfiguration>();
}

std::shared_ptr<BLevelApi::Api::ProgressLogRestControllerV2Api> ApiUtil::ProgressLogApi() {
    return MakeEndpoint<BLevelApi::Api::ProgressLogRestControllerV2Api,
                        BLevelApi::Client::GlobalConfiguration>();
}

// Uses the same service configuration as UserApi, but a separate copy of it with its own token.
std::shared_ptr<BUserApi::Api::UserTagRestControllerApi> ApiUtil::UserTagApi() {
    return MakeEndpoint<BUserApi::Api::UserTagRestControllerApi, BUserApi::Client::GlobalConfiguration>();
}

std::shared_ptr<BCrossPromotionApi::Api::CrossPromotionRestControllerV2Api> ApiUtil::CrossPromotionApi() {
    return MakeEndpoint<BCrossPromotionApi::Api::CrossPromotionRestControllerV2Api,
                        BCrossPromotionApi::Client::GlobalConfiguration>();
}

// Adds the settings' user name and password on top of the usual token and prefix. They are read at
// each call, so changed settings reach the next object made and not those already handed out.
std::shared_ptr<BExternalEventApi::Api::ExternalEventRestControllerApi> ApiUtil::ExternalEventApi() {
    return MakeEndpoint<BExternalEventApi::Api::ExternalEventRestControllerApi,
                        BExternalEventApi::Client::GlobalConfiguration>(
        WithToken::Yes, [](Client::Configuration& configuration) {
            // Empty settings leave both unset, so a save then goes out without Authorization.
            using Client::BackendSettings;
            // User name and password are tested independently: with only the user name set, the
            // password is left alone, and the other way round.
            if (auto user = BackendSettings::Get(BackendSettings::EXTERNAL_EVENT_USERNAME); !user.empty()) {
                configuration.SetUsername(std::move(user));
            }
            if (auto password = BackendSettings::Get(BackendSettings::EXTERNAL_EVENT_PASSWORD);
                !password.empty()) {
                configuration.SetPassword(std::move(password));
            }
        });
}

std::shared_ptr<BGameApi::Api::WalletRestControllerApi> ApiUtil::WalletApi() {
    return MakeEndpoint<BGameApi::Api::WalletRestControllerApi, BGameApi::Client::GlobalConfiguration>();
}

std::shared_ptr<BGameApi::Api::TeamRestControllerApi> ApiUtil::TeamApi() {
    return MakeEndpoint<BGameApi::Api::TeamRestControllerApi, BGameApi::Client::GlobalConfiguration>();
}

// The tournament endpoint of the team-play service. TournamentApi() returns a class of the same
// name from another namespace, so the two are different types and cannot be swapped.
std::shared_ptr<BGameApi::Api::TournamentRestControllerApi> ApiUtil::TeamTournamentApi() {
    return MakeEndpoint<BGameApi::Api::TournamentRestControllerApi, BGameApi::Client::GlobalConfiguration>();
}

std::shared_ptr<BGameApi::Api::ParticipationRestControllerApi> ApiUtil::TeamParticipationApi() {
    return MakeEndpoint<BGameApi::Api::ParticipationRestControllerApi,
                        BGameApi::Client::GlobalConfiguration>();
}

std::shared_ptr<BGameApi::Api::MemberRestControllerApi> ApiUtil::TeamMemberApi() {
    return MakeEndpoint<BGameApi::Api::MemberRestControllerApi, BGameApi::Client::GlobalConfiguration>();
}

std::shared_ptr<BGameApi::Api::HelpRestControllerApi> ApiUtil::TeamHelpApi() {
    return MakeEndpoint<BGameApi::Api::HelpRestControllerApi, BGameApi::Client::GlobalConfiguration>();
}

std::shared_ptr<BGameApi::Api::HelpInventoryRestControllerApi> ApiUtil::TeamHelpInventoryApi() {
    return MakeEndpoint<BGameApi::Api::HelpInventoryRestControllerApi,
                        BGameApi::Client::GlobalConfiguration>();
}

std::shared_ptr<BGameApi::Api::RewardRestControllerApi> ApiUtil::TeamRewardApi() {
    return MakeEndpoint<BGameApi::Api::RewardRestControllerApi, BGameApi::Client::GlobalConfiguration>();
}

std::shared_ptr<BGameApi::Api::RoomRestControllerApi> ApiUtil::MessageRoomApi() {
    return MakeEndpoint<BGameApi::Api::RoomRestControllerApi, BGameApi::Client::GlobalConfiguration>();
}

std::shared_ptr<BGameApi::Api::MessageRestControllerApi> ApiUtil::MessageApi() {
    return MakeEndpoint<BGameApi::Api::MessageRestControllerApi, BGameApi::Client::GlobalConfiguration>();
}

std::shared_ptr<BGameApi::Api::SessionRestControllerApi> ApiUtil::SessionApi() {
    return MakeEndpoint<BGameApi::Api::SessionRestControllerApi, BGameApi::Client::GlobalConfiguration>();
}

std::shared_ptr<BGameApi::Api::EventLogRestControllerApi> ApiUtil::EventLogApi() {
    return MakeEndpoint<BGameApi::Api::EventLogRestControllerApi, BGameApi::Client::GlobalConfiguration>();
}

std::shared_ptr<BConfigApi::Api::BuildInfoRestControllerApi> ApiUtil::BuildInfoApi() {
    return MakeEndpoint<BConfigApi::Api::BuildInfoRestControllerApi,
                        BConfigApi::Client::GlobalConfiguration>();
}

std::shared_ptr<BConfigApi::Api::ProfilerLogRestControllerApi> ApiUtil::ProfilerApi() {
    return MakeEndpoint<BConfigApi::Api::ProfilerLogRestControllerApi,
                        BConfigApi::Client::GlobalConfiguration>();
}

// With WithToken::No the token provider is not run at all, while the API key prefix is still set.
std::shared_ptr<BConfigApi::Api::GameConfigRestControllerApi> ApiUtil::GameConfigApi() {
    return MakeEndpoint<BConfigApi::Api::GameConfigRestControllerApi,
                        BConfigApi::Client::GlobalConfiguration>(WithToken::No);
}

// Bypasses MakeEndpoint, so it depends on nothing that Init sets up.
std::shared_ptr<BConfigApi::Api::LibraryVersionRestControllerApi> ApiUtil::LibraryVersionApi() {
    return std::make_shared<BConfigApi::Api::LibraryVersionRestControllerApi>();
}

std::shared_ptr<BLeaderboardApi::Api::LeaderboardRestControllerApi> ApiUtil::LeaderboardApi() {
    return MakeEndpoint<BLeaderboardApi::Api::LeaderboardRestControllerApi,
                        BLeaderboardApi::Client::GlobalConfiguration>();
}

std::shared_ptr<BLeaderboardApi::Api::RankingRestControllerApi> ApiUtil::RankingApi() {
    return MakeEndpoint<BLeaderboardApi::Api::RankingRestControllerApi,
                        BLeaderboardApi::Client::GlobalConfiguration>();
}

std::shared_ptr<BLeaderboardApi::Api::ScoreRestControllerApi> ApiUtil::ScoresApi() {
    return MakeEndpoint<BLeaderboardApi::Api::ScoreRestControllerApi,
                        BLeaderboardApi::Client::GlobalConfiguration>();
}

std::shared_ptr<BTournamentApi::Api::TournamentRestControllerApi> ApiUtil::TournamentApi() {
    return MakeEndpoint<BTournamentApi::Api::TournamentRestControllerApi,
                        BTournamentApi::Client::GlobalConfiguration>();
}

// The token is read first, so a call before Init throws before any of the address is put together.
// With token "abc" and game id "g1" the query reads token=abc&gameId=g1. The token is the one of
// this moment, so ask again for each new connection.
std::string ApiUtil::TournamentApiWebSocketUrl() {
    // The token provider refuses to run before Init.
    const std::string token = KerboApiClient::Authentication::TokenProvider()();
    return "wss://" + IDefaults::TournamentNotificationApiUrl() + "/ws?token=" + token +
           "&gameId=" + GameId();
}

std::shared_ptr<BAdEventService::Api::AdEventRestControllerApi> ApiUtil::AdEventApi() {
    return MakeEndpoint<BAdEventService::Api::AdEventRestControllerApi,
                        BAdEventService::Client::GlobalConfiguration>();
}

// The lock is held while the object is built, so two threads making the first call get the same
// one. If the constructor throws, the pointer stays null and the lock is released. Callers share
// ownership, so an object already handed out outlives ForgetConfiguration.
std::shared_ptr<BProfanityCheckApi::Api::ProfanityCheckApi> ApiUtil::ProfanityApi() {
    const std::lock_guard lock(s_profanityLock);
    if (s_profanityApi == nullptr) {
        s_profanityApi = std::make_shared<BProfanityCheckApi::Api::ProfanityCheckApi>();
    }
    return s_profanityApi;
}

bool ApiUtil::IsInitialized() {
    const std::lock_guard lock(s_stateLock);
    return GetState().initialized;
}

// Returns a copy made under the lock, so a later Init on another thread cannot change the text the
// caller holds. It is empty before the first Init.
std::string ApiUtil::GameId() {
    const std::lock_guard lock(s_stateLock);
    return GetState().gameId;
}

std::string ApiUtil::DataDirectory() {
    const std::lock_guard lock(s_stateLock);
    return GetState().dataDirectory;
}

// The caller shares ownership, so the logger stays alive even if Init replaces it meanwhile.
std::shared_ptr<KerboApiClient::ILogger> ApiUtil::GetLogger() {
    const std::lock_guard lock(s_stateLock);
    return GetState().logger;
}

// Reads the atomic instead of taking s_stateLock, so workers decoding replies do not wait for one
// another.
bool ApiUtil::OmitsNullMembers() {
    return s_jsonDefaults.load(std::memory_order_acquire);
}

// Reads the same flag as OmitsNullMembers, so both defaults switch on and off together.
bool ApiUtil::CamelCasesImplicitNames() {
    return s_jsonDefaults.load(std::memory_order_acquire);
}

// Takes the two locks one after the other and not nested, so it adds no lock order to respect. The
// reset is not one atomic step: a thread calling in meanwhile can find the setup gone and the JSON
// defaults still on. Endpoints handed out before keep their own configuration.
void ApiUtil::ForgetConfiguration() {
    {
        const std::lock_guard lock(s_stateLock);
        // The new State brings a new ConsoleLogger, so GetLogger() still returns a usable logger
        // afterwards.
        GetState() = State{};
    }
    s_jsonDefaults.store(false);
    {
        const std::lock_guard lock(s_profanityLock);
        s_profanityApi.reset();
    }
    // Called with neither lock held, as in Init, so the facade's teardown may use the getters.
    KerboApiClient::Authentication::ForgetInstance();
}

}  // namespace Kerbo::Api
