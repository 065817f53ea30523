/*
 * Lets balls be painted in a box and placed on platforms, and wins when each ball's colour number
 * equals the number in its platform's name. Trigger events record which balls are in the box and
 * which empty platform a ball is over; a paint click recolours the balls in the box, and a release
 * parents the ball to its platform. Parenting is the record of placement: a platform with no
 * children counts as empty. Winning is checked on a placement and not after painting.
 */
#include "game/levels/001-100/Level93/Level93.h"

#include <algorithm>
#include <charconv>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// The number of an unpainted ball. NumberOf also gives 0 for a name that is not a number, so a
// button named that way leaves a blank ball blank.
constexpr int BLANK = 0;

// The mix of two different primaries (1, 2, 3): 2 and 3 make 4, 1 and 2 make 5, 1 and 3 make 6.
int MixOf(int a, int b) {
    // The sum is enough to tell the pairs apart: 1 + 2 = 3, 1 + 3 = 4 and 2 + 3 = 5. This holds
    // only for two different primaries, which is why PaintedColor deals with blank, mixed and
    // equal colours first.
    switch (a + b) {
        case 5:
            return 4;
        case 3:
            return 5;
        default:
            return 6;
    }
}

// Stops a running animation first so that a quick second call starts it over. A null trigger is
// ignored.
void Replay(AnimationTrigger* trigger) {
    if (trigger != nullptr) {
        trigger->StopAnimation(false);
        trigger->TriggerAnimation();
    }
}

}  // namespace

// Gives the ball's new number, or nullopt when nothing changes. A blank ball takes the button's
// colour (0 with 2 gives 2), two primaries mix (1 with 2 gives 5), the same primary again changes
// nothing, and any paint on a mixed ball wipes it (5 with 3 gives 0).
std::optional<int> Level93::PaintedColor(int current, int button) {
    if (current == BLANK) {
        return button;
    }
    if (current < 1 || current > 3 || button == BLANK) {
        return BLANK;
    }
    if (button == current) {
        return std::nullopt;
    }
    return MixOf(current, button);
}

// Reads the whole name as one integer, ignoring spaces and tabs around it: " +3 " gives 3, while
// "3a", an empty name or a number too large for int gives 0.
int Level93::NumberOf(const std::string& name) {
    const size_t first = name.find_first_not_of(" \t");
    const size_t last = name.find_last_not_of(" \t");
    if (first == std::string::npos) {
        return 0;
    }
    const char* begin = name.data() + first;
    const char* end = name.data() + last + 1;
    // std::from_chars does not accept a leading plus, so it is skipped by hand.
    if (*begin == '+') {
        ++begin;
    }
    int value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Requiring `stop` to reach the end rejects names with text after the digits.
    return error == std::errc() && stop == end ? value : 0;
}

void Level93::Start() {
    for (size_t i = 0; i < _balls.size(); ++i) {
        BallData& ball = _balls[i];
        if (Tools::TriggerEmitter* trigger = ball._trigger.Get()) {
            // The handlers keep the index and look the ball up at each event. _ballInBox stores
            // the same index, so the order of _balls must not change once Start has run.
            trigger->onTriggerEnter2D.Subscribe(
                [this, i](Engine::Collider2D& other) { OnBallEntered(i, other); });
            trigger->onTriggerExit2D.Subscribe(
                [this, i](Engine::Collider2D& other) { OnBallExited(i, other); });
        }
        if (Tools::Dragger* dragger = ball._dragger.Get()) {
            dragger->onDragEnded.Subscribe([this, i] { OnBallReleased(i); });
        }
    }
    for (size_t b = 0; b < _colorBtns.size(); ++b) {
        if (Tools::Toucher* button = _colorBtns[b].Get()) {
            button->onClick.Subscribe([this, b] { OnPaintClicked(b); });
        }
    }
}

void Level93::OnBallEntered(size_t ball, Engine::Collider2D& other) {
    const Engine::SceneObject& object = other.GetSceneObject();
    if (object.CompareTag(PAINT_BOX_TAG)) {
        _ballInBox.push_back(static_cast<int>(ball));
    } else if (object.CompareTag(PLATFORM_TAG) && object.GetTransform().ChildCount() == 0) {
        _balls[ball]._curTrigger = &object.GetTransform();
    }
}

