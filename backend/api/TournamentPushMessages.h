#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/runtime/ClientUtils.h"
#include "backend/runtime/CustomJsonCodec.h"
#include "backend/runtime/JsonRecord.h"
#include "backend/services/tournament/TournamentRecords.h"

// The messages of the tournament notification service: joins, scores, finished matches,
// server-sent events and the socket envelope. Members travel under their camel-cased names, absent
// texts are left out, and a match status travels as its number.
namespace Kerbo::KerboApiClient {

enum class MatchStatus : int32_t { PENDING = 0, STARTED = 1, FINISHED = 2 };

struct UserJoinedInfo {
    std::optional<std::string> TournamentName;
    std::optional<std::string> MatchId;
    KerboApiClient::MatchStatus MatchStatus{};
    std::optional<std::string> UserId;
};

struct ScoreInfo {
    int64_t Score = 0;
    int32_t Rank = 0;
    std::optional<std::string> UserId;
    Kerbo::Api::Client::DateTime CreatedAt{};
    Kerbo::Api::Client::DateTime UpdatedAt{};
};

struct ScoreInfoList {
    // Holds a device identifier: never logged.
    std::optional<std::string> DeviceId;
    std::optional<Kerbo::BTournamentApi::Model::Match> Match;
    std::optional<std::vector<ScoreInfo>> Scores;
};

struct ServerSentEvent {
    int32_t Id = 0;
    int64_t Timestamp = 0;
    std::optional<std::string> Channel;
    std::optional<std::string> Message;
};

struct MatchFinishedInfo {
    std::optional<std::string> MatchId;
    MatchStatus Status{};
};

struct WebSocketMessage {
    std::optional<std::string> Type;
    std::optional<Kerbo::Api::Client::Json> Content;
};

}  // namespace Kerbo::KerboApiClient

namespace Kerbo::Api::Client {

#define KERBO_PUSH_FIELD(Record, Member) \
    Field(#Member, &Kerbo::KerboApiClient::Record::Member, JSON_FIELD_IMPLICIT_NAME)

template <>
struct JsonRecord<Kerbo::KerboApiClient::UserJoinedInfo> {
    static constexpr auto fields = std::make_tuple(
        KERBO_PUSH_FIELD(UserJoinedInfo, TournamentName), KERBO_PUSH_FIELD(UserJoinedInfo, MatchId),
        KERBO_PUSH_FIELD(UserJoinedInfo, MatchStatus), KERBO_PUSH_FIELD(UserJoinedInfo, UserId));
};
template <>
struct JsonRecord<Kerbo::KerboApiClient::ScoreInfo> {
    static constexpr auto fields =
        std::make_tuple(KERBO_PUSH_FIELD(ScoreInfo, Score), KERBO_PUSH_FIELD(ScoreInfo, Rank),
                        KERBO_PUSH_FIELD(ScoreInfo, UserId), KERBO_PUSH_FIELD(ScoreInfo, CreatedAt),
                        KERBO_PUSH_FIELD(ScoreInfo, UpdatedAt));
};
template <>
struct JsonRecord<Kerbo::KerboApiClient::ScoreInfoList> {
    static constexpr auto fields =
        std::make_tuple(KERBO_PUSH_FIELD(ScoreInfoList, DeviceId), KERBO_PUSH_FIELD(ScoreInfoList, Match),
                        KERBO_PUSH_FIELD(ScoreInfoList, Scores));
};
template <>
struct JsonRecord<Kerbo::KerboApiClient::ServerSentEvent> {
    static constexpr auto fields = std::make_tuple(
        KERBO_PUSH_FIELD(ServerSentEvent, Id), KERBO_PUSH_FIELD(ServerSentEvent, Timestamp),
        KERBO_PUSH_FIELD(ServerSentEvent, Channel), KERBO_PUSH_FIELD(ServerSentEvent, Message));
};
template <>
struct JsonRecord<Kerbo::KerboApiClient::MatchFinishedInfo> {
    static constexpr auto fields = std::make_tuple(KERBO_PUSH_FIELD(MatchFinishedInfo, MatchId),
                                                   KERBO_PUSH_FIELD(MatchFinishedInfo, Status));
};
template <>
struct JsonRecord<Kerbo::KerboApiClient::WebSocketMessage> {
    static constexpr auto fields = std::make_tuple(KERBO_PUSH_FIELD(WebSocketMessage, Type),
                                                   KERBO_PUSH_FIELD(WebSocketMessage, Content));
};

#undef KERBO_PUSH_FIELD

}  // namespace Kerbo::Api::Client
