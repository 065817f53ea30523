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

// The tournament service's records: separate types from the team-play, user and profile records of
// the same names.
namespace Kerbo::BTournamentApi::Model {

using Uuid = Kerbo::Api::Client::Uuid;
using DateTime = Kerbo::Api::Client::DateTime;
// Free-form JSON values under the game's own keys.
using JsonMap = std::map<std::string, Kerbo::Api::Client::Json>;

#define KERBO_TOURNAMENT_SERVICE_DATE_RANGE_MEMBERS(X)   \
    X(StartDate, "startDate", DateTime, REQUIRED)        \
    X(EndDate, "endDate", DateTime, REQUIRED)            \
    X(RemainingTime, "remainingTime", int64_t, REQUIRED) \
    X(CurrentUtcTime, "currentUtcTime", DateTime, REQUIRED)

struct DateRange {
    KERBO_TOURNAMENT_SERVICE_DATE_RANGE_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(DateRange)
    bool operator==(const DateRange&) const = default;
};

#define KERBO_TOURNAMENT_SERVICE_WEEK_DAYS(X) \
    X(MONDAY, "MONDAY")                       \
    X(TUESDAY, "TUESDAY")                     \
    X(WEDNESDAY, "WEDNESDAY")                 \
    X(THURSDAY, "THURSDAY") X(FRIDAY, "FRIDAY") X(SATURDAY, "SATURDAY") X(SUNDAY, "SUNDAY")
#define KERBO_TOURNAMENT_SERVICE_EVENT_MEMBERS(X)      \
    X(DayOfWeek, "dayOfWeek", DayOfWeekEnum, REQUIRED) \
    X(DateRange, "dateRange", std::optional<Model::DateRange>, REQUIRED)

// One event window of a tournament.
struct Event {
    enum class DayOfWeekEnum { KERBO_TOURNAMENT_SERVICE_WEEK_DAYS(KERBO_ENUM_MEMBER) };

    KERBO_TOURNAMENT_SERVICE_EVENT_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(Event)
    bool operator==(const Event&) const = default;
};

#define KERBO_TOURNAMENT_SERVICE_EVENT_INFO_MEMBERS(X) \
    X(Active, "active", bool, REQUIRED)                \
    X(EventData, "eventData", std::optional<Event>, REQUIRED)

struct EventInfo {
    KERBO_TOURNAMENT_SERVICE_EVENT_INFO_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(EventInfo)
    bool operator==(const EventInfo&) const = default;
};

#define KERBO_TOURNAMENT_SERVICE_MATCH_STATUS(X) \
    X(PENDING, "PENDING") X(STARTED, "STARTED") X(FINISHED, "FINISHED")
// In constructor order; the JSON text has the status first.
#define KERBO_TOURNAMENT_SERVICE_MATCH_MEMBERS(X)         \
    X(Id, "id", Uuid, REQUIRED)                           \
    X(Name, "name", std::optional<std::string>, REQUIRED) \
    X(Status, "status", StatusEnum, REQUIRED)             \
    X(DateRange, "dateRange", std::optional<Model::DateRange>, REQUIRED)

struct Match {
    enum class StatusEnum { KERBO_TOURNAMENT_SERVICE_MATCH_STATUS(KERBO_ENUM_MEMBER) };

    KERBO_TOURNAMENT_SERVICE_MATCH_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(Match)
    bool operator==(const Match&) const = default;
};

#define KERBO_TOURNAMENT_SERVICE_PROFILE_MEMBERS(X)                     \
    X(DisplayName, "displayName", std::optional<std::string>, REQUIRED) \
    X(AvatarIconUrl, "avatarIconUrl", std::optional<std::string>, REQUIRED)

struct Profile {
    KERBO_TOURNAMENT_SERVICE_PROFILE_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(Profile)
    bool operator==(const Profile&) const = default;
};

#define KERBO_TOURNAMENT_SERVICE_PLATFORM(X) X(IOS, "IOS") X(ANDROID, "ANDROID")
// Platform is the service's only optional member.
#define KERBO_TOURNAMENT_SERVICE_USER_MEMBERS(X)                      \
    X(Id, "id", Uuid, REQUIRED)                                       \
    X(Username, "username", std::optional<std::string>, REQUIRED)     \
    X(DeviceId, "deviceId", std::optional<std::string>, REQUIRED)     \
    X(VendorAdId, "vendorAdId", std::optional<std::string>, REQUIRED) \
    X(Platform, "platform", std::optional<PlatformEnum>, OPTIONAL)    \
    X(Region, "region", RegionEnum, REQUIRED)                         \
    X(Game, "game", std::optional<std::string>, REQUIRED)             \
    X(Profile, "profile", std::optional<Model::Profile>, REQUIRED)    \
    X(GameData, "gameData", std::optional<JsonMap>, REQUIRED)

// A player's account as this service shows it. Holds device identifiers: never logged, nor any
// record that nests it.
struct User {
    enum class PlatformEnum { KERBO_TOURNAMENT_SERVICE_PLATFORM(KERBO_ENUM_MEMBER) };
    enum class RegionEnum { KERBO_REGION_CODES(KERBO_ENUM_MEMBER) };

