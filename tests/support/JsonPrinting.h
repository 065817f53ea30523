#pragma once

#include <iosfwd>

#include <nlohmann/json_fwd.hpp>

// GoogleTest prints a JSON value in a failed check as its text, through these functions, which it
// finds by argument lookup. Without them it walks the value as a nested container, and every test
// file that compares JSON instantiated that printer again. Every test file sees this header (the
// tests' precompiled header holds it), so all of them print JSON the same way.
namespace nlohmann {

void PrintTo(const json& value, std::ostream* out);
void PrintTo(const ordered_json& value, std::ostream* out);

}  // namespace nlohmann
