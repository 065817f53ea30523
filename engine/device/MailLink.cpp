/*
 * Builds a mailto link and opens it through UrlOpener.
 */
#include "engine/device/MailLink.h"

#include "engine/device/UriEscaping.h"
#include "engine/device/UrlOpener.h"

namespace Engine {

std::string MailLink::Build(std::string_view address, std::string_view subject, std::string_view body) {
    // Escaping keeps the separators unambiguous: a subject "a&b" is written as "a%26b", so no new
    // field starts.
    return "mailto:" + std::string(address) + "?subject=" + UriEscaping::EscapeDataString(subject) +
           "&body=" + UriEscaping::EscapeDataString(body);
}

bool MailLink::Open(std::string_view address, std::string_view subject, std::string_view body) {
    return UrlOpener::Open(Build(address, subject, body));
}

}  // namespace Engine
