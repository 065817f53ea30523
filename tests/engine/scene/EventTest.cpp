/*
 * Checks how Event and LatchedEvent treat their handlers: the order of calls, the identity by
 * which a subscription is ignored or removed, and what follows when a handler changes, raises,
 * destroys or throws out of the event that is calling it. Most handlers append a name, often with
 * the raised value, to a Calls list local to the test, so one comparison shows who ran, in what
 * order and how often. The last tests cover LatchedEvent, which keeps its latest raise and answers
 * later subscribers from it until Reset.
 */
#include "engine/scene/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {

using Calls = std::vector<std::string>;

// The list is held by pointer so that several listeners write into one sequence, which makes their
// relative order testable. The methods dereference it unchecked, so a listener may carry a null
// list only where the event is never raised.
struct Listener {
    std::string name;
    Calls* calls;
    void OnValue(int value) { calls->push_back(name + std::to_string(value)); }
    void OnOther(int value) { calls->push_back(name + "other" + std::to_string(value)); }
    // Being const gives this method a different pointer type from OnValue, so Subscribe has to
    // accept both kinds.
    void OnConst(int value) const { calls->push_back(name + "const" + std::to_string(value)); }
};

// Lets a test pass an object of a derived type together with a pointer to a method of its base.
struct DerivedListener : Listener {};

// Counts in place, so a handler that was given a copy would leave the original at 0.
struct Target {
    int hits = 0;
};

}  // namespace

TEST(Event, CallsHandlersInSubscriptionOrder) {
    Calls calls;
    Event<int> event;
    Listener a{"a", &calls};
    Listener b{"b", &calls};
    // The four subscriptions use a reference, a callable, a pointer and a const method. They must
    // share one ordered list: with a list per form, aconst1 could not come after fn1 and b1.
    event.Subscribe(a, &Listener::OnValue);
    event.Subscribe([&](int v) { calls.push_back("fn" + std::to_string(v)); });
    event.Subscribe(&b, &Listener::OnValue);
    event.Subscribe(a, &Listener::OnConst);
    event.Invoke(1);
    EXPECT_EQ(calls, (Calls{"a1", "fn1", "b1", "aconst1"}));
}

TEST(Event, SameObjectAndMethodTwiceIsIgnoredButOtherPairsAreNot) {
    Calls calls;
    Event<int> event;
    Listener a{"a", &calls};
    Listener b{"b", &calls};
    event.Subscribe(a, &Listener::OnValue);
    // The pointer form names the same object and method as the line above, so it adds nothing and
    // the raise gives a2 once. A different method on a, or the same method on b, is another pair
    // and is stored.
    event.Subscribe(&a, &Listener::OnValue);
    event.Subscribe(a, &Listener::OnOther);
    event.Subscribe(b, &Listener::OnValue);
    event.Invoke(2);
    EXPECT_EQ(calls, (Calls{"a2", "aother2", "b2"}));
}

TEST(Event, UnsubscribesByIdentity) {
    Calls calls;
    Event<int> event;
    Listener a{"a", &calls};
    Listener b{"b", &calls};
    event.Subscribe(a, &Listener::OnValue);
    event.Subscribe(a, &Listener::OnOther);
    event.Subscribe(b, &Listener::OnValue);
    // A lambda has no object and method to be found by, so the returned token is what removes it.
    const auto token = event.Subscribe([&](int v) { calls.push_back("fn" + std::to_string(v)); });
    const auto kept = event.Subscribe([&](int v) { calls.push_back("kept" + std::to_string(v)); });

    event.Unsubscribe(a, &Listener::OnValue);
    event.Unsubscribe(token);
    event.Unsubscribe(token);                  // twice is harmless
    event.Unsubscribe(a, &Listener::OnConst);  // never subscribed
    event.Invoke(3);
    EXPECT_EQ(calls, (Calls{"aother3", "b3", "kept3"}));
    // Removing the other lambda must not touch this token, and a raise does not use it up.
    EXPECT_TRUE(kept.IsValid());
}

TEST(Event, BaseMethodThroughADerivedObjectKeepsOneIdentity) {
    Calls calls;
    Event<int> event;
    DerivedListener d;
    d.name = "d";
    d.calls = &calls;
    event.Subscribe(d, &Listener::OnValue);
    // Names the same base object as the line above. If the two forms had separate identities, the
    // first raise would give d1 twice, and the removal through d would leave one handler behind to
    // add d2.
    event.Subscribe(static_cast<Listener&>(d), &Listener::OnValue);
    event.Invoke(1);
    event.Unsubscribe(d, &Listener::OnValue);
    event.Invoke(2);
    EXPECT_EQ(calls, (Calls{"d1"}));
}

