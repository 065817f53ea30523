#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Percent-encoding as UTF-8 bytes (%XX, upper-case hex), for a whole URI or for one of its parts.
class UriEscaping final {
public:
    // A whole URI: every character a URI may not hold is encoded; unreserved and reserved characters
    // (: / ? # [ ] @ ! $ & ' ( ) * + , ; =) stay as they are.
    static std::string EscapeUriString(std::string_view text);
    // One part of a URI (a query field's value, a path segment): everything but RFC 3986's
    // unreserved characters (A-Z a-z 0-9 - . _ ~) is encoded, so nothing in it can end the part or
    // add another (& ? # = /); a blank is %20, never +, a line break %0A.
    static std::string EscapeDataString(std::string_view text);
};

}  // namespace Engine
