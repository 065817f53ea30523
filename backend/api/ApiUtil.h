#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Kerbo::KerboApiClient {
class Authentication;
class ILogger;
}  // namespace Kerbo::KerboApiClient
namespace Kerbo::BUserApi::Api {
class UserRestControllerApi;
class UserTagRestControllerApi;
}  // namespace Kerbo::BUserApi::Api
namespace Kerbo::BProfileApi::Api {
class ProfileRestControllerApi;
}
namespace Kerbo::BLevelApi::Api {
class ProgressLogRestControllerV2Api;
}
namespace Kerbo::BConfigApi::Api {
class BuildInfoRestControllerApi;
class GameConfigRestControllerApi;
class LibraryVersionRestControllerApi;
class ProfilerLogRestControllerApi;
}  // namespace Kerbo::BConfigApi::Api
namespace Kerbo::BAdEventService::Api {
class AdEventRestControllerApi;
}
namespace Kerbo::BProfanityCheckApi::Api {
class ProfanityCheckApi;
}

namespace Kerbo::BCrossPromotionApi::Api {
class CrossPromotionRestControllerV2Api;
}
namespace Kerbo::BExternalEventApi::Api {
class ExternalEventRestControllerApi;
}
namespace Kerbo::BGameApi::Api {
class EventLogRestControllerApi;
class HelpInventoryRestControllerApi;
class HelpRestControllerApi;
class MemberRestControllerApi;
class MessageRestControllerApi;
class ParticipationRestControllerApi;
class RewardRestControllerApi;
class RoomRestControllerApi;
class SessionRestControllerApi;
class TeamRestControllerApi;
class TournamentRestControllerApi;
class WalletRestControllerApi;
}  // namespace Kerbo::BGameApi::Api
namespace Kerbo::BLeaderboardApi::Api {
class LeaderboardRestControllerApi;
class RankingRestControllerApi;
class ScoreRestControllerApi;
}  // namespace Kerbo::BLeaderboardApi::Api
namespace Kerbo::BTournamentApi::Api {
class TournamentRestControllerApi;
}

namespace Kerbo::Api {

// The backend client's entry point: Init checks the game's identity and data folder, installs the
// process-wide JSON defaults (absent members not written, JSON nulls not assigned, implicit names
// camel-cased) and makes the authentication facade; the factories then hand out endpoint objects
// carrying the "X-GAME-ID" prefix and the access token stored at the moment of the call. Save
// files and tamper-evident values name every member explicitly, so the defaults change none of
// them. Factories may be called from any thread.
class ApiUtil final {
public:
    ApiUtil() = delete;

    // std::invalid_argument "gameId cannot be null or empty" / "dataDirectory cannot be null or
    // empty", changing nothing. A missing logger keeps the one set before (at first a
    // ConsoleLogger). The facade's own failures reach the caller after the defaults are in.
    static void Init(std::string_view gameId, std::string_view dataDirectory,
                     std::shared_ptr<KerboApiClient::ILogger> logger = nullptr);

    // The current facade; none before Init.
    static std::shared_ptr<KerboApiClient::Authentication> Authentication();

    // A new endpoint object each call, keeping the token of this moment for its whole life.
    // std::logic_error before Init.
    static std::shared_ptr<BUserApi::Api::UserRestControllerApi> UserApi();
    static std::shared_ptr<BProfileApi::Api::ProfileRestControllerApi> ProfileApi();
    static std::shared_ptr<BLevelApi::Api::ProgressLogRestControllerV2Api> ProgressLogApi();
    static std::shared_ptr<BUserApi::Api::UserTagRestControllerApi> UserTagApi();
    // The team-play service's, each over a fresh team-play configuration with the token and prefix
    // of this moment (the wallet's too, though it has one of its own).
    static std::shared_ptr<BGameApi::Api::WalletRestControllerApi> WalletApi();
    static std::shared_ptr<BGameApi::Api::TeamRestControllerApi> TeamApi();
    static std::shared_ptr<BGameApi::Api::TournamentRestControllerApi> TeamTournamentApi();
    static std::shared_ptr<BGameApi::Api::ParticipationRestControllerApi> TeamParticipationApi();
    static std::shared_ptr<BGameApi::Api::MemberRestControllerApi> TeamMemberApi();
    static std::shared_ptr<BGameApi::Api::HelpRestControllerApi> TeamHelpApi();
    static std::shared_ptr<BGameApi::Api::HelpInventoryRestControllerApi> TeamHelpInventoryApi();
    static std::shared_ptr<BGameApi::Api::RewardRestControllerApi> TeamRewardApi();
    static std::shared_ptr<BGameApi::Api::RoomRestControllerApi> MessageRoomApi();
    static std::shared_ptr<BGameApi::Api::MessageRestControllerApi> MessageApi();
    static std::shared_ptr<BGameApi::Api::SessionRestControllerApi> SessionApi();
    static std::shared_ptr<BGameApi::Api::EventLogRestControllerApi> EventLogApi();
    static std::shared_ptr<BConfigApi::Api::BuildInfoRestControllerApi> BuildInfoApi();
    static std::shared_ptr<BConfigApi::Api::ProfilerLogRestControllerApi> ProfilerApi();
    // The game id only: its operations send no bearer token.
    static std::shared_ptr<BConfigApi::Api::GameConfigRestControllerApi> GameConfigApi();
    // The service's defaults only, no token and no game id; usable before Init.
    static std::shared_ptr<BConfigApi::Api::LibraryVersionRestControllerApi> LibraryVersionApi();
    static std::shared_ptr<BLeaderboardApi::Api::LeaderboardRestControllerApi> LeaderboardApi();
    static std::shared_ptr<BLeaderboardApi::Api::RankingRestControllerApi> RankingApi();
    static std::shared_ptr<BLeaderboardApi::Api::ScoreRestControllerApi> ScoresApi();
    static std::shared_ptr<BTournamentApi::Api::TournamentRestControllerApi> TournamentApi();
    // "wss://" + notification address + "/ws?token=" + stored access token + "&gameId=" + game id,
    // nothing escaped. Holds the token: never log it. std::logic_error before Init.
    static std::string TournamentApiWebSocketUrl();
    static std::shared_ptr<BAdEventService::Api::AdEventRestControllerApi> AdEventApi();
    // One object for the process over the service's process-wide configuration, made at the first
    // call (usable before Init). A failure to make it (an empty base address) reaches that call only
    // and the next call tries again.
    static std::shared_ptr<BProfanityCheckApi::Api::ProfanityCheckApi> ProfanityApi();

    static std::shared_ptr<BCrossPromotionApi::Api::CrossPromotionRestControllerV2Api> CrossPromotionApi();
    // Also carries the HTTP Basic user name and password of the settings, when set, for Save.
    static std::shared_ptr<BExternalEventApi::Api::ExternalEventRestControllerApi> ExternalEventApi();

    // Past Init's argument checks.
    static bool IsInitialized();
    static std::string GameId();
    static std::string DataDirectory();
    static std::shared_ptr<KerboApiClient::ILogger> GetLogger();
    // The JSON defaults, in force from the first Init on, for every thread.
    static bool OmitsNullMembers();
    static bool CamelCasesImplicitNames();

    // Back to before the first Init: no game id or folder, the console logger, the JSON defaults off,
    // no profanity client and no authentication facade (Authentication::ForgetInstance).
    static void ForgetConfiguration();
};

}  // namespace Kerbo::Api
