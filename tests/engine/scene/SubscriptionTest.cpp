/*
 * Exercises how long a handler stays on an Event, LatchedEvent or UiEvent when it is tied to the
 * Subscription that Listen returns. Handlers append a label and the raised value to a shared Calls
 * vector, or bump a counter, so an expected list checks both who was called and in what order.
 * Later tests go through components, which tie handlers to Awake, enabling and destruction, and
 * through RuntimeSubscription, whose copies start empty so that a cloned component can hold one.
 */
#include "engine/scene/Subscription.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiEvent.h"
#include "tests/support/HeadlessEngine.h"

using namespace Engine;

namespace {

using Calls = std::vector<std::string>;

// Writes one entry per call, such as "a1" for name a and value 1. The vector is borrowed, so it
// has to outlive any raise that can still reach the listener.
struct Listener {
    std::string name;
    Calls* calls;
    void OnValue(int value) { calls->push_back(name + std::to_string(value)); }
};

}  // namespace

TEST(Subscription, EndsItsHandlerWhenDestroyed) {
    Calls calls;
    Event<int> event;
    Listener a{"a", &calls};
    {
        const Subscription subscription = event.Listen(a, &Listener::OnValue);
        EXPECT_TRUE(subscription.IsActive());
        event.Invoke(1);
    }
    event.Invoke(2);
    EXPECT_EQ(calls, (Calls{"a1"}));
}

TEST(Subscription, MoveCarriesTheHandlerAndTheEmptiedSideEndsNothing) {
    Calls calls;
    Event<int> event;
    Listener a{"a", &calls};
    // The optional lets the moved-from Subscription be destroyed early, while moved still holds
    // the handler. If the emptied side ended anything in its destructor, "a1" would be missing.
    std::optional<Subscription> first(event.Listen(a, &Listener::OnValue));
    Subscription moved(std::move(*first));
    EXPECT_FALSE(first->IsActive());
    first.reset();
    event.Invoke(1);

    Subscription assigned;
    assigned = std::move(moved);
    moved.Reset();
    event.Invoke(2);
    assigned.Reset();
    event.Invoke(3);
    EXPECT_EQ(calls, (Calls{"a1", "a2"}));
}

TEST(Subscription, MoveAssignEndsTheHandlerItHeldBefore) {
    Calls calls;
    Event<int> event;
    Listener a{"a", &calls};
    Listener b{"b", &calls};
    Subscription subscription = event.Listen(a, &Listener::OnValue);
    // The right-hand side runs first, so for a moment both handlers are registered; the assignment
    // then ends the one of a and takes over the one of b.
    subscription = event.Listen(b, &Listener::OnValue);
    event.Invoke(1);
    EXPECT_EQ(calls, (Calls{"b1"}));
}

TEST(Subscription, ResetEndsAtOnceAndAgainChangesNothing) {
    Calls calls;
    Event<int> event;
    Listener a{"a", &calls};
    Subscription subscription = event.Listen(a, &Listener::OnValue);
    subscription.Reset();
    EXPECT_FALSE(subscription.IsActive());
    subscription.Reset();
    event.Invoke(1);
    EXPECT_TRUE(calls.empty());
}

TEST(Subscription, EachListenIsOneHandlerBesideTheSubscribedPair) {
    Calls calls;
    Event<int> event;
    Listener a{"a", &calls};
    event.Subscribe(a, &Listener::OnValue);
    Subscription one = event.Listen(a, &Listener::OnValue);
    Subscription two = event.Listen(a, &Listener::OnValue);
    // Three handlers now exist for the same target and method. Ending one leaves two, hence "a1"
    // twice; Unsubscribe then takes away the subscribed one and leaves the second listened one,
    // hence a single "a2".
    one.Reset();
    event.Invoke(1);
    // Ending a listened handler leaves the identity-subscribed one, and the other way round.
    event.Unsubscribe(a, &Listener::OnValue);
    event.Invoke(2);
    EXPECT_EQ(calls, (Calls{"a1", "a1", "a2"}));
}

