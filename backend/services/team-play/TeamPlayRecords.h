#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/runtime/ClientUtils.h"
#include "backend/runtime/CustomJsonCodec.h"
#include "backend/runtime/Uuid.h"
#include "backend/services/common/RegionCodes.h"
#include "backend/services/common/WireRecord.h"

namespace Kerbo::BGameApi::Model {

using Uuid = Kerbo::Api::Client::Uuid;
using DateTime = Kerbo::Api::Client::DateTime;
// Free-form JSON values under the caller's own keys.
using JsonMap = std::map<std::string, Kerbo::Api::Client::Json>;

#define KERBO_TEAM_TYPE(X) X(PUBLIC, "PUBLIC") X(PRIVATE, "PRIVATE")

// Teams.
#define KERBO_TEAM_CREATE_REQUEST_MEMBERS(X)                            \
    X(Name, "name", std::optional<std::string>, REQUIRED)               \
    X(Description, "description", std::optional<std::string>, REQUIRED) \
    X(AvatarUrl, "avatarUrl", std::optional<std::string>, REQUIRED)     \
    X(Type, "type", TypeEnum, REQUIRED)                                 \
    X(RequiredLevel, "requiredLevel", int32_t, REQUIRED)                \
    X(Region, "region", std::optional<RegionEnum>, OPTIONAL)

struct TeamCreateRequest {
    enum class TypeEnum { KERBO_TEAM_TYPE(KERBO_ENUM_MEMBER) };
    enum class RegionEnum { KERBO_REGION_CODES(KERBO_ENUM_MEMBER) };

    KERBO_TEAM_CREATE_REQUEST_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(TeamCreateRequest)
    bool operator==(const TeamCreateRequest&) const = default;
};

#define KERBO_TEAM_RESPONSE_MEMBERS(X)                                  \
    X(Id, "id", Uuid, OPTIONAL)                                         \
    X(Name, "name", std::optional<std::string>, REQUIRED)               \
    X(Code, "code", std::optional<std::string>, REQUIRED)               \
    X(Description, "description", std::optional<std::string>, REQUIRED) \
    X(AvatarUrl, "avatarUrl", std::optional<std::string>, REQUIRED)     \
    X(TotalScore, "totalScore", int32_t, REQUIRED)                      \
    X(RequiredLevel, "requiredLevel", int32_t, REQUIRED)                \
    X(MemberCount, "memberCount", int32_t, REQUIRED)                    \
    X(OwnerUserId, "ownerUserId", Uuid, REQUIRED)                       \
    X(Type, "type", TypeEnum, REQUIRED)                                 \
    X(Region, "region", RegionEnum, REQUIRED)                           \
    X(RoomId, "roomId", Uuid, REQUIRED)

struct TeamResponse {
    enum class TypeEnum { KERBO_TEAM_TYPE(KERBO_ENUM_MEMBER) };
    enum class RegionEnum { KERBO_REGION_CODES(KERBO_ENUM_MEMBER) };

    KERBO_TEAM_RESPONSE_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(TeamResponse)
    bool operator==(const TeamResponse&) const = default;
};

// A RequiredLevel of 0 is left out, so it cannot be set back to 0 this way.
#define KERBO_TEAM_UPDATE_REQUEST_MEMBERS(X)                            \
    X(Description, "description", std::optional<std::string>, REQUIRED) \
    X(Type, "type", std::optional<TypeEnum>, OPTIONAL)                  \
    X(RequiredLevel, "requiredLevel", int32_t, OPTIONAL)

struct TeamUpdateRequest {
    enum class TypeEnum { KERBO_TEAM_TYPE(KERBO_ENUM_MEMBER) };

