#pragma once

#include <exception>
#include <optional>
#include <string>

namespace Plumwick::Offers {

// What a configuration provider does beyond parsing, shared by the four offers.
struct OfferConfigCacheRules final {
    const char* providerName = "";  // the log lines' script name
    const char* configName = "";    // named in the warning about an unusable text
    // The flash pack keeps whatever it produced, its defaults too, and logs its text at info level
    // but not a text that does not parse.
    bool keepsDefaults = false;
    const char* infoPrefix = nullptr;
    bool logsParseErrors = true;
};

namespace detail {
// Adds `clear` to remote configuration's readiness once (after ResetSubscription, once again).
// A readiness already reached runs it at once, and it is not kept.
void EnsureSubscribed(bool& subscribed, void (*clear)());
void LogInfoText(const OfferConfigCacheRules& rules, const std::string& text);
void WarnUnusable(const OfferConfigCacheRules& rules);
void LogParseError(const OfferConfigCacheRules& rules, const std::string& error);
bool IsBlankText(const std::string& text);
}  // namespace detail

// An offer configuration read on demand from its remote text. A usable text is kept until remote
// configuration is ready again; a blank text gives the defaults silently; an unusable one warns
// and gives the defaults, which are not kept (except by the flash pack), so it is read, and warned
// about, again next time. Config gives `static std::optional<Config> FromJson(const std::string&)`
// (throwing on a malformed text) and `bool IsValid() const`. Main thread.
template <class Config>
class OfferConfigCache final {
public:
    using TextReader = std::string (*)();
    using DefaultMaker = Config (*)();

    OfferConfigCache(OfferConfigCacheRules rules, TextReader readText, DefaultMaker makeDefault)
        : _rules(rules), _readText(readText), _makeDefault(makeDefault) {}

    void EnsureSubscribed(void (*clear)()) { detail::EnsureSubscribed(_subscribed, clear); }
    Config Get(void (*clear)()) {
        EnsureSubscribed(clear);
        if (_cached) {
            return *_cached;
        }
        Config config = Read();
        if (_rules.keepsDefaults) {
            _cached = config;
        }
        return config;
    }
    void Clear() { _cached.reset(); }
    void ResetForTests() {
        _cached.reset();
        _subscribed = false;
    }

private:
    Config Read() {
        try {
            const std::string text = _readText();
            if (detail::IsBlankText(text)) {
                return _makeDefault();
            }
            std::optional<Config> parsed = Config::FromJson(text);
            detail::LogInfoText(_rules, text);
            if (parsed && parsed->IsValid()) {
                if (!_rules.keepsDefaults) {
                    _cached = *parsed;
                }
                return *parsed;
            }
            detail::WarnUnusable(_rules);
        } catch (const std::exception& error) {
            detail::LogParseError(_rules, error.what());
        }
        return _makeDefault();
    }

    OfferConfigCacheRules _rules;
    TextReader _readText;
    DefaultMaker _makeDefault;
    std::optional<Config> _cached;
    bool _subscribed = false;
};

}  // namespace Plumwick::Offers
