/*
 * Places an image horizontally by the preferred width of a label, on enabling and again at each
 * language change, leaving its y as it was.
 */
#include "game/shell/Localization/ImageFollowLocalizedText.h"

#include <glm/vec2.hpp>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/common/Managers/LocalizationHelper.h"

void ImageFollowLocalizedText::OnEnable() {
    ListenWhileEnabled(Plumwick::LocalizationHelper::OnLanguageChanged(),
                       &ImageFollowLocalizedText::OnLanguageChanged);
    Refresh();
}

void ImageFollowLocalizedText::OnLanguageChanged(const std::string&) {
    Refresh();
}

void ImageFollowLocalizedText::Refresh() {
    Engine::UIText* const text = label.Get();
    Engine::RectTransform* const image = imageTransform.Get();
    if (text == nullptr || image == nullptr) {
        return;
    }
    // Must precede the width read, so that the width belongs to the present text.
    text->ForceMeshUpdate();
    const float width = text->PreferredWidth();
    const glm::vec2 position = image->AnchoredPosition();
    // With spacing 12 and base 0, a width of 40 gives x = 0 + 20 * 12 = 240.
    image->SetAnchoredPosition({baseLocalX + width * 0.5f * spacing, position.y});
}
