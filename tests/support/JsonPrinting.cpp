#include "tests/support/JsonPrinting.h"

#include <ostream>

#include <nlohmann/json.hpp>

namespace nlohmann {

namespace {

// Invalid UTF-8 in a text is shown replaced, so printing a failed check never throws.
template <class Json>
void PrintJson(const Json& value, std::ostream* out) {
    *out << value.dump(-1, ' ', false, detail::error_handler_t::replace);
}

}  // namespace

void PrintTo(const json& value, std::ostream* out) {
    PrintJson(value, out);
}

void PrintTo(const ordered_json& value, std::ostream* out) {
    PrintJson(value, out);
}

}  // namespace nlohmann
