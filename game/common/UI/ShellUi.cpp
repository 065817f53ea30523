/*
 * Builds the parts of the shell screens in code: placed rectangles, then images, labels and
 * buttons on them, then the modal card and its header put together from those. A caller makes a
 * RectTransform with one of the placement helpers and hands it to an Add function, which attaches
 * components to that same object and returns a reference for further setup. The rounded and circle
 * sprites are made on first use and shared from then on.
 */
#include "game/common/UI/ShellUi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <SDL.h>

#include "core/LocalizationExtensions/FontLocalizer.h"
#include "core/UI/ScalableButton.h"
#include "engine/content/LocalizeStringEvent.h"
#include "engine/content/LocalizedString.h"
#include "engine/render/ShapeMesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"

namespace Plumwick::ShellUi {
namespace {

// In texture pixels. Two radii of 40 in a side of 96 leave a straight run of 16 between the
// corners; the radius must stay under half the side, or the clamps below get a low bound above
// their high one.
constexpr int ROUNDED_TEXTURE = 96;
constexpr float ROUNDED_RADIUS = 40.0f;

// White pixels with anti-aliased rounded corners; the colour comes from the image's tint.
std::shared_ptr<const Engine::Texture> RoundedTexture() {
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which the byte writes
    // below depend on.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, ROUNDED_TEXTURE, ROUNDED_TEXTURE, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return nullptr;
    }
    const float size = static_cast<float>(ROUNDED_TEXTURE);
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < ROUNDED_TEXTURE; ++y) {
        for (int x = 0; x < ROUNDED_TEXTURE; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            // The nearest point of the inner square from 40 to 56. In a corner that is the centre
            // of the arc; beside a straight edge only one axis differs, and inside the square the
            // distance is 0.
            const float cx = std::clamp(px, ROUNDED_RADIUS, size - ROUNDED_RADIUS);
            const float cy = std::clamp(py, ROUNDED_RADIUS, size - ROUNDED_RADIUS);
            const float distance = std::hypot(px - cx, py - cy);
            // A ramp one pixel wide across the arc. Pixel (0, 0) is about 55.9 from its centre and
            // gets 0; pixel (11, 11) is about 40.3 away, gets 0.195 and an alpha of 50; pixel (0,
            // 48) is 39.5 away and stays opaque.
            const float coverage = std::clamp(ROUNDED_RADIUS + 0.5f - distance, 0.0f, 1.0f);
            // Rows are stepped by the surface's pitch, in bytes, as SDL may pad them beyond width
            // times 4.
            std::uint8_t* pixel = pixels + y * surface->pitch + x * 4;
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = static_cast<std::uint8_t>(std::lround(coverage * 255.0f));
        }
    }
    return Engine::Texture::FromSurface(surface);
}

void SetLabelStyle(Engine::UIText& label, float size, const Engine::Color& color) {
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetHorizontalAlignment(Engine::HorizontalAlignment::Center);
    label.SetVerticalAlignment(Engine::VerticalAlignment::Middle);
    label.SetWordWrap(true);
    // A label lies over the whole of its button, so pointer hits are left to the image beneath it.
    label.SetRaycastTarget(false);
}

ScalableButton& MakeButton(Engine::RectTransform& rect, const Engine::Color& color) {
    AddRoundedImage(rect, color, true);
    return rect.GetSceneObject().AddComponent<ScalableButton>();
}

}  // namespace

std::shared_ptr<const Engine::Sprite> RoundedSprite() {
    // Made once, whatever the outcome: if the texture fails, the null is kept too and later calls
    // do not try again.
    static const std::shared_ptr<const Engine::Sprite> s_sprite = [] {
        std::shared_ptr<const Engine::Texture> texture = RoundedTexture();
        // Two pixels past the radius, so the softened ends of the arcs stay within the unstretched
        // corners. A border of 42 on each side leaves 12 of the 96 pixels to stretch.
        const float border = ROUNDED_RADIUS + 2.0f;
        return texture ? Engine::Sprite::Create(texture, Engine::Sprite::DEFAULT_PIXELS_PER_UNIT,
                                                glm::vec4(border, border, border, border))
                       : nullptr;
    }();
    return s_sprite;
}

std::shared_ptr<const Engine::Sprite> CircleSprite() {
    static const std::shared_ptr<const Engine::Sprite> s_sprite =
        Engine::Sprite::Shape(Engine::SpriteShape::Circle);
    return s_sprite;
}

Engine::RectTransform& Stretched(const std::string& name, Engine::Transform& parent) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(name, &parent);
    rect.StretchOverParent();
    return rect;
}

Engine::RectTransform& Centred(const std::string& name, Engine::Transform& parent, glm::vec2 size) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(name, &parent);
    // Only the size is set; the centring comes from the anchors and pivot that a new RectTransform
    // starts with.
    rect.SetSizeDelta(size);
    return rect;
}

Engine::RectTransform& Anchored(const std::string& name, Engine::Transform& parent, glm::vec2 anchor,
                                glm::vec2 position, glm::vec2 size) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(name, &parent);
    // With both anchors on one point the size delta is the actual size, and with the pivot there
    // too the position is an inset from that point. An anchor of (1, 0.5) with position (-24, 0)
    // puts the right edge 24 inside the parent's right edge.
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Engine::Image& AddImage(Engine::RectTransform& rect, const Engine::Color& color, bool raycastTarget) {
    Engine::Image& image = rect.GetSceneObject().AddComponent<Engine::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(raycastTarget);
    return image;
}

