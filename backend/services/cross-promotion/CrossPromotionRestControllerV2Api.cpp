#include "backend/services/cross-promotion/CrossPromotionRestControllerV2Api.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BCrossPromotionApi::Api {
namespace {

using namespace Kerbo::Api::Services;
using Engine::HttpMethod;

constexpr ParameterDescriptor GAME_PARAMETERS[] = {{"game", ParameterIn::Query, true}};
constexpr ParameterDescriptor LISTEN_EVENTS_PARAMETERS[] = {{"deviceId", ParameterIn::Path, true}};
// Both are declared; the accept selection sends "application/json" alone.
constexpr std::string_view LISTEN_EVENTS_ACCEPTS[] = {"application/json", "text/event-stream"};

constexpr OperationDescriptor Operation(std::string_view name, HttpMethod verb, std::string_view path,
                                        std::span<const ParameterDescriptor> parameters = {},
                                        std::span<const std::string_view> accepts = JSON_TYPES) {
    return {"CrossPromotionRestControllerV2Api", name, verb, path, parameters, {}, accepts,
            AUTH_GAME_ID | AUTH_BEARER};
}

constexpr OperationDescriptor AwardOperation =
    Operation("Award", HttpMethod::Put, "/v2/cross-promotions/award", GAME_PARAMETERS);
constexpr OperationDescriptor AwardTargetGameOperation =
    Operation("AwardTargetGame", HttpMethod::Put, "/v2/cross-promotions/award-target");
constexpr OperationDescriptor CreateOperation =
    Operation("Create", HttpMethod::Post, "/v2/cross-promotions", GAME_PARAMETERS);
constexpr OperationDescriptor DeleteOperation =
    Operation("Delete", HttpMethod::Delete, "/v2/cross-promotions", GAME_PARAMETERS);
constexpr OperationDescriptor FindAllOperation =
    Operation("FindAll", HttpMethod::Get, "/v2/cross-promotions");
constexpr OperationDescriptor LaunchOperation =
    Operation("Launch", HttpMethod::Put, "/v2/cross-promotions/launch");
constexpr OperationDescriptor ListCrossPromotionInfosOperation =
    Operation("ListCrossPromotionInfos", HttpMethod::Get, "/v2/cross-promotions/promotions");
constexpr OperationDescriptor ListenEventsOperation =
    Operation("ListenEvents", HttpMethod::Get, "/v2/cross-promotions/listen/{deviceId}",
              LISTEN_EVENTS_PARAMETERS, LISTEN_EVENTS_ACCEPTS);

}  // namespace

#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(CrossPromotionRestControllerV2Api, __VA_ARGS__)
KERBO_CROSS_PROMOTION_REST_CONTROLLER_V2_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS

}  // namespace Kerbo::BCrossPromotionApi::Api
