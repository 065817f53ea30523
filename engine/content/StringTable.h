#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Engine {

// One table's texts in one locale, by key. Loaded once by Localization and then read only.
class StringTable final {
public:
    StringTable(std::string tableName, std::string localeCode,
                std::map<std::string, std::string, std::less<>> entries)
        : _tableName(std::move(tableName)),
          _localeCode(std::move(localeCode)),
          _entries(std::move(entries)) {}

    const std::string& TableName() const { return _tableName; }
    const std::string& LocaleCode() const { return _localeCode; }
    // The stored text of a key, or none when this locale lacks the key (no fallback here).
    const std::string* GetEntry(std::string_view key) const;
    size_t Count() const { return _entries.size(); }

private:
    std::string _tableName;
    std::string _localeCode;
    std::map<std::string, std::string, std::less<>> _entries;
};

}  // namespace Engine