Engine::Image& AddRoundedImage(Engine::RectTransform& rect, const Engine::Color& color, bool raycastTarget) {
    Engine::Image& image = AddImage(rect, color, raycastTarget);
    // Without the sprite the image stays a plain tinted rectangle, so the screen still works with
    // square corners.
    if (std::shared_ptr<const Engine::Sprite> sprite = RoundedSprite()) {
        image.SetSprite(std::move(sprite));
        image.SetType(Engine::Image::ImageType::Sliced);
    }
    return image;
}

Engine::UIText& AddLabel(Engine::RectTransform& rect, const std::string& text, float size,
                         const Engine::Color& color) {
    Engine::UIText& label = rect.GetSceneObject().AddComponent<Engine::UIText>();
    SetLabelStyle(label, size, color);
    label.SetText(text);
    return label;
}

Engine::UIText& AddLocalizedLabel(Engine::RectTransform& rect, const std::string& table,
                                  const std::string& key, float size, const Engine::Color& color) {
    Engine::UIText& label = AddLabel(rect, "", size, color);
    Engine::LocalizeStringEvent& localizer =
        rect.GetSceneObject().AddComponent<Engine::LocalizeStringEvent>();
    localizer.SetTextTarget(&label);
    // Each new text takes its language's font, and right-to-left texts are shaped.
    AddFontLocalizer(label).followStringEvent = true;
    // Last, so that the first text it brings already finds its target and the font localizer in
    // place.
    localizer.SetStringReference(Engine::LocalizedString(table, key));
    return label;
}

KerboStudio::LocalizationExtensions::FontLocalizer& AddFontLocalizer(Engine::UIText& label) {
    using KerboStudio::LocalizationExtensions::FontLocalizer;
    // Adds a new component on each call. AddLocalizedLabel has already done so for its own labels,
    // so call this only for labels made with AddLabel.
    FontLocalizer& fonts = label.GetSceneObject().AddComponent<FontLocalizer>();
    fonts.fontMapSource = FontLocalizer::FontMapSource::Shared;
    return fonts;
}

// Null for a label from AddLabel, which gets no localizer.
Engine::LocalizeStringEvent* LabelLocalizer(Engine::UIText& label) {
    return label.GetSceneObject().GetComponent<Engine::LocalizeStringEvent>();
}

ScalableButton& AddButton(Engine::RectTransform& rect, const Engine::Color& color, const std::string& label,
                          float labelSize) {
    ScalableButton& button = MakeButton(rect, color);
    // The text goes on a child, as the button's own object already carries the image.
    AddLabel(Stretched("Label", rect.GetTransform()), label, labelSize);
    return button;
}

ScalableButton& AddLocalizedButton(Engine::RectTransform& rect, const Engine::Color& color,
                                   const std::string& table, const std::string& key, float labelSize) {
    ScalableButton& button = MakeButton(rect, color);
    AddLocalizedLabel(Stretched("Label", rect.GetTransform()), table, key, labelSize);
    return button;
}

ScalableButton& AddIconButton(Engine::RectTransform& rect, const Engine::Color& color,
                              const std::string& glyph, float glyphSize) {
    Engine::Image& face = AddImage(rect, color, true);
    // The circle is not sliced, so it keeps its shape only on a square rect, such as the header's
    // close button of 110 by 110.
    face.SetSprite(CircleSprite());
    ScalableButton& button = rect.GetSceneObject().AddComponent<ScalableButton>();
    AddLabel(Stretched("Label", rect.GetTransform()), glyph, glyphSize);
    return button;
}

ModalFrame BuildModalCard(Engine::Transform& canvas, glm::vec2 cardSize) {
    ModalFrame frame;
    frame.canvas = &canvas;
    // Created before the card, so the card is drawn over it. Both take raycasts: the backdrop
    // keeps taps from what lies behind the modal, and the card keeps taps on itself from reaching
    // the backdrop.
    frame.backdrop = &AddImage(Stretched("Backdrop", canvas), Colors::BACKDROP, true);
    frame.card = &Centred("Card", canvas, cardSize);
    AddRoundedImage(*frame.card, Colors::CARD, true);
    return frame;
}

CardHeader AddCardHeader(Engine::RectTransform& card, const std::string& table, const std::string& titleKey) {
    CardHeader header;
    Engine::RectTransform& strip = Engine::RectTransform::Create("Header", &card.GetTransform());
    // Anchored along the card's whole top edge: a width delta of 0 means the full card width, and
    // the pivot at the top makes the 170 of height hang downwards. On a 900 wide card the strip is
    // 900 by 170.
    strip.SetAnchorMin({0.0f, 1.0f});
    strip.SetAnchorMax({1.0f, 1.0f});
    strip.SetPivot({0.5f, 1.0f});
    strip.SetSizeDelta({0.0f, 170.0f});
    strip.SetAnchoredPosition({0.0f, 0.0f});
    AddRoundedImage(strip, Colors::CARD_HEADER, false);
    Engine::RectTransform& titleRect = Stretched("Title", strip.GetTransform());
    // Keeps the title clear of the close button, which takes up 24 + 110 = 134 from the right
    // edge. The left side gets the same inset so the title stays centred on the card, with 600
    // left for it on a 900 wide one.
    titleRect.SetOffsetMin({150.0f, 0.0f});
    titleRect.SetOffsetMax({-150.0f, 0.0f});
    header.title = &AddLocalizedLabel(titleRect, table, titleKey, Sizes::HEADING);
    Engine::RectTransform& close =
        Anchored("CloseButton", strip.GetTransform(), {1.0f, 0.5f}, {-24.0f, 0.0f}, {110.0f, 110.0f});
    close.SetPivot({1.0f, 0.5f});
    header.closeButton = &AddIconButton(close, Colors::NEGATIVE, "\xC3\x97", Sizes::HEADING);
    return header;
}

}  // namespace Plumwick::ShellUi
