#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Escaping of a whole URI: every character a URI may not hold is percent-encoded as UTF-8 bytes
// (%XX, upper-case hex); unreserved and reserved characters (: / ? # [ ] @ ! $ & ' ( ) * + , ; =)
// stay as they are.
class UriEscaping final {
public:
    static std::string EscapeUriString(std::string_view text);
};

}  // namespace Engine
