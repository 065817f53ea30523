#include "backend/runtime/RequestOptions.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Kerbo::Api::Client {

FileParameter FileParameter::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("The file to send could not be opened.");
    }
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        throw std::runtime_error("The file to send could not be read.");
    }
    return FileParameter(std::filesystem::absolute(file).string(), std::move(content));
}

}  // namespace Kerbo::Api::Client
