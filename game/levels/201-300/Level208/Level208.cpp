/*
 * Tracks which children hold hands through the trigger events of their hands, and judges the chain
 * each time a drag is released. Start wires the drag and trigger events; the enter and exit
 * handlers keep the join flags and targets that CheckWinCondition reads. The first release that
 * passes sets isLevelFinished, which freezes those flags and stops later drags from freeing a
 * body. The closing coroutine then lines the children up, starts one wave coroutine per
 * neighbouring pair and reports the win.
 */
#include "game/levels/201-300/Level208/Level208.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// Counted after the last pair's own delay: with a delay of 0.2 s and a waveSpeed of 6, the win
// comes 0.8 s after the last wave starts, and that wave needs about 0.33 s.
constexpr float WIN_WAIT_SECONDS = 0.6f;

// A kinematic body still moves by its velocity, so both velocities are cleared or the child would
// drift on after the release.
void Hold(Engine::Rigidbody2D& body) {
    body.SetVelocity({0.0f, 0.0f});
    body.SetAngularVelocity(0.0f);
    body.SetBodyType(Engine::RigidbodyType2D::Kinematic);
}

// The emitter and the collider are different components, so they are matched by the object they
// share. An emitter that is gone matches nothing.
bool OnObjectOf(const Engine::Ref<Tools::TriggerEmitter>& hand, const Engine::Collider2D& collider) {
    const Tools::TriggerEmitter* emitter = hand.Get();
    return emitter != nullptr && &emitter->GetSceneObject() == &collider.GetSceneObject();
}

// A later match replaces the earlier one.
void Join(bool& connected, Engine::Ref<Engine::Collider2D>& target, Engine::Collider2D& other) {
    target = &other;
    connected = true;
}

// Only the hand it holds lets it go.
void Unjoin(bool& connected, Engine::Ref<Engine::Collider2D>& target, const Engine::Collider2D& other) {
    // If a hand touches A and then B, the target is B, and A's later exit leaves the join
    // standing.
    if (target.Get() == &other) {
        connected = false;
        target = nullptr;
    }
}

glm::quat AboutScreenAxis(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
}

}  // namespace

void Level208::Start() {
    // The handlers capture the index and look the child up at each event, so they survive a
    // reallocation of Humans, but the order of the list must not change after this.
    for (size_t i = 0; i < Humans.size(); ++i) {
        Human& human = Humans[i];
        Engine::Rigidbody2D* body = human.PhysicsBody.Get();
        Tools::DraggerWithPhysics* dragger = human.Dragger.Get();
        if (body != nullptr && dragger != nullptr) {
            body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
            dragger->onDragStarted.Subscribe([this, i] { OnDragStarted(Humans[i]); });
            dragger->onDragEnded.Subscribe([this, i] { OnDragEnded(Humans[i]); });
        }
        if (Tools::TriggerEmitter* left = human.LeftHandTriggerEmitter.Get()) {
            left->onTriggerEnter2D.Subscribe(
                [this, i](Engine::Collider2D& other) { OnLeftHandEnter(Humans[i], other); });
            left->onTriggerExit2D.Subscribe(
                [this, i](Engine::Collider2D& other) { OnLeftHandExit(Humans[i], other); });
        }
        if (Tools::TriggerEmitter* right = human.RightHandTriggerEmitter.Get()) {
            right->onTriggerEnter2D.Subscribe(
                [this, i](Engine::Collider2D& other) { OnRightHandEnter(Humans[i], other); });
            right->onTriggerExit2D.Subscribe(
                [this, i](Engine::Collider2D& other) { OnRightHandExit(Humans[i], other); });
        }
    }
}

void Level208::OnDragStarted(Human& human) {
    // Without this, a drag during the closing sequence would make the body dynamic again while the
    // row is being placed.
    if (isLevelFinished) {
        return;
    }
    if (Engine::Rigidbody2D* body = human.PhysicsBody.Get()) {
        body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    }
}

