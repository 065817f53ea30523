#pragma once

#include <string_view>

namespace Kerbo::KerboApiClient {

// The info, warning and error lines of the backend client. No token ever goes into one.
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Log(std::string_view message) = 0;
    virtual void LogWarning(std::string_view message) = 0;
    virtual void LogError(std::string_view message) = 0;
};

// Info and warnings to standard output, errors to standard error, one line each.
class ConsoleLogger final : public ILogger {
public:
    void Log(std::string_view message) override;
    void LogWarning(std::string_view message) override;
    void LogError(std::string_view message) override;
};

}  // namespace Kerbo::KerboApiClient
