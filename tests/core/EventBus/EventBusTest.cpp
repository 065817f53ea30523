/*
 * Checks the delivery rules of EventBus: the order of calls, what identifies a handler, and what
 * happens when handlers come, go, throw or publish again during a publish. Events are told apart
 * by their C++ type, and handlers run from the last subscribed to the first. The bus is reached
 * through static calls, so a subscription left behind by one test would still be there in the
 * next. The tests therefore end every subscription they make, by scope, token, member pair or
 * function, and many prove it by looking for the log line of a publish without subscribers.
 */
#include "core/EventBus/EventBus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/UIManager/Events/BannerAdEvents.h"
#include "tests/support/CapturingLogSink.h"

namespace Plumwick::GameEvents::Gameplay {
struct LevelStartedEvent : KerboStudio::Core::Messaging::IEvent {
    // This text appears verbatim in the log line of a publish without subscribers, so the expected
    // strings below must change with it.
    static constexpr std::string_view FULL_NAME = "Plumwick.GameEvents.Gameplay.LevelStartedEvent";
    int levelNumber = 0;
};
}  // namespace Plumwick::GameEvents::Gameplay

namespace Plumwick::GameEvents::Sounds {
struct SoundEventContainer {
    struct PanelOpenedEvent : KerboStudio::Core::Messaging::IEvent {
        // The nested type is joined to its container by a plus sign, and the log must keep that
        // form.
        static constexpr std::string_view FULL_NAME =
            "Plumwick.GameEvents.Sounds.SoundEventContainer+PanelOpenedEvent";
    };
};
}  // namespace Plumwick::GameEvents::Sounds

