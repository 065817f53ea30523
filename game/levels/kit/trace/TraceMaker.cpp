/*
 * Makes sprite copies for the trail whose timing the base class decides. Each copy takes the
 * object's colour and world pose, joins the shared list and then plays its out animation.
 */
#include "game/levels/kit/trace/TraceMaker.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/FadeableComponent.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Plumwick::Tools {

void TraceMaker::MakeTrace() {
    Engine::SceneObject& trace = CreateTraceObject("Trace_" + std::to_string(traces.size() + 1));
    auto& renderer = trace.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(traceSprite);
    // Stays white when the object has no sprite renderer of its own.
    Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    if (const auto* own = GetComponent<Engine::SpriteRenderer>()) {
        // A sliced sprite gets its extent from the size as well as the scale, so the size is
        // copied too.
        if (own->DrawMode() == Engine::SpriteDrawMode::Sliced) {
            renderer.SetDrawMode(Engine::SpriteDrawMode::Sliced);
            renderer.SetSize(own->Size());
        }
        color = own->GetColor();
    }
    color.a = traceInitialFade;
    renderer.SetColor(color);

    // PlayOut looks for this trigger and starts nothing without it.
    trace.AddComponent<AnimationTrigger>();
    trace.AddComponent<FadeableComponent>().SetOriginAlpha();

    const Engine::Transform& own = GetTransform();
    Engine::Transform& transform = trace.GetTransform();
    const glm::vec3 worldScale = own.LossyScale();
    const Engine::Transform* parent = transform.Parent();
    transform.SetPosition(own.Position());
    // An object of world scale 0.6 under a parent of scale 2 gives a local 0.3, and 0.3 * 2 is 0.6
    // again.
    transform.SetRotation(own.Rotation());
    // Under the parent the world scale is kept, so the trace matches the object on screen.
    transform.SetLocalScale(parent != nullptr ? worldScale / parent->LossyScale() : worldScale);

    traces.emplace_back(&trace);
    PlayOut(trace);
    RecordLatestTrace();
}

}  // namespace Plumwick::Tools
