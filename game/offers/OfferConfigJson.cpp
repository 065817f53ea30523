/*
 * Parses the text once in the constructor and keeps the tree; each Read then looks up one member
 * and writes to the caller's variable only after the value passes its checks. A wrong kind throws
 * at once, while a number that does not fit lowers _fits, which stays down for the object's life.
 * Fits therefore gives its full answer only after the last Read.
 */
#include "game/offers/OfferConfigJson.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/content/BoundedJson.h"

namespace Plumwick::Offers {

namespace {

std::invalid_argument WrongKind(const char* name, const char* kind) {
    return std::invalid_argument(std::string("member \"") + name + "\" is not " + kind);
}

}  // namespace

OfferConfigJson::OfferConfigJson(const std::string& text) {
    try {
        _json = std::make_unique<nlohmann::json>(Engine::BoundedJson::Parse(text));
    } catch (const Engine::BoundedJson::ReadError& error) {
        // Rethrown as the same type that a wrong member kind throws, so callers have one exception
        // to handle.
        throw std::invalid_argument(error.what());
    }
}

// Defined here because deleting the tree needs the complete JSON type, which the header only
// forward-declares.
OfferConfigJson::~OfferConfigJson() = default;

bool OfferConfigJson::IsObject() const {
    return _json->is_object();
}

bool OfferConfigJson::IsBlank(const std::string& text) {
    for (const char c : text) {
        // isspace is undefined for negative values other than EOF, which a plain char can hold for
        // bytes above 127.
        if (std::isspace(static_cast<unsigned char>(c)) == 0) {
            return false;
        }
    }
    return true;
}

const nlohmann::json* OfferConfigJson::Member(const char* name) const {
    // On JSON that is not an object, find gives end(), so the member reads as absent; IsObject
    // tells the two cases apart.
    const auto found = _json->find(name);
    return found == _json->end() ? nullptr : &*found;
}

void OfferConfigJson::Read(const char* name, bool& into) const {
    if (const nlohmann::json* value = Member(name)) {
        if (!value->is_boolean()) {
            throw WrongKind(name, "true or false");
        }
        into = value->get<bool>();
    }
}

void OfferConfigJson::Read(const char* name, int32_t& into) {
    const nlohmann::json* value = Member(name);
    if (value == nullptr) {
        return;
    }
    if (!value->is_number()) {
        throw WrongKind(name, "a number");
    }
    constexpr auto low = std::numeric_limits<int32_t>::min();
    constexpr auto high = std::numeric_limits<int32_t>::max();
    // Tested first because is_number_integer is also true for unsigned values, and a very large
    // one would turn negative as int64_t. 3000000000 comes here and does not fit.
    if (value->is_number_unsigned()) {
        const uint64_t number = value->get<uint64_t>();
        _fits = _fits && number <= static_cast<uint64_t>(high);
        into = _fits ? static_cast<int32_t>(number) : into;
    } else if (value->is_number_integer()) {
        const int64_t number = value->get<int64_t>();
        _fits = _fits && number >= low && number <= high;
        into = _fits ? static_cast<int32_t>(number) : into;
    } else {
        const double number = value->get<double>();
        // A whole value written with a decimal point is accepted: 25.0 gives 25, while 25.5 lowers
        // _fits and leaves the variable alone.
        _fits = _fits && std::trunc(number) == number && number >= low && number <= high;
        into = _fits ? static_cast<int32_t>(number) : into;
    }
}

bool OfferConfigJson::ReadFloat(const nlohmann::json& value, const char* name, float& into) {
    if (!value.is_number()) {
        throw WrongKind(name, "a number");
    }
    const double number = value.get<double>();
    // Written as a negated comparison so that NaN is refused too, as is a value such as 1e39.
    if (!(std::fabs(number) <= static_cast<double>(std::numeric_limits<float>::max()))) {
        _fits = false;
        return false;
    }
    into = static_cast<float>(number);
    return true;
}

void OfferConfigJson::Read(const char* name, float& into) {
    if (const nlohmann::json* value = Member(name)) {
        ReadFloat(*value, name, into);
    }
}

void OfferConfigJson::Read(const char* name, std::vector<float>& into) {
    const nlohmann::json* value = Member(name);
    if (value == nullptr) {
        return;
    }
    if (!value->is_array()) {
        throw WrongKind(name, "a list of numbers");
    }
    // Gathered apart from the caller's list, so a bad entry leaves that list whole: [0.5, 1e39]
    // changes nothing.
    std::vector<float> numbers;
    numbers.reserve(value->size());
    for (const nlohmann::json& entry : *value) {
        float number = 0;
        if (!ReadFloat(entry, name, number)) {
            return;
        }
        numbers.push_back(number);
    }
    into = std::move(numbers);
}

}  // namespace Plumwick::Offers