void Level93::OnBallExited(size_t ball, Engine::Collider2D& other) {
    const Engine::SceneObject& object = other.GetSceneObject();
    if (object.CompareTag(PAINT_BOX_TAG)) {
        // Removes a single entry, the counterpart of the one added on entering. A ball with no
        // entry is left alone.
        const auto entry = std::find(_ballInBox.begin(), _ballInBox.end(), static_cast<int>(ball));
        if (entry != _ballInBox.end()) {
            _ballInBox.erase(entry);
        }
    } else if (object.CompareTag(PLATFORM_TAG)) {
        BallData& data = _balls[ball];
        if (Tools::TriggerEmitter* trigger = data._trigger.Get()) {
            // Leaving the platform's children is what makes it count as empty again, both for the
            // next ball and in CheckWin.
            trigger->GetTransform().SetParent(nullptr, true);
        }
        data._curTrigger = nullptr;
    }
}

void Level93::OnBallReleased(size_t ball) {
    BallData& data = _balls[ball];
    Engine::Transform* platform = data._curTrigger.Get();
    Tools::TriggerEmitter* trigger = data._trigger.Get();
    // A ball let go away from an empty platform stays where it is, with no sound and no win check.
    if (platform == nullptr || trigger == nullptr) {
        return;
    }
    Engine::Transform& transform = trigger->GetTransform();
    // Parent first: the local position below is measured from the platform. CheckWin then relies
    // on the new parent.
    transform.SetParent(platform, true);
    transform.SetLocalPosition({0.0f, PLACED_LOCAL_Y, 0.0f});
    Replay(data._ringAnim.Get());
    CheckWin();
}

void Level93::OnPaintClicked(size_t button) {
    Kit::PlaySoundOnce(paint_Brush_SFX);
    PlayHaptic(HapticPresetType::SoftImpact);
    Tools::Toucher* toucher = _colorBtns[button].Get();
    if (toucher == nullptr) {
        return;
    }
    Engine::Transform& buttonTransform = toucher->GetTransform();
    if (buttonTransform.ChildCount() > 0) {
        Replay(buttonTransform.GetChild(0).GetSceneObject().GetComponent<AnimationTrigger>());
    }
    // The button's object name is its paint number.
    const int number = NumberOf(toucher->GetSceneObject().Name());
    for (const int index : _ballInBox) {
        BallData& ball = _balls[static_cast<size_t>(index)];
        const std::optional<int> painted = PaintedColor(ball._curColorNum, number);
        // Painting a ball with the colour it already has replays none of its animations.
        if (!painted) {
            continue;
        }
        ball._curColorNum = *painted;
        // _colors is indexed by colour number, with blank at 0. The ball's number is already
        // stored, so a missing entry leaves only the visible colour unchanged.
        if (*painted >= 0 && static_cast<size_t>(*painted) < _colors.size()) {
            const Engine::Color& color = _colors[static_cast<size_t>(*painted)];
            if (Engine::SpriteRenderer* sprite = ball._sprite.Get()) {
                sprite->SetColor(color);
            }
            if (AnimationTrigger* ring = ball._ringAnim.Get()) {
                if (auto* ringSprite = ring->GetComponent<Engine::SpriteRenderer>()) {
                    ringSprite->SetColor(color);
                }
            }
        }
        Replay(ball._animTrigger.Get());
        Replay(ball._ringAnim.Get());
    }
}

// Runs after each placement, so the thud and haptic come with every placed ball, not just the
// winning one.
void Level93::CheckWin() {
    Kit::PlaySoundOnce(thud_Place_Set_SFX);
    PlayHaptic(HapticPresetType::SoftImpact);
    for (const Engine::Ref<Engine::Transform>& platform : _platforms) {
        if (platform.Get() == nullptr || platform->ChildCount() == 0) {
            return;
        }
    }
    for (const BallData& ball : _balls) {
        const Tools::TriggerEmitter* trigger = ball._trigger.Get();
        const Engine::Transform* parent = trigger != nullptr ? trigger->GetTransform().Parent() : nullptr;
        // A ball without a parent is not placed yet. A platform named "5", for example, needs a
        // ball mixed from 1 and 2.
        if (parent == nullptr || NumberOf(parent->GetSceneObject().Name()) != ball._curColorNum) {
            return;
        }
    }
    Win(0.5f, 2.5f);
}

}  // namespace Plumwick::Levels
