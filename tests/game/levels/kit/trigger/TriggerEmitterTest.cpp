/*
 * Checks that a TriggerEmitter passes physics contacts on to its subscribers, stays silent while
 * switched off, and can equip its object with a trigger collider and a body. A test builds an
 * emitter, lets Record turn its six events into strings in calls, moves another object and
 * advances the engine with Steps. Contacts are found only during those steps, so each move needs
 * at least one step before calls is compared.
 */
#include "game/levels/kit/trigger/TriggerEmitter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/HeadlessEngine.h"

using namespace Engine;
using Plumwick::Tools::TriggerEmitter;

namespace {

using Calls = std::vector<std::string>;

class TriggerEmitterTest : public ::testing::Test {
protected:
    // Declared before the engine and so destroyed after it, which keeps the vector alive for
    // anything reported while the engine shuts down.
    Calls calls;
    Plumwick::Testing::HeadlessEngine engine;

    // A 2 x 2 area at the origin with the emitter's own set-up.
    TriggerEmitter& Area() {
        SceneObject& area = SceneObject::Create("Area");
        area.AddComponent<BoxCollider2D>().SetSize({2.0f, 2.0f});
        auto& emitter = area.AddComponent<TriggerEmitter>();
        emitter.SetUpCollider();
        return emitter;
    }

    // A 1 x 1 box that moves by its transform, as a dragged object does.
    static SceneObject& Tile(const std::string& name, glm::vec2 at) {
        SceneObject& tile = SceneObject::Create(name);
        tile.GetTransform().SetPosition(glm::vec3(at, 0.0f));
        // Has no body of its own; the kinematic one that SetUpCollider gives the area is enough
        // for the contact to be reported.
        tile.AddComponent<BoxCollider2D>();
        return tile;
    }

    // Writes "<event> <other object>" for each of the six events.
    void Record(TriggerEmitter& emitter) {
        const auto trigger = [this](const std::string& kind) {
            // Captures kind by value, because the returned listener outlives the call that made
            // it.
            return [this, kind](Collider2D& other) {
                calls.push_back(kind + " " + other.GetSceneObject().Name());
            };
        };
        const auto collision = [this](const std::string& kind) {
            return [this, kind](const Collision2D& record) {
                // The collider in the record is the other side's, not the emitter's own, so the
                // ground's emitter writes the crate's name.
                calls.push_back(kind + " " + record.GetCollider().GetSceneObject().Name());
            };
        };
        emitter.onTriggerEnter2D.Subscribe(trigger("TriggerEnter"));
        emitter.onTriggerStay2D.Subscribe(trigger("TriggerStay"));
        emitter.onTriggerExit2D.Subscribe(trigger("TriggerExit"));
        emitter.onCollisionEnter2D.Subscribe(collision("CollisionEnter"));
        emitter.onCollisionStay2D.Subscribe(collision("CollisionStay"));
        emitter.onCollisionExit2D.Subscribe(collision("CollisionExit"));
    }

    // One physics step per frame.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Frame(0.02);
        }
    }
};

}  // namespace

TEST_F(TriggerEmitterTest, ReportsEnterStayAndExitOfAnObjectMovedOverIt) {
    TriggerEmitter& emitter = Area();
    Record(emitter);
    SceneObject& tile = Tile("Tile", {5.0f, 0.0f});
    Steps(1);
    EXPECT_TRUE(calls.empty());

    tile.GetTransform().SetPosition({0.5f, 0.0f, 0.0f});
    // The first step brings the enter and the second the stay. After the move away, one step
    // brings the exit and the other must add nothing.
    Steps(2);
    tile.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    Steps(2);
    EXPECT_EQ(calls, (Calls{"TriggerEnter Tile", "TriggerStay Tile", "TriggerExit Tile"}));
}