TEST(Subscription, EndedDuringARaiseIsNotCalledInIt) {
    Calls calls;
    Event<int> event;
    Listener b{"b", &calls};
    Subscription later;
    Subscription self;
    const Subscription first = event.Listen([&](int value) {
        calls.push_back("first" + std::to_string(value));
        later.Reset();
        self.Reset();
    });
    // Ends itself from inside its own call; its closure lives until the raise is over.
    self = event.Listen([&, text = std::string("self")](int value) {
        calls.push_back(text + std::to_string(value));
        self.Reset();
    });
    later = event.Listen(b, &Listener::OnValue);
    // The handler of first was registered first, so it runs first and ends the two behind it
    // before the raise gets to them; neither "b1" nor "self1" appears.
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(calls, (Calls{"first1", "first2"}));
}

TEST(Subscription, OutlivingItsEventEndsAsANoOp) {
    Calls calls;
    Listener a{"a", &calls};
    Subscription subscription;
    {
        Event<int> event;
        subscription = event.Listen(a, &Listener::OnValue);
        event.Invoke(1);
    }
    EXPECT_FALSE(subscription.IsActive());
    subscription.Reset();
    EXPECT_EQ(calls, (Calls{"a1"}));
}

TEST(Subscription, EventDestroyedByItsOwnHandlerLeavesTheSubscriptionsHarmless) {
    // Held by pointer so that a handler can destroy the event while Invoke is still running on it.
    // The count stays at 1 because other, next in line, is no longer called.
    auto event = std::make_unique<Event<int>>();
    int calls = 0;
    Subscription other;
    const Subscription killer = event->Listen([&](int) {
        ++calls;
        event.reset();
    });
    other = event->Listen([&](int) { ++calls; });
    event->Invoke(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(other.IsActive());
}

TEST(Subscription, ACopyOfTheEventHasNoneOfTheOriginalsHandlers) {
    Calls calls;
    Listener a{"a", &calls};
    auto original = std::make_unique<Event<int>>();
    Subscription subscription = original->Listen(a, &Listener::OnValue);
    // Copied while the handler is still attached. When the original goes, the subscription becomes
    // inactive instead of passing to the copy, and a raise on a copy of that copy reaches nobody.
    const Event<int> copy(*original);
    original.reset();
    EXPECT_FALSE(subscription.IsActive());
    Event<int> copied(copy);
    copied.Invoke(1);
    EXPECT_TRUE(calls.empty());
}

TEST(Subscription, LatchedEventAlreadyRaisedCallsAtOnceAndKeepsNothing) {
    Calls calls;
    Listener a{"a", &calls};
    LatchedEvent<int> ready;
    Subscription early = ready.Listen(a, &Listener::OnValue);
    ready.Invoke(1);
    early.Reset();
    // The event was already raised with 1, so Listen calls the handler on the spot with that kept
    // value, giving the second "a1". Nothing stays registered, so late is inactive and the raise
    // of 2 adds nothing.
    const Subscription late = ready.Listen(a, &Listener::OnValue);
    EXPECT_FALSE(late.IsActive());
    ready.Invoke(2);
    EXPECT_EQ(calls, (Calls{"a1", "a1"}));
}

TEST(Subscription, UiEventListenerEndsWithItsSubscription) {
    Calls calls;
    Listener a{"a", &calls};
    UiEvent<int> onValueChanged;
    Subscription subscription = onValueChanged.Listen(a, &Listener::OnValue);
    onValueChanged.Invoke(1);
    subscription.Reset();
    onValueChanged.Invoke(2);
    EXPECT_EQ(calls, (Calls{"a1"}));
}

namespace {

// A bus with static handlers, in the shape of the game's event facades.
struct PingBus {
    // Static, so handlers left on it would carry over into the next test in the same process; the
    // fixture's TearDown clears it.
    static inline Event<int> s_ping;
    template <class T, class M>
    static Subscription Listen(T* target, M method) {
        return s_ping.Listen(target, method);
    }
};

class Source final : public Component {
public:
    Event<int> onValue;
};

// Listens in Awake until destroyed and in OnEnable while enabled, as levels and panels do.
class Watcher final : public Component {
public:
    Ref<Source> source;
    Calls* calls = nullptr;
    bool raiseInOnDisable = false;

protected:
    // Needs source and calls to be set already: without a source that listen is skipped, and the
    // handlers write through calls unchecked.
    void Awake() override {
        if (Source* s = source.Get()) {
            Listen(s->onValue, &Watcher::OnLife);
        }
        Listen<PingBus>(&Watcher::OnBusLife);
    }
    void OnEnable() override {
        if (Source* s = source.Get()) {
            ListenWhileEnabled(s->onValue, &Watcher::OnEnabled);
        }
        ListenWhileEnabled<PingBus>(&Watcher::OnBusEnabled);
    }
    void OnDisable() override {
        if (raiseInOnDisable) {
            PingBus::s_ping.Invoke(0);
        }
    }

private:
    void OnLife(int value) { calls->push_back("life" + std::to_string(value)); }
    void OnEnabled(int value) { calls->push_back("enabled" + std::to_string(value)); }
    void OnBusLife(int value) const { calls->push_back("busLife" + std::to_string(value)); }
    void OnBusEnabled(int value) { calls->push_back("busEnabled" + std::to_string(value)); }
};

class ComponentListenTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& sourceObject = SceneObject::Create("Source");
        source = &sourceObject.AddComponent<Source>();
        auto& watcherObject = SceneObject::Create("Watcher");
        // Holds Awake back until the scope closes at the end of SetUp. Run inside AddComponent, it
        // would find source and calls still null.
        BuildScope scope;
        watcher = &watcherObject.AddComponent<Watcher>();
        watcher->source = Ref<Source>(source);
        watcher->calls = &calls;
    }
    void TearDown() override { PingBus::s_ping.RemoveAllListeners(); }

    void Raise(int value) {
        source->onValue.Invoke(value);
        PingBus::s_ping.Invoke(value);
    }

    // Declared first, so destroyed last: calls is gone by then, and a handler raised during the
    // engine's teardown would write to a dead vector.
    Plumwick::Testing::HeadlessEngine engine;
    Calls calls;
    Source* source = nullptr;
    Watcher* watcher = nullptr;
};

}  // namespace

