#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"

class AnimationTrigger;

// The typed answer's reactions: on a wrong answer the shown letters fall out of the field as
// separate texts that drift, turn and fade; on a right one the correct effect plays.
class InputFieldDropAnimation final : public Engine::Component {
public:
    Engine::Ref<Engine::InputField> input;
    // Parent of the falling letters.
    Engine::Ref<Engine::RectTransform> spawnParent;
    // The nearest canvas on or above spawnParent when left empty; gives the screen camera.
    Engine::Ref<Engine::Canvas> targetCanvas;
    bool bringLettersToFront = true;
    // In the parent's local units; its absolute value is used.
    float fallDistance = 400.0f;
    float duration = 0.6f;
    Engine::Ease ease = Engine::Ease::InQuad;
    float randomXJitter = 25.0f;
    float randomRotZ = 20.0f;
    bool fadeOut = true;
    glm::vec3 startScale{1.0f};
    Engine::Ref<AnimationTrigger> correctEffect;

    // Replaces the letters of an earlier drop and drops the letters the field shows now (spaces
    // make none). The field's text is left as it is. Missing references drop nothing.
    void DropLetters();
    // Activates the correct effect's object and plays it (nothing without one).
    void AnimateCorrectEffect();

    // The letters of the last drop; destroyed ones read empty.
    const std::vector<Engine::Ref<Engine::UIText>>& Spawned() const { return spawned; }

private:
    void ClearSpawned();

    std::vector<Engine::Ref<Engine::UIText>> spawned;
};
