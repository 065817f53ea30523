#pragma once

namespace Kerbo::Api {

// The profiler-log upload's place among the facade's services; it makes nothing yet.
class LoggerService final {
public:
    LoggerService() = default;
    LoggerService(const LoggerService&) = delete;
    LoggerService& operator=(const LoggerService&) = delete;

    void Init() {}
};

}  // namespace Kerbo::Api