    KERBO_TEAM_UPDATE_REQUEST_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(TeamUpdateRequest)
    bool operator==(const TeamUpdateRequest&) const = default;
};

// Membership.
#define KERBO_MEMBER_ROLE(X) X(LEADER, "LEADER") X(COLEADER, "CO_LEADER") X(MEMBER, "MEMBER")
#define KERBO_MEMBER_RESPONSE_MEMBERS(X)                          \
    X(MemberId, "memberId", Uuid, REQUIRED)                       \
    X(UserId, "userId", Uuid, REQUIRED)                           \
    X(UserName, "userName", std::optional<std::string>, REQUIRED) \
    X(Role, "role", RoleEnum, REQUIRED)                           \
    X(UserLevel, "userLevel", int32_t, REQUIRED)

struct MemberResponse {
    enum class RoleEnum { KERBO_MEMBER_ROLE(KERBO_ENUM_MEMBER) };

    KERBO_MEMBER_RESPONSE_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(MemberResponse)
    bool operator==(const MemberResponse&) const = default;
};

#define KERBO_PARTICIPATION_STATUS(X) \
    X(PENDING, "PENDING")             \
    X(APPROVED, "APPROVED")           \
    X(REJECTED, "REJECTED") X(BANNED, "BANNED") X(LEFT, "LEFT") X(CANCELED, "CANCELED")
#define KERBO_PARTICIPATION_RESPONSE_MEMBERS(X) \
    X(Id, "id", Uuid, OPTIONAL)                 \
    X(UserId, "userId", Uuid, REQUIRED)         \
    X(Status, "status", StatusEnum, REQUIRED)   \
    X(CreatedAt, "createdAt", DateTime, REQUIRED)

struct ParticipationResponse {
    enum class StatusEnum { KERBO_PARTICIPATION_STATUS(KERBO_ENUM_MEMBER) };

    KERBO_PARTICIPATION_RESPONSE_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(ParticipationResponse)
    bool operator==(const ParticipationResponse&) const = default;
};

// Team tournaments.
#define KERBO_DATE_RANGE_MEMBERS(X)                      \
    X(StartDate, "startDate", DateTime, REQUIRED)        \
    X(EndDate, "endDate", DateTime, REQUIRED)            \
    X(RemainingTime, "remainingTime", int64_t, REQUIRED) \
    X(CurrentUtcTime, "currentUtcTime", DateTime, REQUIRED)

struct DateRange {
    KERBO_DATE_RANGE_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(DateRange)
    bool operator==(const DateRange&) const = default;
};

#define KERBO_WEEK_DAYS(X)    \
    X(MONDAY, "MONDAY")       \
    X(TUESDAY, "TUESDAY")     \
    X(WEDNESDAY, "WEDNESDAY") \
    X(THURSDAY, "THURSDAY") X(FRIDAY, "FRIDAY") X(SATURDAY, "SATURDAY") X(SUNDAY, "SUNDAY")
#define KERBO_EVENT_DATES_MEMBERS(X)                   \
    X(DayOfWeek, "dayOfWeek", DayOfWeekEnum, REQUIRED) \
    X(DateRange, "dateRange", std::optional<Model::DateRange>, REQUIRED)

struct EventDates {
    enum class DayOfWeekEnum { KERBO_WEEK_DAYS(KERBO_ENUM_MEMBER) };

