#include "backend/services/team-play/MessageRestControllerApi.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BGameApi::Api {
namespace {

using namespace Kerbo::Api::Services;

constexpr ParameterDescriptor GET_MESSAGES_PARAMETERS[] = {{"roomId", ParameterIn::Path, true}};
constexpr OperationDescriptor GetMessagesOperation{"MessageRestControllerApi",
                                                   "GetMessages",
                                                   Engine::HttpMethod::Get,
                                                   "/v1/messages/{roomId}/get-messages",
                                                   GET_MESSAGES_PARAMETERS,
                                                   {},
                                                   JSON_TYPES,
                                                   AUTH_GAME_ID | AUTH_BEARER};
constexpr ParameterDescriptor SEND_MESSAGE_PARAMETERS[] = {{"roomId", ParameterIn::Path, true},
                                                           {"sendMessageRequest", ParameterIn::Body, true}};
constexpr OperationDescriptor SendMessageOperation{"MessageRestControllerApi",
                                                   "SendMessage",
                                                   Engine::HttpMethod::Post,
                                                   "/v1/messages/{roomId}/send",
                                                   SEND_MESSAGE_PARAMETERS,
                                                   JSON_TYPES,
                                                   JSON_TYPES,
                                                   AUTH_GAME_ID | AUTH_BEARER};

}  // namespace

#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(MessageRestControllerApi, __VA_ARGS__)
KERBO_MESSAGE_REST_CONTROLLER_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS

}  // namespace Kerbo::BGameApi::Api
