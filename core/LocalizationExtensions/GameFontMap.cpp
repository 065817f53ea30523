/*
 * Builds a new map on each call, one container per known locale, keyed later by the locale's code.
 */
#include "core/LocalizationExtensions/GameFontMap.h"

#include "engine/content/Locale.h"
#include "engine/text/FontLibrary.h"

namespace KerboStudio::LocalizationExtensions {

std::shared_ptr<FontMapInfoAsset> GameFontMap::Create() {
    auto map = std::make_shared<FontMapInfoAsset>();
    // The reference points into the map that the shared pointer owns; the lookup is built only
    // when a font is first asked for.
    auto& containers = map->EditFontInfoAssetContainers();
    for (const Engine::Locale& locale : Engine::Locale::All()) {
        containers.emplace_back(locale,
                                std::make_shared<FontInfoAsset>(Engine::FontLibrary::ForLocale(locale.code),
                                                                std::string(), locale.rightToLeft));
    }
    return map;
}

}  // namespace KerboStudio::LocalizationExtensions
