#pragma once

#include <stdexcept>
#include <string>

namespace Kerbo::Api {

// An argument error that names its parameter apart from its message.
class ArgumentError final : public std::invalid_argument {
public:
    ArgumentError(const std::string& message, std::string paramName)
        : std::invalid_argument(message), _paramName(std::move(paramName)) {}

    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

}  // namespace Kerbo::Api
