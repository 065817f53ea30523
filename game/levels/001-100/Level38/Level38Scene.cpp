/*
 * Builds level 38's scene: a row of three card slots with a switcher that lets cards trade places,
 * a small trigger in the middle slot, and a column of three arrows, each inside its own ring.
 * Cards, slots and arrows are made in loops, and pointers to their components are gathered on the
 * way. The level object comes last and receives those pointers with the sound names. The starting
 * rotations here and the ones Level38 keeps in its own fields describe the same arrows and must
 * agree.
 */
#include "game/levels/BuiltLevels.h"

#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/001-100/Level38/Level38.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/SceneBuilder.h"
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

// Slots are 1.45 wide and 1.7 apart, which leaves gaps of 0.25 in the row.
constexpr float ROW_Y = 1.3f;
constexpr float PLACE_X[] = {-1.7f, 0.0f, 1.7f};
constexpr float CARD = 1.3f;
// The arrows stand in a column under the middle place and point at it when turned to 0.
constexpr float ARROW_Y[] = {-0.6f, -1.9f, -3.2f};
// Must match the initial values of Level38's _arrowRot. The level does not read the transforms, so
// a change on one side alone would make it judge an arrow by a rotation that is not shown.
constexpr float ARROW_START[] = {0.0f, 180.0f, -90.0f};
constexpr float ARROW_SIZE = 1.1f;
// Much smaller than a card, so the star has to come close to the middle of the row before it
// counts.
constexpr float CORRECT_RADIUS = 0.25f;
const Engine::Color RING{0.451f, 0.471f, 0.529f, 0.35f};

struct Card {
    const char* name;
    Engine::SpriteShape mark;
    Engine::Color color;
};
// Left to right as the row starts; the star belongs in the middle.
const Card CARDS[] = {
    {"StarCard", Engine::SpriteShape::Star, Palette::YELLOW},
    {"CircleCard", Engine::SpriteShape::Circle, Palette::BLUE},
    {"HeartCard", Engine::SpriteShape::Heart, Palette::RED},
};

// The ring's pulse when its arrow is confirmed. The value is absolute, so it includes the ring's
// resting scale: 1.5 times 1.1 gives 1.65. Two yoyo loops of 0.25 s go out and back, so the ring
// ends at its old size after half a second.
TweenAnimationParams Ripple() {
    TweenAnimationParams grow;
    grow.AnimationTypo = AnimationType::Scale;
    grow.IsUniformScale = true;
    grow.IsRelative = false;
    grow.uniformValue = 1.5f * ARROW_SIZE;
    grow.Duration = 0.25f;
    grow.loops = 2;
    grow.loopType = Engine::LoopType::Yoyo;
    grow.EaseType = Engine::Ease::OutQuad;
    return grow;
}

}  // namespace

