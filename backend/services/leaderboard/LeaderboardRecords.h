/*
 * Declares what the leaderboard service exchanges: leaderboards, ranking rows with their players,
 * and the request behind the ranking queries. Member lists produce both the struct members and the
 * record tables, while the enum lists pair each C++ name with its JSON text. The enums and tables
 * are registered at the end of the header, outside the namespace, once the types are complete.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/runtime/CustomJsonCodec.h"
#include "backend/runtime/Uuid.h"
#include "backend/services/common/RegionCodes.h"
#include "backend/services/common/WireRecord.h"

namespace Kerbo::BLeaderboardApi::Model {

using Uuid = Kerbo::Api::Client::Uuid;

// The C++ name is not always the wire text: ALLTIME travels as "ALL_TIME", while MONTHLY is the
// same in both.
#define KERBO_LEADERBOARD_SERVICE_TYPE(X) X(ALLTIME, "ALL_TIME") X(MONTHLY, "MONTHLY")

// In constructor order; the JSON text has type and region first.
#define KERBO_LEADERBOARD_SERVICE_LEADERBOARD_MEMBERS(X)  \
    X(Id, "id", Uuid, REQUIRED)                           \
    X(Name, "name", std::optional<std::string>, REQUIRED) \
    X(Type, "type", TypeEnum, REQUIRED)                   \
    X(Region, "region", RegionEnum, REQUIRED)             \
    X(Period, "period", std::optional<std::string>, OPTIONAL)

// Period is the one member marked OPTIONAL. The nested enums have to come before the member list
// is expanded, because its rows use TypeEnum and RegionEnum without qualification.
struct Leaderboard {
    enum class TypeEnum { KERBO_LEADERBOARD_SERVICE_TYPE(KERBO_ENUM_MEMBER) };
    enum class RegionEnum { KERBO_REGION_CODES(KERBO_ENUM_MEMBER) };

    KERBO_LEADERBOARD_SERVICE_LEADERBOARD_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(Leaderboard)
    bool operator==(const Leaderboard&) const = default;
};

// An icon URL and an icon index travel side by side; the record sets no precedence between them.
#define KERBO_LEADERBOARD_SERVICE_PROFILE_MEMBERS(X)                        \
    X(UserId, "userId", Uuid, REQUIRED)                                     \
    X(DisplayName, "displayName", std::optional<std::string>, REQUIRED)     \
    X(AvatarIconUrl, "avatarIconUrl", std::optional<std::string>, REQUIRED) \
    X(AvatarIconIndex, "avatarIconIndex", int32_t, REQUIRED)

// The player of one ranking row.
struct Profile {
    KERBO_LEADERBOARD_SERVICE_PROFILE_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(Profile)
    bool operator==(const Profile&) const = default;
};

// Value has 64 bits, like the score that SubmitScore takes, while Rank has 32. The player's type
// is written Model::Profile because the member is itself called Profile; the bare name would
// change its meaning within the struct.
#define KERBO_LEADERBOARD_SERVICE_RANKING_MEMBERS(X) \
    X(Rank, "rank", int32_t, REQUIRED)               \
    X(Value, "value", int64_t, REQUIRED)             \
    X(Profile, "profile", std::optional<Model::Profile>, REQUIRED)

// One row of a ranking. Profile may be empty, so test it before reading the player.
struct Ranking {
    KERBO_LEADERBOARD_SERVICE_RANKING_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(Ranking)
    bool operator==(const Ranking&) const = default;
};

// The service decides what the three numbers select; the client passes them on.
#define KERBO_LEADERBOARD_SERVICE_RANKING_REQUEST_MEMBERS(X)  \
    X(Region, "region", RegionEnum, REQUIRED)                 \
    X(Period, "period", std::optional<std::string>, OPTIONAL) \
    X(ReferenceRank, "referenceRank", int32_t, REQUIRED)      \
    X(Threshold, "threshold", int32_t, REQUIRED)              \
    X(Size, "size", int32_t, REQUIRED)

struct RankingRequest {
    // Built from the same codes as Leaderboard::RegionEnum but a distinct type: a region read from
    // a Leaderboard does not convert to this one implicitly.
    enum class RegionEnum { KERBO_REGION_CODES(KERBO_ENUM_MEMBER) };

    KERBO_LEADERBOARD_SERVICE_RANKING_REQUEST_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(RankingRequest)
    bool operator==(const RankingRequest&) const = default;
};

// No members; nothing sends or returns it (the regions come back as plain texts).
#define KERBO_LEADERBOARD_SERVICE_ENUM_ENTRIES_REGION_MEMBERS(X)

// Without members, any two values compare equal.
struct EnumEntriesRegion {
    KERBO_RECORD_OPERATIONS(EnumEntriesRegion)
    bool operator==(const EnumEntriesRegion&) const = default;
};

}  // namespace Kerbo::BLeaderboardApi::Model

// Expanded here for the tables and in the .cpp file for the operations; a new record needs a row
// here to get both.
#define KERBO_LEADERBOARD_SERVICE_RECORDS(X)                             \
    X(Leaderboard, KERBO_LEADERBOARD_SERVICE_LEADERBOARD_MEMBERS)        \
    X(Profile, KERBO_LEADERBOARD_SERVICE_PROFILE_MEMBERS)                \
    X(Ranking, KERBO_LEADERBOARD_SERVICE_RANKING_MEMBERS)                \
    X(RankingRequest, KERBO_LEADERBOARD_SERVICE_RANKING_REQUEST_MEMBERS) \
    X(EnumEntriesRegion, KERBO_LEADERBOARD_SERVICE_ENUM_ENTRIES_REGION_MEMBERS)

// Each nested enum has its own entry, even the two that share the region codes. Keep these entries
// ahead of the record tables, whose members use the enums.
KERBO_WIRE_ENUM(Kerbo::BLeaderboardApi::Model::Leaderboard::TypeEnum, KERBO_LEADERBOARD_SERVICE_TYPE)
KERBO_WIRE_ENUM(Kerbo::BLeaderboardApi::Model::Leaderboard::RegionEnum, KERBO_REGION_CODES)
KERBO_WIRE_ENUM(Kerbo::BLeaderboardApi::Model::RankingRequest::RegionEnum, KERBO_REGION_CODES)

#define KERBO_LEADERBOARD_SERVICE_RECORD_TABLE(Name, MEMBERS) \
    KERBO_RECORD_TABLE(Kerbo::BLeaderboardApi::Model, Name, MEMBERS)
KERBO_LEADERBOARD_SERVICE_RECORDS(KERBO_LEADERBOARD_SERVICE_RECORD_TABLE)
#undef KERBO_LEADERBOARD_SERVICE_RECORD_TABLE
