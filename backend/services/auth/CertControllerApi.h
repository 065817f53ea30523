#pragma once

#include <optional>
#include <string>

#include "backend/services/auth/AuthClient.h"

namespace Kerbo::BAuthServer::Api {

#define KERBO_CERT_CONTROLLER_API(X)      \
    X(Certificates, std::string, (), ())  \
    X(Certificates1, std::string, (), ()) \
    X(Issuer, std::string, (), ())

KERBO_ENDPOINT_INTERFACES(CertControllerApi, KERBO_CERT_CONTROLLER_API)

// The identity realm's reads; no authentication.
class CertControllerApi final : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
                                public ICertControllerApi {
public:
    using Endpoint::Endpoint;

    KERBO_CERT_CONTROLLER_API(KERBO_DECLARE_OPERATION)
};

}  // namespace Kerbo::BAuthServer::Api
