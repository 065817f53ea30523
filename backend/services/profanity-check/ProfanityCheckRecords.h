#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/runtime/ClientUtils.h"
#include "backend/runtime/CustomJsonCodec.h"
#include "backend/runtime/Decimal.h"
#include "backend/services/common/WireRecord.h"

namespace Kerbo::BProfanityCheckApi::Model {

#define KERBO_PROFANITY_CHECK_REQUEST_MEMBERS(X) X(Text, "text", std::optional<std::string>, REQUIRED)

// The text to judge. Validate: an empty text is refused (a missing one is not).
struct ProfanityCheckRequest {
    KERBO_PROFANITY_CHECK_REQUEST_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(ProfanityCheckRequest)
};

#define KERBO_PROFANITY_CHECK_RESPONSE_MEMBERS(X)         \
    X(Text, "text", std::optional<std::string>, REQUIRED) \
    X(IsOffensive, "is_offensive", bool, REQUIRED)        \
    X(Prediction, "prediction", int32_t, REQUIRED)

// The verdict on a text.
struct ProfanityCheckResponse {
    KERBO_PROFANITY_CHECK_RESPONSE_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(ProfanityCheckResponse)
};

#define KERBO_PROFANITY_PROBABILITY_RESPONSE_MEMBERS(X)   \
    X(Text, "text", std::optional<std::string>, REQUIRED) \
    X(Probability, "probability", Kerbo::Api::Client::Decimal, REQUIRED)

// How likely a text is offensive. Validate: the probability lies in [0, 1], compared exactly.
struct ProfanityProbabilityResponse {
    KERBO_PROFANITY_PROBABILITY_RESPONSE_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(ProfanityProbabilityResponse)
};

}  // namespace Kerbo::BProfanityCheckApi::Model

KERBO_RECORD_TABLE(Kerbo::BProfanityCheckApi::Model, ProfanityCheckRequest,
                   KERBO_PROFANITY_CHECK_REQUEST_MEMBERS)
KERBO_RECORD_TABLE(Kerbo::BProfanityCheckApi::Model, ProfanityCheckResponse,
                   KERBO_PROFANITY_CHECK_RESPONSE_MEMBERS)
KERBO_RECORD_TABLE(Kerbo::BProfanityCheckApi::Model, ProfanityProbabilityResponse,
                   KERBO_PROFANITY_PROBABILITY_RESPONSE_MEMBERS)
