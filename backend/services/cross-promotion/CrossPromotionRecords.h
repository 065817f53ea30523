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

namespace Kerbo::BCrossPromotionApi::Model {

using Uuid = Kerbo::Api::Client::Uuid;
// Free-form JSON values under the service's own keys.
using JsonMap = std::map<std::string, Kerbo::Api::Client::Json>;
using IconMap = std::map<std::string, std::string>;

#define KERBO_CROSS_PROMOTION_STATUS(X) \
    X(PENDING, "PENDING") X(LAUNCHED, "LAUNCHED") X(REWARDED, "REWARDED") X(DEFAULT, "DEFAULT")
#define KERBO_CROSS_PROMOTION_TYPE(X) X(TYPE1, "TYPE_1") X(TYPE2, "TYPE_2")
#define KERBO_CROSS_PROMOTION_PLATFORM(X) X(IOS, "IOS") X(ANDROID, "ANDROID")
// clang-format off
#define KERBO_CROSS_PROMOTION_LANGUAGE(X)                                                            \
    X(EN, "EN") X(ES, "ES") X(FR, "FR") X(IT, "IT") X(ZHHANS, "ZH_HANS") X(ZH, "ZH") X(PT, "PT")     \
    X(HI, "HI") X(AR, "AR") X(RU, "RU") X(DE, "DE") X(JA, "JA") X(NL, "NL") X(FA, "FA") X(HE, "HE")  \
    X(TR, "TR") X(KO, "KO") X(VI, "VI") X(ID, "ID") X(TH, "TH") X(ZHHANTTW, "ZH_HANT_TW")           \
    X(ZHHANTHK, "ZH_HANT_HK")
// clang-format on

#define KERBO_CROSS_PROMOTION_GAME_MEMBERS(X)             \
    X(Id, "id", Uuid, REQUIRED)                           \
    X(Name, "name", std::optional<std::string>, REQUIRED) \
    X(Description, "description", std::optional<std::string>, REQUIRED)

struct Game {
    KERBO_CROSS_PROMOTION_GAME_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(Game)
    bool operator==(const Game&) const = default;
};

#define KERBO_CROSS_PROMOTION_PROFILE_MEMBERS(X)                        \
    X(DisplayName, "displayName", std::optional<std::string>, REQUIRED) \
    X(AvatarIconUrl, "avatarIconUrl", std::optional<std::string>, REQUIRED)

struct Profile {
    KERBO_CROSS_PROMOTION_PROFILE_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(Profile)
    bool operator==(const Profile&) const = default;
};

#define KERBO_CROSS_PROMOTION_USER_MEMBERS(X)                         \
    X(Id, "id", Uuid, REQUIRED)                                       \
    X(Username, "username", std::optional<std::string>, REQUIRED)     \
    X(DeviceId, "deviceId", std::optional<std::string>, REQUIRED)     \
    X(VendorAdId, "vendorAdId", std::optional<std::string>, REQUIRED) \
    X(Region, "region", RegionEnum, REQUIRED)                         \
    X(Platform, "platform", std::optional<PlatformEnum>, OPTIONAL)    \
    X(Game, "game", std::optional<std::string>, REQUIRED)             \
    X(Profile, "profile", std::optional<Model::Profile>, REQUIRED)    \
    X(GameData, "gameData", std::optional<JsonMap>, REQUIRED)         \
    X(Shard, "shard", int32_t, REQUIRED)

// A backend user. Holds device identifiers: never logged.
struct User {
    enum class RegionEnum { KERBO_REGION_CODES(KERBO_ENUM_MEMBER) };
    enum class PlatformEnum { KERBO_CROSS_PROMOTION_PLATFORM(KERBO_ENUM_MEMBER) };

    KERBO_CROSS_PROMOTION_USER_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(User)
    bool operator==(const User&) const = default;
};

#define KERBO_CROSS_PROMOTION_MEMBERS(X)                      \
    X(Id, "id", Uuid, REQUIRED)                               \
    X(Source, "source", std::optional<Model::Game>, REQUIRED) \
    X(Game, "game", std::optional<Model::Game>, REQUIRED)     \
    X(User, "user", std::optional<Model::User>, REQUIRED)     \
    X(Status, "status", StatusEnum, REQUIRED)                 \
    X(Type, "type", TypeEnum, REQUIRED)

// A promotion from a source game to another for one user; holds the user, so never logged.
struct CrossPromotion {
    enum class StatusEnum { KERBO_CROSS_PROMOTION_STATUS(KERBO_ENUM_MEMBER) };
    enum class TypeEnum { KERBO_CROSS_PROMOTION_TYPE(KERBO_ENUM_MEMBER) };

