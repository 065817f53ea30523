/*
 * Starts the runner with a lambda in place of the purchase layer and watches the task that
 * InitAsync returns. The catalogue and the initializer have to be set before InitAsync, which uses
 * both. What the lambda recorded, the state of the task and the captured log together show how far
 * the start got.
 */
#include "game/economy/IapRunner.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/purchase/IAPCatalogItems.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Plumwick::Economy::IapRunner;

IapRunner::Catalog::ItemPtr Item(const char* productId) {
    auto item = std::make_shared<Kerbo::Purchase::Core::IAPCatalogItemInfo>();
    item->_productCatalogItem.id = productId;
    return item;
}

class IapRunnerTest : public ::testing::Test {
protected:
    IapRunner& Runner() { return Engine::SceneObject::Create("IapRunner").AddComponent<IapRunner>(); }

    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;
};

TEST_F(IapRunnerTest, MissingCatalogueIsLoggedAndThePurchaseLayerIsNotStarted) {
    IapRunner& runner = Runner();
    int started = 0;
    runner.SetPurchaseInitializer([&](std::shared_ptr<const IapRunner::Catalog>) {
        ++started;
        return Engine::Task<>::CompletedTask();
    });
    const Engine::Task<> init = runner.InitAsync();
    // No frame has run yet: without a catalogue the start completes within the call, and it counts
    // as a success.
    ASSERT_TRUE(init.IsCompletedSuccessfully());
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(log.Contains("[KerboIAPRunner] Platform catalogItems is null"));
}

TEST_F(IapRunnerTest, CatalogueIsHandedToThePurchaseLayerAndItsFailureNeverFailsTheStart) {
    IapRunner& runner = Runner();
    // The repeated pack2 shows that ProductIds drops later duplicates and keeps the order of the
    // rest.
    runner.SetCatalogItems(std::make_shared<IapRunner::Catalog>(
        std::vector<IapRunner::Catalog::ItemPtr>{Item("pack2"), Item("pack3"), Item("pack2")}));
    std::vector<std::string> received;
    // The lambda returns this source's task, so the test decides when the purchase layer finishes
    // and how.
    Engine::TaskCompletionSource<> purchaseInit;
    runner.SetPurchaseInitializer([&](std::shared_ptr<const IapRunner::Catalog> catalog) {
        received = catalog->ProductIds();
        return purchaseInit.GetTask();
    });
    const Engine::Task<> init = runner.InitAsync();
    EXPECT_EQ(received, (std::vector<std::string>{"pack2", "pack3"})) << "the first entry of an id wins";
    EXPECT_FALSE(init.IsCompleted()) << "waits for the purchase layer";
    purchaseInit.TrySetException(std::make_exception_ptr(std::runtime_error("store unavailable")));
    // Gives the waiting start frames in which to resume after the exception; its text then ends
    // the logged error.
    engine.Frames(2);
    ASSERT_TRUE(init.IsCompletedSuccessfully());
    EXPECT_EQ(log.Lines(Engine::LogSeverity::Error),
              std::vector<std::string>{"[KerboIAPRunner] Init failed: store unavailable"});
}

}  // namespace
