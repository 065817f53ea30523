#pragma once

#include <string>
#include <string_view>

namespace Plumwick {

// The support mail's mailto: link. The subject and body carry a device name, a product name and
// translations, so everything but RFC 3986's unreserved characters is percent-encoded in them:
// none of their characters can end a field or add one (& ? # =), and a blank is %20, never +.
class SupportMail final {
public:
    SupportMail() = delete;

    // Each byte outside A-Z a-z 0-9 - . _ ~ as %XX (upper-case hex): UTF-8 text is encoded byte
    // by byte, a line break is %0A.
    static std::string PercentEncode(std::string_view text);
    // "mailto:" + address + "?subject=" + encoded subject + "&body=" + encoded body. The address
    // is taken as it stands (its setting admits only plain mailbox characters).
    static std::string BuildLink(std::string_view address, std::string_view subject, std::string_view body);
};

}  // namespace Plumwick
