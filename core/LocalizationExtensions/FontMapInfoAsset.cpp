/*
 * Keeps an editable list of locale and font pairs and answers reads from a hash lookup by locale
 * code. The lookup is built at the first read after a change, and everything that hands out or
 * alters the list drops it first.
 */
#include "core/LocalizationExtensions/FontMapInfoAsset.h"

#include "engine/content/Localization.h"
#include "engine/log/Log.h"

namespace KerboStudio::LocalizationExtensions {

// The lookup is dropped when the reference is handed out, not at each change made through it.
// Finish the edits before the next GetFontInfoAsset, or call this again.
std::vector<FontMapInfoAsset::FontInfoAssetContainer>& FontMapInfoAsset::EditFontInfoAssetContainers() {
    _fontMapDict.reset();
    return _fontInfoAssetContainers;
}

int FontMapInfoAsset::AddFontInfoAssetContainer() {
    _fontMapDict.reset();
    _fontInfoAssetContainers.emplace_back();
    return static_cast<int>(_fontInfoAssetContainers.size());
}

void FontMapInfoAsset::RemoveFontInfoAssetContainer(int index) {
    if (index < 0 || index >= static_cast<int>(_fontInfoAssetContainers.size())) {
        return;
    }
    _fontMapDict.reset();
    _fontInfoAssetContainers.erase(_fontInfoAssetContainers.begin() + index);
}

bool FontMapInfoAsset::BuildLookup() {
    std::unordered_map<std::string, std::shared_ptr<FontInfoAsset>> lookup;
    for (const FontInfoAssetContainer& container : _fontInfoAssetContainers) {
        // emplace keeps the first entry and reports false for a code already present, so two
        // containers with the same locale code make the whole build fail.
        if (!lookup.emplace(container.Locale().code, container.FontInfoAsset()).second) {
            Engine::Log::Error("FontMapInfoAsset --> GetFontInfoAsset() --> " +
                               container.Locale().englishName + " is already exist!");
            _fontMapDict.reset();
            return false;
        }
    }
    _fontMapDict = std::move(lookup);
    return true;
}

// Example: if "fr" is requested but not listed, and the selected locale's first fallback is "en",
// the entry for "en" is returned. The selected locale's own entry is not tried.
std::shared_ptr<FontInfoAsset> FontMapInfoAsset::GetFontInfoAsset(const Engine::Locale* requested) {
    if (!_fontMapDict && !BuildLookup()) {
        return nullptr;
    }
    if (requested != nullptr) {
        if (const auto found = _fontMapDict->find(requested->code); found != _fontMapDict->end()) {
            return found->second;
        }
    }
    if (const Engine::Locale* selected = Engine::Localization::SelectedLocale()) {
        const std::vector<const Engine::Locale*> fallbacks = Engine::Localization::FallbackLocales(*selected);
        if (!fallbacks.empty() && fallbacks.front() != nullptr) {
            if (const auto found = _fontMapDict->find(fallbacks.front()->code);
                found != _fontMapDict->end()) {
                return found->second;
            }
        }
    }
    Engine::Log::Error("GetFontInfoAsset() --> Couldn't find any font info asset!");
    return nullptr;
}

}  // namespace KerboStudio::LocalizationExtensions
