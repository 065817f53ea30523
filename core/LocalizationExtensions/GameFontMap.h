#pragma once

#include <memory>

#include "core/LocalizationExtensions/FontMapInfoAsset.h"

namespace KerboStudio::LocalizationExtensions {

// The font map of the game's languages: every locale of the content with the system font of its
// script, right to left where the locale reads so.
class GameFontMap final {
public:
    GameFontMap() = delete;

    static std::shared_ptr<FontMapInfoAsset> Create();
};

}  // namespace KerboStudio::LocalizationExtensions
