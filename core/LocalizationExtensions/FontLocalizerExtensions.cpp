/*
 * Both calls pass their arguments unchanged to the FontLocalizer::Localize with the same
 * parameters, so null texts, missing fonts and right-to-left shaping are dealt with there and
 * callers need only the lighter header.
 */
#include "core/LocalizationExtensions/FontLocalizerExtensions.h"

#include "core/LocalizationExtensions/FontLocalizer.h"

namespace KerboStudio::LocalizationExtensions {

void FontLocalizerExtensions::Localize(Engine::TextBlock* text, const Engine::LocalizedString& reference) {
    FontLocalizer::Localize(text, reference);
}

void FontLocalizerExtensions::Localize(Engine::TextBlock* text, std::string_view translation,
                                       const Engine::Locale* locale) {
    FontLocalizer::Localize(text, translation, locale);
}

}  // namespace KerboStudio::LocalizationExtensions
