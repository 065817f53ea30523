/*
 * Drives asset, scene and download loading on a headless engine, where a request starts in one
 * call and settles during a later _engine.Frame(). Loads of one key share a single built template,
 * and the tests follow its ReferenceCount from load to release. Registrations and counts are
 * static state of Addressables, so the fixture resets them after each test. The last test goes
 * through AssetProvider, which picks its source from its fields and gives its load back when it is
 * destroyed.
 */
#include "engine/content/Addressables.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Addressables;
using Engine::AssetProvider;
using Engine::AsyncOperationStatus;
using Engine::Ref;
using Engine::SceneObject;

class AddressablesTest : public ::testing::Test {
protected:
    // Several tests register "Cell", and a duplicate key throws, so registrations must not outlive
    // a test. gtest calls TearDown before the fixture's members are destroyed, so the log and the
    // engine still exist here.
    void TearDown() override { Addressables::ResetForTests(); }

    // A template with one child, counting its builds.
    void RegisterCell(const std::string& key) {
        // The builder runs when a load needs the template, not at registration, so _builds counts
        // real builds. It captures this, which ties the registration to the life of the fixture.
        Addressables::RegisterPrefab(key, [this](SceneObject& root) {
            ++_builds;
            SceneObject::Create("Icon", root.GetTransform());
        });
    }

    Plumwick::Testing::CapturingLogSink _log;
    // Declared after _log, so it is built later and destroyed earlier: the sink is there for the
    // engine's whole life.
    Plumwick::Testing::HeadlessEngine _engine;
    int _builds = 0;
};

TEST_F(AddressablesTest, LoadsATemplateAtTheNextFrameAndSharesIt) {
    RegisterCell("Cell");
    auto first = Addressables::LoadAssetAsync("Cell");
    // Even a registered key is not ready on return; the load settles in the next frame.
    EXPECT_FALSE(first.IsDone());
    EXPECT_EQ(first.PercentComplete(), 0.0f);
    _engine.Frame();
    ASSERT_EQ(first.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(first.PercentComplete(), 1.0f);
    // This Ref does not keep the template alive. It turns false further down, once the last handle
    // is released, although the variable is still in scope.
    const Ref<SceneObject> cell = first.Result();
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->Name(), "Cell");
    // The template stays inactive, so it takes no part in the scene itself; the copy made from it
    // below is active.
    EXPECT_FALSE(cell->ActiveInHierarchy());
    ASSERT_TRUE(first.AsTask().IsCompletedSuccessfully());
    EXPECT_EQ(first.AsTask().Result(), cell);

    auto second = Addressables::LoadAssetAsync("Cell");
    _engine.Frame();
    EXPECT_EQ(second.Result(), cell);
    // The second load took the template already there: one build, two references.
    EXPECT_EQ(_builds, 1);
    EXPECT_EQ(Addressables::ReferenceCount("Cell"), 2);

    // A copy of the template is live; the template is freed with its last handle only.
    SceneObject& copy = Engine::Instantiate(*cell);
    EXPECT_TRUE(copy.ActiveInHierarchy());
    EXPECT_EQ(copy.GetTransform().ChildCount(), 1);
    first.Release();
    EXPECT_TRUE(cell);
    second.Release();
    EXPECT_FALSE(cell);
    EXPECT_EQ(Addressables::ReferenceCount("Cell"), 0);
    // A handle gives its reference back once. A second release throws, so it cannot take a
    // reference that belongs to another handle.
    EXPECT_THROW(second.Release(), std::logic_error);

    // Loading again builds afresh.
    auto third = Addressables::LoadAssetAsync("Cell");
    _engine.Frame();
    EXPECT_TRUE(third.Result());
    // The freed template was not kept for later, so the count of builds goes from 1 to 2.
    EXPECT_EQ(_builds, 2);
}

TEST_F(AddressablesTest, AHandleReleasedWhileLoadingFreesTheTemplateWhenTheLoadEnds) {
    RegisterCell("Cell");
    auto handle = Addressables::LoadAssetAsync("Cell");
    // Releasing early does not cancel the load. The builder still runs in the next frame, and with
    // no handle left the count ends at 0.
    handle.Release();
    EXPECT_FALSE(handle.IsValid());
    _engine.Frame();
    EXPECT_EQ(_builds, 1);
    EXPECT_EQ(Addressables::ReferenceCount("Cell"), 0);
    // A released handle answers with an empty Ref instead of throwing.
    EXPECT_FALSE(handle.Result());
}