TEST_F(ComponentListenTest, WhileEnabledHandlersEndAtDisableAndComeBackOnceAtEnable) {
    Raise(1);
    watcher->SetEnabled(false);
    Raise(2);
    // OnEnable listens again, while Awake does not run a second time. Had disabling left the old
    // handlers in place, "enabled3" and "busEnabled3" would each appear twice.
    watcher->SetEnabled(true);
    Raise(3);
    EXPECT_EQ(calls, (Calls{"life1", "enabled1", "busLife1", "busEnabled1", "life2", "busLife2", "life3",
                            "enabled3", "busLife3", "busEnabled3"}));
}

TEST_F(ComponentListenTest, DeactivatingTheObjectEndsOnlyTheWhileEnabledHandlers) {
    watcher->GetSceneObject().SetActive(false);
    Raise(1);
    EXPECT_EQ(calls, (Calls{"life1", "busLife1"}));
}

TEST_F(ComponentListenTest, TheDisableHookStillReachesItsHandlers) {
    watcher->raiseInOnDisable = true;
    watcher->SetEnabled(false);
    // Both bus handlers hear the 0 raised in OnDisable, so the while-enabled one is ended after
    // the hook has run, not before it.
    EXPECT_EQ(calls, (Calls{"busLife0", "busEnabled0"}));
}

