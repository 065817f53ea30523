/*
 * Builds the level menu's object tree in code and wires the parts into its panel controller. Build
 * works from the outside in: backdrop, drag area, sheet, header, pager, page grids and dots, then
 * one inactive level button kept as a template. The pages stay empty here; the controller receives
 * their transforms, in page order, together with the template. Vertical positions are chained
 * constants measured down from the card's top, so a change to the header, a cell or the row count
 * moves everything below it.
 */
#include "game/shell/UI/LevelMenu/LevelMenuTemplate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include <SDL.h>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/PanelAnimationInTrigger.h"
#include "core/Animations/PanelAnimationOutTrigger.h"
#include "core/UI/CustomScrollRect.h"
#include "core/UI/ScalableButton.h"
#include "core/UI/ScrollObserver.h"
#include "core/UI/SnappingScrollRect.h"
#include "core/UIManager/ScreenTemplate.h"
#include "engine/render/ShapeMesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIText.h"
#include "game/common/UI/ShellUi.h"
#include "game/shell/UI/LevelMenu/LevelButton.h"
#include "game/shell/UI/LevelMenuCloseButton.h"
#include "game/shell/UI/Panels/LevelMenuPanelController.h"

namespace Plumwick {
namespace {

using Engine::Color;
using Engine::RectTransform;
using Engine::Transform;
using ShellUi::AddImage;
using ShellUi::AddLabel;
using ShellUi::AddRoundedImage;
using ShellUi::Anchored;
using ShellUi::Stretched;

constexpr const char* STRING_TABLE = "GeneralStringTable";
constexpr const char* TITLE_KEY = "LevelMenu_Title";

constexpr float HEADER_HEIGHT = 170.0f;
constexpr float PAGER_TOP = HEADER_HEIGHT + 24.0f;
constexpr float PAGE_PADDING = 20.0f;
// Six rows, five gaps and the padding at both ends: 6 * 196 + 5 * 28 + 2 * 20 = 1356.
constexpr float PAGER_HEIGHT = LevelMenuTemplate::ROWS * LevelMenuTemplate::CELL +
                               (LevelMenuTemplate::ROWS - 1) * LevelMenuTemplate::CELL_SPACING +
                               2 * PAGE_PADDING;
// 194 + 1356 + 20 = 1570. The dot row is 48 high and so ends at 1618, inside the card's 1680; a
// seventh row of cells would push it out.
constexpr float DOTS_TOP = PAGER_TOP + PAGER_HEIGHT + 20.0f;
constexpr float DOT = 22.0f;
constexpr float NUMBER_SIZE = 76.0f;
constexpr float MARK_ICON = 54.0f;
constexpr float CELL_RADIUS = 40.0f;
constexpr float ENTRANCE_SECONDS = 0.25f;
constexpr float ENTRANCE_DROP = 400.0f;
constexpr float EXIT_SECONDS = 0.2f;
// Larger than CARD_HEIGHT, so the card travels further than its own height on the way out.
constexpr float EXIT_DROP = 1900.0f;

const Color SKIPPED{0.949f, 0.600f, 0.208f, 1.0f};
const Color LOCKED{0.420f, 0.447f, 0.518f, 1.0f};
const Color LOCK_ICON{0.839f, 0.855f, 0.890f, 1.0f};
const Color GLOW{1.0f, 1.0f, 1.0f, 0.95f};
const Color GRABBER{1.0f, 1.0f, 1.0f, 0.55f};

std::shared_ptr<const Engine::Sprite> ShapeSprite(Engine::SpriteShape shape, float innerRatio = 0.5f,
                                                  float cornerRadius = 0.2f) {
    Engine::ShapeOptions options;
    options.innerRatio = innerRatio;
    options.cornerRadius = cornerRadius;
    return Engine::Sprite::Shape(shape, options);
}

// White pixels of a rounded square with anti-aliased corners, drawn whole (the cells are square, so
// no slicing is needed); the colour comes from the image's tint.
std::shared_ptr<const Engine::Sprite> CellSprite() {
    // Drawn once, on the first call, and shared by every cell, mark and lock body. A failure is
    // kept as well: later calls return the same null instead of trying again.
    static const std::shared_ptr<const Engine::Sprite> s_sprite =
        []() -> std::shared_ptr<const Engine::Sprite> {
        const int size = static_cast<int>(LevelMenuTemplate::CELL);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface == nullptr) {
            return nullptr;
        }
        const float extent = static_cast<float>(size);
        auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Distances are measured from the pixel's centre, hence the half.
                const float px = static_cast<float>(x) + 0.5f;
                const float py = static_cast<float>(y) + 0.5f;
                // The nearest point of an inner square inset by the radius (40 to 156 on each
                // axis). Away from the corners it differs from the pixel on one axis at most,
                // which keeps the sides straight.
                const float cx = std::clamp(px, CELL_RADIUS, extent - CELL_RADIUS);
                const float cy = std::clamp(py, CELL_RADIUS, extent - CELL_RADIUS);
                // The distance to that point becomes alpha, with a ramp one pixel wide. Pixel (0,
                // 0) is about 55.9 away, and 40.5 - 55.9 clamps to 0, transparent. Pixel (0, 98),
                // halfway along a side, is 39.5 away and gets exactly 1, opaque.
                const float coverage =
                    std::clamp(CELL_RADIUS + 0.5f - std::hypot(px - cx, py - cy), 0.0f, 1.0f);
                // Rows are stepped by pitch, because a surface's row may be longer than its width
                // times four bytes.
                std::uint8_t* pixel = pixels + y * surface->pitch + x * 4;
                pixel[0] = pixel[1] = pixel[2] = 255;
                pixel[3] = static_cast<std::uint8_t>(std::lround(coverage * 255.0f));
            }
        }
        std::shared_ptr<const Engine::Texture> texture = Engine::Texture::FromSurface(surface);
        return texture ? Engine::Sprite::Create(texture) : nullptr;
    }();
    return s_sprite;
}

