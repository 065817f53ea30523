/*
 * Describes the records of the external-event service as member lists, each row giving a member's
 * name, its JSON key, its C++ type and a presence flag. A list is expanded twice: inside the
 * struct to declare the members, and at the end of the header to build the record's table. A
 * member is therefore added or renamed in its list alone, and struct and table stay in step.
 */
#pragma once

#include <map>
#include <optional>
#include <string>

#include "backend/runtime/ClientUtils.h"
#include "backend/runtime/CustomJsonCodec.h"
#include "backend/runtime/Uuid.h"
#include "backend/services/common/WireRecord.h"

namespace Kerbo::BExternalEventApi::Model {

using Uuid = Kerbo::Api::Client::Uuid;
using DateTime = Kerbo::Api::Client::DateTime;
// The event's data under the outside platform's own keys, passed through unchanged.
using JsonMap = std::map<std::string, Kerbo::Api::Client::Json>;

// The flag and the C++ type are separate settings: MobilePlatform and Data are marked REQUIRED,
// yet their std::optional type can still be empty. The outside platform's name is not a member; a
// save sends it in the path.
#define KERBO_EXTERNAL_EVENT_REQUEST_MEMBERS(X)                               \
    X(GameId, "gameId", Uuid, REQUIRED)                                       \
    X(UserId, "userId", Uuid, REQUIRED)                                       \
    X(MobilePlatform, "mobilePlatform", std::optional<std::string>, REQUIRED) \
    X(Data, "data", std::optional<JsonMap>, REQUIRED)

// One event of an outside platform, as it is saved.
struct ExternalEventRequest {
    KERBO_EXTERNAL_EVENT_REQUEST_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(ExternalEventRequest)
    bool operator==(const ExternalEventRequest&) const = default;
};

// The keys differ from the request's: "platform" stands here where the request has
// "mobilePlatform", so the two records cannot share one list.
#define KERBO_EXTERNAL_EVENT_RESPONSE_MEMBERS(X)                                          \
    X(Id, "id", Uuid, REQUIRED)                                                           \
    X(CreatedAt, "createdAt", DateTime, REQUIRED)                                         \
    X(GameId, "gameId", Uuid, REQUIRED)                                                   \
    X(UserId, "userId", Uuid, REQUIRED)                                                   \
    X(Platform, "platform", std::optional<std::string>, REQUIRED)                         \
    X(ExternalPlatformName, "externalPlatformName", std::optional<std::string>, REQUIRED) \
    X(Data, "data", std::optional<JsonMap>, REQUIRED)

// One stored event.
struct ExternalEventResponse {
    KERBO_EXTERNAL_EVENT_RESPONSE_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(ExternalEventResponse)
    bool operator==(const ExternalEventResponse&) const = default;
};

#define KERBO_EXTERNAL_EVENT_STATUS_RESPONSE_MEMBERS(X) \
    X(Success, "success", bool, REQUIRED)               \
    X(Message, "message", std::optional<std::string>, REQUIRED)

// The answer to a save; "success" false is an answer like any other, not a failure.
struct StatusResponse {
    KERBO_EXTERNAL_EVENT_STATUS_RESPONSE_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(StatusResponse)
    bool operator==(const StatusResponse&) const = default;
};

}  // namespace Kerbo::BExternalEventApi::Model

// Pairs each struct with its member list. The .cpp file expands the same rows, so a record left
// out here gets neither a table nor its operations defined.
#define KERBO_EXTERNAL_EVENT_RECORDS(X)                             \
    X(ExternalEventRequest, KERBO_EXTERNAL_EVENT_REQUEST_MEMBERS)   \
    X(ExternalEventResponse, KERBO_EXTERNAL_EVENT_RESPONSE_MEMBERS) \
    X(StatusResponse, KERBO_EXTERNAL_EVENT_STATUS_RESPONSE_MEMBERS)

#define KERBO_EXTERNAL_EVENT_RECORD_TABLE(Name, MEMBERS) \
    KERBO_RECORD_TABLE(Kerbo::BExternalEventApi::Model, Name, MEMBERS)
// Expanded after the namespace is closed, which is why the namespace is passed along as an
// argument.
KERBO_EXTERNAL_EVENT_RECORDS(KERBO_EXTERNAL_EVENT_RECORD_TABLE)
#undef KERBO_EXTERNAL_EVENT_RECORD_TABLE