    KERBO_EVENT_DATES_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(EventDates)
    bool operator==(const EventDates&) const = default;
};

#define KERBO_TOURNAMENT_TYPE(X) X(BATTLE, "BATTLE") X(TREASURE, "TREASURE")
#define KERBO_TOURNAMENT_STATUS(X) X(ACTIVE, "ACTIVE") X(FINISHED, "FINISHED")
#define KERBO_TOURNAMENT_LEVEL(X) X(NORMAL, "NORMAL") X(HARD, "HARD") X(SUPERHARD, "SUPER_HARD")
#define KERBO_TOURNAMENT_INIT_STRATEGY(X) X(IMMEDIATELY, "IMMEDIATELY") X(ONTIME, "ON_TIME")
#define KERBO_TOURNAMENT_MATCH_TYPE(X) X(TIMEBASED, "TIME_BASED") X(TEAMBASED, "TEAM_BASED")
#define KERBO_TOURNAMENT_SCORE_SUBMISSION(X) X(INCREMENT, "INCREMENT")

using TreasureMilestoneList = std::vector<int32_t>;

// In constructor order, which is also the order of ToString; the JSON text has the enum members
// first.
#define KERBO_TOURNAMENT_MEMBERS(X)                                                             \
    X(Id, "id", Uuid, OPTIONAL)                                                                 \
    X(CreatedAt, "createdAt", DateTime, REQUIRED)                                               \
    X(UpdatedAt, "updatedAt", DateTime, REQUIRED)                                               \
    X(GameId, "gameId", Uuid, REQUIRED)                                                         \
    X(Name, "name", std::optional<std::string>, REQUIRED)                                       \
    X(GroupThreshold, "groupThreshold", int32_t, REQUIRED)                                      \
    X(Description, "description", std::optional<std::string>, REQUIRED)                         \
    X(Type, "type", TypeEnum, REQUIRED)                                                         \
    X(Region, "region", RegionEnum, REQUIRED)                                                   \
    X(DateRange, "dateRange", std::optional<Model::DateRange>, REQUIRED)                        \
    X(Status, "status", StatusEnum, REQUIRED)                                                   \
    X(MinMemberLevel, "minMemberLevel", int32_t, REQUIRED)                                      \
    X(Level, "level", LevelEnum, REQUIRED)                                                      \
    X(MinMemberCount, "minMemberCount", int32_t, REQUIRED)                                      \
    X(TreasureMilestones, "treasureMilestones", std::optional<TreasureMilestoneList>, REQUIRED) \
    X(EventDays, "eventDays", std::optional<EventDayList>, REQUIRED)                            \
    X(EventDuration, "eventDuration", int32_t, REQUIRED)                                        \
    X(InitStrategy, "initStrategy", InitStrategyEnum, REQUIRED)                                 \
    X(MatchType, "matchType", MatchTypeEnum, REQUIRED)                                          \
    X(ScoreSubmissionType, "scoreSubmissionType", ScoreSubmissionTypeEnum, REQUIRED)            \
    X(TopTeamCount, "topTeamCount", int32_t, REQUIRED)                                          \
    X(TopContributorCount, "topContributorCount", int32_t, REQUIRED)

struct Tournament {
    enum class TypeEnum { KERBO_TOURNAMENT_TYPE(KERBO_ENUM_MEMBER) };
    enum class RegionEnum { KERBO_REGION_CODES(KERBO_ENUM_MEMBER) };
    enum class StatusEnum { KERBO_TOURNAMENT_STATUS(KERBO_ENUM_MEMBER) };
    enum class LevelEnum { KERBO_TOURNAMENT_LEVEL(KERBO_ENUM_MEMBER) };
    enum class InitStrategyEnum { KERBO_TOURNAMENT_INIT_STRATEGY(KERBO_ENUM_MEMBER) };
    enum class MatchTypeEnum { KERBO_TOURNAMENT_MATCH_TYPE(KERBO_ENUM_MEMBER) };
    enum class ScoreSubmissionTypeEnum { KERBO_TOURNAMENT_SCORE_SUBMISSION(KERBO_ENUM_MEMBER) };
    // Numbered from 1, unlike the days of EventDates.
    enum class EventDaysEnum { MONDAY = 1, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY, SUNDAY };
    using EventDayList = std::vector<EventDaysEnum>;

    KERBO_TOURNAMENT_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(Tournament)
    bool operator==(const Tournament&) const = default;
};

#define KERBO_TOURNAMENT_REWARD_TYPE(X)                                   \
    X(BATTLENORMALTEAMREWARD, "BATTLE_NORMAL_TEAM_REWARD")                \
    X(BATTLEHARDTEAMREWARD, "BATTLE_HARD_TEAM_REWARD")                    \
    X(BATTLESUPERHARDTEAMREWARD, "BATTLE_SUPER_HARD_TEAM_REWARD")         \
    X(BATTLENORMALTOPCONTRIBUTOR, "BATTLE_NORMAL_TOP_CONTRIBUTOR")        \
    X(BATTLEHARDTOPCONTRIBUTOR, "BATTLE_HARD_TOP_CONTRIBUTOR")            \
    X(BATTLESUPERHARDTOPCONTRIBUTOR, "BATTLE_SUPER_HARD_TOP_CONTRIBUTOR") \
    X(TREASUREMILESTONE1, "TREASURE_MILESTONE_1")                         \
    X(TREASUREMILESTONE2, "TREASURE_MILESTONE_2")                         \
    X(TREASUREMILESTONE3, "TREASURE_MILESTONE_3")                         \
    X(TREASUREEXTRACONTRIBUTION, "TREASURE_EXTRA_CONTRIBUTION")
#define KERBO_TOURNAMENT_REWARD_MEMBERS(X)          \
    X(RewardId, "rewardId", Uuid, REQUIRED)         \
    X(TournamentId, "tournamentId", Uuid, REQUIRED) \
    X(TeamId, "teamId", Uuid, REQUIRED)             \
    X(MatchId, "matchId", Uuid, REQUIRED)           \
    X(RewardType, "rewardType", RewardTypeEnum, REQUIRED)

struct TournamentReward {
    enum class RewardTypeEnum { KERBO_TOURNAMENT_REWARD_TYPE(KERBO_ENUM_MEMBER) };

