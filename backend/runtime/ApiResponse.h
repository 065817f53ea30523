#pragma once

#include <any>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "backend/runtime/Multimap.h"

namespace Kerbo::Api::Client {

struct Cookie {
    std::string name;
    std::string value;
    std::string domain;
    std::string path = "/";
};

// The untyped view of a response, as the exception factories see it.
class IApiResponse {
public:
    virtual ~IApiResponse() = default;
    virtual std::type_index ResponseType() const = 0;
    virtual std::any Content() const = 0;
    virtual int StatusCode() const = 0;
    virtual const HeaderMultimap& Headers() const = 0;
    virtual const std::optional<std::string>& ErrorText() const = 0;
    virtual const std::vector<Cookie>& Cookies() const = 0;
    virtual const std::optional<std::string>& RawContent() const = 0;
};

// A call's answer whatever its status: a status outside 200-299 carries T's default as Data.
template <typename T>
class ApiResponse final : public IApiResponse {
public:
    ApiResponse(int statusCode, HeaderMultimap headers, T data, std::optional<std::string> rawContent)
        : _statusCode(statusCode),
          _headers(std::move(headers)),
          _data(std::move(data)),
          _rawContent(std::move(rawContent)) {}
    ApiResponse(int statusCode, HeaderMultimap headers, T data)
        : ApiResponse(statusCode, std::move(headers), std::move(data), std::nullopt) {}
    ApiResponse(int statusCode, T data, std::optional<std::string> rawContent)
        : ApiResponse(statusCode, {}, std::move(data), std::move(rawContent)) {}
    ApiResponse(int statusCode, T data) : ApiResponse(statusCode, {}, std::move(data), std::nullopt) {}

    const T& Data() const { return _data; }
    T& Data() { return _data; }

    std::type_index ResponseType() const override { return typeid(T); }
    std::any Content() const override {
        if constexpr (std::is_copy_constructible_v<T>) {
            return _data;
        } else {
            return {};
        }
    }
    int StatusCode() const override { return _statusCode; }
    const HeaderMultimap& Headers() const override { return _headers; }
    const std::optional<std::string>& ErrorText() const override { return _errorText; }
    void SetErrorText(std::optional<std::string> value) { _errorText = std::move(value); }
    const std::vector<Cookie>& Cookies() const override { return _cookies; }
    void SetCookies(std::vector<Cookie> value) { _cookies = std::move(value); }
    const std::optional<std::string>& RawContent() const override { return _rawContent; }

private:
    int _statusCode;
    HeaderMultimap _headers;
    T _data;
    std::optional<std::string> _errorText;
    std::vector<Cookie> _cookies;
    std::optional<std::string> _rawContent;
};

}  // namespace Kerbo::Api::Client
