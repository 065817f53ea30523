#pragma once

#include <map>
#include <optional>
#include <string>

#include "backend/runtime/CustomJsonCodec.h"
#include "backend/runtime/Uuid.h"
#include "backend/services/common/RegionCodes.h"
#include "backend/services/common/WireRecord.h"

namespace Kerbo::BUserApi::Model {

#define KERBO_USER_SERVICE_PROFILE_MEMBERS(X)                           \
    X(DisplayName, "displayName", std::optional<std::string>, REQUIRED) \
    X(AvatarIconUrl, "avatarIconUrl", std::optional<std::string>, REQUIRED)

// The display part of a user record (deprecated by the service, still carried).
struct Profile {
    KERBO_USER_SERVICE_PROFILE_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(Profile)
    // Compared when the user record is written, to leave an absent one out.
    bool operator==(const Profile&) const = default;
};

#define KERBO_USER_SERVICE_PLATFORM(X) X(IOS, "IOS") X(ANDROID, "ANDROID")

using GameDataMap = std::map<std::string, Kerbo::Api::Client::Json>;

// Region is never absent: a record whose region was never set holds and writes AE.
#define KERBO_USER_SERVICE_USER_MEMBERS(X)                            \
    X(Id, "id", Kerbo::Api::Client::Uuid, REQUIRED)                   \
    X(Username, "username", std::optional<std::string>, REQUIRED)     \
    X(DeviceId, "deviceId", std::optional<std::string>, REQUIRED)     \
    X(VendorAdId, "vendorAdId", std::optional<std::string>, REQUIRED) \
    X(Region, "region", RegionEnum, REQUIRED)                         \
    X(Platform, "platform", std::optional<PlatformEnum>, OPTIONAL)    \
    X(Game, "game", std::optional<std::string>, OPTIONAL)             \
    X(Profile, "profile", std::optional<Model::Profile>, OPTIONAL)    \
    X(GameData, "gameData", std::optional<GameDataMap>, OPTIONAL)

// The player's record at the user service. Holds device identifiers: never logged.
struct User {
    enum class RegionEnum { KERBO_REGION_CODES(KERBO_ENUM_MEMBER) };
    enum class PlatformEnum { KERBO_USER_SERVICE_PLATFORM(KERBO_ENUM_MEMBER) };

    KERBO_USER_SERVICE_USER_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(User)
};

#define KERBO_USER_TAG_MEMBERS(X)                       \
    X(Id, "id", Kerbo::Api::Client::Uuid, OPTIONAL)     \
    X(Tag, "tag", std::optional<std::string>, REQUIRED) \
    X(Company, "company", std::optional<std::string>, REQUIRED)

// The player's tag and company; an all-zero id is left out when written.
struct UserTag {
    KERBO_USER_TAG_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(UserTag)
};

}  // namespace Kerbo::BUserApi::Model

KERBO_RECORD_TABLE(Kerbo::BUserApi::Model, Profile, KERBO_USER_SERVICE_PROFILE_MEMBERS)
KERBO_WIRE_ENUM(Kerbo::BUserApi::Model::User::RegionEnum, KERBO_REGION_CODES)
KERBO_WIRE_ENUM(Kerbo::BUserApi::Model::User::PlatformEnum, KERBO_USER_SERVICE_PLATFORM)
KERBO_RECORD_TABLE(Kerbo::BUserApi::Model, User, KERBO_USER_SERVICE_USER_MEMBERS)
KERBO_RECORD_TABLE(Kerbo::BUserApi::Model, UserTag, KERBO_USER_TAG_MEMBERS)