    KERBO_TOURNAMENT_REWARD_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(TournamentReward)
    bool operator==(const TournamentReward&) const = default;
};

// Team rank.
#define KERBO_GOAL_TYPE(X)                      \
    X(WEEKLYMEMBERCOUNT, "WEEKLY_MEMBER_COUNT") \
    X(WEEKLYHELPS, "WEEKLY_HELPS")              \
    X(WEEKLYLEVELS, "WEEKLY_LEVELS")            \
    X(WEEKLYTEAMADVENTURE, "WEEKLY_TEAM_ADVENTURE") X(WEEKLYBATTLETOPRANK, "WEEKLY_BATTLE_TOP_RANK")
#define KERBO_GOAL_SNAPSHOT_MEMBERS(X)                 \
    X(Type, "type", TypeEnum, REQUIRED)                \
    X(TargetValue, "targetValue", int32_t, REQUIRED)   \
    X(CurrentValue, "currentValue", int32_t, REQUIRED) \
    X(IsCompleted, "isCompleted", bool, REQUIRED)      \
    X(RewardCoins, "rewardCoins", int32_t, REQUIRED)   \
    X(Order, "order", int32_t, REQUIRED)

struct GoalSnapshot {
    enum class TypeEnum { KERBO_GOAL_TYPE(KERBO_ENUM_MEMBER) };

    KERBO_GOAL_SNAPSHOT_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(GoalSnapshot)
    bool operator==(const GoalSnapshot&) const = default;
};

using GoalSnapshotList = std::vector<GoalSnapshot>;

#define KERBO_RANK_STATS_MEMBERS(X)                             \
    X(WeekKey, "weekKey", std::optional<std::string>, REQUIRED) \
    X(TotalStars, "totalStars", int32_t, REQUIRED)              \
    X(Goals, "goals", std::optional<GoalSnapshotList>, REQUIRED)

struct RankStatsDTO {
    KERBO_RANK_STATS_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(RankStatsDTO)
    bool operator==(const RankStatsDTO&) const = default;
};

#define KERBO_TEAM_RANK_INFO_MEMBERS(X)                                  \
    X(CurrentWeek, "currentWeek", std::optional<RankStatsDTO>, REQUIRED) \
    X(LastWeek, "lastWeek", std::optional<RankStatsDTO>, OPTIONAL)       \
    X(CanClaimLastWeek, "canClaimLastWeek", bool, REQUIRED)

struct TeamRankInfoDTO {
    KERBO_TEAM_RANK_INFO_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(TeamRankInfoDTO)
    bool operator==(const TeamRankInfoDTO&) const = default;
};

#define KERBO_RANK_CLAIM_RESULT_MEMBERS(X)         \
    X(TotalCoins, "totalCoins", int32_t, REQUIRED) \
    X(Success, "success", bool, REQUIRED)

struct RankClaimResult {
    KERBO_RANK_CLAIM_RESULT_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(RankClaimResult)
    bool operator==(const RankClaimResult&) const = default;
};

// Help requests and inventory.
#define KERBO_HELP_TYPE(X) X(LIFE, "LIFE") X(BOOST, "BOOST")
#define KERBO_HELP_REQUEST_STATUS(X) X(ACTIVE, "ACTIVE") X(COMPLETED, "COMPLETED") X(EXPIRED, "EXPIRED")
#define KERBO_HELP_REQUEST_DTO_MEMBERS(X)           \
    X(Id, "id", Uuid, REQUIRED)                     \
    X(UserId, "userId", Uuid, REQUIRED)             \
    X(CreatedAt, "createdAt", DateTime, REQUIRED)   \
    X(CooldownAt, "cooldownAt", DateTime, REQUIRED) \
    X(Amount, "amount", int32_t, REQUIRED)          \
    X(Received, "received", int32_t, REQUIRED)      \
    X(Status, "status", StatusEnum, REQUIRED)       \
    X(Type, "type", TypeEnum, REQUIRED)

struct HelpRequestDto {
    enum class StatusEnum { KERBO_HELP_REQUEST_STATUS(KERBO_ENUM_MEMBER) };
    enum class TypeEnum { KERBO_HELP_TYPE(KERBO_ENUM_MEMBER) };

