/*
 * Describes the two operations as compile-time descriptors and then generates the member functions
 * from the operation list in the header. Both use the same path and differ by verb: GET lists the
 * events, POST saves one. A descriptor bears its operation's name with "Operation" appended, so
 * the two are renamed together.
 */
#include "backend/services/external-event/ExternalEventRestControllerApi.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BExternalEventApi::Api {
namespace {

using namespace Kerbo::Api::Services;

// The placeholder's name is not the argument's.
constexpr ParameterDescriptor FIND_EXTERNAL_EVENTS_PARAMETERS[] = {
    {"external-platform-name", ParameterIn::Path, true, "externalPlatformName"}};
// The empty list is the request's content types, as this GET has no body; the JSON types after it
// are the reply's.
constexpr OperationDescriptor FindExternalEventsOperation{"ExternalEventRestControllerApi",
                                                          "FindExternalEvents",
                                                          Engine::HttpMethod::Get,
                                                          "/v1/events/{external-platform-name}",
                                                          FIND_EXTERNAL_EVENTS_PARAMETERS,
                                                          {},
                                                          JSON_TYPES,
                                                          AUTH_GAME_ID | AUTH_BEARER};
// Only the path row needs a fourth entry, since the body row already bears its argument's name.
constexpr ParameterDescriptor SAVE_PARAMETERS[] = {
    {"external-platform-name", ParameterIn::Path, true, "externalPlatformName"},
    {"externalEventRequest", ParameterIn::Body, true}};
// There is no AUTH_GAME_ID flag here; the game id reaches the service as the body's "gameId".
constexpr OperationDescriptor SaveOperation{"ExternalEventRestControllerApi",
                                            "Save",
                                            Engine::HttpMethod::Post,
                                            "/v1/events/{external-platform-name}",
                                            SAVE_PARAMETERS,
                                            JSON_TYPES,
                                            JSON_TYPES,
                                            AUTH_BASIC};

}  // namespace

// Variadic, so that a whole row passes through with the class name put in front.
#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(ExternalEventRestControllerApi, __VA_ARGS__)
KERBO_EXTERNAL_EVENT_REST_CONTROLLER_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS

}  // namespace Kerbo::BExternalEventApi::Api
