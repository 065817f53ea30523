/*
 * Builds a float tween that reads and writes one named material value, targeting the material's
 * owner when it has one.
 */
#include "engine/tween/MaterialTweens.h"

#include <string>

#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"

namespace Engine {

Tweener<float> MaterialTweens::Float(Material& material, std::string_view name, float end, float duration) {
    Material* m = &material;
    // Each lambda keeps its own string, because the characters behind a string_view may be gone
    // when the tween runs.
    auto getter = [m, key = std::string(name)] { return m->GetFloat(key); };
    auto setter = [m, key = std::string(name)](const float& value) { m->SetFloat(key, value); };
    if (const Object* owner = material.Owner(); owner != nullptr) {
        return Tweens::To<float>(*owner, std::move(getter), std::move(setter), end, duration);
    }
    return Tweens::To<float>(std::move(getter), std::move(setter), end, duration);
}

}  // namespace Engine
