/*
 * Builds level 108: a chart in world space with a star at (12, 8) and, on an overlay canvas, two
 * fields for typing those coordinates. The drawn star and the accepted answer both come from
 * STAR_X and STAR_Y, so they move together. BuildField assembles one field with its glow, text,
 * caret and triggers and returns the references in a CoordinatData. BuildLevel108Scene pushes
 * these into the level, x first, and registers the star's colour tween for the win.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/UI/MobileCaret.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/OverlayCanvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/levels/101-200/Level108/Level108.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The star's point on the chart: the answer to the question.
constexpr int STAR_X = 12;
// Both coordinates have to stay within 0 to CHART_MAX and within the two characters a field takes.
// As multiples of CHART_STEP they put the star on a crossing of two labelled lines, so the player
// can read it off exactly.
constexpr int STAR_Y = 8;

// World units: the chart runs 0 to CHART_MAX on both axes, a line every CHART_STEP.
constexpr int CHART_MAX = 16;
// CHART_MAX has to be a multiple of this step, or the loop in BuildChart stops short and the far
// edge gets no line or label.
constexpr int CHART_STEP = 4;
constexpr float UNIT = 0.25f;
constexpr float ORIGIN_X = -2.0f;
constexpr float ORIGIN_Y = -2.1f;
constexpr float LABEL_SIZE = 4.5f;
constexpr float LINE_WIDTH = 0.03f;
constexpr float AXIS_WIDTH = 0.06f;

// Reference pixels of the 1080 x 1920 canvas.
constexpr float FIELD_SIZE = 210.0f;
// The field centres lie at minus and plus this value. With a width of 210 the right field spans 65
// to 275, which leaves 130 pixels between the two for the comma.
constexpr float FIELD_X = 170.0f;
constexpr float FIELD_Y = -730.0f;
constexpr float FIELD_FONT_SIZE = 110.0f;
constexpr float CARET_WIDTH = 8.0f;
constexpr float CARET_HEIGHT = 110.0f;
constexpr float SIGN_FONT_SIZE = 120.0f;
constexpr float NAME_Y = -900.0f;
constexpr float NAME_FONT_SIZE = 70.0f;

// Turns a chart value into a world x: 12 becomes -2.0 + 12 * 0.25 = 1.0. Lines, labels and star
// all go through ChartX and ChartY, so changing the origin or UNIT moves them together.
float ChartX(float value) {
    return ORIGIN_X + value * UNIT;
}

float ChartY(float value) {
    return ORIGIN_Y + value * UNIT;
}

// Draws a column and a row line at 0, 4, 8, 12 and 16 and returns the star's tween so that the
// caller can tie it to the win. Orders rise from grid lines (1) over axes (2) and labels (3) to
// the star (4), which would otherwise compete with the lines crossing beneath it.
Tools::AutoColorTween& BuildChart() {
    const float length = CHART_MAX * UNIT;
    for (int value = 0; value <= CHART_MAX; value += CHART_STEP) {
        const bool axis = value == 0;
        const float width = axis ? AXIS_WIDTH : LINE_WIDTH;
        const Engine::Color& color = axis ? Palette::INK : Palette::INK_SOFT;
        const std::string number = std::to_string(value);
        // A line is a rectangle placed by its middle, hence the position at half of CHART_MAX and
        // the full length of 16 * 0.25 = 4 units as scale.
        SceneBuilder::Object("ColumnLine" + number)
            .At(ChartX(static_cast<float>(value)), ChartY(CHART_MAX * 0.5f))
            .Scale(width, length)
            .Shape(Engine::SpriteShape::Rect, color)
            .Order(axis ? 2 : 1);
        SceneBuilder::Object("RowLine" + number)
            .At(ChartX(CHART_MAX * 0.5f), ChartY(static_cast<float>(value)))
            .Scale(length, width)
            .Shape(Engine::SpriteShape::Rect, color)
            .Order(axis ? 2 : 1);
        SceneBuilder::Object("ColumnLabel" + number)
            .At(ChartX(static_cast<float>(value)), ORIGIN_Y - 0.35f)
            .Text(number, LABEL_SIZE, Palette::INK)
            .Order(3);
        // The column label at 0 already marks the origin; a row label there would put a second 0
        // right beside it.
        if (!axis) {
            SceneBuilder::Object("RowLabel" + number)
                .At(ORIGIN_X - 0.35f, ChartY(static_cast<float>(value)))
                .Text(number, LABEL_SIZE, Palette::INK)
                .Order(3);
        }
    }
    return SceneBuilder::Object("Star")
        .At(ChartX(STAR_X), ChartY(STAR_Y))
        .Scale(0.55f, 0.55f)
        .Shape(Engine::SpriteShape::Star, Palette::ORANGE)
        .Order(4)
        .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
            // The start equals the colour the star is drawn in, so the change to green begins
            // without a jump.
            tween.startColor = Palette::ORANGE;
            tween.targetColor = Palette::GREEN;
        })
        .Get<Tools::AutoColorTween>();
}

// Makes a sign or a name on the canvas. The text is centred in a square box of FIELD_SIZE, so the
// position means the middle of the text at either font size.
Engine::UIText& CanvasText(const std::string& name, Engine::RectTransform& parent, const std::string& text,
                           glm::vec2 position, float fontSize) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(name, &parent.GetTransform());
    rect.SetSizeDelta({FIELD_SIZE, FIELD_SIZE});
    rect.SetAnchoredPosition(position);
    auto& label = rect.GetSceneObject().AddComponent<Engine::UIText>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(Palette::INK);
    label.SetHorizontalAlignment(Engine::HorizontalAlignment::Center);
    label.SetVerticalAlignment(Engine::VerticalAlignment::Middle);
    return label;
}

AnimationTrigger& AddTrigger(Engine::SceneObject& object, TweenAnimationParams params) {
    auto& trigger = object.AddComponent<AnimationTrigger>();
    trigger.animationParams = {params};
    return trigger;
}

// Creates the objects of one coordinate field and returns references to the parts the level
// drives. The name prefixes the child objects too ("XFieldGlow", "XFieldText"), and the tests look
// fields and glow up by these names.
Level108::CoordinatData BuildField(const std::string& name, Engine::RectTransform& canvas, float x,
                                   int target) {
    // A green plate behind the field, shown when the set is right.
    Engine::RectTransform& glow = Engine::RectTransform::Create(name + "Glow", &canvas.GetTransform());
    // 40 pixels more than the field leaves a green rim of 20 on each side.
    glow.SetSizeDelta({FIELD_SIZE + 40.0f, FIELD_SIZE + 40.0f});
    glow.SetAnchoredPosition({x, FIELD_Y});
    glow.GetSceneObject().AddComponent<Engine::Image>().SetColor(Palette::GREEN);
    AnimationTrigger& win = AddTrigger(glow.GetSceneObject(), Kit::ScaleYoyo(0.12f, 0.12f));
    // The plate stays inactive until the set is right; its trigger is already attached by then.
    glow.GetSceneObject().SetActive(false);

    Engine::RectTransform& field = Engine::RectTransform::Create(name, &canvas.GetTransform());
    field.SetSizeDelta({FIELD_SIZE, FIELD_SIZE});
    field.SetAnchoredPosition({x, FIELD_Y});
    field.GetSceneObject().AddComponent<Engine::Image>().SetColor(Palette::NIGHT);
    auto& input = field.GetSceneObject().AddComponent<Engine::InputField>();
    Engine::RectTransform& label = Engine::RectTransform::Create(name + "Text", &field.GetTransform());
    // Anchors from corner to corner tie the text box to the field, so it follows a change of
    // FIELD_SIZE.
    label.SetAnchorMin({0.0f, 0.0f});
    label.SetAnchorMax({1.0f, 1.0f});
    auto& labelText = label.GetSceneObject().AddComponent<Engine::UIText>();
    labelText.SetFontSize(FIELD_FONT_SIZE);
    input.SetTextComponent(&labelText);

    Engine::RectTransform& caretRect = Engine::RectTransform::Create(name + "Caret", &field.GetTransform());
    caretRect.SetSizeDelta({CARET_WIDTH, CARET_HEIGHT});
    auto& caretImage = caretRect.GetSceneObject().AddComponent<Engine::Image>();
    caretImage.SetColor(Palette::YELLOW);
    // The caret component sits on the field object next to the InputField, while the image it
    // drives is a child of the field.
    auto& caret = field.GetSceneObject().AddComponent<MobileCaret>();
    caret.caretImage = &caretImage;

    Level108::CoordinatData data;
    data.WinAnimationTrigger = &win;
    // The three triggers sit on different objects: the win pulse on the glow, the shake on the
    // field, which carries text and caret as children, and the respawn pulse on the text alone.
    data.FailAnimationTrigger = &AddTrigger(field.GetSceneObject(), Kit::Shake(18.0f, 0.08f, 4));
    data.ReSpawnAnimationTrigger = &AddTrigger(label.GetSceneObject(), Kit::ScaleYoyo(0.15f, 0.1f));
    data.MobileCaret = &caret;
    data.inputField = &input;
    data.targetValue = target;
    data.defaultColor = Palette::WHITE;
    return data;
}

}  // namespace

void BuildLevel108Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    Tools::AutoColorTween& star = BuildChart();

    Engine::SceneObject& canvasObject = Engine::SceneObject::Create("CoordinateCanvas");
    Engine::OverlayCanvas::AddTo(canvasObject, -5);
    Engine::RectTransform& canvas = canvasObject.AddComponent<Engine::RectTransform>();
    // The brackets stand 50 pixels outside the outer field edges: -170 - 105 - 50 = -325 on the
    // left and 325 on the right.
    CanvasText("OpenSign", canvas, "(", {-FIELD_X - FIELD_SIZE * 0.5f - 50.0f, FIELD_Y}, SIGN_FONT_SIZE);
    CanvasText("CommaSign", canvas, ",", {0.0f, FIELD_Y - 20.0f}, SIGN_FONT_SIZE);
    CanvasText("CloseSign", canvas, ")", {FIELD_X + FIELD_SIZE * 0.5f + 50.0f, FIELD_Y}, SIGN_FONT_SIZE);
    CanvasText("XName", canvas, "x", {-FIELD_X, NAME_Y}, NAME_FONT_SIZE);
    CanvasText("YName", canvas, "y", {FIELD_X, NAME_Y}, NAME_FONT_SIZE);

    Level108& level = SceneBuilder::Object("Level108").With<Level108>().Get<Level108>();
    // The position in this list is the index the level's input handlers receive: 0 for x, 1 for y.
    // Each entry carries its own target, so (8, 12) is not accepted for (12, 8).
    level.CoordinateDatas.push_back(BuildField("XField", canvas, -FIELD_X, STAR_X));
    level.CoordinateDatas.push_back(BuildField("YField", canvas, FIELD_X, STAR_Y));
    level.AddColorItemOnSuccess(&star);
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
