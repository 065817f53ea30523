/*
 * Builds the level's scene: three big tappable circles, each with a ring of small circles as its
 * children, and the level component that gets references to them. The GROUPS table sets each
 * group's place and capacity; the target stays at the default in Level73::CircleGroup. The small
 * circles are created visible, and Level73::Start hides them and records the positions given here
 * as the places they return to after a fall.
 */
#include "engine/scene/Transform.h"
#include "game/levels/BuiltLevels.h"

#include <cmath>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "game/levels/001-100/Level73/Level73.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float GROUP_DIAMETER = 2.3f;
// In the group's own units (its diameter is 1).
constexpr float SMALL_DIAMETER = 0.17f;
// The edge of a small circle reaches 0.31 + 0.085 = 0.395, inside the group's radius of 0.5. With
// nine circles the centers are about 0.21 apart, more than the 0.17 diameter, so they don't
// overlap.
constexpr float SMALL_RING_RADIUS = 0.31f;
constexpr float TAU = 6.2831853f;

struct GroupLayout {
    const char* id;
    float x;
    float y;
    // Must be at least the group's target of 7, or the count could never reach it.
    int capacity;
};

// Each holds more than the seven it wants, so the last circle must be left out.
const GroupLayout GROUPS[] = {{"Top", 0.0f, 1.4f, 8}, {"Left", -1.4f, -1.6f, 9}, {"Right", 1.4f, -1.6f, 8}};

TweenAnimationParams Fall() {
    TweenAnimationParams fall;
    fall.AnimationTypo = AnimationType::Move;
    fall.endValueV3 = {0.0f, -1.5f, 0.0f};
    // Shorter than Level73::DROP_BLOCK_SECONDS, so the circles are back in place and hidden before
    // the group takes taps again. A longer fall needs a longer block.
    fall.Duration = 0.35f;
    // Starts slowly and speeds up, as a falling object does.
    fall.EaseType = Engine::Ease::InQuad;
    return fall;
}

}  // namespace

// Three big circles; the small ones sit hidden on a ring inside each.
void BuildLevel73Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("73_Hit", {Engine::SoundSynthesizer::Tone(880.0f, 0.07f, Engine::Waveform::Sine)});
    SceneBuilder::Sound("73_Wrong", {Engine::SoundSynthesizer::Sweep(400.0f, 120.0f, 0.3f)});

    // The circles are added to this component further down, and they have to be there before its
    // Start runs, which is where the touchers are connected.
    Level73& level = SceneBuilder::Object("Level73").With<Level73>().Get<Level73>();
    level.hitSFX = "73_Hit";
    level.wrongSFX = "73_Wrong";

    for (const GroupLayout& layout : GROUPS) {
        const std::string name = std::string("Group") + layout.id;
        SceneBuilder group =
            SceneBuilder::Object(name)
                .At(layout.x, layout.y)
                .Scale(GROUP_DIAMETER, GROUP_DIAMETER)
                .Shape(Engine::SpriteShape::Circle, Palette::BLUE)
                .Order(1)
                .CircleCollider(0.5f, true)
                .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
                .With<Tools::AutoColorTween>();
        Level73::CircleGroup entry;
        entry.id = layout.id;
        entry.Toucher = &group.Get<Tools::Toucher>();
        entry.ColorTween = &group.Get<Tools::AutoColorTween>();
        for (int i = 0; i < layout.capacity; ++i) {
            // The quarter turn puts the first circle at the top, and the rest follow
            // counterclockwise. With a capacity of 8 the step is 45 degrees: circle 1 at 90
            // degrees, circle 2 at 135, circle 3 at 180 on the left.
            const float angle =
                TAU * static_cast<float>(i) / static_cast<float>(layout.capacity) + TAU * 0.25f;
            // Being a child, it takes positions and sizes in the group's units: a diameter of 0.17
            // becomes about 0.39 in the world. It gets no collider of its own, so taps are left to
            // the big circle.
            SceneBuilder small =
                group.Child(name + "Small" + std::to_string(i + 1))
                    .At(SMALL_RING_RADIUS * std::cos(angle), SMALL_RING_RADIUS * std::sin(angle))
                    .Scale(SMALL_DIAMETER, SMALL_DIAMETER)
                    .Shape(Engine::SpriteShape::Circle, Palette::WHITE)
                    .Order(2);
            // Three animations of the one circle: its pop, its fall and its win ring.
            auto animation = [&small](TweenAnimationParams params) {
                // The three triggers sit on one object and share a type, so the returned pointer
                // is what tells them apart; looking one up by type would not.
                AnimationTrigger& trigger = small.Object().AddComponent<AnimationTrigger>();
                trigger.animationParams = {params};
                return &trigger;
            };
            Level73::SmallCircle circle;
            circle.Root = &small.Object().GetTransform();
            circle.AppearAnimation = animation(Kit::ScaleYoyo(0.06f, 0.08f, 2));
            circle.fallAnimation = animation(Fall());
            circle.ringAnimation = animation(Kit::ScaleYoyo(0.08f, 0.15f, 2));
            entry.SmallCircles.push_back(circle);
        }
        level.circles.push_back(std::move(entry));
        level.AddColorItemOnSuccess(&group.Get<Tools::AutoColorTween>());
    }
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
