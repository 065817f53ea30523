/*
 * Loads both milestone views in a headless engine, finds the badge inside the offer row, and
 * compares the text's colour with the row's background by contrast ratio.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/offers/OfferPopups.h"
#include "engine/content/Addressables.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "tests/support/FindBelow.h"
#include "tests/support/FramePicture.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Plumwick::Testing::FindBelow;

// The milestone offer's remove-ads pack sits on a purple row: its "NO ADS" badge must read there.
TEST(OfferCellLook, TheNoAdsBadgeReadsOnTheMilestoneOffersRow) {
    Plumwick::Testing::HeadlessEngine engine;
    // The offer popups are registered before loading, so that the keys below can be resolved.
    Plumwick::Content::OfferPopups::Register();
    for (const char* key : {"Offers/Milestone/AdsPackCenter", "Offers/Milestone/AdsPackBottom"}) {
        SCOPED_TRACE(key);
        auto handle = Engine::Addressables::LoadAssetAsync(key);
        // Loading finishes over engine frames. The cap of 10 turns a load that never ends into a
        // failed assertion instead of a hang.
        for (int frame = 0; frame < 10 && !handle.IsDone(); ++frame) {
            engine.Frame();
        }
        ASSERT_TRUE(handle.IsDone());
        const Engine::SceneObject* view = handle.Result().Get();
        ASSERT_NE(view, nullptr);
        const Engine::Transform* row = FindBelow(view->GetTransform(), "OfferCell");
        // A missing row gives a null badge, so the single assertion below covers both lookups.
        const Engine::Transform* badge = row != nullptr ? FindBelow(*row, "NoAdsBadge") : nullptr;
        ASSERT_NE(badge, nullptr);
        const auto* text = badge->GetSceneObject().GetComponent<Engine::UIText>();
        const auto* background = row->GetSceneObject().GetComponent<Engine::Image>();
        ASSERT_TRUE(text != nullptr && background != nullptr);
        EXPECT_GE(Plumwick::Testing::ContrastRatio(text->GetColor(), background->GetColor()), 4.5f);
        // Released last, because the view and the components found in it come from this handle.
        handle.Release();
    }
}

}  // namespace
