#pragma once

// The generic operation body and the record operations; included by the .cpp files that hold an
// endpoint class's or a record's definitions, so each is instantiated once, where it is declared.

#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "backend/runtime/ApiClient.h"
#include "backend/runtime/ClientUtils.h"
#include "backend/runtime/CustomJsonCodec.h"
#include "backend/services/common/Endpoint.h"
#include "backend/services/common/WireRecord.h"

namespace Kerbo::Api::Services {
namespace detail {

template <typename T>
struct Unwrapped {
    using type = T;
};
template <typename T>
struct Unwrapped<std::optional<T>> {
    using type = T;
};

// The value of an argument, or null when it is an empty optional.
template <typename T>
const typename Unwrapped<T>::type* ValueOf(const T& argument) {
    if constexpr (IsOptional<T>::value) {
        return argument ? &*argument : nullptr;
    } else {
        return &argument;
    }
}

void CheckArgumentCount(const OperationDescriptor& operation, size_t count);
[[noreturn]] void ThrowMissing(const OperationDescriptor& operation, const ParameterDescriptor& parameter);
void AddContentHeaders(const OperationDescriptor& operation, Client::RequestOptions& options);
// The authentication blocks of the operation, in their order, after every argument is in.
void AddAuthentication(const OperationDescriptor& operation, Client::RequestOptions& options,
                       const Client::IReadableConfiguration& configuration);

// Types with a text form in a path, query, header or form field.
template <typename V>
constexpr bool HasTextForm = std::is_same_v<V, bool> || std::is_same_v<V, Client::Uuid> ||
                             std::is_same_v<V, Client::DateTime> || Client::WireEnum<V> ||
                             std::is_integral_v<V> || std::is_convertible_v<const V&, std::string_view> ||
                             requires(const V& value) {
    value.ToString();
};
template <typename V>
constexpr bool HasTextForm<std::vector<V>> = HasTextForm<V>;
// A map spreads over the query only when its values have a text form; a JSON map is a body.
template <typename V>
constexpr bool IsQueryMap = false;
template <typename V>
constexpr bool IsQueryMap<std::map<std::string, V>> = HasTextForm<V>;

[[noreturn]] void ThrowUnplaceable(const ParameterDescriptor& parameter);

template <typename T>
void AddArgument(const ParameterDescriptor& parameter, Client::RequestOptions& options, const T& argument,
                 const Client::IReadableConfiguration* global) {
    const auto* value = ValueOf(argument);
    if (value == nullptr) {
        return;
    }
    using V = std::decay_t<decltype(*value)>;
    const std::string name(parameter.name);
    if constexpr (!HasTextForm<V>) {
        if (parameter.in != ParameterIn::Body && parameter.in != ParameterIn::File &&
            !(parameter.in == ParameterIn::Query && IsQueryMap<V>)) {
            ThrowUnplaceable(parameter);
        }
    }
    switch (parameter.in) {
        case ParameterIn::Path:
            if constexpr (HasTextForm<V>) {
                options.PathParameters[name] = Client::ClientUtils::ParameterToString(*value, global);
            }
            break;
        case ParameterIn::Query:
            if constexpr (HasTextForm<V> || IsQueryMap<V>) {
                options.QueryParameters.Add(Client::ClientUtils::ParameterToMultiMap("", name, *value));
            }
            break;
        case ParameterIn::Header:
            if constexpr (HasTextForm<V>) {
                options.HeaderParameters.Add(name, Client::ClientUtils::ParameterToString(*value, global));
            }
            break;
        case ParameterIn::Form:
            if constexpr (HasTextForm<V>) {
                options.FormParameters.emplace_back(name,
                                                    Client::ClientUtils::ParameterToString(*value, global));
            }
            break;
        case ParameterIn::File:
            if constexpr (std::is_same_v<V, Client::FileParameter>) {
                options.FileParameters.Add(name, *value);
            } else {
                ThrowUnplaceable(parameter);
            }
            break;
        case ParameterIn::Body:
            if constexpr (std::is_same_v<V, Client::FileParameter>) {
                options.Data = *value;
            } else {
                options.Data = Client::JsonBody{Client::CustomJsonCodec().Serialize(*value)};
            }
            break;
    }
}

// Steps 1 to 8 of an operation: nothing is sent when a required argument is missing.
template <typename... Args>
Client::RequestOptions BuildOptions(const OperationDescriptor& operation,
                                    const Client::ServiceDefaults& service,
                                    const Client::IReadableConfiguration* configuration,
                                    const Args&... arguments) {
    CheckArgumentCount(operation, sizeof...(Args));
    size_t index = 0;
    (
        [&] {
            const ParameterDescriptor& parameter = operation.parameters[index++];
            if (parameter.required && ValueOf(arguments) == nullptr) {
                ThrowMissing(operation, parameter);
            }
        }(),
        ...);
    if (configuration == nullptr) {
        throw std::invalid_argument("configuration");
    }
    Client::RequestOptions options;
    AddContentHeaders(operation, options);
    // Date-times in the service's process-wide format, as every generated call has it.
    const auto global = Client::GlobalConfiguration::Instance(service);
    index = 0;
    (AddArgument(operation.parameters[index++], options, arguments, global.get()), ...);
    AddAuthentication(operation, options, *configuration);
    return options;
}

// The data an operation's plain shapes return (nothing for an operation without a result).
template <typename Result, typename Response>
Result DataOf(Response& response) {
    if constexpr (!std::is_void_v<Result>) {
        return std::move(response.Data());
    }
}

}  // namespace detail

template <typename Result, typename... Args>
Client::ApiResponse<Result> EndpointBase::Invoke(const OperationDescriptor& operation,
                                                 const Args&... arguments) {
    const ConfigurationPtr configuration = _configuration;
    const Client::RequestOptions options =
        detail::BuildOptions(operation, _service, configuration.get(), arguments...);
    if (_client == nullptr) {
        throw std::logic_error("The endpoint has no synchronous client.");
    }
    Client::RawReply reply =
        _client->Send(operation.verb, std::string(operation.path), options, configuration);
    Client::ApiResponse<Result> response =
        Client::ToApiResponse<Result>(std::move(reply), configuration, _client->SerializerSettings());
    if (auto failure = FailureOf(_exceptionFactory, std::string(operation.name), response)) {
        std::rethrow_exception(failure);
    }
    return response;
}

template <typename Result, typename... Args>
Engine::Task<Client::ApiResponse<Result>> EndpointBase::InvokeAsync(const OperationDescriptor& operation,
                                                                    Engine::CancellationToken token,
                                                                    Args... arguments) {
    // Everything the call needs of this object is read before the send, so the object may go
    // while the reply is on its way.
    const ConfigurationPtr configuration = _configuration;
    const std::shared_ptr<Client::IAsynchronousClient> client = _asyncClient;
    const std::vector<Client::ExceptionFactory> factories = _exceptionFactory;
    const Client::RequestOptions options =
        detail::BuildOptions(operation, _service, configuration.get(), arguments...);
    if (client == nullptr) {
        throw std::logic_error("The endpoint has no asynchronous client.");
    }
    const Client::JsonSerializerSettings settings = client->SerializerSettings();
    Client::RawReply reply = co_await client->SendAsync(operation.verb, std::string(operation.path), options,
                                                        configuration, std::move(token));
    Client::ApiResponse<Result> response =
        Client::ToApiResponse<Result>(std::move(reply), configuration, settings);
    if (auto failure = FailureOf(factories, std::string(operation.name), response)) {
        std::rethrow_exception(failure);
    }
    co_return response;
}

namespace detail {

template <typename T>
std::string MemberText(const T& value);

template <typename T>
std::string MemberText(const std::optional<T>& value) {
    return value ? MemberText(*value) : std::string();
}

template <typename T>
std::string MemberText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (Client::WireEnum<T>) {
        return std::string(MemberNameOf(value).value_or(std::string_view()));
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_same_v<T, Client::Uuid>) {
        return value.ToString();
    } else if constexpr (std::is_floating_point_v<T>) {
        return Client::CustomJsonCodec::ToJson(value).dump();
    } else if constexpr (std::is_same_v<T, Client::DateTime>) {
        return Client::ClientUtils::FormatDateTime(value, "G");
    } else if constexpr (Client::IsVector<T>::value) {
        return "List";
    } else if constexpr (Client::IsStringMap<T>::value) {
        return "Map";
    } else if constexpr (std::is_same_v<T, Client::Json>) {
        return value.dump();
    } else {
        return value.ToString();
    }
}

template <typename R>
std::string RecordToString(const R& record) {
    std::string text = "class " + std::string(RecordTable<R>::name) + " {\n";
    std::apply(
        [&](const auto&... member) {
            ((text +=
              "  " + std::string(member.property) + ": " + MemberText(record.*(member.member)) + "\n"),
             ...);
        },
        RecordTable<R>::members);
    return text + "}\n";
}

}  // namespace detail
}  // namespace Kerbo::Api::Services