TEST(Event, HandlerRemovedDuringARaiseBeforeItsTurnIsNotCalled) {
    Calls calls;
    Event<int> event;
    Listener late{"late", &calls};
    // Captured by reference because the remover is subscribed first, before the token it needs
    // exists; it is read during the raise, when it has been filled in.
    EventToken self;
    event.Subscribe([&](int) {
        calls.push_back("remover");
        // One removal goes by object and method, the other by token, and both targets are still
        // waiting for their turn. The raise must pass over the two and still reach the handler
        // behind them.
        event.Unsubscribe(late, &Listener::OnValue);
        event.Unsubscribe(self);
    });
    self = event.Subscribe([&](int) { calls.push_back("self"); });
    event.Subscribe(late, &Listener::OnValue);
    event.Subscribe([&](int) { calls.push_back("last"); });
    event.Invoke(1);
    EXPECT_EQ(calls, (Calls{"remover", "last"}));
}

TEST(Event, HandlerAddedDuringARaiseIsFirstCalledByTheNextRaise) {
    Calls calls;
    Event<int> event;
    bool added = false;
    event.Subscribe([&](int v) {
        calls.push_back("adder" + std::to_string(v));
        if (!added) {
            added = true;
            // Raise 1 gives adder1 alone, although the new handler is already subscribed before
            // that raise ends. Raise 2 gives adder2 and then new2.
            event.Subscribe([&](int w) { calls.push_back("new" + std::to_string(w)); });
        }
    });
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(calls, (Calls{"adder1", "adder2", "new2"}));
}

TEST(Event, NoHandlerIsCalledTwiceInARaise) {
    Calls calls;
    Event<int> event;
    Listener a{"a", &calls};
    // Removes a and subscribes it again during the raise, after a's turn has passed.
    event.Subscribe(a, &Listener::OnValue);
    bool resubscribed = false;
    event.Subscribe([&](int) {
        if (!resubscribed) {
            resubscribed = true;
            event.Unsubscribe(a, &Listener::OnValue);
            // This is a fresh subscription. A raise that walked on to entries added meanwhile
            // would reach it and give a1 twice.
            event.Subscribe(a, &Listener::OnValue);
        }
    });
    event.Invoke(1);
    EXPECT_EQ(calls, (Calls{"a1"}));
    event.Invoke(2);
    EXPECT_EQ(calls, (Calls{"a1", "a2"})) << "subscribed once, called once";
}

TEST(Event, RemoveAllListenersDuringARaiseStopsTheRest) {
    Calls calls;
    Event<int> event;
    event.Subscribe([&](int) {
        calls.push_back("first");
        // The handler making this call is removed too, so the second raise finds nobody and the
        // two raises leave a single entry.
        event.RemoveAllListeners();
    });
    event.Subscribe([&](int) { calls.push_back("second"); });
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(calls, (Calls{"first"}));
}

TEST(Event, NestedRaiseSeesTheSameRulesAndTheOuterRaiseGoesOn) {
    Calls calls;
    Event<int> event;
    event.Subscribe([&](int v) {
        calls.push_back("a" + std::to_string(v));
        // The check on 1 ends the recursion. The inner raise runs to its end first, giving a2 and
        // b2, and then the outer one goes on to b with its own value, 1.
        if (v == 1) {
            event.Invoke(2);
        }
    });
    event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    event.Invoke(1);
    EXPECT_EQ(calls, (Calls{"a1", "a2", "b2", "b1"}));
}

TEST(Event, EventDestroyedByAHandlerEndsTheRaiseSafely) {
    Calls calls;
    // Held by pointer so that a handler can end the event's life in the middle of a raise.
    auto event = std::make_unique<Event<int>>();
    event->Subscribe([&](int) {
        calls.push_back("destroyer");
        // Invoke is still on the stack here, so once this handler returns it may not read the
        // event's members, not even to look for the next handler.
        event.reset();
    });
    event->Subscribe([&](int) { calls.push_back("after"); });
    event->Invoke(1);
    EXPECT_EQ(calls, (Calls{"destroyer"}));
}

TEST(Event, ThrowingHandlerEndsTheRaiseAndLeavesTheEventUsable) {
    Calls calls;
    Event<int> event;
    const auto thrower = event.Subscribe([&](int) {
        calls.push_back("thrower");
        throw std::runtime_error("handler failed");
    });
    event.Subscribe([&](int) { calls.push_back("next"); });
    // The exception reaches whoever raised the event, and the handler after the thrower is
    // skipped. The second raise then shows that the event did not stay stuck in the first.
    EXPECT_THROW(event.Invoke(1), std::runtime_error);
    event.Unsubscribe(thrower);
    event.Invoke(2);
    EXPECT_EQ(calls, (Calls{"thrower", "next"}));
}

