/*
 * Declares the endpoint for checking texts, generating its interface and member functions from one
 * operation list.
 */
#pragma once

#include <optional>

#include "backend/services/profanity-check/ProfanityCheckClient.h"
#include "backend/services/profanity-check/ProfanityCheckRecords.h"

namespace Kerbo::BProfanityCheckApi::Api {

// Both rows take the same request, but the results are different types, so a caller cannot
// silently swap one check for the other where the result type is spelled out.
#define KERBO_PROFANITY_CHECK_API(X)                                                                       \
    X(CheckProfanityCheckPost, Model::ProfanityCheckResponse,                                              \
      (const std::optional<Model::ProfanityCheckRequest>& profanityCheckRequest), (profanityCheckRequest)) \
    X(CheckProfanityProbabilityCheckProbabilityPost, Model::ProfanityProbabilityResponse,                  \
      (const std::optional<Model::ProfanityCheckRequest>& profanityCheckRequest), (profanityCheckRequest))

KERBO_ENDPOINT_INTERFACES(ProfanityCheckApi, KERBO_PROFANITY_CHECK_API)

// Judges texts; its calls carry no authentication whatever the configuration holds.
class ProfanityCheckApi final : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
                                public IProfanityCheckApi {
public:
    using Endpoint::Endpoint;

    // A row added to the list is declared here at once, but still needs its descriptor in the .cpp
    // file.
    KERBO_PROFANITY_CHECK_API(KERBO_DECLARE_OPERATION)
};

}  // namespace Kerbo::BProfanityCheckApi::Api