// In the .cpp of a record with rules of its own: its ToString and ToJson; it defines Validate.
#define KERBO_DEFINE_RECORD_TEXT_OPERATIONS(Name)                                                            \
    std::string Name::ToString() const {                                                                     \
        return Kerbo::Api::Services::detail::RecordToString(*this);                                          \
    }                                                                                                        \
    std::string Name::ToJson() const {                                                                       \
        return Kerbo::Api::Client::CustomJsonCodec::Dump(Kerbo::Api::Client::CustomJsonCodec::ToJson(*this), \
                                                         2);                                                 \
    }

// In the .cpp of a record: its ToString, Validate (no rules) and ToJson.
#define KERBO_DEFINE_RECORD_OPERATIONS(Name)                                     \
    KERBO_DEFINE_RECORD_TEXT_OPERATIONS(Name)                                    \
    std::vector<Kerbo::Api::Services::ValidationResult> Name::Validate() const { \
        return {};                                                               \
    }

// In the .cpp of an endpoint class, for each operation of its list; `Name##Operation` is the
// operation's descriptor.
#define KERBO_DEFINE_OPERATION(Class, Name, Result, PARAMETERS, ARGUMENTS)                                  \
    Result Class::Name PARAMETERS {                                                                         \
        auto response = Name##WithHttpInfo ARGUMENTS;                                                       \
        return Kerbo::Api::Services::detail::DataOf<Result>(response);                                      \
    }                                                                                                       \
    Kerbo::Api::Client::ApiResponse<Kerbo::Api::Services::InfoOf<Result>> Class::Name##WithHttpInfo         \
        PARAMETERS {                                                                                        \
        return Invoke<Kerbo::Api::Services::InfoOf<Result>>(Name##Operation KERBO_LEADING_COMMA ARGUMENTS); \
    }                                                                                                       \
    Engine::Task<Result> Class::Name##Async KERBO_WITH_TOKEN_DEFINED PARAMETERS {                           \
        auto response = co_await Name##WithHttpInfoAsync(KERBO_TRAILING_COMMA ARGUMENTS std::move(token));  \
        co_return Kerbo::Api::Services::detail::DataOf<Result>(response);                                   \
    }                                                                                                       \
    Engine::Task<Kerbo::Api::Client::ApiResponse<Kerbo::Api::Services::InfoOf<Result>>>                     \
        Class::Name##WithHttpInfoAsync KERBO_WITH_TOKEN_DEFINED PARAMETERS {                                \
        return InvokeAsync<Kerbo::Api::Services::InfoOf<Result>>(                                           \
            Name##Operation, std::move(token) KERBO_LEADING_COMMA ARGUMENTS);                               \
    }
