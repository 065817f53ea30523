#pragma once

#include <string>
#include <string_view>

#include "engine/content/SystemLanguage.h"

namespace Plumwick::Ads {

// The do-not-sell panel's texts in one language. The description reads lead-in, terms link,
// joiner, privacy link, tail.
struct CustomGdprTexts final {
    const char* header;
    const char* accept;
    const char* consent;
    const char* leadIn;
    const char* terms;
    const char* joiner;
    const char* privacy;
    const char* tail;

    // English for a language the panel is not written in.
    static const CustomGdprTexts& ForLanguage(Engine::SystemLanguage language);

    // The description as rich text, each link drawn in LINK_COLOR with its address as the link id.
    std::string Description(std::string_view termsUrl, std::string_view privacyUrl) const;

    static constexpr const char* LINK_COLOR = "#E54C5D";
};

}  // namespace Plumwick::Ads
