/*
 * Checks the three event facades: who hears a raised record, in which order, until when, and what
 * is logged if nobody does. Listener and RaiseAll take the facade as a template parameter, so one
 * typed test runs the same steps on each. The facades are static and a Listener is a local object,
 * so its subscriptions are removed before the test ends. The last tests raise records without
 * listeners and check the fields that records carry.
 */
#include "game/common/Events/EventBusFacade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Events/AdsRemovedEvent.h"
#include "game/common/Events/CoinRewardVisualRequestedEvent.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/HintUnlockedEvent.h"
#include "game/common/Events/IAPEvents.h"
#include "game/common/Events/LevelCompletedEvent.h"
#include "game/common/Events/LevelWinEvent.h"
#include "game/common/Events/MicPermissionDeniedEvent.h"
#include "game/common/Events/PermissionEvents.h"
#include "game/common/Events/PurchaseFailedEvent.h"
#include "game/common/Events/RewardedAdWatchedEvent.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using namespace Plumwick::GameEvents;
using namespace Plumwick::GameEvents::Gameplay;

// Listens to one record of each facade and writes down who heard what, in order.
struct Listener {
    std::string name;
    // Shared by the listeners of a test, so the order between them can be compared and not just
    // what each one heard.
    std::vector<std::string>* heard;

    void OnHint(const HintUnlockedEvent& e) { heard->push_back(name + ":hint" + std::to_string(e.HintNo)); }
    void OnFailed(const IAP::PurchaseFailedEvent& e) {
        heard->push_back(name + ":failed " + e.ProductId + " " + e.Reason);
    }
    void OnMicDenied(const Permission::MicPermissionDeniedEvent&) { heard->push_back(name + ":mic"); }

    template <class TFacade>
    void SubscribeAll() {
        // The handler's parameter type tells the facade which record is meant; no event type is
        // named at the call.
        TFacade::Subscribe(this, &Listener::OnHint);
        TFacade::Subscribe(this, &Listener::OnFailed);
        TFacade::Subscribe(this, &Listener::OnMicDenied);
    }
    template <class TFacade>
    void UnsubscribeAll() {
        // No token is involved: a subscription is found again by the same object and the same
        // method that made it.
        TFacade::Unsubscribe(this, &Listener::OnHint);
        TFacade::Unsubscribe(this, &Listener::OnFailed);
        TFacade::Unsubscribe(this, &Listener::OnMicDenied);
    }
};

template <class TFacade>
void RaiseAll() {
    TFacade::Raise(HintUnlockedEvent(2));
    TFacade::Raise(IAP::PurchaseFailedEvent("coins_1", "cancelled"));
    TFacade::Raise(Permission::MicPermissionDeniedEvent{});
}

// Empty, since it only carries the type parameter. Three facades with three records each make nine
// pairs, so a record also passes through facades other than the one named after its area.
template <class TFacade>
class EventFacadeTest : public ::testing::Test {};
using Facades = ::testing::Types<GameplayEvents, IAPEvents, PermissionEvents>;
TYPED_TEST_SUITE(EventFacadeTest, Facades);

TYPED_TEST(EventFacadeTest, RaisesOnTheBusOnceToEachListenerLastSubscribedFirstUntilUnsubscribed) {
    std::vector<std::string> heard;
    Listener first{"first", &heard};
    Listener second{"second", &heard};
    first.SubscribeAll<TypeParam>();
    first.SubscribeAll<TypeParam>();  // a second subscription keeps one entry
    second.SubscribeAll<TypeParam>();

    RaiseAll<TypeParam>();
    // Both listeners hear one record before the next is raised, so the order is reversed within
    // each record and not over the whole list. A double entry for the first listener would add
    // three lines to these six.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"second:hint2", "first:hint2", "second:failed coins_1 cancelled",
                                        "first:failed coins_1 cancelled", "second:mic", "first:mic"}));

    heard.clear();
    // One removal is enough although this listener subscribed twice.
    first.UnsubscribeAll<TypeParam>();
    RaiseAll<TypeParam>();
    EXPECT_EQ(heard,
              (std::vector<std::string>{"second:hint2", "second:failed coins_1 cancelled", "second:mic"}));

    second.UnsubscribeAll<TypeParam>();
    // Created only now, so the counts below cover this last round alone and not the rounds that
    // had listeners.
    Plumwick::Testing::CapturingLogSink log;
    heard.clear();
    RaiseAll<TypeParam>();
    EXPECT_TRUE(heard.empty());
    // The logged name follows the record and not the facade: PurchaseFailedEvent appears under IAP
    // even when it is raised through GameplayEvents. One line per raise is expected.
    EXPECT_EQ(log.Count("EventBus --> Publish() --> No subscribers for event "
                        "Plumwick.GameEvents.Gameplay.HintUnlockedEvent"),
              1u);
    EXPECT_EQ(log.Count("No subscribers for event Plumwick.GameEvents.IAP.PurchaseFailedEvent"), 1u);
    EXPECT_EQ(log.Count("No subscribers for event Plumwick.GameEvents.Permission.MicPermissionDeniedEvent"),
              1u);
}

