#include "core/LocalizationExtensions/FontMapRegistry.h"

#include "core/LocalizationExtensions/FontLocalizer.h"

namespace KerboStudio::LocalizationExtensions {

void FontMapRegistry::Awake() {
    s_instance = this;
    // Labels that took their text before the map was there take their language's font now.
    FontLocalizer::LocalizeFollowers();
}

std::shared_ptr<FontMapInfoAsset> FontMapRegistry::SharedFontMap() {
    const FontMapRegistry* instance = Instance();
    return instance != nullptr ? instance->sharedFontMap : nullptr;
}

}  // namespace KerboStudio::LocalizationExtensions
