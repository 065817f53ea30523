/*
 * Derives a short game name from the product name setting.
 */
#include "core/Utilities/KerboUtil.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/settings/Settings.h"

namespace Kerbo::Utils {
namespace {

constexpr int SHORT_NAME_LENGTH = 5;

// The first count UTF-8 code points of text.
std::string FirstCharacters(const std::string& text, int count) {
    int seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted, so the cut falls
        // before a lead byte and splits no character.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) {
            continue;
        }
        if (seen == count) {
            return text.substr(0, i);
        }
        ++seen;
    }
    return text;
}

}  // namespace

std::string KerboUtil::GetShortenedAndCleanedGameName() {
    // A local static registers the setting once, before the first read.
    static const bool s_registered = [] {
        Engine::Settings::Register(PRODUCT_NAME_SETTING, Engine::Application::PRODUCT_NAME);
        return true;
    }();
    (void)s_registered;

    std::string name = Engine::Settings::Get(PRODUCT_NAME_SETTING);
    // Spaces go before the cut, so they use up none of the five characters: "My Big Game" gives
    // "MyBig".
    std::erase(name, ' ');
    return FirstCharacters(name, SHORT_NAME_LENGTH);
}

}  // namespace Kerbo::Utils
