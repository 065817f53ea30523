#include "core/LocalizationExtensions/FontMapRegistry.h"

namespace KerboStudio::LocalizationExtensions {

void FontMapRegistry::Awake() {
    s_instance = this;
}

std::shared_ptr<FontMapInfoAsset> FontMapRegistry::SharedFontMap() {
    const FontMapRegistry* instance = Instance();
    return instance != nullptr ? instance->sharedFontMap : nullptr;
}

}  // namespace KerboStudio::LocalizationExtensions
