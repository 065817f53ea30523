#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "backend/runtime/ApiClient.h"
#include "backend/runtime/HttpClientHandler.h"
#include "backend/services/auth/UserResponse.h"
#include "backend/services/profile/ProfileRecords.h"
#include "backend/services/user/UserRecords.h"
#include "engine/net/HttpClient.h"
#include "fuzz/support/FuzzSupport.h"
#include "fuzz/support/ReplyHead.h"

namespace {

using namespace Kerbo::Api::Client;

// Decoded as the game's calls decode a 200, under both member policies; a reply that does not
// fit the record is the ApiException the calls document.
template <typename T>
void Decode(const RawReply& reply) {
    for (const auto handling : {JsonSerializerSettings::MissingMemberHandling::Ignore,
                                JsonSerializerSettings::MissingMemberHandling::Error}) {
        try {
            const ApiResponse<T> response =
                ToApiResponse<T>(reply, nullptr, JsonSerializerSettings{handling});
            (void)response.Data();
        } catch (const ApiException&) {
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Plumwick::Fuzzing::Initialize();
    return 0;
}

// The input is a whole reply, head and body, taken as a 200 from the loopback address.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = Plumwick::Fuzzing::AsText(data, size);
    Engine::HttpResponse response;
    response.statusCode = 200;
    response.body = std::string(Plumwick::Fuzzing::ReadReplyHead(text, response));

    const Engine::HttpRequest request(Engine::HttpMethod::Get, "http://127.0.0.1:8080/api/v1/user?x=1");
    const auto handler = std::make_shared<HttpClientHandler>();
    const RawReply reply = detail::Translate(std::move(response), request, handler.get());

    Decode<Kerbo::BAuthServer::Model::TokenResponse>(reply);
    Decode<Kerbo::BAuthServer::Model::User>(reply);
    Decode<Kerbo::BAuthServer::Model::UserResponse>(reply);
    Decode<Kerbo::BUserApi::Model::User>(reply);
    Decode<Kerbo::BUserApi::Model::Profile>(reply);
    Decode<Kerbo::BUserApi::Model::UserTag>(reply);
    Decode<Kerbo::BProfileApi::Model::Profile>(reply);
    return 0;
}
