#pragma once

#include <string>
#include <string_view>

namespace Engine {

// A "mailto:" link with a subject and a body, both escaped as URI strings.
class MailLink final {
public:
    // "mailto:" + address + "?subject=" + subject + "&body=" + body.
    static std::string Build(std::string_view address, std::string_view subject, std::string_view body);
    // Build, then UrlOpener::Open; false when the link was refused.
    static bool Open(std::string_view address, std::string_view subject, std::string_view body);
};

}  // namespace Engine
