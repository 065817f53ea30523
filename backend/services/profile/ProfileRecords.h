#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "backend/runtime/CustomJsonCodec.h"
#include "backend/runtime/Uuid.h"
#include "backend/services/common/RegionCodes.h"
#include "backend/services/common/WireRecord.h"

namespace Kerbo::BProfileApi::Model {

// Passed through as the service sends it.
using ProfileDataMap = std::map<std::string, std::map<std::string, Kerbo::Api::Client::Json>>;

#define KERBO_PROFILE_GENDER(X) X(MALE, "MALE") X(FEMALE, "FEMALE") X(UNKNOWN, "UNKNOWN")
#define KERBO_PROFILE_PLATFORM(X) X(IOS, "IOS") X(ANDROID, "ANDROID")

// Every member is required, so zero and empty values are written too.
#define KERBO_PROFILE_MEMBERS(X)                                            \
    X(DisplayName, "displayName", std::optional<std::string>, REQUIRED)     \
    X(AvatarIconUrl, "avatarIconUrl", std::optional<std::string>, REQUIRED) \
    X(Gender, "gender", GenderEnum, REQUIRED)                               \
    X(Age, "age", int32_t, REQUIRED)                                        \
    X(Region, "region", RegionEnum, REQUIRED)                               \
    X(Platform, "platform", PlatformEnum, REQUIRED)                         \
    X(AvatarIconIndex, "avatarIconIndex", int32_t, REQUIRED)                \
    X(Data, "data", std::optional<ProfileDataMap>, REQUIRED)

// The player's own profile at the profile service.
struct Profile {
    enum class GenderEnum { KERBO_PROFILE_GENDER(KERBO_ENUM_MEMBER) };
    enum class RegionEnum { KERBO_REGION_CODES(KERBO_ENUM_MEMBER) };
    enum class PlatformEnum { KERBO_PROFILE_PLATFORM(KERBO_ENUM_MEMBER) };

    KERBO_PROFILE_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(Profile)
};

#define KERBO_PUBLIC_PROFILE_MEMBERS(X)                                     \
    X(UserId, "userId", Kerbo::Api::Client::Uuid, REQUIRED)                 \
    X(DisplayName, "displayName", std::optional<std::string>, REQUIRED)     \
    X(AvatarIconUrl, "avatarIconUrl", std::optional<std::string>, REQUIRED) \
    X(AvatarIconIndex, "avatarIconIndex", int32_t, REQUIRED)                \
    X(Data, "data", std::optional<ProfileDataMap>, REQUIRED)

// What other players may see of a user's profile.
struct PublicProfile {
    KERBO_PUBLIC_PROFILE_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(PublicProfile)
};

}  // namespace Kerbo::BProfileApi::Model

KERBO_WIRE_ENUM(Kerbo::BProfileApi::Model::Profile::GenderEnum, KERBO_PROFILE_GENDER)
KERBO_WIRE_ENUM(Kerbo::BProfileApi::Model::Profile::RegionEnum, KERBO_REGION_CODES)
KERBO_WIRE_ENUM(Kerbo::BProfileApi::Model::Profile::PlatformEnum, KERBO_PROFILE_PLATFORM)
KERBO_RECORD_TABLE(Kerbo::BProfileApi::Model, Profile, KERBO_PROFILE_MEMBERS)
KERBO_RECORD_TABLE(Kerbo::BProfileApi::Model, PublicProfile, KERBO_PUBLIC_PROFILE_MEMBERS)