namespace {

using KerboStudio::Core::Messaging::EventBus;
using KerboStudio::Core::Messaging::EventToken;
using KerboStudio::Core::Messaging::IEvent;
using Plumwick::Testing::CapturingLogSink;

struct Ping : IEvent {
    static constexpr std::string_view FULL_NAME = "Tests.Ping";
    int value = 0;
};

// Same fields as Ping, but another type.
struct Pong : IEvent {
    static constexpr std::string_view FULL_NAME = "Tests.Pong";
    int value = 0;
};

// Subscribes a callable for the life of the scope.
template <class TEvent>
class ScopedHandler final {
public:
    // Takes whatever callable it is given and keeps only the token, which is the one way to remove
    // such a handler later.
    template <class F>
    explicit ScopedHandler(F&& handler) : _token(EventBus::Subscribe<TEvent>(std::forward<F>(handler))) {}
    ~ScopedHandler() { EventBus::Unsubscribe(_token); }
    // A copy would hold the same token, and whichever object died first would end the subscription
    // of the other.
    ScopedHandler(const ScopedHandler&) = delete;
    ScopedHandler& operator=(const ScopedHandler&) = delete;
    EventToken<TEvent> Token() const { return _token; }

private:
    EventToken<TEvent> _token;
};

// Records its id in a vector owned by the test, which must outlive the subscription. The two
// methods take the event by value and by const reference, covering both handler signatures.
class Listener final {
public:
    explicit Listener(std::vector<int>* calls, int id) : _calls(calls), _id(id) {}
    void OnPing(Ping) { _calls->push_back(_id); }
    // The negated id shows which of the two methods ran.
    void OnPingByRef(const Ping&) const { _calls->push_back(-_id); }

private:
    std::vector<int>* _calls;
    int _id;
};

// A free function cannot capture a local vector, so its calls land here; a test that uses it must
// clear the vector first.
std::vector<int> g_freeCalls;
void FreePingHandler(Ping ping) {
    g_freeCalls.push_back(ping.value);
}

class EventBusTest : public ::testing::Test {
protected:
    CapturingLogSink log;
};

TEST_F(EventBusTest, CallsHandlersLastSubscribedFirstOnEveryPublish) {
    std::vector<char> calls;
    ScopedHandler<Ping> a{[&](Ping) { calls.push_back('A'); }};
    ScopedHandler<Ping> b{[&](Ping) { calls.push_back('B'); }};
    ScopedHandler<Ping> c{[&](Ping) { calls.push_back('C'); }};

    EventBus::Publish(Ping{});
    EventBus::Publish(Ping{});

    // Two publishes give the same reversed order twice, so the first one did not disturb the list.
    EXPECT_EQ(calls, (std::vector<char>{'C', 'B', 'A', 'C', 'B', 'A'}));
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(EventBusTest, HandlerReceivesThePublishedValue) {
    int received = 0;
    ScopedHandler<Ping> handler{[&](const Ping& ping) { received = ping.value; }};
    // The empty braces initialise the IEvent base; the number after them is the first field of
    // Ping itself.
    EventBus::Publish(Ping{{}, 42});
    EXPECT_EQ(received, 42);
}

TEST_F(EventBusTest, SameMemberHandlerSubscribedTwiceIsCalledOnceAndRemovedByOneUnsubscribe) {
    std::vector<int> calls;
    Listener listener(&calls, 1);
    EventBus::Subscribe(&listener, &Listener::OnPing);
    // The pointer and the reference form name the same object and method, so this second call adds
    // nothing.
    EventBus::Subscribe(listener, &Listener::OnPing);

    EventBus::Publish(Ping{});
    EXPECT_EQ(calls, (std::vector<int>{1}));

    EventBus::Unsubscribe(&listener, &Listener::OnPing);
    EventBus::Publish(Ping{});
    EXPECT_EQ(calls, (std::vector<int>{1}));
    // The log line proves that one Unsubscribe emptied the list; unchanged calls alone would not
    // show whether an entry remained.
    EXPECT_EQ(log.Count("No subscribers for event Tests.Ping"), 1u);
}

TEST_F(EventBusTest, SameFreeFunctionSubscribedTwiceIsCalledOnceAndRemovedByOneUnsubscribe) {
    g_freeCalls.clear();
    EventBus::Subscribe(&FreePingHandler);
    // The function name without the ampersand decays to the same pointer, so it counts as the same
    // handler.
    EventBus::Subscribe(FreePingHandler);

    EventBus::Publish(Ping{{}, 7});
    EXPECT_EQ(g_freeCalls, (std::vector<int>{7}));

    EventBus::Unsubscribe(&FreePingHandler);
    EventBus::Publish(Ping{{}, 8});
    EXPECT_EQ(g_freeCalls, (std::vector<int>{7}));
    EXPECT_EQ(log.Count("No subscribers for event Tests.Ping"), 1u);
}

TEST_F(EventBusTest, MemberIdentityIsTheObjectAndTheMethod) {
    std::vector<int> calls;
    Listener first(&calls, 1);
    Listener second(&calls, 2);
    EventBus::Subscribe(&first, &Listener::OnPing);
    EventBus::Subscribe(&second, &Listener::OnPing);
    EventBus::Subscribe(&first, &Listener::OnPingByRef);

    EventBus::Publish(Ping{});
    // Three entries remain apart although two share the object and two share the method. Last
    // subscribed first gives -1, then 2, then 1.
    EXPECT_EQ(calls, (std::vector<int>{-1, 2, 1}));

    // Removing one pair leaves the other method of the same object and the other object in place.
    calls.clear();
    EventBus::Unsubscribe(&first, &Listener::OnPing);
    EventBus::Publish(Ping{});
    EXPECT_EQ(calls, (std::vector<int>{-1, 2}));

    EventBus::Unsubscribe(&second, &Listener::OnPing);
    EventBus::Unsubscribe(&first, &Listener::OnPingByRef);
}

// Callables have no identity the bus could compare, so even the same lambda object makes two
// handlers. Two calls on the first publish and one after the first removal give 3.
TEST_F(EventBusTest, EachCallableSubscriptionIsItsOwnHandlerRemovedOnlyByItsToken) {
    int calls = 0;
    const auto handler = [&](Ping) { ++calls; };
    const auto first = EventBus::Subscribe(handler);
    const auto second = EventBus::Subscribe(handler);
    EXPECT_NE(first, second);

    EventBus::Publish(Ping{});
    EXPECT_EQ(calls, 2);

    EventBus::Unsubscribe(first);
    // A token that has already been used is ignored: the second handler stays subscribed.
    EventBus::Unsubscribe(first);
    EventBus::Publish(Ping{});
    EXPECT_EQ(calls, 3);

    EventBus::Unsubscribe(second);
    EventBus::Publish(Ping{});
    EXPECT_EQ(calls, 3);
}

TEST_F(EventBusTest, UnsubscribingAHandlerThatIsNotSubscribedChangesNothing) {
    std::vector<int> calls;
    Listener subscribed(&calls, 1);
    Listener stranger(&calls, 2);
    EventBus::Subscribe(&subscribed, &Listener::OnPing);

    // Each of these four calls misses in its own way: another object, another method of the right
    // object, a function never subscribed, and an empty token.
    EventBus::Unsubscribe(&stranger, &Listener::OnPing);
    EventBus::Unsubscribe(&subscribed, &Listener::OnPingByRef);
    EventBus::Unsubscribe(&FreePingHandler);
    EventBus::Unsubscribe(EventToken<Ping>{});
    EventBus::Publish(Ping{});

    EXPECT_EQ(calls, (std::vector<int>{1}));
    EventBus::Unsubscribe(&subscribed, &Listener::OnPing);
}

TEST_F(EventBusTest, PublishWithoutSubscribersWritesOneOrangeInformationLine) {
    struct Case {
        std::string expected;
        // Lambdas without captures convert to a plain function pointer, which lets one table hold
        // publishes of different event types.
        void (*publish)();
    };
    const Case cases[] = {
        {"<color=#FF8000>EventBus --> Publish() --> No subscribers for event "
         "Plumwick.GameEvents.Gameplay.LevelStartedEvent</color>",
         [] { EventBus::Publish(Plumwick::GameEvents::Gameplay::LevelStartedEvent{}); }},
        {"<color=#FF8000>EventBus --> Publish() --> No subscribers for event "
         "Plumwick.GameEvents.Sounds.SoundEventContainer+PanelOpenedEvent</color>",
         [] { EventBus::Publish(Plumwick::GameEvents::Sounds::SoundEventContainer::PanelOpenedEvent{}); }},
        {"<color=#FF8000>EventBus --> Publish() --> No subscribers for event "
         "KerboStudio.Core.UI.Events.BannerAdShownEvent</color>",
         [] { EventBus::Publish(KerboStudio::Core::UI::Events::BannerAdShownEvent{}); }},
        {"<color=#FF8000>EventBus --> Publish() --> No subscribers for event "
         "KerboStudio.Core.UI.Events.BannerAdHiddenEvent</color>",
         [] { EventBus::Publish(KerboStudio::Core::UI::Events::BannerAdHiddenEvent{}); }},
    };
    for (const auto& c : cases) {
        // Entries must hold only the line of this case, since its size is checked as well as its
        // text.
        log.Clear();
        c.publish();
        const auto entries = log.Entries();
        ASSERT_EQ(entries.size(), 1u) << c.expected;
        EXPECT_EQ(entries[0].severity, Engine::LogSeverity::Info);
        EXPECT_EQ(entries[0].text, c.expected);
    }
}

TEST_F(EventBusTest, AfterTheLastHandlerLeavesThePublishLogsAgain) {
    int calls = 0;
    {
        ScopedHandler<Ping> handler{[&](Ping) { ++calls; }};
        EventBus::Publish(Ping{});
        // The silence here and the single line after the scope together show that the log depends
        // on the handlers present now, not on whether any ever existed.
        EXPECT_TRUE(log.Texts().empty());
    }
    EventBus::Publish(Ping{});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.Count("No subscribers for event Tests.Ping"), 1u);
}

TEST_F(EventBusTest, HandlerIsNeverCalledForAnotherTypeWithTheSameFields) {
    int pings = 0;
    ScopedHandler<Ping> handler{[&](Ping) { ++pings; }};
    // Pong has the same layout and base as Ping, so only the type can keep the handler from being
    // called; the log line names Pong, whose own list is empty.
    EventBus::Publish(Pong{{}, 1});
    EXPECT_EQ(pings, 0);
    EXPECT_EQ(log.Count("No subscribers for event Tests.Pong"), 1u);
}

TEST_F(EventBusTest, EmptyHandlerCountsAsSubscriberAndIsSkipped) {
    int calls = 0;
    // The event type has to be spelled out, because a null pointer gives the compiler nothing to
    // deduce it from.
    EventBus::Subscribe<Ping>(nullptr);
    {
        ScopedHandler<Ping> handler{[&](Ping) { ++calls; }};
        EventBus::Publish(Ping{});
    }
    // Only the empty handler is left now. It is not called, yet its presence alone keeps the log
    // quiet.
    EventBus::Publish(Ping{});
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Texts().empty());