void Level208::OnDragEnded(Human& human) {
    // Judged on the joins as they stand at the release: making the body kinematic ends its contacts
    // at once (they begin again at the next physics step), and a finished level ignores those exits.
    const bool complete = !isLevelFinished && CheckWinCondition();
    // Must be set before Hold, whose contact exits would otherwise clear the joins. As complete
    // needs the flag to be clear, the sequence starts at most once.
    isLevelFinished = isLevelFinished || complete;
    if (Engine::Rigidbody2D* body = human.PhysicsBody.Get()) {
        Hold(*body);
    }
    if (complete) {
        StartCoroutine(AlignAndPlayWaveSequence());
    }
}

bool Level208::IsRightHandOfAnother(const Human& human, const Engine::Collider2D& other) const {
    return IsHandOfAnother(human, other, &Human::RightHandTriggerEmitter);
}

bool Level208::IsLeftHandOfAnother(const Human& human, const Engine::Collider2D& other) const {
    return IsHandOfAnother(human, other, &Human::LeftHandTriggerEmitter);
}

bool Level208::IsHandOfAnother(const Human& human, const Engine::Collider2D& other, HandEmitter hand) const {
    return std::any_of(Humans.begin(), Humans.end(), [&](const Human& another) {
        // The child is told apart by address, so `human` must be an element of Humans; a copy
        // would match its own hand.
        return &another != &human && OnObjectOf(another.*hand, other);
    });
}

void Level208::OnLeftHandEnter(Human& human, Engine::Collider2D& other) {
    // Only left to right counts. Each hand reports its own contact, so one clasp is recorded
    // separately on both children.
    if (!isLevelFinished && IsRightHandOfAnother(human, other)) {
        Join(human.LeftHandConnected, human.currentLeftTarget, other);
    }
}

void Level208::OnLeftHandExit(Human& human, Engine::Collider2D& other) {
    if (!isLevelFinished) {
        Unjoin(human.LeftHandConnected, human.currentLeftTarget, other);
    }
}

void Level208::OnRightHandEnter(Human& human, Engine::Collider2D& other) {
    if (!isLevelFinished && IsLeftHandOfAnother(human, other)) {
        Join(human.RightHandConnected, human.currentRightTarget, other);
    }
}

void Level208::OnRightHandExit(Human& human, Engine::Collider2D& other) {
    if (!isLevelFinished) {
        Unjoin(human.RightHandConnected, human.currentRightTarget, other);
    }
}

bool Level208::CheckWinCondition() const {
    // A hand the arm type does not ask for is ignored, joined or not: a Left child holding only
    // with its right hand still fails.
    return std::all_of(Humans.begin(), Humans.end(), [](const Human& human) {
        switch (human.ArmType) {
            case ArmType::Right:
                return human.RightHandConnected;
            case ArmType::Left:
                return human.LeftHandConnected;
            case ArmType::Both:
                break;
        }
        return human.LeftHandConnected && human.RightHandConnected;
    });
}

