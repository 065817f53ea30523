/*
 * Builds a traffic light whose three lights start on the wrong places, and wires it to the level
 * and the switcher. The level comes first because each light adds itself to the level's lists as
 * it is built; the places come last because they need all the lights. Array positions tie
 * everything together: index p means the same place, from top to bottom, in each list of places
 * and in the correct order.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "game/levels/201-300/Level221/Level221.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/ChangeOrderInLayerWhenDragging.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/switcher/ReleaseSwitcher.h"
#include "game/levels/kit/switcher/Switcher.h"
#include "game/levels/kit/switcher/SwitcherItem.h"
#include "game/levels/kit/switcher/SwitcherPlace.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The traffic light's three places, top to bottom.
constexpr float LIGHT_X = 0.0f;
// Spaced 1.45 apart, so lights 1.1 across keep a gap of 0.35.
constexpr std::array<float, 3> PLACE_Y = {1.0f, -0.45f, -1.9f};
constexpr float LIGHT_SIZE = 1.1f;
constexpr float PLACE_SIZE = 0.9f;
constexpr float HOUSING_WIDTH = 1.7f;
// Centred on the middle place it runs from y = 1.85 to -2.75, which leaves 0.3 beyond the outer
// lights.
constexpr float HOUSING_HEIGHT = 4.6f;
constexpr float POLE_WIDTH = 0.3f;
constexpr float POLE_HEIGHT = 2.2f;
constexpr float OUTLINE_SIZE = 1.35f;
// Each way.
constexpr float OUTLINE_SECONDS = 0.2f;

// The name also forms the names of the child objects, and the tests look lights up by it.
struct Light {
    const char* name;
    Engine::Color color;
};

// The lights in their correct order, top to bottom, and the place each one starts on.
constexpr std::array<size_t, 3> START_PLACE = {1, 2, 0};
// The position in this list is the light's correct place. With START_PLACE {1, 2, 0}, red starts
// in the middle, yellow at the bottom and green on top, so no light starts out right.
const std::array<Light, 3> LIGHTS = {
    {{"RedLight", Palette::RED}, {"YellowLight", Palette::YELLOW}, {"GreenLight", Palette::GREEN}}};

// Adds the dragger and the outline to the level in the same call, which keeps entry k of both
// lists on the same light. The level finds an outline by its dragger's index, so a light must
// never add just one of them.
Tools::SwitcherItem& BuildLight(Level221& level, const Light& light, float y) {
    // The item has the collider and the drag but no picture and no scale of its own, so the
    // outline can grow as a child without resizing the light or its touch area.
    SceneBuilder item = SceneBuilder::Object(light.name)
                            .At(LIGHT_X, y, -0.1f)
                            .BoxCollider({LIGHT_SIZE * 0.9f, LIGHT_SIZE * 0.9f}, true)
                            .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); })
                            .With<Tools::SwitcherItem>();
    // Grows from nothing and back, so a flash started again halfway still ends hidden.
    SceneBuilder outline = item.Child(std::string(light.name) + "Outline")
                               .Scale(0.0f, 0.0f)
                               .Shape(Engine::SpriteShape::Ring, Palette::WHITE, {.innerRatio = 0.85f})
                               .Order(6)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = {Kit::ScaleYoyo(OUTLINE_SIZE, OUTLINE_SECONDS)};
                               });
    item.Child(std::string(light.name) + "Picture")
        .Scale(LIGHT_SIZE, LIGHT_SIZE)
        .Shape(Engine::SpriteShape::Circle, light.color)
        .Order(5);
    // Drawn over the others while it is carried.
    item.With<Tools::ChangeOrderInLayerWhenDragging>();
    level._draggers.emplace_back(&item.Get<Tools::Dragger>());
    level._outlineTriggers.emplace_back(&outline.Get<AnimationTrigger>());
    return item.Get<Tools::SwitcherItem>();
}

}  // namespace

// A traffic light whose three lights are in the wrong places.
void BuildLevel221Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    Level221& level = SceneBuilder::Object("Level221").With<Level221>().Get<Level221>();
    level.SetLevelTextColor(Palette::INK);
    Tools::Switcher& switcher = Kit::AddReleaseSwitcher();
    level.switcher = &switcher;

    // Halfway between the outer places: (1.0 - 1.9) / 2 = -0.45.
    const float middle = (PLACE_Y.front() + PLACE_Y.back()) * 0.5f;
    // The extra 0.1 lifts the pole's top to y = -2.65, behind the housing's lower edge at -2.75,
    // so no seam shows between them.
    SceneBuilder::Object("Pole")
        .At(LIGHT_X, middle - HOUSING_HEIGHT * 0.5f - POLE_HEIGHT * 0.5f + 0.1f, 0.3f)
        .Scale(POLE_WIDTH, POLE_HEIGHT)
        .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT)
        .Order(0);
    SceneBuilder housing =
        SceneBuilder::Object("Housing")
            .At(LIGHT_X, middle, 0.2f)
            .Scale(HOUSING_WIDTH, HOUSING_HEIGHT)
            .Shape(Engine::SpriteShape::RoundedRect, Palette::NIGHT, {.cornerRadius = 0.12f})
            .Order(1)
            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                // The same colour the housing is drawn in, so the change to green starts without a
                // jump.
                tween.startColor = Palette::NIGHT;
                tween.targetColor = Palette::GREEN;
            });
    level.AddColorItemOnSuccess(&housing.Get<Tools::AutoColorTween>());

    std::array<Tools::SwitcherItem*, 3> lights{};
    for (size_t i = 0; i < LIGHTS.size(); ++i) {
        // For red, i = 0, START_PLACE gives 1 and the light is built at y = -0.45.
        lights[i] = &BuildLight(level, LIGHTS[i], PLACE_Y[START_PLACE[i]]);
    }
    for (size_t p = 0; p < PLACE_Y.size(); ++p) {
        // 0.12 wider than a light, which leaves a dark rim of 0.06 around it and a visible hole
        // when it is carried away.
        SceneBuilder::Object("Socket" + std::to_string(p + 1))
            .At(LIGHT_X, PLACE_Y[p], 0.1f)
            .Scale(LIGHT_SIZE + 0.12f, LIGHT_SIZE + 0.12f)
            .Shape(Engine::SpriteShape::Circle, Palette::INK)
            .Order(2);
        SceneBuilder place =
            SceneBuilder::Object("Place" + std::to_string(p + 1))
                .At(LIGHT_X, PLACE_Y[p])
                .BoxCollider({PLACE_SIZE, PLACE_SIZE}, true)
                .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); })
                .With<Tools::SwitcherPlace>();
        switcher.switcherPlaces.emplace_back(&place.Get<Tools::SwitcherPlace>());
        level._switcherPlaces.emplace_back(&place.Get<Tools::SwitcherPlace>());
        // Turns START_PLACE around, from light-to-place into place-to-light: place 0 finds i = 2,
        // green, and the finished list reads green, red, yellow. START_PLACE must name each place
        // exactly once; a repeated place would add two items and a left-out one none, and the
        // items would slip out of step with the places.
        for (size_t i = 0; i < LIGHTS.size(); ++i) {
            if (START_PLACE[i] == p) {
                switcher.switcherItems.emplace_back(lights[i]);
            }
        }
        // Needs no lookup, since LIGHTS is already in the correct order.
        switcher.correctSwitcherItemsOrder.emplace_back(lights[p]);
    }
}

}  // namespace Plumwick::Levels