    // Null acts as the identity of the empty handler, so passing it again removes the entry
    // without a token.
    EventBus::Unsubscribe<Ping>(nullptr);
    EventBus::Publish(Ping{});
    EXPECT_EQ(log.Count("No subscribers for event Tests.Ping"), 1u);
}

TEST_F(EventBusTest, HandlerChangingItsCopyDoesNotChangeWhatTheNextHandlerReceives) {
    std::vector<int> seen;
    ScopedHandler<Ping> later{[&](Ping ping) { seen.push_back(ping.value); }};
    // Despite its position this handler runs first, being the last subscribed; its change to 99
    // must not reach the other one.
    ScopedHandler<Ping> first{[&](Ping ping) {
        seen.push_back(ping.value);
        ping.value = 99;
    }};
    Ping published{{}, 5};
    EventBus::Publish(published);
    EXPECT_EQ(seen, (std::vector<int>{5, 5}));
    EXPECT_EQ(published.value, 5);
}

TEST_F(EventBusTest, HandlerAddedDuringAPublishIsFirstCalledOnTheNextPublish) {
    std::vector<char> calls;
    EventToken<Ping> added;
    ScopedHandler<Ping> adder{[&](Ping) {
        calls.push_back('A');
        // Without this check each publish would add another handler, and the token of the previous
        // one would be lost.
        if (added.IsEmpty()) {
            added = EventBus::Subscribe([&](Ping) { calls.push_back('N'); });
        }
    }};

    EventBus::Publish(Ping{});
    EXPECT_EQ(calls, (std::vector<char>{'A'}));

    EventBus::Publish(Ping{});
    // The leading A comes from the first publish. In the second, the new handler goes before A
    // because it was subscribed later.
    EXPECT_EQ(calls, (std::vector<char>{'A', 'N', 'A'}));
    // The added handler refers to a local vector, so it must leave the bus before the test
    // returns.
    EventBus::Unsubscribe(added);
}