TEST(EventFacadeCallableTest, ACallableHearsItsRecordByCopyUntilItsTokenUnsubscribes) {
    std::vector<int32_t> levels;
    // A lambda has no object and method to name it by, so the token is what identifies the
    // subscription when it is removed. The record type comes from the lambda's parameter.
    auto token = GameplayEvents::Subscribe([&levels](LevelCompletedEvent completed) {
        levels.push_back(completed.LevelNo);
        completed.LevelNo = -1;  // the raiser's record is not touched
    });
    const LevelCompletedEvent completed(12);
    GameplayEvents::Raise(completed);
    EXPECT_EQ(completed.LevelNo, 12);
    GameplayEvents::Unsubscribe(token);
    // Raised after the removal, so 13 must not join the 12 in the list.
    GameplayEvents::Raise(LevelCompletedEvent(13));
    EXPECT_EQ(levels, std::vector<int32_t>{12});
}

TEST(GameRecordsTest, RecordsNobodyListensToOnlyLeaveTheBusLine) {
    Plumwick::Testing::CapturingLogSink log;
    GameplayEvents::Raise(RewardedAdWatchedEvent(4, false, RewardedAdButtonPlace::ShopReturn));
    GameplayEvents::Raise(CoinRewardVisualRequestedEvent(50, CoinVisualTargetPreference::ShopCurrency,
                                                         glm::vec2(10, 20), std::nullopt));
    IAPEvents::Raise(IAP::AdsRemovedEvent{});
    // Three raises and three lines, so raising a record writes nothing of its own to the log. The
    // sink has to exist before the first raise for this total to hold.
    ASSERT_EQ(log.Texts().size(), 3u) << "nothing but the bus's own lines";
    EXPECT_EQ(log.Count("EventBus --> Publish() --> No subscribers for event "
                        "Plumwick.GameEvents.Gameplay.RewardedAdWatchedEvent"),
              1u);
    EXPECT_EQ(
        log.Count("No subscribers for event Plumwick.GameEvents.Gameplay.CoinRewardVisualRequestedEvent"),
        1u);
    EXPECT_EQ(log.Count("No subscribers for event Plumwick.GameEvents.IAP.AdsRemovedEvent"), 1u);
}

TEST(GameRecordsTest, RecordsCarryTheirFieldsInConstructorOrderAndDefaultToZero) {
    const RewardedAdWatchedEvent watched(7, true, RewardedAdButtonPlace::ShopReturn);
    EXPECT_EQ(watched.LevelNo, 7);
    EXPECT_TRUE(watched.IsGameplayScene);
    EXPECT_EQ(watched.RewardedAdButtonPlace, RewardedAdButtonPlace::ShopReturn);
    // The two start positions are independent and either may be left out. Here the screen position
    // is missing, which must read as no value and not as a point at zero.
    const CoinRewardVisualRequestedEvent coins(25, CoinVisualTargetPreference::GameplayCurrency, std::nullopt,
                                               glm::vec3(1, 2, 3));
    EXPECT_EQ(coins.Amount(), 25);
    EXPECT_EQ(coins.TargetPreference(), CoinVisualTargetPreference::GameplayCurrency);
    EXPECT_FALSE(coins.ScreenStartPosition().has_value());
    EXPECT_EQ(coins.WorldStartPosition(), glm::vec3(1, 2, 3));

    EXPECT_EQ(LevelWinEvent{}.LevelNo, 0) << "the win path leaves the number 0";
    // A record made without arguments has a definite place, Shop, just as the coin request below
    // has the preference Auto, so a raiser that needs another must set it.
    EXPECT_EQ(RewardedAdWatchedEvent{}.RewardedAdButtonPlace, RewardedAdButtonPlace::Shop);
    EXPECT_EQ(CoinRewardVisualRequestedEvent{}.TargetPreference(), CoinVisualTargetPreference::Auto);
    EXPECT_TRUE(IAP::PurchaseFailedEvent{}.ProductId.empty());
}

}  // namespace