    KERBO_HELP_REQUEST_DTO_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(HelpRequestDto)
    bool operator==(const HelpRequestDto&) const = default;
};

#define KERBO_INVENTORY_STATUS(X) X(AVAILABLE, "AVAILABLE") X(USED, "USED")
#define KERBO_INVENTORY_RESPONSE_MEMBERS(X)       \
    X(Id, "id", Uuid, REQUIRED)                   \
    X(CreatedAt, "createdAt", DateTime, REQUIRED) \
    X(UserId, "userId", Uuid, REQUIRED)           \
    X(TeamId, "teamId", Uuid, REQUIRED)           \
    X(GameId, "gameId", Uuid, REQUIRED)           \
    X(Type, "type", TypeEnum, REQUIRED)           \
    X(Status, "status", StatusEnum, REQUIRED)

struct InventoryResponse {
    enum class TypeEnum { KERBO_HELP_TYPE(KERBO_ENUM_MEMBER) };
    enum class StatusEnum { KERBO_INVENTORY_STATUS(KERBO_ENUM_MEMBER) };

    KERBO_INVENTORY_RESPONSE_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(InventoryResponse)
    bool operator==(const InventoryResponse&) const = default;
};

// Chat.
#define KERBO_ROOM_TYPE(X) X(PRIVATE, "PRIVATE") X(GROUP, "GROUP")
#define KERBO_ROOM_MEMBERS(X)                             \
    X(Id, "id", Uuid, OPTIONAL)                           \
    X(CreatedAt, "createdAt", DateTime, REQUIRED)         \
    X(TenantId, "tenantId", Uuid, REQUIRED)               \
    X(Type, "type", TypeEnum, REQUIRED)                   \
    X(Name, "name", std::optional<std::string>, REQUIRED) \
    X(PhotoUrl, "photoUrl", std::optional<std::string>, REQUIRED)

struct Room {
    enum class TypeEnum { KERBO_ROOM_TYPE(KERBO_ENUM_MEMBER) };

    KERBO_ROOM_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(Room)
    bool operator==(const Room&) const = default;
};

#define KERBO_ROOM_DTO_MEMBERS(X)                                 \
    X(Id, "id", Uuid, REQUIRED)                                   \
    X(Name, "name", std::optional<std::string>, REQUIRED)         \
    X(PhotoUrl, "photoUrl", std::optional<std::string>, REQUIRED) \
    X(Type, "type", TypeEnum, REQUIRED)                           \
    X(CreatedAt, "createdAt", DateTime, REQUIRED)

struct RoomDto {
    enum class TypeEnum { KERBO_ROOM_TYPE(KERBO_ENUM_MEMBER) };

    KERBO_ROOM_DTO_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(RoomDto)
    bool operator==(const RoomDto&) const = default;
};

#define KERBO_ROOM_MEMBER_ROLE(X) X(ADMIN, "ADMIN") X(MEMBER, "MEMBER")
#define KERBO_ROOM_MEMBER_DTO_MEMBERS(X) \
    X(UserId, "userId", Uuid, REQUIRED)  \
    X(Role, "role", RoleEnum, REQUIRED)  \
    X(JoinedAt, "joinedAt", DateTime, REQUIRED)

struct RoomMemberDto {
    enum class RoleEnum { KERBO_ROOM_MEMBER_ROLE(KERBO_ENUM_MEMBER) };