TEST_F(EventBusTest, HandlerUnsubscribingItselfDuringAPublishLeavesEveryOtherHandlerCalledOnce) {
    std::vector<char> calls;
    ScopedHandler<Ping> a{[&](Ping) { calls.push_back('A'); }};
    // Declared before the handler so that the lambda can refer to it. It is filled in when
    // Subscribe returns, well before the first publish reads it.
    EventToken<Ping> self;
    self = EventBus::Subscribe([&](Ping) {
        calls.push_back('S');
        EventBus::Unsubscribe(self);
    });
    ScopedHandler<Ping> c{[&](Ping) { calls.push_back('C'); }};

    EventBus::Publish(Ping{});
    // S sits between two others, so a removal that shifted the list under the running publish
    // would skip A or repeat C.
    EXPECT_EQ(calls, (std::vector<char>{'C', 'S', 'A'}));

    calls.clear();
    EventBus::Publish(Ping{});
    EXPECT_EQ(calls, (std::vector<char>{'C', 'A'}));
}

// The removed callable must outlive its own call: it still reads what it captured.
TEST_F(EventBusTest, HandlerUnsubscribingItselfMayStillUseWhatItCaptured) {
    auto label = std::make_shared<std::string>("still here");
    std::string seen;
    EventToken<Ping> self;
    self = EventBus::Subscribe([&, label](Ping) {
        EventBus::Unsubscribe(self);
        seen = *label;
    });
    // Leaves the handler's own capture as the last owner of the string. If Unsubscribe destroyed
    // the callable during its call, the read of label would touch freed memory.
    label.reset();

    EventBus::Publish(Ping{});
    EXPECT_EQ(seen, "still here");
}

