#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/LocalizationExtensions/FontInfoAsset.h"
#include "engine/content/Locale.h"

namespace KerboStudio::LocalizationExtensions {

// A font map: which font info each locale's texts use.
class FontMapInfoAsset final {
public:
    class FontInfoAssetContainer final {
    public:
        FontInfoAssetContainer() = default;
        FontInfoAssetContainer(Engine::Locale locale, std::shared_ptr<FontInfoAsset> fontInfoAsset)
            : _locale(std::move(locale)), _fontInfoAsset(std::move(fontInfoAsset)) {}

        const Engine::Locale& Locale() const { return _locale; }
        const std::shared_ptr<FontInfoAsset>& FontInfoAsset() const { return _fontInfoAsset; }

    private:
        Engine::Locale _locale;
        std::shared_ptr<LocalizationExtensions::FontInfoAsset> _fontInfoAsset;
    };

    // The font info of the requested locale, else of the first fallback of the SELECTED locale;
    // none (after an error line) when neither is listed or the map lists a locale twice.
    std::shared_ptr<FontInfoAsset> GetFontInfoAsset(const Engine::Locale* requested);

    const std::vector<FontInfoAssetContainer>& FontInfoAssetContainers() const {
        return _fontInfoAssetContainers;
    }
    // For filling the map; the lookup is rebuilt at the next read.
    std::vector<FontInfoAssetContainer>& EditFontInfoAssetContainers();
    // Appends an empty container; returns the new count.
    int AddFontInfoAssetContainer();
    // An index outside the list removes nothing.
    void RemoveFontInfoAssetContainer(int index);

private:
    // False (after an error line) when a locale is listed twice.
    bool BuildLookup();

    std::vector<FontInfoAssetContainer> _fontInfoAssetContainers;
    std::optional<std::unordered_map<std::string, std::shared_ptr<FontInfoAsset>>> _fontMapDict;
};

}  // namespace KerboStudio::LocalizationExtensions