    KERBO_ROOM_MEMBER_DTO_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(RoomMemberDto)
    bool operator==(const RoomMemberDto&) const = default;
};

#define KERBO_MESSAGE_TYPE(X) \
    X(TEXT, "TEXT") X(SYSTEM, "SYSTEM") X(ACTION, "ACTION") X(ADMINACTION, "ADMIN_ACTION")
#define KERBO_MESSAGE_MEMBERS(X)                                \
    X(Id, "id", Uuid, OPTIONAL)                                 \
    X(CreatedAt, "createdAt", DateTime, REQUIRED)               \
    X(Room, "room", std::optional<Model::Room>, REQUIRED)       \
    X(SenderId, "senderId", Uuid, OPTIONAL)                     \
    X(Content, "content", std::optional<std::string>, REQUIRED) \
    X(Type, "type", TypeEnum, REQUIRED)                         \
    X(Data, "data", std::optional<JsonMap>, OPTIONAL)

struct Message {
    enum class TypeEnum { KERBO_MESSAGE_TYPE(KERBO_ENUM_MEMBER) };

    KERBO_MESSAGE_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(Message)
    bool operator==(const Message&) const = default;
};

#define KERBO_MESSAGE_DTO_MEMBERS(X)                            \
    X(Id, "id", Uuid, REQUIRED)                                 \
    X(SenderId, "senderId", Uuid, OPTIONAL)                     \
    X(Type, "type", TypeEnum, REQUIRED)                         \
    X(Content, "content", std::optional<std::string>, REQUIRED) \
    X(CreatedAt, "createdAt", DateTime, REQUIRED)               \
    X(Data, "data", std::optional<JsonMap>, OPTIONAL)

struct MessageDto {
    enum class TypeEnum { KERBO_MESSAGE_TYPE(KERBO_ENUM_MEMBER) };

    KERBO_MESSAGE_DTO_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(MessageDto)
    bool operator==(const MessageDto&) const = default;
};

#define KERBO_SEND_MESSAGE_REQUEST_MEMBERS(X) X(Content, "content", std::optional<std::string>, REQUIRED)

struct SendMessageRequest {
    KERBO_SEND_MESSAGE_REQUEST_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(SendMessageRequest)
    bool operator==(const SendMessageRequest&) const = default;
};

// Sessions and the event log.
#define KERBO_EVENT_LOG_TYPE(X) \
    X(SDKINIT, "SDK_INIT") X(ADLOADED, "AD_LOADED") X(REMOTECONFIG, "REMOTE_CONFIG")
#define KERBO_EVENT_LOG_CREATE_REQUEST_MEMBERS(X)     \
    X(Data, "data", std::optional<JsonMap>, REQUIRED) \
    X(Type, "type", TypeEnum, REQUIRED)               \
    X(Time, "time", DateTime, REQUIRED)

struct EventLogCreateRequest {
    enum class TypeEnum { KERBO_EVENT_LOG_TYPE(KERBO_ENUM_MEMBER) };

    KERBO_EVENT_LOG_CREATE_REQUEST_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(EventLogCreateRequest)
    bool operator==(const EventLogCreateRequest&) const = default;
};

#define KERBO_SESSION_PLATFORM(X) X(IOS, "IOS") X(ANDROID, "ANDROID")
// Device identifiers: never logged.
#define KERBO_SESSION_CREATE_REQUEST_MEMBERS(X)                                 \
    X(DeviceId, "deviceId", std::optional<std::string>, REQUIRED)               \
    X(DeviceInfo, "deviceInfo", std::optional<JsonMap>, REQUIRED)               \
    X(Idfv, "idfv", std::optional<std::string>, REQUIRED)                       \
    X(VendorId, "vendorId", std::optional<std::string>, REQUIRED)               \
    X(GameVersionCode, "gameVersionCode", int32_t, REQUIRED)                    \
    X(GameVersionName, "gameVersionName", std::optional<std::string>, REQUIRED) \
    X(Platform, "platform", PlatformEnum, REQUIRED)

struct SessionCreateRequest {
    enum class PlatformEnum { KERBO_SESSION_PLATFORM(KERBO_ENUM_MEMBER) };

