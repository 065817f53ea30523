/*
 * Plays the hit tween on a transform and samples its z angle: it must reach -30 degrees halfway,
 * swing past 0 on the way back, settle at 0 and then be inactive.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Utilities/ExtensionMethods.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/support/HeadlessEngine.h"

namespace {

// The z angle of the world rotation in (-180, 180].
float AngleZ(const Engine::Transform& t) {
    return Engine::Mathf::DeltaAngle(0.0f, Engine::Mathf::ToEuler(t.Rotation()).z);
}

TEST(ExtensionMethodsDoHit, TurnsToMinusThirtyAndBackWithAnOvershoot) {
    Plumwick::Testing::HeadlessEngine engine;
    Engine::Transform& transform = Engine::SceneObject::Create("Hit").GetTransform();
    const Engine::Sequence hit = ExtensionMethods::DoHit(transform, 1.0f);
    EXPECT_TRUE(Engine::Tweens::IsTweening(transform));
    engine.Frame(0.25);
    engine.Frame(0.25);
    EXPECT_NEAR(AngleZ(transform), -30.0f, 1e-3f);
    float overshoot = -30.0f;
    // Two frames of 0.25 s used up the first half of the 1 s sequence; thirty of 1/60 s cover the
    // other half. The steps are small so that the maximum catches the brief swing past 0.
    for (int i = 0; i < 30; ++i) {
        engine.Frame(1.0 / 60.0);
        overshoot = std::max(overshoot, AngleZ(transform));
    }
    EXPECT_GT(overshoot, 1.0f);  // past 0 on the way back
    EXPECT_NEAR(AngleZ(transform), 0.0f, 1e-3f);
    EXPECT_FALSE(hit.IsActive());
}

}  // namespace
