#include "backend/services/profanity-check/ProfanityCheckRecords.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BProfanityCheckApi::Model {

using Kerbo::Api::Client::Decimal;
using Kerbo::Api::Services::ValidationResult;

KERBO_DEFINE_RECORD_TEXT_OPERATIONS(ProfanityCheckRequest)
KERBO_DEFINE_RECORD_OPERATIONS(ProfanityCheckResponse)
KERBO_DEFINE_RECORD_TEXT_OPERATIONS(ProfanityProbabilityResponse)

std::vector<ValidationResult> ProfanityCheckRequest::Validate() const {
    std::vector<ValidationResult> results;
    // The service's own wording: the bound is a length of at least 1.
    if (Text && Text->empty()) {
        results.push_back({"Invalid value for Text, length must be greater than 1.", {"Text"}});
    }
    return results;
}

std::vector<ValidationResult> ProfanityProbabilityResponse::Validate() const {
    static const Decimal s_zero("0");
    static const Decimal s_one("1");
    std::vector<ValidationResult> results;
    if (Probability > s_one) {
        results.push_back(
            {"Invalid value for Probability, must be a value less than or equal to 1.0.", {"Probability"}});
    }
    if (Probability < s_zero) {
        results.push_back({"Invalid value for Probability, must be a value greater than or equal to 0.0.",
                           {"Probability"}});
    }
    return results;
}

}  // namespace Kerbo::BProfanityCheckApi::Model