    KERBO_SESSION_CREATE_REQUEST_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(SessionCreateRequest)
    bool operator==(const SessionCreateRequest&) const = default;
};

// The server wallet.
#define KERBO_WALLET_MEMBERS(X) X(Data, "data", std::optional<JsonMap>, REQUIRED)

struct Wallet {
    KERBO_WALLET_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(Wallet)
    bool operator==(const Wallet&) const = default;
};

}  // namespace Kerbo::BGameApi::Model

#define KERBO_TEAM_PLAY_RECORDS(X)                                   \
    X(TeamCreateRequest, KERBO_TEAM_CREATE_REQUEST_MEMBERS)          \
    X(TeamResponse, KERBO_TEAM_RESPONSE_MEMBERS)                     \
    X(TeamUpdateRequest, KERBO_TEAM_UPDATE_REQUEST_MEMBERS)          \
    X(MemberResponse, KERBO_MEMBER_RESPONSE_MEMBERS)                 \
    X(ParticipationResponse, KERBO_PARTICIPATION_RESPONSE_MEMBERS)   \
    X(DateRange, KERBO_DATE_RANGE_MEMBERS)                           \
    X(EventDates, KERBO_EVENT_DATES_MEMBERS)                         \
    X(Tournament, KERBO_TOURNAMENT_MEMBERS)                          \
    X(TournamentReward, KERBO_TOURNAMENT_REWARD_MEMBERS)             \
    X(GoalSnapshot, KERBO_GOAL_SNAPSHOT_MEMBERS)                     \
    X(RankStatsDTO, KERBO_RANK_STATS_MEMBERS)                        \
    X(TeamRankInfoDTO, KERBO_TEAM_RANK_INFO_MEMBERS)                 \
    X(RankClaimResult, KERBO_RANK_CLAIM_RESULT_MEMBERS)              \
    X(HelpRequestDto, KERBO_HELP_REQUEST_DTO_MEMBERS)                \
    X(InventoryResponse, KERBO_INVENTORY_RESPONSE_MEMBERS)           \
    X(Room, KERBO_ROOM_MEMBERS)                                      \
    X(RoomDto, KERBO_ROOM_DTO_MEMBERS)                               \
    X(RoomMemberDto, KERBO_ROOM_MEMBER_DTO_MEMBERS)                  \
    X(Message, KERBO_MESSAGE_MEMBERS)                                \
    X(MessageDto, KERBO_MESSAGE_DTO_MEMBERS)                         \
    X(SendMessageRequest, KERBO_SEND_MESSAGE_REQUEST_MEMBERS)        \
    X(EventLogCreateRequest, KERBO_EVENT_LOG_CREATE_REQUEST_MEMBERS) \
    X(SessionCreateRequest, KERBO_SESSION_CREATE_REQUEST_MEMBERS)    \
    X(Wallet, KERBO_WALLET_MEMBERS)

#define KERBO_TEAM_PLAY_WIRE_ENUM(Record, Enum, VALUES) \
    KERBO_WIRE_ENUM(Kerbo::BGameApi::Model::Record::Enum, VALUES)
