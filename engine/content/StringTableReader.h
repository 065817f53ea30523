#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"

namespace Engine {

// One table file's entries, key to text.
using TableEntries = std::map<std::string, std::string, std::less<>>;

namespace detail {
// The entries of a table file's text; a value that is not a text is skipped with a warning added
// to `problems`, naming `fileName`. Throws BoundedJson::ReadError for text that is not JSON (or
// nests too deep) and std::runtime_error for JSON that is not an object.
TableEntries ReadTableText(std::string_view text, const std::string& fileName,
                           std::vector<LogEntry>& problems);
}  // namespace detail

}  // namespace Engine