TEST_F(AddressablesTest, FailedLoadsLeaveNothingBehindAndCanBeRetried) {
    // Captured by reference, so one registration can fail first and succeed later without being
    // registered again.
    bool broken = true;
    Ref<SceneObject> halfBuilt;
    Addressables::RegisterPrefab("Popup", [&](SceneObject& root) {
        // Taken before the throw, so the test can check at the end that the half-built root was
        // destroyed.
        halfBuilt = root;
        if (broken) {
            throw std::runtime_error("missing sprite");
        }
    });
    struct Case {
        const char* key;
        const char* error;
    };
    // One key has a builder that throws, the other was not registered. Both must look the same to
    // the caller.
    for (const Case& c : {Case{"Popup", "missing sprite"}, Case{"Nothing", "no addressable asset"}}) {
        // Without this the second round would also count the error line of the first.
        _log.Clear();
        auto handle = Addressables::LoadAssetAsync(c.key);
        _engine.Frame();
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed) << c.key;
        EXPECT_FALSE(handle.Result());
        EXPECT_NE(handle.Error().find(c.error), std::string::npos) << handle.Error();
        // The task does not carry the failure: it completes normally with an empty result. Code
        // that awaits it must test the result, and the reason is found in the handle's Error().
        ASSERT_TRUE(handle.AsTask().IsCompletedSuccessfully());
        EXPECT_FALSE(handle.AsTask().Result());
        EXPECT_EQ(_log.Lines(Engine::LogSeverity::Error).size(), 1u);
        // A failed load holds no reference even before its handle is released, and the Release()
        // below is still accepted.
        EXPECT_EQ(Addressables::ReferenceCount(c.key), 0);
        handle.Release();
    }
    EXPECT_FALSE(halfBuilt);

    broken = false;
    // The earlier failure is not remembered, so a new load runs the builder again.
    auto retry = Addressables::LoadAssetAsync("Popup");
    _engine.Frame();
    EXPECT_EQ(retry.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(Addressables::ReferenceCount("Popup"), 1);
}

TEST_F(AddressablesTest, RegistrationRejectsDuplicatesAndEmptyParts) {
    RegisterCell("Cell");
    EXPECT_THROW(RegisterCell("Cell"), std::logic_error);
    // Prefabs and scenes share one set of keys, so a scene cannot take the key of a prefab.
    EXPECT_THROW(Addressables::RegisterScene("Cell", [](Engine::Scene&) {}), std::logic_error);
    EXPECT_THROW(RegisterCell(""), std::invalid_argument);
    EXPECT_THROW(Addressables::RegisterPrefab("Other", nullptr), std::invalid_argument);
    EXPECT_TRUE(Addressables::Exists("Cell"));
    // A refused registration leaves no entry behind.
    EXPECT_FALSE(Addressables::Exists("Other"));
}

TEST_F(AddressablesTest, LoadsAndUnloadsAnAddressableScene) {
    Addressables::RegisterScene("Level7", [](Engine::Scene&) { SceneObject::Create("Board"); });
    auto handle = Addressables::LoadSceneAsync("Level7", Engine::LoadSceneMode::Additive);
    // A scene may need more than one frame. The limit of 10 turns a load that does not finish into
    // a failed assertion instead of an endless loop.
    for (int i = 0; i < 10 && !handle.IsDone(); ++i) {
        _engine.Frame();
    }
    ASSERT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    // Kept apart from the handle, which is released below; afterwards the pointer just serves to
    // ask IsLoaded.
    Engine::Scene* scene = handle.Result();
    ASSERT_TRUE(Engine::SceneManager::IsLoaded(scene));
    EXPECT_NE(SceneObject::Find("Board"), nullptr);

    handle.Release();
    // Release starts the unload, which may also take several frames.
    for (int i = 0; i < 10 && Engine::SceneManager::IsLoaded(scene); ++i) {
        _engine.Frame();
    }
    EXPECT_FALSE(Engine::SceneManager::IsLoaded(scene));

    auto unknown = Addressables::LoadSceneAsync("Level8");
    _engine.Frame();
    EXPECT_EQ(unknown.Status(), AsyncOperationStatus::Failed);
}

