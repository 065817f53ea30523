/*
 * Turns swipes on the triangles into fills or shakes and wins once the last triangle is filled.
 * Each swiper reports through two events: one for a swipe as such, which leads to a delayed shake
 * check, and one for its first option, which leads to Fill. The filled flag ties the two together,
 * since the delayed check reads what Fill may have set in the meantime. Fill also raises the count
 * that Check compares with the number of triangles.
 */
#include "game/levels/001-100/Level58/Level58.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/tween/MaterialTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/common/Managers/HapticPresetType.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/gesture/Swiper.h"

namespace Plumwick::Levels {
namespace {

constexpr float SHAKE_STRENGTH = 0.1f;
constexpr int SHAKE_VIBRATO = 10;
constexpr float SHAKE_RANDOMNESS = 90.0f;
// As long as FILL_SECONDS, so the common bump comes as the last fill reaches its end.
constexpr float OUTER_ANIMATION_DELAY = 1.0f;

}  // namespace

void Level58::Start() {
    const Engine::Ref<Level58> self(this);
    for (size_t i = 0; i < triangles.size(); ++i) {
        Tools::Swiper* swiper = triangles[i].TriangleSwiper.Get();
        if (swiper == nullptr) {
            continue;
        }
        // The handlers keep the index and look the triangle up when they run, so they hold no
        // reference into the vector. The Ref to the level turns them into no-ops once it is gone.
        swiper->onSwiped.Subscribe([self, i] {
            if (Level58* level = self.Get()) {
                level->OnSwiped(i);
            }
        });
        if (!swiper->swipeOptions.empty()) {
            swiper->swipeOptions.front().onSwiped.Subscribe([self, i] {
                if (Level58* level = self.Get()) {
                    level->Fill(i);
                }
            });
        }
    }
}

void Level58::OnSwiped(size_t index) {
    ExtensionMethods::WaitAndDo(*this, SHAKE_CHECK_DELAY, [this, index] {
        // Whichever of the two events comes first, the result is the same: a right swipe has set
        // filled by now, and a wrong one has left it false.
        if (!triangles[index].filled) {
            Shake(index);
        }
    });
}

void Level58::Shake(size_t index) {
    Triangle& triangle = triangles[index];
    Tools::Swiper* swiper = triangle.TriangleSwiper.Get();
    Engine::Transform* parent = triangle.TriangleParentTransform.Get();
    // Both are needed before the swiper is switched off, because only the end of the parent's
    // shake switches it on again.
    if (swiper == nullptr || parent == nullptr) {
        return;
    }
    // Without this a second swipe could start another shake while the parent is still off its
    // resting place.
    swiper->isActive = false;
    const Engine::Ref<Tools::Swiper> swiperRef(swiper);
    Engine::TransformTweens::ShakePosition(*parent, SHAKE_SECONDS, SHAKE_STRENGTH, SHAKE_VIBRATO,
                                           SHAKE_RANDOMNESS, false, true)
        .OnComplete([swiperRef] {
            if (Tools::Swiper* again = swiperRef.Get()) {
                again->isActive = true;
            }
        });
    if (!shakeSFX.empty()) {
        Engine::Audio::PlaySound(shakeSFX);
    }
    PlayHaptic(HapticPresetType::Warning);
}

void Level58::Fill(size_t index) {
    Triangle& triangle = triangles[index];
    // Keeps a triangle from being counted twice, which would win with another one still empty.
    if (triangle.filled) {
        return;
    }
    // Set at the start of the fill, not at its end, so that a shake check falling due within the
    // fill's second finds it true.
    triangle.filled = true;
    if (Engine::SpriteRenderer* fill = triangle.TriangleFillingSpriteRenderer.Get()) {
        Engine::Material& material = fill->GetMaterial();
        // The fill starts from 1 whatever the material held before.
        material.SetFloat(Engine::Material::CLIP_UV_UP, 1.0f);
        const Engine::Ref<AnimationTrigger> outer = triangle.OuterAnimationTrigger;
        Engine::MaterialTweens::Float(material, Engine::Material::CLIP_UV_UP, 0.0f, FILL_SECONDS)
            .OnComplete([outer] {
                if (AnimationTrigger* trigger = outer.Get()) {
                    trigger->TriggerAnimation();
                }
            });
    }
    // Unlike in Shake, nothing here turns the swiper back on: a filled triangle is done.
    if (Tools::Swiper* swiper = triangle.TriangleSwiper.Get()) {
        swiper->isActive = false;
    }
    ++filledTriangleCount;
    Check();
    if (!growSFX.empty()) {
        Engine::Audio::PlaySound(growSFX);
    }
    PlayHaptic(HapticPresetType::Success);
}

void Level58::Check() {
    // With four triangles the first three fills return here; the fourth makes 4 < 4 false and
    // wins.
    if (filledTriangleCount < static_cast<int>(triangles.size())) {
        return;
    }
    Win(1.0f, 2.0f);
    ExtensionMethods::WaitAndDo(*this, OUTER_ANIMATION_DELAY, [this] {
        for (const Triangle& triangle : triangles) {
            if (AnimationTrigger* trigger = triangle.OuterAnimationTrigger.Get()) {
                trigger->TriggerAnimation();
            }
        }
    });
}

}  // namespace Plumwick::Levels
