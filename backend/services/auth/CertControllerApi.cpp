#include "backend/services/auth/CertControllerApi.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BAuthServer::Api {
namespace {

using namespace Kerbo::Api::Services;

constexpr OperationDescriptor CertificatesOperation{
    "CertControllerApi", "Certificates", Engine::HttpMethod::Get, "/certs", {}, {}, JSON_TYPES, AUTH_NONE};
constexpr OperationDescriptor Certificates1Operation{"CertControllerApi",
                                                     "Certificates1",
                                                     Engine::HttpMethod::Get,
                                                     "/realms/kerbo/protocol/openid-connect/certs",
                                                     {},
                                                     {},
                                                     JSON_TYPES,
                                                     AUTH_NONE};
constexpr OperationDescriptor IssuerOperation{
    "CertControllerApi", "Issuer", Engine::HttpMethod::Get, "/realms/kerbo", {}, {}, JSON_TYPES, AUTH_NONE};

}  // namespace

#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(CertControllerApi, __VA_ARGS__)
KERBO_CERT_CONTROLLER_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS

}  // namespace Kerbo::BAuthServer::Api