    KERBO_TOURNAMENT_SERVICE_USER_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(User)
    bool operator==(const User&) const = default;
};

#define KERBO_TOURNAMENT_SERVICE_PLAYER_STATUS(X) X(ACTIVE, "ACTIVE") X(LEFT, "LEFT")
#define KERBO_TOURNAMENT_SERVICE_PLAYER_MEMBERS(X)           \
    X(Id, "id", Uuid, REQUIRED)                              \
    X(Score, "score", int64_t, REQUIRED)                     \
    X(User, "user", std::optional<Model::User>, REQUIRED)    \
    X(Match, "match", std::optional<Model::Match>, REQUIRED) \
    X(Status, "status", StatusEnum, REQUIRED)

// A player's entry in a tournament; holds a User.
struct Player {
    enum class StatusEnum { KERBO_TOURNAMENT_SERVICE_PLAYER_STATUS(KERBO_ENUM_MEMBER) };

    KERBO_TOURNAMENT_SERVICE_PLAYER_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(Player)
    bool operator==(const Player&) const = default;
};

// The member for the JSON "rank" is VarRank.
#define KERBO_TOURNAMENT_SERVICE_RANK_MEMBERS(X)  \
    X(VarRank, "rank", int32_t, REQUIRED)         \
    X(Score, "score", int64_t, REQUIRED)          \
    X(CreatedAt, "createdAt", DateTime, REQUIRED) \
    X(UpdatedAt, "updatedAt", DateTime, REQUIRED) \
    X(User, "user", std::optional<Model::User>, REQUIRED)

// One line of a match's ranking; holds a User.
struct Rank {
    KERBO_TOURNAMENT_SERVICE_RANK_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(Rank)
    bool operator==(const Rank&) const = default;
};

#define KERBO_TOURNAMENT_SERVICE_MATCH_TYPE(X) \
    X(SCORETHRESHOLD, "SCORE_THRESHOLD")       \
    X(TIMEBASED, "TIME_BASED")                 \
    X(ELIMINATION, "ELIMINATION") X(FIRSTTOSCORE, "FIRST_TO_SCORE") X(TEAMBASED, "TEAM_BASED")
#define KERBO_TOURNAMENT_SERVICE_SCORE_SUBMISSION(X) \
    X(INCREMENT, "INCREMENT") X(REPLACE, "REPLACE") X(TEAMBASED, "TEAM_BASED")

// In constructor order, which is also the order of ToString; the JSON text has region, match type
// and score submission type first.
#define KERBO_TOURNAMENT_SERVICE_TOURNAMENT_MEMBERS(X)                   \
    X(Id, "id", Uuid, REQUIRED)                                          \
    X(Name, "name", std::optional<std::string>, REQUIRED)                \
    X(EventDays, "eventDays", std::optional<EventDaysList>, REQUIRED)    \
    X(EventDuration, "eventDuration", int32_t, REQUIRED)                 \
    X(MatchDuration, "matchDuration", int32_t, REQUIRED)                 \
    X(Region, "region", RegionEnum, REQUIRED)                            \
    X(DateRange, "dateRange", std::optional<Model::DateRange>, REQUIRED) \
    X(MatchType, "matchType", MatchTypeEnum, REQUIRED)                   \
    X(ScoreSubmissionType, "scoreSubmissionType", ScoreSubmissionTypeEnum, REQUIRED)

struct Tournament {
    enum class RegionEnum { KERBO_REGION_CODES(KERBO_ENUM_MEMBER) };
    enum class MatchTypeEnum { KERBO_TOURNAMENT_SERVICE_MATCH_TYPE(KERBO_ENUM_MEMBER) };
    enum class ScoreSubmissionTypeEnum { KERBO_TOURNAMENT_SERVICE_SCORE_SUBMISSION(KERBO_ENUM_MEMBER) };
    // Numbered from 1, unlike the days of Event.
    enum class EventDaysEnum { MONDAY = 1, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY, SUNDAY };
    using EventDaysList = std::vector<EventDaysEnum>;