TEST_F(AddressablesTest, DownloadsRemoteContentWithProgressOverFrames) {
    // 1 << 20 is 1,048,576, so the content registered below measures 3,145,728.
    constexpr int64_t MIB = 1 << 20;
    Addressables::RegisterRemoteDependency("Level42", 3 * MIB);
    auto size = Addressables::GetDownloadSizeAsync("Level42");
    _engine.Frame();
    ASSERT_TRUE(size.IsCompletedSuccessfully());
    EXPECT_EQ(size.Result(), 3 * MIB);

    auto download = Addressables::DownloadDependenciesAsync("Level42");
    std::vector<float> progress;
    // The progress is read after the frame, so the last round still records the finished state.
    // Three rounds are expected for 3 MiB, giving 1/3, 2/3 and 1.
    for (int i = 0; i < 10 && !download.IsDone(); ++i) {
        _engine.Frame();
        progress.push_back(download.PercentComplete());
    }
    ASSERT_EQ(download.Status(), AsyncOperationStatus::Succeeded);
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_NEAR(progress[0], 1.0f / 3, 1e-5);
    EXPECT_NEAR(progress[1], 2.0f / 3, 1e-5);
    // Compared exactly, unlike the steps before it: a finished download must report 1 and not a
    // rounded sum.
    EXPECT_EQ(progress[2], 1.0f);

    auto after = Addressables::GetDownloadSizeAsync("Level42");
    _engine.Frame();
    // The size is what is still to be fetched, so it drops to 0 after the download.
    EXPECT_EQ(after.Result(), 0);
}

TEST_F(AddressablesTest, AFailedDownloadKeepsTheSizeForARetry) {
    Addressables::RegisterRemoteDependency("Level43", 100);
    // The fault is used up by one download, which is why the retry below succeeds with nothing
    // changed in between.
    Addressables::FailNextDownloadForTests("Level43", "connection reset");
    auto failed = Addressables::DownloadDependenciesAsync("Level43");
    _engine.Frame();
    ASSERT_EQ(failed.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(failed.Error(), "connection reset");
    auto size = Addressables::GetDownloadSizeAsync("Level43");
    _engine.Frame();
    // A failed download does not count as fetched: the full 100 is still due.
    EXPECT_EQ(size.Result(), 100);

    auto retry = Addressables::DownloadDependenciesAsync("Level43");
    _engine.Frame();
    EXPECT_EQ(retry.Status(), AsyncOperationStatus::Succeeded);

    auto unknown = Addressables::GetDownloadSizeAsync("Nowhere");
    _engine.Frame();
    // Here the error does travel in the task, unlike a failed asset load: reading the result of an
    // unknown key throws.
    EXPECT_TRUE(unknown.IsFaulted());
    EXPECT_THROW(unknown.Result(), std::invalid_argument);
}

TEST_F(AddressablesTest, AProviderAnswersFromItsSourceOrWithNone) {
    RegisterCell("Cell");
    Addressables::RegisterResourcePrefab("UI/Toast", [](SceneObject&) {});
    Addressables::RegisterPrefab("Broken", [](SceneObject&) { throw std::runtime_error("bad"); });
    SceneObject& direct = SceneObject::Create("Direct");

    struct Case {
        AssetProvider::AssetSource source;
        const char* reference;
        const char* path;
        const char* name;  // none expected when null
    };
    using Source = AssetProvider::AssetSource;
    // No asset is expected for an empty reference or path, an unregistered name, or a builder that
    // throws.
    const std::vector<Case> cases = {
        {Source::DirectReference, "", "", "Direct"},
        {Source::AddressedContent, "Cell", "", "Cell"},
        {Source::AddressedContent, "", "", nullptr},
        {Source::AddressedContent, "Broken", "", nullptr},
        {Source::AddressedContent, "Gone", "", nullptr},
        {Source::Resources, "", "UI/Toast", "UI/Toast"},
        {Source::Resources, "", "", nullptr},
        {Source::Resources, "", "UI/Gone", nullptr},
    };
    for (const Case& c : cases) {
        // Lives for one round, so its destructor has run for each case before the counts are
        // checked after the loop.
        AssetProvider provider;
        provider.assetSource = c.source;
        provider.assetReference = c.reference;
        provider.assetResourcePath = c.path;
        // Set in each case, also where another source is chosen. A row that expects none thus
        // proves that the provider does not fall back to the direct reference.
        provider.asset = direct;
        const auto asset = provider.GetAssetAsync();
        _engine.Frame();
        ASSERT_TRUE(asset.IsCompletedSuccessfully());
        if (c.name == nullptr) {
            EXPECT_FALSE(asset.Result()) << c.reference << c.path;
        } else {
            ASSERT_TRUE(asset.Result()) << c.name;
            EXPECT_EQ(asset.Result()->Name(), c.name);
        }
    }
    // Each provider let go of its load when it went.
    EXPECT_EQ(Addressables::ReferenceCount("Cell"), 0);
    EXPECT_EQ(Addressables::ReferenceCount("Broken"), 0);
}

}  // namespace
