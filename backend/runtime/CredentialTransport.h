#pragma once

#include "engine/net/HttpClient.h"

namespace Kerbo::Api::Client {

// Credentials (an "Authorization" header, Basic or bearer) travel over https, or over plain http to
// a loopback address only. std::invalid_argument otherwise, before anything is sent; the text names
// neither the header's value nor the address.
void RefuseCredentialsInClear(const Engine::HttpRequest& request);

}  // namespace Kerbo::Api::Client