Engine::Image& AddCellImage(RectTransform& rect, const Color& color, bool raycastTarget) {
    Engine::Image& image = AddImage(rect, color, raycastTarget);
    // Without the sprite the image stays as AddImage made it, so the menu still works with plain
    // cells.
    if (std::shared_ptr<const Engine::Sprite> sprite = CellSprite()) {
        image.SetSprite(std::move(sprite));
    }
    return image;
}

// A stretched child of the cell: a mark fills the whole cell under the number.
RectTransform& Mark(const std::string& name, RectTransform& cell, const Color& fill) {
    RectTransform& mark = Stretched(name, cell.GetTransform());
    // Marks take no touches, which leaves the cell's own image as the target for a press.
    AddCellImage(mark, fill, false);
    return mark;
}

// The small sign in the lower part of a mark.
RectTransform& MarkIcon(const std::string& name, RectTransform& mark, glm::vec2 size) {
    return Anchored(name, mark.GetTransform(), {0.5f, 0.0f}, {0.0f, 20.0f}, size);
}

Engine::Image& ShapeImage(RectTransform& rect, Engine::SpriteShape shape, const Color& color,
                          float innerRatio = 0.5f) {
    Engine::Image& image = AddImage(rect, color, false);
    image.SetSprite(ShapeSprite(shape, innerRatio));
    return image;
}