TEST_F(ComponentListenTest, AllHandlersEndAtOnDestroyAtTheEndOfTheFrame) {
    Engine::Destroy(watcher->GetSceneObject());
    // Marked only until the frame ends, as handlers a component removes in OnDestroy are.
    Raise(1);
    engine.Frame();
    Raise(2);
    EXPECT_EQ(calls, (Calls{"life1", "enabled1", "busLife1", "busEnabled1"}));
}

TEST_F(ComponentListenTest, TheSourceDestroyedFirstLeavesTheListenerSafeToEnd) {
    // Leaves the watcher holding subscriptions to an event that no longer exists, one ended by
    // disabling and one by destruction. The fixture's source pointer dangles from here on, so the
    // bus is raised directly instead of through Raise.
    Engine::DestroyImmediate(source->GetSceneObject());
    PingBus::s_ping.Invoke(1);
    watcher->SetEnabled(false);
    Engine::DestroyImmediate(watcher->GetSceneObject());
    PingBus::s_ping.Invoke(2);
    EXPECT_EQ(calls, (Calls{"busLife1", "busEnabled1"}));
}

TEST_F(ComponentListenTest, KeptSubscriptionEndsWithTheComponent) {
    int calls = 0;
    struct Keeper final : Component {
        using Component::Keep;
    };
    auto& keeper = SceneObject::Create("Keeper").AddComponent<Keeper>();
    keeper.Keep(source->onValue.Listen([&](int) { ++calls; }));
    source->onValue.Invoke(1);
    Engine::DestroyImmediate(keeper.GetSceneObject());
    source->onValue.Invoke(2);
    EXPECT_EQ(calls, 1);
}

TEST(RuntimeSubscription, ACopyStartsEmptyAndAnAssignedCopyKeepsItsOwn) {
    Event<int> event;
    Calls calls;
    Listener a{"a", &calls};
    Listener b{"b", &calls};
    RuntimeSubscription first;
    first = event.Listen(a, &Listener::OnValue);
    RuntimeSubscription copy(first);
    RuntimeSubscription other;
    other = event.Listen(b, &Listener::OnValue);
    // Assigning from first neither brings over a's handler nor ends b's, so other still stands for
    // b. The first raise therefore gives "a1" and "b1", and resetting the empty copy has not
    // changed that.
    other = first;
    EXPECT_FALSE(copy.IsActive());
    EXPECT_TRUE(other.IsActive());
    copy.Reset();
    event.Invoke(1);
    first = event.Listen(a, &Listener::OnValue);  // replaces: still one handler of a, now after b's
    event.Invoke(2);
    first.Reset();
    event.Invoke(3);
    EXPECT_EQ(calls, (Calls{"a1", "b1", "b2", "a2", "b3"}));
}

namespace {

// Listens in Awake through a member, as cells and panels that the engine clones do.
class Follower final : public Component {
public:
    Ref<Source> source;
    int* heard = nullptr;

protected:
    void Awake() override {
        if (Source* s = source.Get()) {
            _value = s->onValue.Listen(*this, &Follower::OnValue);
        }
    }

private:
    void OnValue(int) { ++*heard; }

    // A cloned component starts with an empty one, which its own Awake fills. If the clone shared
    // the original's, destroying the clone would end the original's handler too.
    RuntimeSubscription _value;
};

}  // namespace

TEST(RuntimeSubscription, AClonedComponentListensOnItsOwnAndEndsOnlyItsOwn) {
    Plumwick::Testing::HeadlessEngine engine;
    Source& source = SceneObject::Create("Source").AddComponent<Source>();
    int heard = 0;
    SceneObject& original = SceneObject::Create("Follower");
    {
        BuildScope scope;
        Follower& follower = original.AddComponent<Follower>();
        follower.source = Ref<Source>(&source);
        follower.heard = &heard;
    }
    SceneObject& clone = Instantiate(original);
    source.onValue.Invoke(1);
    EXPECT_EQ(heard, 2) << "the original's handler and the clone's own";
    Engine::DestroyImmediate(clone);
    source.onValue.Invoke(2);
    EXPECT_EQ(heard, 3) << "the original still hears";
}
