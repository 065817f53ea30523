#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "backend/runtime/ApiResponse.h"
#include "backend/runtime/Multimap.h"

namespace Kerbo::Api::Client {

// A file part or a raw body: its bytes, its name and its type.
struct FileParameter {
    std::string Name = "no_name_provided";
    std::string ContentType = "application/octet-stream";
    std::string Content;

    FileParameter() = default;
    explicit FileParameter(std::string content) : Content(std::move(content)) {}
    FileParameter(std::string name, std::string content)
        : Name(std::move(name)), Content(std::move(content)) {}
    FileParameter(std::string name, std::string contentType, std::string content)
        : Name(std::move(name)), ContentType(std::move(contentType)), Content(std::move(content)) {}

    // A file's bytes under the file's full path as Name; std::runtime_error when it cannot be read.
    static FileParameter FromFile(const std::filesystem::path& file);
};

// A body already written as JSON text.
struct JsonBody {
    std::string text;
};

// One call's parameters.
struct RequestOptions {
    std::map<std::string, std::string> PathParameters;
    StringMultimap QueryParameters;
    // "Content-Type" chooses the body's kind and is never sent as it stands.
    StringMultimap HeaderParameters;
    // In the order added.
    std::vector<std::pair<std::string, std::string>> FormParameters;
    Multimap<std::string, FileParameter> FileParameters;
    std::vector<Cookie> Cookies;
    std::variant<std::monostate, JsonBody, FileParameter> Data;
};

}  // namespace Kerbo::Api::Client