    KERBO_TOURNAMENT_SERVICE_TOURNAMENT_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(Tournament)
    bool operator==(const Tournament&) const = default;
};

}  // namespace Kerbo::BTournamentApi::Model

#define KERBO_TOURNAMENT_SERVICE_RECORDS(X)                   \
    X(DateRange, KERBO_TOURNAMENT_SERVICE_DATE_RANGE_MEMBERS) \
    X(Event, KERBO_TOURNAMENT_SERVICE_EVENT_MEMBERS)          \
    X(EventInfo, KERBO_TOURNAMENT_SERVICE_EVENT_INFO_MEMBERS) \
    X(Match, KERBO_TOURNAMENT_SERVICE_MATCH_MEMBERS)          \
    X(Profile, KERBO_TOURNAMENT_SERVICE_PROFILE_MEMBERS)      \
    X(User, KERBO_TOURNAMENT_SERVICE_USER_MEMBERS)            \
    X(Player, KERBO_TOURNAMENT_SERVICE_PLAYER_MEMBERS)        \
    X(Rank, KERBO_TOURNAMENT_SERVICE_RANK_MEMBERS)            \
    X(Tournament, KERBO_TOURNAMENT_SERVICE_TOURNAMENT_MEMBERS)

#define KERBO_TOURNAMENT_SERVICE_WIRE_ENUM(Record, Enum, VALUES) \
    KERBO_WIRE_ENUM(Kerbo::BTournamentApi::Model::Record::Enum, VALUES)
KERBO_TOURNAMENT_SERVICE_WIRE_ENUM(Event, DayOfWeekEnum, KERBO_TOURNAMENT_SERVICE_WEEK_DAYS)
KERBO_TOURNAMENT_SERVICE_WIRE_ENUM(Match, StatusEnum, KERBO_TOURNAMENT_SERVICE_MATCH_STATUS)
KERBO_TOURNAMENT_SERVICE_WIRE_ENUM(User, PlatformEnum, KERBO_TOURNAMENT_SERVICE_PLATFORM)
KERBO_TOURNAMENT_SERVICE_WIRE_ENUM(User, RegionEnum, KERBO_REGION_CODES)
KERBO_TOURNAMENT_SERVICE_WIRE_ENUM(Player, StatusEnum, KERBO_TOURNAMENT_SERVICE_PLAYER_STATUS)
KERBO_TOURNAMENT_SERVICE_WIRE_ENUM(Tournament, RegionEnum, KERBO_REGION_CODES)
KERBO_TOURNAMENT_SERVICE_WIRE_ENUM(Tournament, MatchTypeEnum, KERBO_TOURNAMENT_SERVICE_MATCH_TYPE)
KERBO_TOURNAMENT_SERVICE_WIRE_ENUM(Tournament, ScoreSubmissionTypeEnum,
                                   KERBO_TOURNAMENT_SERVICE_SCORE_SUBMISSION)
KERBO_TOURNAMENT_SERVICE_WIRE_ENUM(Tournament, EventDaysEnum, KERBO_TOURNAMENT_SERVICE_WEEK_DAYS)
#undef KERBO_TOURNAMENT_SERVICE_WIRE_ENUM

#define KERBO_TOURNAMENT_SERVICE_RECORD_TABLE(Name, MEMBERS) \
    KERBO_RECORD_TABLE(Kerbo::BTournamentApi::Model, Name, MEMBERS)
KERBO_TOURNAMENT_SERVICE_RECORDS(KERBO_TOURNAMENT_SERVICE_RECORD_TABLE)
#undef KERBO_TOURNAMENT_SERVICE_RECORD_TABLE