// Builds one cell holding all four marks at once; LevelButton::Initialize later leaves a single
// one active. The marks are made before the number, which is drawn over whichever mark shows.
LevelButton& BuildLevelButtonTemplate(Transform& parent) {
    RectTransform& cell =
        ShellUi::Centred("LevelButtonTemplate", parent, {LevelMenuTemplate::CELL, LevelMenuTemplate::CELL});
    Engine::SceneObject& object = cell.GetSceneObject();
    // The only image of the cell that accepts touches.
    AddCellImage(cell, ShellUi::Colors::CARD, true);
    ScalableButton& button = object.AddComponent<ScalableButton>();
    LevelButton& levelButton = object.AddComponent<LevelButton>();
    levelButton.levelButton = &button;

    RectTransform& completed = Mark("CompletedMark", cell, ShellUi::Colors::POSITIVE);
    ShapeImage(MarkIcon("Star", completed, {MARK_ICON, MARK_ICON}), Engine::SpriteShape::Star,
               ShellUi::Colors::COIN, 0.45f);
    levelButton.completedLevelImage = &completed.GetSceneObject();

    RectTransform& skipped = Mark("SkippedMark", cell, SKIPPED);
    AddLabel(MarkIcon("SkipSign", skipped, {120.0f, MARK_ICON}), "\xC2\xBB\xC2\xBB", 56.0f);
    levelButton.skippedLevelImage = &skipped.GetSceneObject();

    // The current level: a white frame that breathes behind the blue face.
    RectTransform& current = Stretched("CurrentMark", cell.GetTransform());
    // Created before the face, so the face covers its middle and only the rim remains visible.
    RectTransform& glow = Stretched("Glow", current.GetTransform());
    // Ten units beyond the cell on each side: 196 becomes 216.
    glow.SetOffsetMin({-10.0f, -10.0f});
    glow.SetOffsetMax({10.0f, 10.0f});
    AddCellImage(glow, GLOW, false);
    AnimationTrigger& pulse = glow.GetSceneObject().AddComponent<AnimationTrigger>();
    // Scales the frame up to 1.05 and back, 0.7 seconds each way, without end. At its largest it
    // measures 216 * 1.05 = 226.8, about 15 units past the cell on each side, which stays within
    // the 28-unit gap between cells.
    TweenAnimationParams beat;
    beat.AnimationTypo = AnimationType::Scale;
    beat.Duration = 0.7f;
    beat.EaseType = Engine::Ease::InOutSine;
    beat.loops = -1;
    beat.loopType = Engine::LoopType::Yoyo;
    beat.IsRelative = false;
    beat.IsUniformScale = true;
    beat.uniformValue = 1.05f;
    pulse.animationParams.push_back(beat);
    Mark("Face", current, ShellUi::Colors::PRIMARY);
    AddLabel(MarkIcon("PlaySign", current, {MARK_ICON, MARK_ICON}), "\xE2\x96\xB6", 40.0f);
    levelButton.currentLevelImage = &current.GetSceneObject();
    // Initialize fires this trigger for the current level only, so the other buttons do not pulse.
    levelButton.currentLevelAnimationTriggers.emplace_back(&pulse);

    RectTransform& locked = Mark("LockedMark", cell, LOCKED);
    RectTransform& lock = MarkIcon("Lock", locked, {MARK_ICON, MARK_ICON});
    RectTransform& shackle = Anchored("Shackle", lock.GetTransform(), {0.5f, 1.0f}, {0.0f, 4.0f},
                                      {MARK_ICON * 0.62f, MARK_ICON * 0.7f});
    ShapeImage(shackle, Engine::SpriteShape::Ring, LOCK_ICON, 0.6f);
    RectTransform& body =
        Anchored("Body", lock.GetTransform(), {0.5f, 0.0f}, {0.0f, 0.0f}, {MARK_ICON, MARK_ICON * 0.62f});
    AddCellImage(body, LOCK_ICON, false);
    levelButton.lockedLevelImage = &locked.GetSceneObject();

    RectTransform& numberRect = Stretched("Number", cell.GetTransform());
    // Leaves 180 by 120 units for the digits and keeps the lowest 62 for the mark's sign.
    numberRect.SetOffsetMin({8.0f, 62.0f});
    numberRect.SetOffsetMax({-8.0f, -14.0f});
    Engine::UIText& number = AddLabel(numberRect, "1", NUMBER_SIZE);
    number.SetFontStyle(Engine::FontStyle::Bold);
    // A number of several digits must stay on one line instead of breaking inside the cell.
    number.SetWordWrap(false);
    levelButton.levelTexts.emplace_back(&number);

    // Switched off last, once every reference is wired, so the template itself is never shown; a
    // copy has to be activated to appear.
    object.SetActive(false);
    return levelButton;
}

}  // namespace

