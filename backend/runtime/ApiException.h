#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "backend/runtime/Multimap.h"

namespace Kerbo::Api::Client {

class IApiResponse;

// A failed call: an error status (its code), a missing parameter (400) or an undecodable reply
// (500). The server's body is data: the message holds at most MAX_BODY_IN_MESSAGE characters of
// it, ErrorContent all of it.
class ApiException final : public std::runtime_error {
public:
    static constexpr size_t MAX_BODY_IN_MESSAGE = 512;

    ApiException() : std::runtime_error("") {}
    ApiException(int errorCode, const std::string& message)
        : std::runtime_error(message), ErrorCode(errorCode) {}
    ApiException(int errorCode, const std::string& message, std::optional<std::string> errorContent,
                 std::optional<HeaderMultimap> headers)
        : std::runtime_error(message),
          ErrorCode(errorCode),
          ErrorContent(std::move(errorContent)),
          Headers(std::move(headers)) {}

    int ErrorCode = 0;
    std::optional<std::string> ErrorContent;
    std::optional<HeaderMultimap> Headers;
};

// Turns a response into the error to raise, or nothing.
using ExceptionFactory =
    std::function<std::exception_ptr(const std::string& methodName, const IApiResponse& response)>;

}  // namespace Kerbo::Api::Client
