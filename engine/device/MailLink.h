#pragma once

#include <string>
#include <string_view>

namespace Engine {

// A "mailto:" link with a subject and a body. Both are escaped as URI parts
// (UriEscaping::EscapeDataString), so no character of theirs can end a field or add one.
class MailLink final {
public:
    // "mailto:" + address + "?subject=" + subject + "&body=" + body. The address is taken as it
    // stands: callers pass a plain mailbox.
    static std::string Build(std::string_view address, std::string_view subject, std::string_view body);
    // Build, then UrlOpener::Open; false when the link was refused.
    static bool Open(std::string_view address, std::string_view subject, std::string_view body);
};

}  // namespace Engine