Engine::Routine Level208::AlignAndPlayWaveSequence() {
    Kit::PlaySoundOnce(winLaughSFX);
    PlayHaptic(HapticPresetType::Success);

    // The row is laid out by the children's objects; a child without one stays out of it.
    std::vector<Human*> row;
    for (Human& human : Humans) {
        if (Tools::DraggerWithPhysics* dragger = human.Dragger.Get()) {
            dragger->SetEnabled(false);
        }
        if (Engine::Rigidbody2D* body = human.PhysicsBody.Get()) {
            Hold(*body);
            row.push_back(&human);
        }
    }
    // Reads the body unchecked, which holds because only children with a body enter the row and
    // every use comes before the first wait.
    const auto xOf = [](const Human* human) { return human->PhysicsBody->GetTransform().Position().x; };
    // Left to right order decides who waves with whom; children at the same x keep their list
    // order.
    std::stable_sort(row.begin(), row.end(), [&](const Human* a, const Human* b) { return xOf(a) < xOf(b); });

    const size_t count = row.size();
    float centre = 0.0f;
    for (const Human* human : row) {
        centre += xOf(human) / static_cast<float>(count);
    }
    // Kept as references and looked up again each frame, since a body may go away while the
    // coroutine waits.
    std::vector<Engine::Ref<Engine::Rigidbody2D>> bodies;
    std::vector<glm::vec3> starts;
    std::vector<glm::vec3> targets;
    for (size_t k = 0; k < count; ++k) {
        bodies.emplace_back(row[k]->PhysicsBody);
        starts.push_back(row[k]->PhysicsBody->GetTransform().Position());
        // Spreads the row evenly about its mean x: three children with a gap of 1.5 and a centre
        // of 0 go to -1.5, 0 and 1.5.
        const float x =
            centre - gapDistance * static_cast<float>(count - 1) * 0.5f + gapDistance * static_cast<float>(k);
        targets.emplace_back(x, targetWinYPosition, 0.0f);
    }
    const auto place = [&](float t) {
        for (size_t k = 0; k < count; ++k) {
            if (Engine::Rigidbody2D* body = bodies[k].Get()) {
                // The last step usually carries t past 1; the clamp keeps the child from
                // overshooting its place.
                body->GetTransform().SetPosition(starts[k] +
                                                 (targets[k] - starts[k]) * std::clamp(t, 0.0f, 1.0f));
            }
        }
    };
    for (float t = 0.0f; t < 1.0f;) {
        t += Engine::Time::DeltaTime() / alignmentDuration;
        place(t);
        co_yield Engine::Wait::NextFrame();
    }
    place(1.0f);

    // The right hand of each child waves with the left hand of the next one.
    for (size_t k = 0; k + 1 < count; ++k) {
        // A missing pivot skips the wave but not the delay. The waves are not waited for, so at
        // the default settings each pair starts while the one before is still moving.
        if (row[k]->RightHandCenter && row[k + 1]->LeftHandCenter) {
            StartCoroutine(AnimateJointPair(row[k]->RightHandCenter, row[k + 1]->LeftHandCenter));
        }
        co_yield Engine::Wait::Seconds(delayBetweenPairs);
    }
    co_yield Engine::Wait::Seconds(WIN_WAIT_SECONDS);
    Win(0.5f, 2.0f);
}

// The references are taken by value because the coroutine outlives the call that starts it.
Engine::Routine Level208::AnimateJointPair(Engine::Ref<Engine::SceneObject> rightArm,
                                           Engine::Ref<Engine::SceneObject> leftArm) {
    if (!rightArm || !leftArm) {
        co_return;
    }
    const glm::quat rightStart = rightArm->GetTransform().Rotation();
    const glm::quat leftStart = leftArm->GetTransform().Rotation();
    // The raised pose is a fixed rotation, not a turn added to the start. The signs mirror because
    // the right arm points along +x and the left along -x, so opposite turns lift both.
    const glm::quat rightUp = AboutScreenAxis(waveUpAngle);
    const glm::quat leftUp = AboutScreenAxis(-waveUpAngle);
    const auto swing = [&](float t, bool up) {
        const float s = std::min(t, 1.0f);
        if (Engine::SceneObject* right = rightArm.Get()) {
            right->GetTransform().SetRotation(up ? glm::slerp(rightStart, rightUp, s)
                                                 : glm::slerp(rightUp, rightStart, s));
        }
        if (Engine::SceneObject* left = leftArm.Get()) {
            left->GetTransform().SetRotation(up ? glm::slerp(leftStart, leftUp, s)
                                                : glm::slerp(leftUp, leftStart, s));
        }
    };
    // Up, then back down to the start pose. At a waveSpeed of 6 and frames of 0.02 s, t grows by
    // 0.12, so each half takes nine frames, the ninth capped from 1.08 to 1.
    for (const bool up : {true, false}) {
        for (float t = 0.0f; t < 1.0f;) {
            t += Engine::Time::DeltaTime() * waveSpeed;
            swing(t, up);
            co_yield Engine::Wait::NextFrame();
        }
    }
}

}  // namespace Plumwick::Levels
