#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace Kerbo::Api {

// A failed backend call as the client library reports it: the message, the reply's body and its
// HTTP status. The body is the server's text and may echo what was sent: it stays out of logs.
class ApiError final : public std::runtime_error {
public:
    ApiError(const std::string& message, std::string responseContent, int statusCode)
        : std::runtime_error(message), ResponseContent(std::move(responseContent)), StatusCode(statusCode) {}

    std::string ResponseContent;
    int StatusCode;
};

}  // namespace Kerbo::Api