TEST_F(EventBusTest, HandlerUnsubscribingAnAlreadyCalledHandlerLeavesEveryOtherHandlerCalledOnce) {
    std::vector<char> calls;
    ScopedHandler<Ping> a{[&](Ping) { calls.push_back('A'); }};
    EventToken<Ping> last;
    ScopedHandler<Ping> remover{[&](Ping) {
        calls.push_back('R');
        // L was subscribed last and has had its turn by now. On the second publish this runs again
        // with the spent token and does nothing.
        EventBus::Unsubscribe(last);
    }};
    last = EventBus::Subscribe([&](Ping) { calls.push_back('L'); });

    EventBus::Publish(Ping{});
    EXPECT_EQ(calls, (std::vector<char>{'L', 'R', 'A'}));

    calls.clear();
    EventBus::Publish(Ping{});
    EXPECT_EQ(calls, (std::vector<char>{'R', 'A'}));
}

// Removing handlers that have not had their turn yet must neither call them nor call anybody
// twice nor walk past the end of the list, wherever they sit.
TEST_F(EventBusTest, HandlersUnsubscribedBeforeTheirTurnAreNotCalled) {
    struct Case {
        const char* name;
        int remover;                // index of the handler that removes others (subscription order)
        std::vector<int> removed;   // indices it removes
        std::vector<int> expected;  // handlers called, in call order
    };
    // Handlers 0 to 4 are called as 4, 3, 2, 1, 0. In the first row, 3 removes 2 before its turn,
    // leaving 4, 3, 1, 0. In the last row, 2 removes 4, which was already called and so stays in
    // the expected calls, and 0, which was still to come.
    const Case cases[] = {
        {"next one", 3, {2}, {4, 3, 1, 0}},
        {"first subscribed", 3, {0}, {4, 3, 2, 1}},
        {"all earlier", 4, {0, 1, 2, 3}, {4}},
        {"itself and the next", 2, {2, 1}, {4, 3, 2, 0}},
        {"already called and pending", 2, {4, 0}, {4, 3, 2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> calls;
        std::vector<EventToken<Ping>> tokens(5);
        for (int i = 0; i < 5; ++i) {
            // The index is captured by value because each handler needs its own; the tokens are
            // captured by reference because later ones are not assigned yet.
            tokens[i] = EventBus::Subscribe([&, i](Ping) {
                calls.push_back(i);
                if (i == c.remover) {
                    for (const int r : c.removed) {
                        EventBus::Unsubscribe(tokens[r]);
                    }
                }
            });
        }

        EventBus::Publish(Ping{});
        EXPECT_EQ(calls, c.expected);

        // The list is whole again afterwards: the removed handlers stay gone, the rest keep order.
        std::vector<int> kept;
        // Starts from the calls just seen and drops the removed handlers that still got their
        // turn. For the last row, 4, 3, 2, 1 without 4 and 0 leaves 3, 2, 1.
        for (const int i : c.expected) {
            if (std::find(c.removed.begin(), c.removed.end(), i) == c.removed.end()) {
                kept.push_back(i);
            }
        }
        calls.clear();
        EventBus::Publish(Ping{});
        EXPECT_EQ(calls, kept);

        // Some of these tokens are already spent, which Unsubscribe tolerates, so no record of the
        // remaining ones is needed.
        for (const auto& token : tokens) {
            EventBus::Unsubscribe(token);
        }
    }
}

TEST_F(EventBusTest, MemberHandlerUnsubscribedBeforeItsTurnIsNotCalled) {
    std::vector<int> calls;
    Listener pending(&calls, 1);
    // Subscribed first and so called last, which gives the remover time to act. That removal is
    // also the cleanup for this subscription.
    EventBus::Subscribe(&pending, &Listener::OnPing);
    ScopedHandler<Ping> remover{[&](Ping) {
        calls.push_back(0);
        EventBus::Unsubscribe(&pending, &Listener::OnPing);
    }};

    EventBus::Publish(Ping{});
    EXPECT_EQ(calls, (std::vector<int>{0}));
}

TEST_F(EventBusTest, HandlerErrorStopsThePublishAndReachesThePublisher) {
    std::vector<char> calls;
    ScopedHandler<Ping> earlier{[&](Ping) { calls.push_back('E'); }};
    ScopedHandler<Ping> thrower{[&](Ping) {
        calls.push_back('T');
        throw std::runtime_error("boom");
    }};
    ScopedHandler<Ping> later{[&](Ping) { calls.push_back('L'); }};

    // The exception passes through Publish unchanged. L had already run, T threw, and E, next in
    // line, is not called.
    EXPECT_THROW(EventBus::Publish(Ping{}), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<char>{'L', 'T'}));
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(EventBusTest, ListIsWholeAgainAfterAPublishEndedByAnError) {
    std::vector<char> calls;
    ScopedHandler<Ping> earlier{[&](Ping) { calls.push_back('E'); }};
    EventToken<Ping> removed;
    removed = EventBus::Subscribe([&](Ping) { calls.push_back('X'); });
    bool shouldThrow = true;
    ScopedHandler<Ping> thrower{[&](Ping) {
        calls.push_back('T');
        // The removal comes before the throw, so the publish is abandoned with a pending change to
        // its list. The next publish must show X gone and E still in place.
        EventBus::Unsubscribe(removed);
        if (shouldThrow) {
            throw std::runtime_error("boom");
        }
    }};

    EXPECT_THROW(EventBus::Publish(Ping{}), std::runtime_error);
    shouldThrow = false;
    calls.clear();
    EventBus::Publish(Ping{});
    EXPECT_EQ(calls, (std::vector<char>{'T', 'E'}));
}

TEST_F(EventBusTest, NestedPublishOfTheSameTypeCallsEveryHandlerOncePerPublish) {
    std::vector<int> calls;
    ScopedHandler<Ping> a{[&](Ping ping) { calls.push_back(ping.value * 10 + 1); }};
    ScopedHandler<Ping> republisher{[&](Ping ping) {
        calls.push_back(ping.value * 10 + 2);
        // Republishing only for value 1 ends the recursion after one level.
        if (ping.value == 1) {
            EventBus::Publish(Ping{{}, 2});
        }
    }};

    EventBus::Publish(Ping{{}, 1});
    // The tens digit is the event value and the units digit the handler. The outer publish calls
    // the republisher (12), the nested one runs to its end (22, 21), and only then does the outer
    // one go on to the first handler (11).
    EXPECT_EQ(calls, (std::vector<int>{12, 22, 21, 11}));
}

TEST_F(EventBusTest, ListenedHandlerEndsWithItsSubscriptionEvenMidPublish) {
    std::vector<int> calls;
    Listener member(&calls, 1);
    Engine::Subscription listened = EventBus::Listen(&member, &Listener::OnPing);
    Engine::Subscription ender;
    // Last subscribed first: this one runs before the listened member and ends it.
    ender = EventBus::Listen([&](const Ping& ping) {
        calls.push_back(ping.value * 10);
        if (ping.value == 2) {
            // Ends the member's subscription while event 2 is still being delivered and before its
            // turn, so 20 is followed by no 2 from the member.
            listened.Reset();
        }
    });
    EventBus::Publish(Ping{{}, 1});
    EventBus::Publish(Ping{{}, 2});
    // Moving must carry the subscription over without ending it: event 3 still arrives and adds
    // 30.
    Engine::Subscription moved = std::move(ender);
    EventBus::Publish(Ping{{}, 3});
    moved.Reset();
    EXPECT_EQ(calls, (std::vector<int>{10, 1, 20, 30}));
    EventBus::Publish(Ping{{}, 4});
    // Four publishes leave a single line, from the last one, when both subscriptions have ended.
    EXPECT_EQ(log.Texts().size(), 1u);
}

TEST_F(EventBusTest, ListenAddsAHandlerBesideTheSubscribedMember) {
    std::vector<int> calls;
    Listener member(&calls, 1);
    EventBus::Subscribe(&member, &Listener::OnPing);
    {
        // Held in a named variable because the handler lasts only as long as the returned
        // subscription.
        const Engine::Subscription listened = EventBus::Listen(&member, &Listener::OnPingByRef);
        EventBus::Publish(Ping{});
    }
    EventBus::Publish(Ping{});
    EventBus::Unsubscribe(&member, &Listener::OnPing);
    // The first publish reaches both methods, the listened one first (-1, 1). The second finds
    // only the subscribed member, since ending the listened handler leaves the other one alone.
    EXPECT_EQ(calls, (std::vector<int>{-1, 1, 1}));
}

}  // namespace
