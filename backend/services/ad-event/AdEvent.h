#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/runtime/ClientUtils.h"
#include "backend/runtime/CustomJsonCodec.h"
#include "backend/runtime/Decimal.h"
#include "backend/services/common/WireRecord.h"

namespace Kerbo::BAdEventService::Model {

#define KERBO_AD_EVENT_MEMBERS(X)                                                \
    X(Session, "session", int32_t, REQUIRED)                                     \
    X(MediationName, "mediationName", std::optional<std::string>, REQUIRED)      \
    X(AdType, "adType", std::optional<std::string>, REQUIRED)                    \
    X(Revenue, "revenue", Kerbo::Api::Client::Decimal, REQUIRED)                 \
    X(Currency, "currency", std::optional<std::string>, REQUIRED)                \
    X(NetworkName, "networkName", std::optional<std::string>, REQUIRED)          \
    X(AdLoadTime, "adLoadTime", Kerbo::Api::Client::DateTime, REQUIRED)          \
    X(AdWatchTime, "adWatchTime", Kerbo::Api::Client::DateTime, REQUIRED)        \
    X(TimeSinceLastLoadedAd, "timeSinceLastLoadedAd", int32_t, REQUIRED)         \
    X(AdPlacement, "adPlacement", std::optional<std::string>, REQUIRED)          \
    X(CampaignType, "campaignType", int32_t, REQUIRED)                           \
    X(Country, "country", std::optional<std::string>, REQUIRED)                  \
    X(Cmp, "cmp", std::optional<std::string>, REQUIRED)                          \
    X(Att, "att", int32_t, REQUIRED)                                             \
    X(AdLoadedRevenue, "adLoadedRevenue", Kerbo::Api::Client::Decimal, REQUIRED) \
    X(AdUnitIdIndex, "adUnitIdIndex", int32_t, REQUIRED)                         \
    X(AdUnitId, "adUnitId", std::optional<std::string>, REQUIRED)

// One shown advertisement: where it came from, what it earned and how long it took.
struct AdEvent {
    KERBO_AD_EVENT_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(AdEvent)
};

}  // namespace Kerbo::BAdEventService::Model

KERBO_RECORD_TABLE(Kerbo::BAdEventService::Model, AdEvent, KERBO_AD_EVENT_MEMBERS)