void LevelMenuTemplate::Build(Engine::SceneObject& root) {
    Transform* canvas = nullptr;
    LevelMenuPanelController& controller =
        KerboStudio::Core::UI::BuildScreenRoot<LevelMenuPanelController>(root, "LevelMenuPanel", canvas);
    // Must equal the width of the pages laid out below, since both describe one step of the strip.
    controller._pageWidth = static_cast<int>(CARD_WIDTH);

    // Accepts touches, so a press beside the card does not reach what lies behind the menu.
    Engine::Image& backdrop = AddImage(Stretched("Backdrop", *canvas), ShellUi::Colors::BACKDROP, true);
    controller.SetDisabler(&backdrop);

    // The drag area is the card's frame; the sheet inside it follows a downward drag.
    RectTransform& area = ShellUi::Centred("SheetArea", *canvas, {CARD_WIDTH, CARD_HEIGHT});
    // Invisible, but a touch target: it lets the whole frame receive the drag.
    AddImage(area, ShellUi::Colors::CLEAR, true);
    RectTransform& sheet = Stretched("Sheet", area.GetTransform());
    AddRoundedImage(sheet, ShellUi::Colors::CARD, true);
    controller.SetDisplayStateChangeAnimContainer(&sheet.GetTransform());

    // The card rises into place and drops away again, the way a drag sends it off.
    TweenAnimationParams rise;
    rise.AnimationTypo = AnimationType::LocalMove;
    rise.Duration = ENTRANCE_SECONDS;
    rise.EaseType = Engine::Ease::OutCubic;
    // With IsFrom and IsRelative together the offset is the start, not the goal: the card begins
    // 400 units below its place and ends at rest. The exit tween has no IsFrom, so there the
    // offset is where the card ends.
    rise.IsFrom = true;
    rise.IsRelative = true;
    rise.endValueV3 = {0.0f, -ENTRANCE_DROP, 0.0f};
    area.GetSceneObject().AddComponent<PanelAnimationInTrigger>().animationParams = rise;
    TweenAnimationParams drop;
    drop.AnimationTypo = AnimationType::LocalMove;
    drop.Duration = EXIT_SECONDS;
    drop.EaseType = Engine::Ease::InCubic;
    drop.IsRelative = true;
    drop.endValueV3 = {0.0f, -EXIT_DROP, 0.0f};
    area.GetSceneObject().AddComponent<PanelAnimationOutTrigger>().animationParams = drop;

    // The area is the fixed viewport and the sheet its content, so dragging moves the sheet while
    // both panel triggers sit on the area. Inertia is off: the sheet does not coast on after
    // release.
    CustomScrollRect& drag = area.GetSceneObject().AddComponent<CustomScrollRect>();
    drag.content = &sheet;
    drag.horizontal = false;
    drag.vertical = true;
    drag.inertia = false;
    drag.movementType = Engine::ScrollRect::MovementType::Elastic;
    controller._scrollRect = &drag;
    // Sits on the same object as the scroll rect it goes with; the controller is given both, and
    // the direction that counts.
    controller._scrollObserver = &area.GetSceneObject().AddComponent<ScrollObserver>();
    controller._direction = ScrollDirection::Down;

    ShellUi::CardHeader header = ShellUi::AddCardHeader(sheet, STRING_TABLE, TITLE_KEY);
    // The grabber belongs on the header strip, which is reached as the title's parent. A title
    // without a parent falls back to the sheet.
    Transform& headerStrip = header.title->GetTransform().Parent() != nullptr
                                 ? *header.title->GetTransform().Parent()
                                 : sheet.GetTransform();
    AddImage(Anchored("Grabber", headerStrip, {0.5f, 1.0f}, {0.0f, -16.0f}, {120.0f, 10.0f}), GRABBER, false)
        .SetSprite(ShapeSprite(Engine::SpriteShape::RoundedRect, 0.5f, 0.5f));
    LevelMenuCloseButton& close = header.closeButton->GetSceneObject().AddComponent<LevelMenuCloseButton>();
    close.closeButton = header.closeButton;
    controller._levelMenuCloseButton = &close;

    // The pager: one page of the strip at a time, snapping to whole pages.
    RectTransform& pager =
        Anchored("Pager", sheet.GetTransform(), {0.5f, 1.0f}, {0.0f, -PAGER_TOP}, {0.0f, PAGER_HEIGHT});
    // Anchored places the pager by its top edge with zero width. Spreading the horizontal anchors
    // then makes a size delta of 0 mean the full width of the sheet, while the height stays at
    // 1356 because both vertical anchors are 1.
    pager.SetAnchorMin({0.0f, 1.0f});
    pager.SetAnchorMax({1.0f, 1.0f});
    pager.SetSizeDelta({0.0f, PAGER_HEIGHT});
    // Unmasked: a page's cells sit inside the card's margins, so at rest its neighbours lie past the
    // screen's edges, and during a swipe they slide in over the card's border.
    AddImage(pager, ShellUi::Colors::CLEAR, true);

    // All pages side by side, 13 * 984 = 12792 units wide and as high as the pager. The left pivot
    // makes the offset simple: x = 0 shows page 0 and x = -984 shows page 1.
    RectTransform& strip = RectTransform::Create("Pages", &pager.GetTransform());
    strip.SetAnchorMin({0.0f, 0.0f});
    strip.SetAnchorMax({0.0f, 1.0f});
    strip.SetPivot({0.0f, 0.5f});
    strip.SetSizeDelta({CARD_WIDTH * PAGE_COUNT, 0.0f});
    strip.SetAnchoredPosition({0.0f, 0.0f});
    controller._layoutHorizontalContainer = &strip;

    Engine::ScrollRect& pages = pager.GetSceneObject().AddComponent<Engine::ScrollRect>();
    pages.content = &strip;
    pages.horizontal = true;
    pages.vertical = false;
    // Without inertia the strip stops where the finger leaves it, and settling on a page is left
    // to the snapping component.
    pages.inertia = false;
    pages.movementType = Engine::ScrollRect::MovementType::Elastic;
    SnappingScrollRect& snapping = pager.GetSceneObject().AddComponent<SnappingScrollRect>();
    snapping.scrollRect = &pages;
    // Must match the number of pages and of dots created below; all three use PAGE_COUNT.
    snapping.pageCount = PAGE_COUNT;
    controller._snappingScrollRect = &snapping;

    for (int i = 0; i < PAGE_COUNT; ++i) {
        RectTransform& page = RectTransform::Create("Page_" + std::to_string(i), &strip.GetTransform());
        page.SetAnchorMin({0.0f, 0.0f});
        page.SetAnchorMax({0.0f, 1.0f});
        page.SetPivot({0.0f, 0.5f});
        page.SetSizeDelta({CARD_WIDTH, 0.0f});
        // Page i starts at i * 984, so the last one, page 12, starts at 11808 and ends exactly at
        // the strip's end.
        page.SetAnchoredPosition({CARD_WIDTH * static_cast<float>(i), 0.0f});
        // Four cells and three gaps take 4 * 196 + 3 * 28 = 868 units, which leaves 58 on each
        // side of a centred row. The pager's height holds six rows, so a page has room for 24
        // buttons and the 13 pages for 312.
        Engine::GridLayoutGroup& grid = page.GetSceneObject().AddComponent<Engine::GridLayoutGroup>();
        grid.cellSize = {CELL, CELL};
        grid.spacing = {CELL_SPACING, CELL_SPACING};
        grid.constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
        grid.constraintCount = COLUMNS;
        grid.childAlignment = Engine::TextAnchor::UpperCenter;
        grid.padding.top = static_cast<int>(PAGE_PADDING);
        // The position in this list is the page index, so the pages must be added from left to
        // right.
        controller._levelButtonContainer.emplace_back(&page.GetTransform());
    }

    RectTransform& dots = Anchored("PageDots", sheet.GetTransform(), {0.5f, 1.0f}, {0.0f, -DOTS_TOP},
                                   {CARD_WIDTH - 2.0f * ShellUi::Sizes::MARGIN, 48.0f});
    Engine::HorizontalLayoutGroup& row = dots.GetSceneObject().AddComponent<Engine::HorizontalLayoutGroup>();
    row.spacing = 18.0f;
    row.childAlignment = Engine::TextAnchor::MiddleCenter;
    // Control and expansion are off so that each dot keeps its own 22 units. The row then takes 13
    // * 22 + 12 * 18 = 502 units, centred under the pager.
    row.childControlWidth = false;
    row.childControlHeight = false;
    row.childForceExpandWidth = false;
    row.childForceExpandHeight = false;
    for (int i = 0; i < PAGE_COUNT; ++i) {
        RectTransform& dot = ShellUi::Centred("Dot_" + std::to_string(i), dots.GetTransform(), {DOT, DOT});
        AddImage(dot, ShellUi::Colors::CARD_HEADER, false).SetSprite(ShellUi::CircleSprite());
        // Added in page order, so that icon i stands for page i.
        snapping.pageIcons.emplace_back(&dot.GetTransform());
    }

    // Parented to the canvas and not to a page, where a grid would hold the template among its
    // cells.
    controller._levelButtonPrefab = &BuildLevelButtonTemplate(*canvas);
}

}  // namespace Plumwick
