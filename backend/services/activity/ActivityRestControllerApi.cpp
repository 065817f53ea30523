#include "backend/services/activity/ActivityRestControllerApi.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BActivityApi::Api {
namespace {

using namespace Kerbo::Api::Services;
using Engine::HttpMethod;

constexpr ParameterDescriptor CREATE_PARAMETERS[] = {{"name", ParameterIn::Query, true},
                                                     {"data", ParameterIn::Query, true}};
constexpr ParameterDescriptor SAVE_PARAMETERS[] = {{"deviceId", ParameterIn::Query, true},
                                                   {"name", ParameterIn::Query, true},
                                                   {"data", ParameterIn::Query, true}};

constexpr OperationDescriptor Operation(std::string_view name, std::string_view path,
                                        std::span<const ParameterDescriptor> parameters) {
    return {"ActivityRestControllerApi", name, HttpMethod::Post, path, parameters, {}, JSON_TYPES,
            AUTH_GAME_ID | AUTH_BEARER};
}

constexpr OperationDescriptor CreateOperation = Operation("Create", "/v1.0.8/activities", CREATE_PARAMETERS);
constexpr OperationDescriptor Create1Operation = Operation("Create1", "/v2/activities", CREATE_PARAMETERS);
constexpr OperationDescriptor SaveOperation = Operation("Save", "/v1.0.8/activities/save", SAVE_PARAMETERS);
constexpr OperationDescriptor Save1Operation = Operation("Save1", "/v2/activities/save", SAVE_PARAMETERS);

}  // namespace

#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(ActivityRestControllerApi, __VA_ARGS__)
KERBO_ACTIVITY_REST_CONTROLLER_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS

}  // namespace Kerbo::BActivityApi::Api
