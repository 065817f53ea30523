#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/content/JsonParseFailure.h"

namespace Engine {

// The one JSON parser for text from outside or from storage. nlohmann's parser keeps its own stack,
// but copying, comparing or converting a parsed value recurses once per level, so a few hundred
// kilobytes of brackets overflow the thread's stack long after the parse. Text nested deeper than
// MAX_DEPTH is refused as unreadable while it is parsed, before any such value exists.
class BoundedJson final {
public:
    BoundedJson() = delete;

    // Far beyond any file of ours (they nest five or six levels).
    static constexpr std::size_t MAX_DEPTH = 64;

    // Text that is not JSON, or nests too deep. The message says which and where, never what was read.
    class ReadError final : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Throws ReadError.
    template <class BasicJson = nlohmann::json>
    static BasicJson Parse(std::string_view text);
    // None for text Parse refuses; `why` (when given) gets the reason.
    template <class BasicJson = nlohmann::json>
    static std::optional<BasicJson> TryParse(std::string_view text, std::string* why = nullptr);
};

namespace detail {

// nlohmann's own DOM builder, refusing a container that would open past the limit.
template <class BasicJson>
class BoundedJsonBuilder final {
public:
    using number_integer_t = typename BasicJson::number_integer_t;
    using number_unsigned_t = typename BasicJson::number_unsigned_t;
    using number_float_t = typename BasicJson::number_float_t;
    using string_t = typename BasicJson::string_t;
    using binary_t = typename BasicJson::binary_t;

    explicit BoundedJsonBuilder(BasicJson& root) : _dom(root, false) {}

    bool null() { return _dom.null(); }
    bool boolean(bool value) { return _dom.boolean(value); }
    bool number_integer(number_integer_t value) { return _dom.number_integer(value); }
    bool number_unsigned(number_unsigned_t value) { return _dom.number_unsigned(value); }
    bool number_float(number_float_t value, const string_t& text) { return _dom.number_float(value, text); }
    bool string(string_t& value) { return _dom.string(value); }
    bool binary(binary_t& value) { return _dom.binary(value); }
    bool key(string_t& value) { return _dom.key(value); }
    bool start_object(std::size_t size) { return Open() && _dom.start_object(size); }
    bool end_object() { return Close() && _dom.end_object(); }
    bool start_array(std::size_t size) { return Open() && _dom.start_array(size); }
    bool end_array() { return Close() && _dom.end_array(); }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        _error = JsonParseFailure::Describe(error);
        return false;
    }

    const std::string& Error() const { return _error; }

private:
    bool Open() {
        if (++_depth > BoundedJson::MAX_DEPTH) {
            _error = "JSON nests deeper than " + std::to_string(BoundedJson::MAX_DEPTH) + " levels";
            return false;
        }
        return true;
    }
    bool Close() {
        --_depth;
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<BasicJson> _dom;
    std::size_t _depth = 0;
    std::string _error;
};

}  // namespace detail

template <class BasicJson>
std::optional<BasicJson> BoundedJson::TryParse(std::string_view text, std::string* why) {
    BasicJson result;
    detail::BoundedJsonBuilder<BasicJson> builder(result);
    if (!BasicJson::sax_parse(text, &builder)) {
        if (why != nullptr) {
            *why = builder.Error().empty() ? "not JSON" : builder.Error();
        }
        return std::nullopt;
    }
    return result;
}

template <class BasicJson>
BasicJson BoundedJson::Parse(std::string_view text) {
    std::string why;
    std::optional<BasicJson> result = TryParse<BasicJson>(text, &why);
    if (!result) {
        throw ReadError(why);
    }
    return std::move(*result);
}

extern template std::optional<nlohmann::json> BoundedJson::TryParse<nlohmann::json>(std::string_view,
                                                                                    std::string*);
extern template nlohmann::json BoundedJson::Parse<nlohmann::json>(std::string_view);

}  // namespace Engine
