/*
 * Builds level 37's scene: five pale target circles with a separate trigger spot at each, a row of
 * five draggable circles below, and the level object that ties them together. The parts are
 * created first and collected as pointers, then handed to the level's public lists. Two orders
 * carry meaning: the three position lists share one index per place, and the dragger list runs in
 * turn order. Only the first circle starts blue and draggable.
 */
#include "game/levels/BuiltLevels.h"

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/001-100/Level37/Level37.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float TARGET_DIAMETER = 1.1f;
constexpr float CIRCLE_DIAMETER = 0.9f;
// Radius of the spot a circle's middle must come near to take a position.
constexpr float POSITION_RADIUS = 0.3f;
// Interlocking like rings: three above, two below.
constexpr glm::vec2 POSITIONS[] = {{-1.6f, 1.3f}, {0.0f, 1.3f}, {1.6f, 1.3f}, {-0.8f, 0.3f}, {0.8f, 0.3f}};
constexpr float CIRCLES_Y = -2.9f;
constexpr float CIRCLE_SPACING = 1.1f;
const Engine::Color WAITING{0.780f, 0.792f, 0.830f, 1.0f};
const Engine::Color EMPTY_TARGET{0.890f, 0.898f, 0.922f, 1.0f};

// Adds a colour tween that ends in green and returns it. The from colour has to be the one the
// sprite was given, so that the tween starts at what is on screen.
Tools::AutoColorTween& ToGreen(SceneBuilder& object, const Engine::Color& from) {
    return object
        .With<Tools::AutoColorTween>([&](Tools::AutoColorTween& tween) {
            tween.startColor = from;
            tween.targetColor = Palette::GREEN;
        })
        .Get<Tools::AutoColorTween>();
}

}  // namespace

void BuildLevel37Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("37_Chime", {Engine::SoundSynthesizer::Chord({1318.5f, 1975.5f}, 0.5f)});

    // One value paints circle 1 and is also handed to the level as its enabled colour, so the two
    // cannot differ.
    const Engine::Color enabled = Palette::BLUE;
    std::vector<Tools::TriggerEmitter*> positions;
    std::vector<Tools::AutoColorTween*> targetTweens;
    std::vector<Engine::SpriteRenderer*> targetSprites;
    // Each pass adds one entry to all three lists, which keeps entry i of each about the same
    // place.
    for (size_t i = 0; i < std::size(POSITIONS); ++i) {
        const std::string number = std::to_string(i + 1);
        SceneBuilder target = SceneBuilder::Object("Target" + number)
                                  .At(POSITIONS[i].x, POSITIONS[i].y, 0.1f)
                                  .Scale(TARGET_DIAMETER, TARGET_DIAMETER)
                                  .Shape(Engine::SpriteShape::Circle, EMPTY_TARGET)
                                  .Order(1);
        target.Child("Target" + number + "Rim")
            .Shape(Engine::SpriteShape::Ring, Palette::INK_SOFT, Engine::ShapeOptions{.innerRatio = 0.9f})
            .Order(2);
        targetTweens.push_back(&ToGreen(target, EMPTY_TARGET));
        targetSprites.push_back(&target.Get<Engine::SpriteRenderer>());
        // The trigger spot is an object of its own, without the target's 1.1 scale, so a place can
        // be switched off while its target stays drawn. The collider is added first and exists by
        // the time SetUpCollider runs.
        SceneBuilder position =
            SceneBuilder::Object("Position" + number)
                .At(POSITIONS[i].x, POSITIONS[i].y, 0.1f)
                .CircleCollider(POSITION_RADIUS, true)
                .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
        positions.push_back(&position.Get<Tools::TriggerEmitter>());
    }

    std::vector<Tools::Dragger*> circles;
    for (int i = 0; i < Level37::CIRCLE_COUNT; ++i) {
        const bool first = i == 0;
        // With i from 0 to 4, x becomes -2.2, -1.1, 0, 1.1 and 2.2: a row centred on 0, with gaps
        // of 0.2 between circles 0.9 wide.
        SceneBuilder circle = SceneBuilder::Object("Circle" + std::to_string(i + 1))
                                  .At(CIRCLE_SPACING * static_cast<float>(i - 2), CIRCLES_Y, -0.1f)
                                  .Scale(CIRCLE_DIAMETER, CIRCLE_DIAMETER)
                                  .Tag(Level37::CIRCLE_TAG)
                                  .Shape(Engine::SpriteShape::Circle, first ? enabled : WAITING)
                                  .Order(5)
                                  .CircleCollider(0.5f, true)
                                  .With<Tools::Dragger>([first](Tools::Dragger& dragger) {
                                      dragger.autoResetPositionOnRelease = true;
                                      dragger.moveFrontOnDrag = true;
                                      // Circles 2 to 5 start locked; this flag is what holds the
                                      // player to the fixed order.
                                      dragger.isActive = first;
                                      dragger.SetUpComponents();
                                  });
        ToGreen(circle, first ? enabled : WAITING);
        circles.push_back(&circle.Get<Tools::Dragger>());
    }

    Level37& level = SceneBuilder::Object("Level37").With<Level37>().Get<Level37>();
    // One index can serve all three lists because the loop above filled them together. An entry
    // added to just one of them would pair a place with the wrong target.
    for (size_t i = 0; i < positions.size(); ++i) {
        level._correctPos.emplace_back(positions[i]);
        level._fixedCircles.emplace_back(targetTweens[i]);
        level._fixedCircleSprites.emplace_back(targetSprites[i]);
    }
    // Entry 0 has to be the circle that was built active, since the list gives the order of turns.
    for (Tools::Dragger* circle : circles) {
        level._circleDraggers.emplace_back(circle);
    }
    level._enabledColor = enabled;
    level.chimeSFX = "37_Chime";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