KERBO_TEAM_PLAY_WIRE_ENUM(TeamCreateRequest, TypeEnum, KERBO_TEAM_TYPE)
KERBO_TEAM_PLAY_WIRE_ENUM(TeamCreateRequest, RegionEnum, KERBO_REGION_CODES)
KERBO_TEAM_PLAY_WIRE_ENUM(TeamResponse, TypeEnum, KERBO_TEAM_TYPE)
KERBO_TEAM_PLAY_WIRE_ENUM(TeamResponse, RegionEnum, KERBO_REGION_CODES)
KERBO_TEAM_PLAY_WIRE_ENUM(TeamUpdateRequest, TypeEnum, KERBO_TEAM_TYPE)
KERBO_TEAM_PLAY_WIRE_ENUM(MemberResponse, RoleEnum, KERBO_MEMBER_ROLE)
KERBO_TEAM_PLAY_WIRE_ENUM(ParticipationResponse, StatusEnum, KERBO_PARTICIPATION_STATUS)
KERBO_TEAM_PLAY_WIRE_ENUM(EventDates, DayOfWeekEnum, KERBO_WEEK_DAYS)
KERBO_TEAM_PLAY_WIRE_ENUM(Tournament, TypeEnum, KERBO_TOURNAMENT_TYPE)
KERBO_TEAM_PLAY_WIRE_ENUM(Tournament, RegionEnum, KERBO_REGION_CODES)
KERBO_TEAM_PLAY_WIRE_ENUM(Tournament, StatusEnum, KERBO_TOURNAMENT_STATUS)
KERBO_TEAM_PLAY_WIRE_ENUM(Tournament, LevelEnum, KERBO_TOURNAMENT_LEVEL)
KERBO_TEAM_PLAY_WIRE_ENUM(Tournament, InitStrategyEnum, KERBO_TOURNAMENT_INIT_STRATEGY)
KERBO_TEAM_PLAY_WIRE_ENUM(Tournament, MatchTypeEnum, KERBO_TOURNAMENT_MATCH_TYPE)
KERBO_TEAM_PLAY_WIRE_ENUM(Tournament, ScoreSubmissionTypeEnum, KERBO_TOURNAMENT_SCORE_SUBMISSION)
KERBO_TEAM_PLAY_WIRE_ENUM(Tournament, EventDaysEnum, KERBO_WEEK_DAYS)
KERBO_TEAM_PLAY_WIRE_ENUM(TournamentReward, RewardTypeEnum, KERBO_TOURNAMENT_REWARD_TYPE)
KERBO_TEAM_PLAY_WIRE_ENUM(GoalSnapshot, TypeEnum, KERBO_GOAL_TYPE)
KERBO_TEAM_PLAY_WIRE_ENUM(HelpRequestDto, StatusEnum, KERBO_HELP_REQUEST_STATUS)
KERBO_TEAM_PLAY_WIRE_ENUM(HelpRequestDto, TypeEnum, KERBO_HELP_TYPE)
KERBO_TEAM_PLAY_WIRE_ENUM(InventoryResponse, TypeEnum, KERBO_HELP_TYPE)
KERBO_TEAM_PLAY_WIRE_ENUM(InventoryResponse, StatusEnum, KERBO_INVENTORY_STATUS)
KERBO_TEAM_PLAY_WIRE_ENUM(Room, TypeEnum, KERBO_ROOM_TYPE)
KERBO_TEAM_PLAY_WIRE_ENUM(RoomDto, TypeEnum, KERBO_ROOM_TYPE)
KERBO_TEAM_PLAY_WIRE_ENUM(RoomMemberDto, RoleEnum, KERBO_ROOM_MEMBER_ROLE)
KERBO_TEAM_PLAY_WIRE_ENUM(Message, TypeEnum, KERBO_MESSAGE_TYPE)
KERBO_TEAM_PLAY_WIRE_ENUM(MessageDto, TypeEnum, KERBO_MESSAGE_TYPE)
KERBO_TEAM_PLAY_WIRE_ENUM(EventLogCreateRequest, TypeEnum, KERBO_EVENT_LOG_TYPE)
KERBO_TEAM_PLAY_WIRE_ENUM(SessionCreateRequest, PlatformEnum, KERBO_SESSION_PLATFORM)
#undef KERBO_TEAM_PLAY_WIRE_ENUM

#define KERBO_TEAM_PLAY_RECORD_TABLE(Name, MEMBERS) KERBO_RECORD_TABLE(Kerbo::BGameApi::Model, Name, MEMBERS)
KERBO_TEAM_PLAY_RECORDS(KERBO_TEAM_PLAY_RECORD_TABLE)
#undef KERBO_TEAM_PLAY_RECORD_TABLE
