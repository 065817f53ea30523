#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/LocalizationExtensions/FontMapInfoAsset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class LocalizeStringEvent;
class LocalizedString;
class TextBlock;
struct Locale;
}  // namespace Engine

namespace KerboStudio::LocalizationExtensions {

// Sits beside a localized text (a UI text or a world text) and gives it the font of the
// string's locale; right-to-left strings are shaped before they are set.
class FontLocalizer final : public Engine::Component {
public:
    enum class FontMapSource { Local = 0, Shared = 1 };

    FontMapSource fontMapSource = FontMapSource::Local;
    // Localizes again at every new text of the string event beside it (a language change, new
    // arguments), and once the shared font map comes, so built-in labels need no binding of their own.
    bool followStringEvent = false;

    const std::shared_ptr<FontMapInfoAsset>& FontMap() const { return _fontMap; }
    void SetFontMap(std::shared_ptr<FontMapInfoAsset> fontMap) { _fontMap = std::move(fontMap); }
    // The text and string event it drives; found on the same object when not set.
    void SetText(Engine::Component* text) { _text = text; }
    void SetStringEvent(Engine::LocalizeStringEvent* stringEvent);

    // Sets the string event's text on the text (scenes may bind it to the event's update).
    void Localize();

    // Sets the reference's text with the font of its locale; an empty text asks for the
    // selected locale's first fallback font. A missing text logs and sets nothing.
    static void Localize(Engine::TextBlock* text, const Engine::LocalizedString& reference);
    // Sets the translation with the font of the locale (the selected one when none). Failures
    // are logged; the translation is set even when no font could be applied.
    static void Localize(Engine::TextBlock* text, std::string_view translation, const Engine::Locale* locale);
    // Applies the locale's font and right-to-left flag to the text; none (after an error line)
    // when the text has no FontLocalizer, no map, or the map has no font for it.
    static std::shared_ptr<FontInfoAsset> UpdateFontInfo(Engine::TextBlock& text,
                                                         const Engine::Locale* requested);
    // The shaped presentation form, reversed by character so a right-to-left text shows it in
    // order; empty comes back unchanged.
    static std::string GetRightToLeftFixedText(std::string_view text);

    // Every following localizer localizes again; the registry calls it when the shared map changes.
    static void LocalizeFollowers();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStringUpdated(const std::string& text);
    static void Apply(Engine::TextBlock& text, std::string translation, const Engine::Locale* locale);

    std::shared_ptr<FontMapInfoAsset> _fontMap;
    Engine::Ref<Engine::Component> _text;
    Engine::Ref<Engine::Component> _stringEvent;
};

}  // namespace KerboStudio::LocalizationExtensions
