#include <iostream>

#include "backend/auth/ILogger.h"

namespace Kerbo::KerboApiClient {

void ConsoleLogger::Log(std::string_view message) {
    std::cout << message << std::endl;
}

void ConsoleLogger::LogWarning(std::string_view message) {
    std::cout << "WARNING: " << message << std::endl;
}

void ConsoleLogger::LogError(std::string_view message) {
    std::cerr << "ERROR: " << message << std::endl;
}

}  // namespace Kerbo::KerboApiClient
