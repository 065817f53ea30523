/*
 * Covers a provider that yields an asset from one of three sources: a direct reference, addressed
 * content or a resource path. The fixture registers one prefab for each loading source, and the
 * tests pick a source, set the matching key and step frames until the returned task ends. A direct
 * reference completes immediately, a missing component gives a successful but empty result, and a
 * missing address faults the task. The registrations are shared static state, so each test clears
 * them when it ends.
 */
#include "core/UIManager/AssetProvider.h"

#include <gtest/gtest.h>

#include "engine/content/Addressables.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using KerboStudio::Core::UI::AssetProvider;
using Source = AssetProvider<Engine::SceneObject>::AssetSource;

class AssetProviderTest : public ::testing::Test {
protected:
    // Both prefabs have an Image and no Canvas on the root, which the component test relies on.
    // The two registries are separate and use different keys.
    AssetProviderTest() {
        Engine::Addressables::RegisterPrefab(
            "Templates/Card", [](Engine::SceneObject& root) { root.AddComponent<Engine::Image>(); });
        Engine::Addressables::RegisterResourcePrefab(
            "UI/Card", [](Engine::SceneObject& root) { root.AddComponent<Engine::Image>(); });
    }
    // The body runs before the members are destroyed, so the engine still exists while the
    // registrations are cleared.
    ~AssetProviderTest() override { Engine::Addressables::ResetForTests(); }

    // Steps at most 10 frames so that a load that never ends cannot hang the test. The task may
    // therefore come back unfinished, and callers check its state before they read the result.
    template <class T>
    Engine::Task<Engine::Ref<T>> Run(const AssetProvider<T>& provider) {
        Engine::Task<Engine::Ref<T>> task = provider.GetAssetAsync();
        for (int frame = 0; frame < 10 && !task.IsCompleted(); ++frame) {
            engine.Frame();
        }
        return task;
    }

    // Declared before the engine, so it is built first and destroyed last and outlives the
    // engine's shutdown.
    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;
};

TEST_F(AssetProviderTest, EachSourceGivesItsAsset) {
    Engine::SceneObject& direct = Engine::SceneObject::Create("Direct");
    AssetProvider<Engine::SceneObject> provider;
    provider.SetAsset(&direct);
    Engine::Task<Engine::Ref<Engine::SceneObject>> fromReference = provider.GetAssetAsync();
    ASSERT_TRUE(fromReference.IsCompleted()) << "a direct reference needs no frame";
    EXPECT_EQ(fromReference.Result().Get(), &direct);

    // The same provider is switched over while its direct reference is still set; the name check
    // shows that the new source decides the result.
    provider.SetAssetSource(Source::AddressedContent);
    provider.SetAssetReference("Templates/Card");
    const auto addressed = Run(provider);
    ASSERT_TRUE(addressed.IsCompletedSuccessfully());
    ASSERT_TRUE(addressed.Result());
    EXPECT_EQ(addressed.Result()->Name(), "Templates/Card");

    provider.SetAssetSource(Source::Resources);
    provider.SetAssetResourcePath("UI/Card");
    const auto resource = Run(provider);
    ASSERT_TRUE(resource.IsCompletedSuccessfully());
    EXPECT_TRUE(resource.Result());
}

TEST_F(AssetProviderTest, ComponentAssetIsTheOneOnTheTemplateRootOrNone) {
    AssetProvider<Engine::Image> images;
    images.SetAssetSource(AssetProvider<Engine::Image>::AssetSource::AddressedContent);
    images.SetAssetReference("Templates/Card");
    const auto image = Run(images);
    ASSERT_TRUE(image.IsCompletedSuccessfully());
    EXPECT_TRUE(image.Result());

    AssetProvider<Engine::Canvas> canvases;
    canvases.SetAssetSource(AssetProvider<Engine::Canvas>::AssetSource::Resources);
    // The prefab exists but has no Canvas, so the load succeeds with an empty reference. Callers
    // have to test the result as well as the task's state.
    canvases.SetAssetResourcePath("UI/Card");
    const auto canvas = Run(canvases);
    ASSERT_TRUE(canvas.IsCompletedSuccessfully());
    EXPECT_FALSE(canvas.Result()) << "not a canvas: none";
}

TEST_F(AssetProviderTest, FailedAddressableLoadFaultsTheTask) {
    AssetProvider<Engine::SceneObject> provider;
    provider.SetAssetSource(Source::AddressedContent);
    provider.SetAssetReference("Templates/Missing");
    const auto task = Run(provider);
    // Checked apart from the fault so that a load still pending after 10 frames is told from one
    // that failed.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsFaulted());
}

TEST_F(AssetProviderTest, ChangingToALoadingSourceDropsTheDirectReference) {
    Engine::SceneObject& direct = Engine::SceneObject::Create("Direct");
    const struct {
        Source source;
        bool keepsReference;
    } cases[] = {
        {Source::DirectReference, true}, {Source::Resources, false}, {Source::AddressedContent, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.source));
        AssetProvider<Engine::SceneObject> provider;
        provider.SetAsset(&direct);
        provider.SetAssetSource(c.source);
        // The reference is checked after both the setter and this call, so the test fixes their
        // combined effect and not which of them drops it.
        provider.OnAssetSourceChanged();
        EXPECT_EQ(provider.Asset() != nullptr, c.keepsReference);
        EXPECT_EQ(provider.IsSourceDirectReference(), c.source == Source::DirectReference);
        EXPECT_EQ(provider.IsSourceResources(), c.source == Source::Resources);
        EXPECT_EQ(provider.IsSourceAddressedContent(), c.source == Source::AddressedContent);
    }
}

}  // namespace
