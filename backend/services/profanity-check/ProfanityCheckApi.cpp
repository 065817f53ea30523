/*
 * Describes the two text checks and generates their member functions from the operation list in
 * the header. Both post the same request record and differ in path and in the record that comes
 * back.
 */
#include "backend/services/profanity-check/ProfanityCheckApi.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BProfanityCheckApi::Api {
namespace {

using namespace Kerbo::Api::Services;

// Shared by both descriptors, so a change to it affects both checks.
constexpr ParameterDescriptor CHECK_PARAMETERS[] = {{"profanityCheckRequest", ParameterIn::Body, true}};
constexpr OperationDescriptor CheckProfanityCheckPostOperation{"ProfanityCheckApi",
                                                               "CheckProfanityCheckPost",
                                                               Engine::HttpMethod::Post,
                                                               "/check",
                                                               CHECK_PARAMETERS,
                                                               JSON_TYPES,
                                                               JSON_TYPES,
                                                               AUTH_NONE};
// The long name is the operation's name plus "Operation", the same pattern as above; keep it in
// step with the header's list.
constexpr OperationDescriptor CheckProfanityProbabilityCheckProbabilityPostOperation{
    "ProfanityCheckApi",
    "CheckProfanityProbabilityCheckProbabilityPost",
    Engine::HttpMethod::Post,
    "/check/probability",
    CHECK_PARAMETERS,
    JSON_TYPES,
    JSON_TYPES,
    AUTH_NONE};

}  // namespace

#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(ProfanityCheckApi, __VA_ARGS__)
KERBO_PROFANITY_CHECK_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS

}  // namespace Kerbo::BProfanityCheckApi::Api