TEST(Event, CopyStartsEmptyAndAssignmentKeepsOwnSubscriptions) {
    Calls calls;
    Event<int> original;
    original.Subscribe([&](int) { calls.push_back("original"); });
    Event<int> copy = original;
    // A copy that had taken the handler along would write "original" here.
    copy.Invoke(1);
    EXPECT_TRUE(calls.empty());

    Event<int> assigned;
    assigned.Subscribe([&](int) { calls.push_back("assigned"); });
    // Neither takes over the handler of the right side nor drops the one already on the left.
    assigned = original;
    assigned.Invoke(1);
    original.Invoke(1);
    EXPECT_EQ(calls, (Calls{"assigned", "original"}));
}

TEST(Event, RejectsEmptyHandlers) {
    Event<int> event;
    // An empty callable, a null object and a null method are each refused at Subscribe, where the
    // caller at fault is still on the stack, not at a later raise.
    EXPECT_THROW((void)event.Subscribe(Event<int>::Handler{}), std::invalid_argument);
    EXPECT_THROW(event.Subscribe(static_cast<Listener*>(nullptr), &Listener::OnValue), std::invalid_argument);
    Listener a{"a", nullptr};
    EXPECT_THROW(event.Subscribe(a, static_cast<void (Listener::*)(int)>(nullptr)), std::invalid_argument);
}

TEST(Event, PassesReferenceArgumentsThrough) {
    Event<Target&> event;
    event.Subscribe([](Target& t) { ++t.hits; });
    event.Subscribe([](Target& t) { ++t.hits; });
    Target target;
    event.Invoke(target);
    EXPECT_EQ(target.hits, 2);
}

// --- LatchedEvent

TEST(LatchedEvent, LaterSubscriberIsCalledAtOnceWithTheValuesAndNotStored) {
    Calls calls;
    LatchedEvent<int, std::string> event;
    event.Subscribe([&](int v, const std::string& s) { calls.push_back("early" + std::to_string(v) + s); });
    event.Invoke(1, "x");
    EXPECT_EQ(calls, (Calls{"early1x"}));

    // The event has been raised, so the handler runs inside this call with the kept 1 and "x". The
    // token is invalid because there is no stored handler for it to remove.
    const auto token = event.Subscribe(
        [&](int v, const std::string& s) { calls.push_back("late" + std::to_string(v) + s); });
    EXPECT_EQ(calls, (Calls{"early1x", "late1x"}));
    EXPECT_FALSE(token.IsValid());

    event.Invoke(2, "y");
    EXPECT_EQ(calls, (Calls{"early1x", "late1x", "early2y"})) << "the late subscriber was not stored";
    event.Subscribe([&](int v, const std::string& s) { calls.push_back("later" + std::to_string(v) + s); });
    EXPECT_EQ(calls.back(), "later2y") << "the latest values are kept";
}

TEST(LatchedEvent, MemberSubscribersAndUnsubscribeBeforeTheRaise) {
    Calls calls;
    LatchedEvent<int> event;
    Listener a{"a", &calls};
    Listener b{"b", &calls};
    event.Subscribe(a, &Listener::OnValue);
    event.Subscribe(&b, &Listener::OnValue);
    event.Unsubscribe(a, &Listener::OnValue);
    event.Invoke(4);
    // a was removed before the raise and missed it, yet subscribing now still delivers the kept 4.
    event.Subscribe(a, &Listener::OnOther);
    EXPECT_EQ(calls, (Calls{"b4", "aother4"}));
}

TEST(LatchedEvent, ResetForgetsTheRaiseAndTheHandlers) {
    int early = 0;
    int late = 0;
    LatchedEvent<> event;
    event.Subscribe([&] { ++early; });
    EXPECT_FALSE(event.IsRaised());
    event.Invoke();
    EXPECT_TRUE(event.IsRaised());

    // Drops the stored handlers as well as the raised state, so early stays at 1 through the
    // second raise.
    event.Reset();
    EXPECT_FALSE(event.IsRaised());
    const auto token = event.Subscribe([&] { ++late; });
    EXPECT_EQ(late, 0) << "stored again, as before the first raise";
    EXPECT_TRUE(token.IsValid());
    event.Invoke();
    EXPECT_EQ(early, 1) << "the handler from before the reset is gone";
    EXPECT_EQ(late, 1);
}

TEST(LatchedEvent, KeepsObjectsByReferenceAndValuesByCopy) {
    LatchedEvent<Target&, const std::string&> event;
    Target target;
    {
        // Ends with this block, before anyone subscribes. The event must therefore own a copy of
        // the string although its parameter is a const reference, while Target has to stay the
        // caller's object for its hits to be seen.
        const std::string temporary = "kept";
        event.Invoke(target, temporary);
    }
    std::string seen;
    event.Subscribe([&](Target& t, const std::string& s) {
        ++t.hits;
        seen = s;
    });
    EXPECT_EQ(target.hits, 1);
    EXPECT_EQ(seen, "kept");
}
