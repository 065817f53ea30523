#include "backend/services/tournament/RegionRestControllerApi.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BTournamentApi::Api {
namespace {

using namespace Kerbo::Api::Services;

constexpr OperationDescriptor RegionsOperation{
    "RegionRestControllerApi", "Regions", Engine::HttpMethod::Get, "/regions", {}, {}, JSON_TYPES, AUTH_NONE};

}  // namespace

#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(RegionRestControllerApi, __VA_ARGS__)
KERBO_TOURNAMENT_SERVICE_REGION_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS

}  // namespace Kerbo::BTournamentApi::Api