void BuildLevel38Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The level plays its sounds by name, so this string has to equal the slideSFX set at the end.
    SceneBuilder::Sound("38_Slide",
                        {Engine::SoundSynthesizer::Sweep(300.0f, 600.0f, 0.2f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound("38_Correct", {Engine::SoundSynthesizer::Arpeggio({659.3f, 784.0f, 1046.5f}, 0.12f)});

    Tools::Switcher& switcher = Kit::AddReleaseSwitcher();

    std::vector<Tools::Dragger*> draggers;
    std::vector<Tools::SwitcherItem*> items;
    // Slot i and card i share an x, so every card starts in a slot. The order of CARDS is
    // therefore the starting order of the row.
    for (size_t i = 0; i < std::size(CARDS); ++i) {
        const std::string place = "Place" + std::to_string(i + 1);
        SceneBuilder slot =
            SceneBuilder::Object(place)
                .At(PLACE_X[i], ROW_Y, 0.2f)
                .Scale(CARD + 0.15f, CARD + 0.15f)
                .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT,
                       Engine::ShapeOptions{.cornerRadius = 0.15f})
                .Order(0)
                .BoxCollider({0.7f, 0.7f}, true)
                .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); })
                .With<Tools::SwitcherPlace>();
        switcher.switcherPlaces.emplace_back(&slot.Get<Tools::SwitcherPlace>());

        const Card& card = CARDS[i];
        SceneBuilder item = SceneBuilder::Object(card.name)
                                .At(PLACE_X[i], ROW_Y, -0.1f)
                                .Scale(CARD, CARD)
                                .Shape(Engine::SpriteShape::RoundedRect, Palette::WHITE,
                                       Engine::ShapeOptions{.cornerRadius = 0.15f})
                                .Order(4)
                                .BoxCollider({0.9f, 0.9f}, true)
                                .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                                    dragger.moveFrontOnDrag = true;
                                    dragger.SetUpComponents();
                                })
                                .With<Tools::SwitcherItem>();
        // Entry 0 of CARDS is the star. The tag is how the level tells it from the other cards, so
        // moving the star within the array means changing this test too.
        if (i == 0) {
            item.Tag(Level38::STAR_TAG);
        }
        // The mark is a child of the card and moves along with it; order 5 draws it over the
        // card's 4.
        item.Child(std::string(card.name) + "Mark").Scale(0.6f, 0.6f).Shape(card.mark, card.color).Order(5);
        draggers.push_back(&item.Get<Tools::Dragger>());
        items.push_back(&item.Get<Tools::SwitcherItem>());
        switcher.switcherItems.emplace_back(items.back());
    }
    // The star and the circle trade places.
    for (const size_t index : {size_t{1}, size_t{0}, size_t{2}}) {
        switcher.correctSwitcherItemsOrder.emplace_back(items[index]);
    }

    // Level38 takes the star's arrival from this trigger, not from the switcher's order. It reacts
    // to the star being there even in the middle of a drag.
    SceneBuilder correct =
        SceneBuilder::Object("CorrectPlace")
            .At(PLACE_X[1], ROW_Y)
            .CircleCollider(CORRECT_RADIUS, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });

    // Level38 has a struct with the same three members, but it is private and cannot be used here.
    struct ArrowParts {
        Tools::Toucher* toucher;
        Tools::AutoColorTween* color;
        AnimationTrigger* circle;
    };
    std::vector<ArrowParts> arrows;
    for (size_t i = 0; i < std::size(ARROW_Y); ++i) {
        const std::string name = "Arrow" + std::to_string(i + 1);
        // The ring is not a child of the arrow, nor the arrow of the ring, so the pulse does not
        // resize the arrow and the turn does not affect the ring.
        SceneBuilder ring =
            SceneBuilder::Object(name + "Circle")
                .At(0.0f, ARROW_Y[i], 0.1f)
                .Scale(ARROW_SIZE, ARROW_SIZE)
                .Shape(Engine::SpriteShape::Ring, RING, Engine::ShapeOptions{.innerRatio = 0.86f})
                .Order(1)
                .With<AnimationTrigger>([](AnimationTrigger& t) { t.animationParams = {Ripple()}; });
        // The level rotates this parent object. It has no scale of its own, so the tap radius is
        // written out as 0.55, half of the ring's 1.1.
        SceneBuilder arrow =
            SceneBuilder::Object(name)
                .At(0.0f, ARROW_Y[i])
                .Rotation(ARROW_START[i])
                .CircleCollider(0.5f * ARROW_SIZE, true)
                .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
        // The shape points right; turned a quarter, the arrow points up at rotation 0.
        SceneBuilder shape = arrow.Child(name + "Shape")
                                 .Rotation(90.0f)
                                 .Scale(0.8f * ARROW_SIZE, 0.6f * ARROW_SIZE)
                                 .Shape(Engine::SpriteShape::Arrow, Palette::INK)
                                 .Order(3)
                                 .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                     tween.startColor = Palette::INK;
                                     tween.targetColor = Palette::GREEN;
                                 });
        // The three pointers of one arrow stay together, so its toucher, colour and ring cannot be
        // mixed up when they are assigned below.
        arrows.push_back({&arrow.Get<Tools::Toucher>(), &shape.Get<Tools::AutoColorTween>(),
                          &ring.Get<AnimationTrigger>()});
    }

    Level38& level = SceneBuilder::Object("Level38").With<Level38>().Get<Level38>();
    level._arrow1 = arrows[0].toucher;
    level._arrow2 = arrows[1].toucher;
    level._arrow3 = arrows[2].toucher;
    level._arrow1Color = arrows[0].color;
    level._arrow2Color = arrows[1].color;
    level._arrow3Color = arrows[2].color;
    level._circle1 = arrows[0].circle;
    level._circle2 = arrows[1].circle;
    level._circle3 = arrows[2].circle;
    level._correctTrigger = &correct.Get<Tools::TriggerEmitter>();
    // The star's dragger is in this list as well, so the level's lock stops all three cards.
    for (Tools::Dragger* dragger : draggers) {
        level._allDraggers.emplace_back(dragger);
    }
    level.switcher = &switcher;
    level.slideSFX = "38_Slide";
    level.switchSFX = "38_Switch_Turn";
    level.correctSFX = "38_Correct";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
