/*
 * Builds the scene: camera, question, two synthesized sounds, the level component, then a key on a
 * canvas of its own and three draggable shapes in the world. The level component is created before
 * the key and the shapes, because their builders write references and settings straight into its
 * public fields. Those fields must be filled by the time the level's Start runs, since it reads
 * the key's resting pose and attaches listeners to each listed shape.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/OverlayCanvas.h"
#include "engine/ui/RectTransform.h"
#include "game/levels/201-300/Level252/Level252.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/ChangeOrderInLayerWhenDragging.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Over the shell's canvas, so the key shows above the open hint panel.
constexpr int KEY_CANVAS_ORDER = 10;
// Reference pixels of the 1080 x 1920 canvas, from its middle. The key lies on its side: a bow on
// the left, the shaft and its teeth to the right.
constexpr float KEY_HIDDEN_Y = -1100.0f;
// Between the top of the two-hint panel and the shell's top bar.
constexpr float KEY_SHOWN_Y = 700.0f;
// The bow is the tallest part, so this is also the height of the whole key.
constexpr float BOW_SIZE = 84.0f;
constexpr float SHAFT_LENGTH = 120.0f;
constexpr float SHAFT_THICKNESS = 22.0f;
// How far bow and shaft run into each other, so that no gap shows at the joint. The key's length
// is therefore 84 + 120 - 4 = 200.
constexpr float SHAFT_OVERLAP = 4.0f;
constexpr float TOOTH_HEIGHT = 22.0f;
const Engine::Color GOLD{0.910f, 0.690f, 0.180f, 1.0f};

// World units.
constexpr float PIECE_SIZE = 1.2f;
// Larger than the picture, which leaves a margin of (1.4 - 1.2) / 2 = 0.1 on each side for a loose
// grab.
constexpr float GRAB_SIZE = 1.4f;
// The peak of the outline's swell. With an inner ratio of 0.85 the ring's hole is then 1.275 wide,
// just clear of the 1.2 piece.
constexpr float OUTLINE_SIZE = 1.5f;
// Each way.
constexpr float OUTLINE_SECONDS = 0.15f;

// One draggable shape. The name is also the prefix of its child objects, as in "CirclePicture" and
// "CircleOutline"; x and y are world units.
struct PieceLayout {
    const char* name;
    Engine::SpriteShape shape;
    Engine::Color color;
    float x;
    float y;
};

// Things to play with that open nothing.
const std::array<PieceLayout, 3> PIECES = {{
    {"Triangle", Engine::SpriteShape::Triangle, Palette::BLUE, -1.6f, 0.2f},
    {"Circle", Engine::SpriteShape::Circle, Palette::RED, 1.6f, 0.2f},
    {"Square", Engine::SpriteShape::RoundedRect, Palette::GREEN, 0.0f, -2.0f},
}};

// Creates a rectangle whose anchors and pivot are all centred, so the position given is the offset
// between its middle and its parent's middle. With both anchors at one point, the size delta is
// the size itself.
Engine::RectTransform& KeyPart(const std::string& name, Engine::Transform& parent, glm::vec2 at,
                               glm::vec2 size) {
    Engine::SceneObject& object = Engine::SceneObject::Create(name);
    Engine::RectTransform& rect = object.AddComponent<Engine::RectTransform>();
    rect.GetTransform().SetParent(&parent, false);
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return rect;
}

// Gives a key part its gold picture and makes it a raycast target. The KeyButton object has no
// image of its own, so a part without this would not catch taps for it.
Engine::Image& KeyPicture(Engine::RectTransform& rect, std::shared_ptr<const Engine::Sprite> sprite) {
    Engine::Image& image = rect.GetSceneObject().AddComponent<Engine::Image>();
    image.SetSprite(std::move(sprite));
    image.SetColor(GOLD);
    image.SetRaycastTarget(true);
    return image;
}

void BuildKey(Level252& level) {
    Engine::SceneObject& canvasObject = Engine::SceneObject::Create("KeyCanvas");
    Engine::Canvas& canvas = Engine::OverlayCanvas::AddTo(canvasObject, KEY_CANVAS_ORDER);
    // The button spans the whole key, so the key grows about its middle; its parts take the taps.
    const float length = BOW_SIZE + SHAFT_LENGTH - SHAFT_OVERLAP;
    // At y -1100 the key's top edge is at -1100 + 42 = -1058, below the canvas's bottom edge at
    // -960. Grown four times, its 200 pixels of length become 800, which still fits the width of
    // 1080.
    Engine::RectTransform& key =
        KeyPart("KeyButton", canvasObject.GetTransform(), {0.0f, KEY_HIDDEN_Y}, {length, BOW_SIZE});
    Engine::Button& button = key.GetSceneObject().AddComponent<Engine::Button>();
    // Puts the bow flush with the left end: (84 - 200) / 2 = -58, so it spans -100 to -16.
    const float bowX = (BOW_SIZE - length) / 2.0f;
    Engine::RectTransform& bowRect =
        KeyPart("KeyBow", key.GetTransform(), {bowX, 0.0f}, {BOW_SIZE, BOW_SIZE});
    Engine::Image& bow =
        KeyPicture(bowRect, Engine::Sprite::Shape(Engine::SpriteShape::Ring, {.innerRatio = 0.55f}));
    button.targetGraphic = &bow;
    // Puts the shaft flush with the right end: (200 - 120) / 2 = 40, so it spans -20 to 100 and
    // covers the bow's last 4 pixels.
    const float shaftX = (length - SHAFT_LENGTH) / 2.0f;
    Engine::RectTransform& shaft =
        KeyPart("KeyShaft", key.GetTransform(), {shaftX, 0.0f}, {SHAFT_LENGTH, SHAFT_THICKNESS});
    KeyPicture(shaft, Engine::Sprite::Shape(Engine::SpriteShape::Rect));
    // Hangs the teeth under the shaft, sunk 2 pixels into it: -(22 + 22) / 2 + 2 = -20, so a tooth
    // spans -31 to -9 while the shaft's lower edge is at -11.
    const float toothY = -(SHAFT_THICKNESS + TOOTH_HEIGHT) / 2.0f + 2.0f;
    // Fractions of the shaft's length from its middle: 40 + 30 = 70 and 40 + 48 = 88. At 16 wide
    // the teeth span 62 to 78 and 80 to 96, leaving a gap of 2 and ending before the shaft does at
    // 100.
    for (const float along : {0.25f, 0.40f}) {
        const std::string name = along < 0.3f ? "KeyToothInner" : "KeyToothOuter";
        Engine::RectTransform& tooth =
            KeyPart(name, key.GetTransform(), {shaftX + SHAFT_LENGTH * along, toothY}, {16.0f, TOOTH_HEIGHT});
        KeyPicture(tooth, Engine::Sprite::Shape(Engine::SpriteShape::Rect));
    }

    level._canvas = &canvas;
    // The level swaps the sprite of this image when the key is taken, so it has to be the bow, not
    // the shaft or a tooth.
    level._keyImage = &bow;
    level._keyButton = &button;
    level._heightTarget = KEY_SHOWN_Y;
    // Taken, the bow fills in: the key looks solid in the middle of the screen.
    level._bigKeySprite = Engine::Sprite::Shape(Engine::SpriteShape::Ring, {.innerRatio = 0.3f});
}

// The root holds the collider and the dragger and is not scaled itself; picture and outline are
// children with scales of their own. The outline can thus swell without changing the grab area or
// the picture.
Level252::DraggableObject BuildPiece(Level252& level, const PieceLayout& layout) {
    const std::string name = layout.name;
    SceneBuilder root = SceneBuilder::Object(name)
                            .At(layout.x, layout.y)
                            .BoxCollider({GRAB_SIZE, GRAB_SIZE}, true)
                            .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); });
    SceneBuilder picture = root.Child(name + "Picture");
    picture.Scale(PIECE_SIZE, PIECE_SIZE)
        .Shape(layout.shape, layout.color, {.cornerRadius = 0.15f})
        .Order(3)
        .With<Tools::AutoColorTween>([&layout](Tools::AutoColorTween& tween) {
            // The layout is captured by reference, which holds because PIECES lives as long as the
            // program. For the square both colours are GREEN, so its tween has no visible change
            // to make.
            tween.startColor = layout.color;
            tween.targetColor = Palette::GREEN;
        });
    level.AddColorItemOnSuccess(&picture.Get<Tools::AutoColorTween>());
    // Starts at scale 0 and so stays unseen until its trigger runs, then goes out and back in 0.15
    // s each way. Its order of 2 keeps it behind the picture at 3.
    SceneBuilder outline = root.Child(name + "Outline")
                               .Scale(0.0f, 0.0f)
                               .Shape(Engine::SpriteShape::Ring, Palette::YELLOW, {.innerRatio = 0.85f})
                               .Order(2)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = {Kit::ScaleYoyo(OUTLINE_SIZE, OUTLINE_SECONDS)};
                               });
    root.With<Tools::ChangeOrderInLayerWhenDragging>();
    return Level252::DraggableObject{&root.Get<Tools::Dragger>(), &outline.Get<AnimationTrigger>()};
}

}  // namespace

// Three shapes to drag about and a key waiting out of sight below the screen.
void BuildLevel252Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The names given to both sounds must equal the level's _dragEndSFX and _keyActivateSFX, which
    // are what it plays.
    SceneBuilder::Sound("147_Move_Whoosh_Short",
                        {Engine::SoundSynthesizer::Tone(520.0f, 0.08f, Engine::Waveform::Sine)});
    SceneBuilder::Sound("61_Flute_Triumph_Positive",
                        {Engine::SoundSynthesizer::Sweep(520.0f, 1040.0f, 0.5f, Engine::Waveform::Sine)});

    Level252& level = SceneBuilder::Object("Level252").With<Level252>().Get<Level252>();
    level.SetLevelTextColor(Palette::INK);
    BuildKey(level);
    for (const PieceLayout& layout : PIECES) {
        level._draggableObjects.push_back(BuildPiece(level, layout));
    }
}

}  // namespace Plumwick::Levels
