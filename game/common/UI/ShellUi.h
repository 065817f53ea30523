#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "core/UIManager/ScreenTemplate.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

class ScalableButton;

namespace KerboStudio::LocalizationExtensions {
class FontLocalizer;
}

namespace Engine {
class Image;
class LocalizeStringEvent;
class RectTransform;
class Sprite;
class Transform;
class UIText;
}  // namespace Engine

namespace Plumwick {

// The look every shell screen shares: one palette, one set of sizes and the builders the screen
// templates are made of, so the screens read as one game. Sizes are in reference pixels of the
// 1080x1920 master canvas.
namespace ShellUi {

namespace Colors {
inline const Engine::Color BACKGROUND{0.105f, 0.122f, 0.169f, 1.0f};
inline const Engine::Color BACKGROUND_TOP{0.161f, 0.184f, 0.286f, 1.0f};
inline const Engine::Color BACKDROP{0.0f, 0.0f, 0.0f, 0.6f};
inline const Engine::Color CARD{0.965f, 0.953f, 0.925f, 1.0f};
inline const Engine::Color CARD_HEADER{0.408f, 0.333f, 0.780f, 1.0f};
inline const Engine::Color PRIMARY{0.259f, 0.522f, 0.961f, 1.0f};
inline const Engine::Color POSITIVE{0.298f, 0.686f, 0.314f, 1.0f};
inline const Engine::Color NEGATIVE{0.898f, 0.345f, 0.298f, 1.0f};
inline const Engine::Color NEUTRAL{0.545f, 0.580f, 0.651f, 1.0f};
inline const Engine::Color COIN{1.0f, 0.757f, 0.027f, 1.0f};
inline const Engine::Color TEXT_LIGHT{1.0f, 1.0f, 1.0f, 1.0f};
inline const Engine::Color TEXT_DARK{0.173f, 0.180f, 0.220f, 1.0f};
inline const Engine::Color TEXT_DIM{0.451f, 0.471f, 0.529f, 1.0f};
inline const Engine::Color CLEAR{0.0f, 0.0f, 0.0f, 0.0f};
}  // namespace Colors

namespace Sizes {
inline constexpr float TITLE = 72.0f;
inline constexpr float HEADING = 56.0f;
inline constexpr float BODY = 44.0f;
inline constexpr float SMALL = 34.0f;
inline constexpr float BUTTON_HEIGHT = 150.0f;
inline constexpr float ICON_BUTTON = 140.0f;
inline constexpr float MARGIN = 48.0f;
inline constexpr glm::vec2 CARD{900.0f, 1100.0f};
}  // namespace Sizes

// A rounded rectangle drawn sliced, so corners keep their radius at any size.
std::shared_ptr<const Engine::Sprite> RoundedSprite();
std::shared_ptr<const Engine::Sprite> CircleSprite();

Engine::RectTransform& Stretched(const std::string& name, Engine::Transform& parent);
// Centred on the parent's centre with a fixed size.
Engine::RectTransform& Centred(const std::string& name, Engine::Transform& parent, glm::vec2 size);
// Anchored at one point of the parent (0..1 each way), pivot on the same point, offset by `position`.
Engine::RectTransform& Anchored(const std::string& name, Engine::Transform& parent, glm::vec2 anchor,
                                glm::vec2 position, glm::vec2 size);

Engine::Image& AddImage(Engine::RectTransform& rect, const Engine::Color& color, bool raycastTarget);
Engine::Image& AddRoundedImage(Engine::RectTransform& rect, const Engine::Color& color, bool raycastTarget);

// Centred, wrapped, not a raycast target.
Engine::UIText& AddLabel(Engine::RectTransform& rect, const std::string& text, float size,
                         const Engine::Color& color = Colors::TEXT_LIGHT);
// A label whose text follows `key` of `table` in the selected language.
Engine::UIText& AddLocalizedLabel(Engine::RectTransform& rect, const std::string& table,
                                  const std::string& key, float size,
                                  const Engine::Color& color = Colors::TEXT_LIGHT);
Engine::LocalizeStringEvent* LabelLocalizer(Engine::UIText& label);
// The font localizer through which a label whose text code sets takes the font and shaping of the
// text's language from the game's font map.
KerboStudio::LocalizationExtensions::FontLocalizer& AddFontLocalizer(Engine::UIText& label);

// A rounded, shrinking button with its label child "Label" (text may be empty).
ScalableButton& AddButton(Engine::RectTransform& rect, const Engine::Color& color, const std::string& label,
                          float labelSize = Sizes::BODY);
ScalableButton& AddLocalizedButton(Engine::RectTransform& rect, const Engine::Color& color,
                                   const std::string& table, const std::string& key,
                                   float labelSize = Sizes::BODY);
// A round button with a short glyph or symbol as its face.
ScalableButton& AddIconButton(Engine::RectTransform& rect, const Engine::Color& color,
                              const std::string& glyph, float glyphSize = Sizes::HEADING);

// The full-screen frame of a layout: root, controller T, its canvas with the background; returns the
// canvas transform to build on.
template <class T>
Engine::Transform& BuildLayoutFrame(Engine::SceneObject& root, const std::string& name, T*& controller) {
    Engine::Transform* canvas = nullptr;
    controller = &KerboStudio::Core::UI::BuildScreenRoot<T>(root, name, canvas);
    AddImage(Stretched("Background", *canvas), Colors::BACKGROUND, true);
    return *canvas;
}

// What a modal screen is made of: the dimming backdrop (the controller's disabler) and the card
// its content goes on (the display-change animation target).
struct ModalFrame final {
    Engine::Transform* canvas = nullptr;
    Engine::Image* backdrop = nullptr;
    Engine::RectTransform* card = nullptr;
};
ModalFrame BuildModalCard(Engine::Transform& canvas, glm::vec2 cardSize);

template <class T>
ModalFrame BuildModalFrame(Engine::SceneObject& root, const std::string& name, T*& controller,
                           glm::vec2 cardSize = Sizes::CARD) {
    Engine::Transform* canvas = nullptr;
    controller = &KerboStudio::Core::UI::BuildScreenRoot<T>(root, name, canvas);
    ModalFrame frame = BuildModalCard(*canvas, cardSize);
    controller->SetDisabler(frame.backdrop);
    controller->SetDisplayStateChangeAnimContainer(&frame.card->GetTransform());
    return frame;
}

// A header strip with the localized title at the card's top and a close button in its corner.
struct CardHeader final {
    Engine::UIText* title = nullptr;
    ScalableButton* closeButton = nullptr;
};
CardHeader AddCardHeader(Engine::RectTransform& card, const std::string& table, const std::string& titleKey);

}  // namespace ShellUi
}  // namespace Plumwick