    KERBO_CROSS_PROMOTION_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(CrossPromotion)
    bool operator==(const CrossPromotion&) const = default;
};

#define KERBO_CROSS_PROMOTION_INFO_MEMBERS(X)                           \
    X(Id, "id", Uuid, REQUIRED)                                         \
    X(Source, "source", std::optional<Model::Game>, REQUIRED)           \
    X(Game, "game", std::optional<Model::Game>, REQUIRED)               \
    X(Language, "language", LanguageEnum, REQUIRED)                     \
    X(Platform, "platform", PlatformEnum, REQUIRED)                     \
    X(DisplayName, "displayName", std::optional<std::string>, REQUIRED) \
    X(IconUrl, "iconUrl", std::optional<std::string>, REQUIRED)         \
    X(TrackerUrl, "trackerUrl", std::optional<std::string>, REQUIRED)   \
    X(Status, "status", StatusEnum, REQUIRED)                           \
    X(Icons, "icons", std::optional<IconMap>, REQUIRED)

// A promotion card: how a game is shown.
struct CrossPromotionInfo {
    enum class LanguageEnum { KERBO_CROSS_PROMOTION_LANGUAGE(KERBO_ENUM_MEMBER) };
    enum class PlatformEnum { KERBO_CROSS_PROMOTION_PLATFORM(KERBO_ENUM_MEMBER) };
    enum class StatusEnum { KERBO_CROSS_PROMOTION_STATUS(KERBO_ENUM_MEMBER) };

    KERBO_CROSS_PROMOTION_INFO_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(CrossPromotionInfo)
    bool operator==(const CrossPromotionInfo&) const = default;
};

// A timeout of 0 is left out.
#define KERBO_CROSS_PROMOTION_SSE_EMITTER_MEMBERS(X) X(Timeout, "timeout", int64_t, OPTIONAL)

// What the listening call answers: one value, no events.
struct SseEmitter {
    KERBO_CROSS_PROMOTION_SSE_EMITTER_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(SseEmitter)
    bool operator==(const SseEmitter&) const = default;
};

}  // namespace Kerbo::BCrossPromotionApi::Model

#define KERBO_CROSS_PROMOTION_RECORDS(X)                      \
    X(Game, KERBO_CROSS_PROMOTION_GAME_MEMBERS)               \
    X(Profile, KERBO_CROSS_PROMOTION_PROFILE_MEMBERS)         \
    X(User, KERBO_CROSS_PROMOTION_USER_MEMBERS)               \
    X(CrossPromotion, KERBO_CROSS_PROMOTION_MEMBERS)          \
    X(CrossPromotionInfo, KERBO_CROSS_PROMOTION_INFO_MEMBERS) \
    X(SseEmitter, KERBO_CROSS_PROMOTION_SSE_EMITTER_MEMBERS)

#define KERBO_CROSS_PROMOTION_WIRE_ENUM(Record, Enum, VALUES) \
    KERBO_WIRE_ENUM(Kerbo::BCrossPromotionApi::Model::Record::Enum, VALUES)
KERBO_CROSS_PROMOTION_WIRE_ENUM(User, RegionEnum, KERBO_REGION_CODES)
KERBO_CROSS_PROMOTION_WIRE_ENUM(User, PlatformEnum, KERBO_CROSS_PROMOTION_PLATFORM)
KERBO_CROSS_PROMOTION_WIRE_ENUM(CrossPromotion, StatusEnum, KERBO_CROSS_PROMOTION_STATUS)
KERBO_CROSS_PROMOTION_WIRE_ENUM(CrossPromotion, TypeEnum, KERBO_CROSS_PROMOTION_TYPE)
KERBO_CROSS_PROMOTION_WIRE_ENUM(CrossPromotionInfo, LanguageEnum, KERBO_CROSS_PROMOTION_LANGUAGE)
KERBO_CROSS_PROMOTION_WIRE_ENUM(CrossPromotionInfo, PlatformEnum, KERBO_CROSS_PROMOTION_PLATFORM)
KERBO_CROSS_PROMOTION_WIRE_ENUM(CrossPromotionInfo, StatusEnum, KERBO_CROSS_PROMOTION_STATUS)
#undef KERBO_CROSS_PROMOTION_WIRE_ENUM

#define KERBO_CROSS_PROMOTION_RECORD_TABLE(Name, MEMBERS) \
    KERBO_RECORD_TABLE(Kerbo::BCrossPromotionApi::Model, Name, MEMBERS)
KERBO_CROSS_PROMOTION_RECORDS(KERBO_CROSS_PROMOTION_RECORD_TABLE)
#undef KERBO_CROSS_PROMOTION_RECORD_TABLE
