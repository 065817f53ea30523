/*
 * Checks that a press on the close button raises Clicked first and the click sound event after it.
 * Both subscribers append to one list, calls, so its contents show the order as well as the
 * number.
 */
#include "game/shell/UI/LevelMenuCloseButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventBus/EventBus.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/common/Events/SoundEventContainer.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Plumwick::GameEvents::Gameplay::SoundEventContainer;
namespace Messaging = KerboStudio::Core::Messaging;

class LevelMenuCloseButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::SceneObject& object = Engine::SceneObject::Create("Close");
        button = &object.AddComponent<Engine::Button>();
        close = &object.AddComponent<LevelMenuCloseButton>();
        // The button is assigned only after the component was added, so the switch off and on
        // below gives the component an enable with closeButton set.
        close->closeButton = button;
        // The handler attaches when enabled.
        close->SetEnabled(false);
        close->SetEnabled(true);
        sound = Messaging::EventBus::Subscribe<SoundEventContainer::UIButtonClickedEvent>(
            [this](const SoundEventContainer::UIButtonClickedEvent&) { calls.push_back("sound"); });
    }

    // The bus is reached through static calls and the handler captures this fixture, so it must be
    // removed before the fixture is destroyed.
    void TearDown() override { Messaging::EventBus::Unsubscribe(sound); }

    Plumwick::Testing::HeadlessEngine engine;
    Engine::Button* button = nullptr;
    LevelMenuCloseButton* close = nullptr;
    std::vector<std::string> calls;
    Messaging::EventToken<SoundEventContainer::UIButtonClickedEvent> sound;
};

TEST_F(LevelMenuCloseButtonTest, RaisesClickedThenTheClickSound) {
    close->Clicked.Subscribe([this] { calls.push_back("clicked"); });
    button->onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"clicked", "sound"}));
}

TEST_F(LevelMenuCloseButtonTest, WithoutSubscribersStillPlaysTheSound) {
    button->onClick.Invoke();
    EXPECT_EQ(calls, std::vector<std::string>{"sound"});
}

TEST_F(LevelMenuCloseButtonTest, ADisabledButtonRaisesNothing) {
    close->Clicked.Subscribe([this] { calls.push_back("clicked"); });
    // Only the handler component is disabled. The Button itself is still invoked, so the empty
    // list comes from the handler no longer reacting.
    close->SetEnabled(false);
    button->onClick.Invoke();
    EXPECT_TRUE(calls.empty());
}

}  // namespace
