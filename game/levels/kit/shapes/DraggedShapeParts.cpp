/*
 * Looks up the missing parts of a dragged shape from its dragger's object.
 */
#include "game/levels/kit/shapes/DraggedShapeParts.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"

namespace Plumwick::Levels {

void FillDraggedShapeParts(const Engine::Ref<Tools::DraggerWithPhysics>& dragger,
                           Engine::Ref<Engine::SpriteRenderer>& picture,
                           Engine::Ref<AnimationTrigger>& outline, Engine::Ref<Engine::Rigidbody2D>& body) {
    const Tools::DraggerWithPhysics* alive = dragger.Get();
    // An unset or dead dragger leaves all three references as they were.
    if (alive == nullptr) {
        return;
    }
    const Engine::SceneObject& object = alive->GetSceneObject();
    // Each reference is tested on its own, so a shape with only its picture set keeps it and still
    // gets its outline and body searched for. Calling again repeats the search only for parts
    // still empty.
    if (!picture) {
        picture = object.GetComponentInChildren<Engine::SpriteRenderer>(true);
    }
    if (!outline) {
        outline = object.GetComponentInChildren<AnimationTrigger>(true);
    }
    if (!body) {
        body = object.GetComponentInChildren<Engine::Rigidbody2D>(true);
    }
}

}  // namespace Plumwick::Levels
