#include "backend/services/config/ConfigEndpoints.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BConfigApi::Api {
namespace {

using namespace Kerbo::Api::Services;
using Engine::HttpMethod;

constexpr unsigned KEY_AND_BEARER = AUTH_GAME_ID | AUTH_BEARER;

constexpr ParameterDescriptor GET_PARAMETERS[] = {{"info", ParameterIn::Path, true}};
constexpr ParameterDescriptor SAVE2_PARAMETERS[] = {{"buildInfo", ParameterIn::Body, true}};
constexpr ParameterDescriptor UPDATE_PARAMETERS[] = {{"info", ParameterIn::Path, true},
                                                     {"buildInfo", ParameterIn::Body, true}};
constexpr OperationDescriptor GetOperation{"BuildInfoRestControllerApi",
                                           "Get",
                                           HttpMethod::Get,
                                           "/v1/buildinfo/{info}",
                                           GET_PARAMETERS,
                                           {},
                                           JSON_TYPES,
                                           KEY_AND_BEARER};
constexpr OperationDescriptor Save2Operation{"BuildInfoRestControllerApi",
                                             "Save2",
                                             HttpMethod::Post,
                                             "/v1/buildinfo",
                                             SAVE2_PARAMETERS,
                                             JSON_TYPES,
                                             JSON_TYPES,
                                             KEY_AND_BEARER};
constexpr OperationDescriptor UpdateOperation{"BuildInfoRestControllerApi",
                                              "Update",
                                              HttpMethod::Put,
                                              "/v1/buildinfo/{info}",
                                              UPDATE_PARAMETERS,
                                              JSON_TYPES,
                                              JSON_TYPES,
                                              KEY_AND_BEARER};

constexpr ParameterDescriptor GAME_CONFIG_PARAMETERS[] = {{"tag", ParameterIn::Path, true}};
constexpr OperationDescriptor GameConfigOperation{
    "GameConfigRestControllerApi", "GameConfig", HttpMethod::Get, "/configs/{tag}",
    GAME_CONFIG_PARAMETERS,        {},           JSON_TYPES,      AUTH_GAME_ID};
constexpr OperationDescriptor GetAllConfigsOperation{"GameConfigRestControllerApi",
                                                     "GetAllConfigs",
                                                     HttpMethod::Get,
                                                     "/configs/all",
                                                     {},
                                                     {},
                                                     JSON_TYPES,
                                                     AUTH_GAME_ID};
constexpr OperationDescriptor ListConfigsOperation{"GameConfigRestControllerApi",
                                                   "ListConfigs",
                                                   HttpMethod::Get,
                                                   "/configs/",
                                                   {},
                                                   {},
                                                   JSON_TYPES,
                                                   AUTH_GAME_ID};

constexpr ParameterDescriptor LIBRARY_VERSION_PARAMETERS[] = {{"gameId", ParameterIn::Path, true}};
constexpr OperationDescriptor GetAllLibraryVersionsOperation{"LibraryVersionRestControllerApi",
                                                             "GetAllLibraryVersions",
                                                             HttpMethod::Get,
                                                             "/v1/library-version/{gameId}",
                                                             LIBRARY_VERSION_PARAMETERS,
                                                             {},
                                                             JSON_TYPES,
                                                             AUTH_NONE};

constexpr std::string_view UPLOAD_TYPES[] = {"multipart/form-data", "application/octet-stream"};
constexpr ParameterDescriptor SAVE1_PARAMETERS[] = {{"name", ParameterIn::Query, true},
                                                    {"category", ParameterIn::Query, true},
                                                    {"level", ParameterIn::Query, true},
                                                    {"file", ParameterIn::File, true}};
constexpr OperationDescriptor Save1Operation{"LocalizationDataRestControllerApi",
                                             "Save1",
                                             HttpMethod::Post,
                                             "/v1/localization-data",
                                             SAVE1_PARAMETERS,
                                             UPLOAD_TYPES,
                                             JSON_TYPES,
                                             KEY_AND_BEARER};

constexpr ParameterDescriptor SAVE_PARAMETERS[] = {{"profilerLog", ParameterIn::Body, true}};
constexpr OperationDescriptor SaveOperation{"ProfilerLogRestControllerApi",
                                            "Save",
                                            HttpMethod::Post,
                                            "/v1/profiler-log",
                                            SAVE_PARAMETERS,
                                            JSON_TYPES,
                                            JSON_TYPES,
                                            KEY_AND_BEARER};

}  // namespace

#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(BuildInfoRestControllerApi, __VA_ARGS__)
KERBO_BUILD_INFO_REST_CONTROLLER_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS
#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(GameConfigRestControllerApi, __VA_ARGS__)
KERBO_GAME_CONFIG_REST_CONTROLLER_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS
#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(LibraryVersionRestControllerApi, __VA_ARGS__)
KERBO_LIBRARY_VERSION_REST_CONTROLLER_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS
#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(LocalizationDataRestControllerApi, __VA_ARGS__)
KERBO_LOCALIZATION_DATA_REST_CONTROLLER_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS
#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(ProfilerLogRestControllerApi, __VA_ARGS__)
KERBO_PROFILER_LOG_REST_CONTROLLER_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS

}  // namespace Kerbo::BConfigApi::Api
