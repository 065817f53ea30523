#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Plumwick::Offers {

// Reads the members of an offer's remote JSON object into a record. A member that is absent keeps
// the record's value. A text that does not parse, or a member of the wrong kind, throws
// std::invalid_argument naming it; a number that does not fit its member (past the 32-bit range, a
// fraction for a whole number, beyond a float) makes the text unusable (Fits false), so no rule
// ever computes with a wrapped or infinite value.
class OfferConfigJson final {
public:
    explicit OfferConfigJson(const std::string& text);
    ~OfferConfigJson();
    OfferConfigJson(const OfferConfigJson&) = delete;
    OfferConfigJson& operator=(const OfferConfigJson&) = delete;

    // False for JSON that is not an object (null, a number, a list): it reads to no record.
    bool IsObject() const;
    bool Fits() const { return _fits; }

    void Read(const char* name, bool& into) const;
    void Read(const char* name, int32_t& into);
    void Read(const char* name, float& into);
    void Read(const char* name, std::vector<float>& into);

    // Blank: empty or only white space.
    static bool IsBlank(const std::string& text);

private:
    const nlohmann::json* Member(const char* name) const;
    bool ReadFloat(const nlohmann::json& value, const char* name, float& into);

    std::unique_ptr<nlohmann::json> _json;
    bool _fits = true;
};

}  // namespace Plumwick::Offers