TEST_F(TriggerEmitterTest, InactiveEmitterDropsEveryContactForEveryListenerUntilSwitchedBackOn) {
    TriggerEmitter& emitter = Area();
    Record(emitter);
    // A second, independent listener shows that the emitter itself holds the events back, for
    // everyone who subscribed.
    int secondListener = 0;
    emitter.onTriggerEnter2D.Subscribe([&](Collider2D&) { ++secondListener; });
    emitter.onTriggerExit2D.Subscribe([&](Collider2D&) { ++secondListener; });
    SceneObject& tile = Tile("Tile", {5.0f, 0.0f});
    Steps(1);

    emitter.isActive = false;
    tile.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    Steps(2);
    tile.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    Steps(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(secondListener, 0);

    // Switched on while overlapping: the stay steps come through, the missed enter does not.
    tile.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    // The overlap begins while the emitter is still off, so its enter is lost for good and is not
    // made up for later.
    Steps(1);
    emitter.isActive = true;
    Steps(1);
    tile.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(calls, (Calls{"TriggerStay Tile", "TriggerExit Tile"}));
    // This listener counts enters and exits but not stays, so the single call is the final exit.
    EXPECT_EQ(secondListener, 1);
}

TEST_F(TriggerEmitterTest, SolidContactsRaiseTheCollisionEventsWithTheOtherSide) {
    SceneObject& ground = SceneObject::Create("Ground");
    ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<BoxCollider2D>().SetSize({10.0f, 1.0f});
    // SetUpCollider is left out on purpose here: the box has to stay solid, or the contact would
    // raise trigger events instead.
    auto& emitter = ground.AddComponent<TriggerEmitter>();
    Record(emitter);
    SceneObject& crate = Tile("Crate", {0.0f, 1.0f});
    crate.AddComponent<Rigidbody2D>();

    // The crate's bottom starts at 0.5 and the ground's top is at 0, so it has to fall first. The
    // loop ends at the first event and gives up after 60 steps of 0.02, or 1.2 seconds.
    for (int i = 0; i < 60 && calls.empty(); ++i) {
        Steps(1);
    }
    ASSERT_EQ(calls, (Calls{"CollisionEnter Crate"}));
    Steps(1);
    EXPECT_EQ(calls.back(), "CollisionStay Crate");

    // Lifts the body clear of the ground, so the next step reports the end of the contact.
    crate.GetComponent<Rigidbody2D>()->SetPosition({0.0f, 5.0f});
    Steps(1);
    EXPECT_EQ(calls.back(), "CollisionExit Crate");
    // One unbroken contact gives one enter, however many steps it lasts.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "CollisionEnter Crate"), 1);
}

TEST_F(TriggerEmitterTest, SetUpMakesTheColliderATriggerAndEnsuresABody) {
    struct Case {
        const char* name;
        bool circle;               // start with a solid circle collider (else none)
        bool dynamicBody;          // start with a dynamic body (else none)
        ColliderShape2D shape;     // expected collider shape
        RigidbodyType2D bodyType;  // expected body type
    };
    const Case cases[] = {
        {"bare", false, false, ColliderShape2D::Box, RigidbodyType2D::Kinematic},
        {"circle", true, false, ColliderShape2D::Circle, RigidbodyType2D::Kinematic},
        {"circleWithDynamicBody", true, true, ColliderShape2D::Circle, RigidbodyType2D::Dynamic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& object = SceneObject::Create(c.name);
        if (c.circle) {
            object.AddComponent<CircleCollider2D>();
        }
        if (c.dynamicBody) {
            object.AddComponent<Rigidbody2D>();
        }
        // Adds only what is lacking: a bare object gets a box and a kinematic body, while an
        // existing circle keeps its shape and an existing dynamic body its type.
        object.AddComponent<TriggerEmitter>().SetUpCollider();

        // Exactly one collider, and below one body, shows that nothing was added beside a
        // component already there.
        ASSERT_EQ(object.GetComponents<Collider2D>().size(), 1u);
        const Collider2D& collider = *object.GetComponent<Collider2D>();
        EXPECT_EQ(collider.ShapeType(), c.shape);
        EXPECT_TRUE(collider.IsTrigger());
        ASSERT_EQ(object.GetComponents<Rigidbody2D>().size(), 1u);
        EXPECT_EQ(object.GetComponent<Rigidbody2D>()->BodyType(), c.bodyType);
    }
}
