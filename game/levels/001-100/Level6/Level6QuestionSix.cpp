/*
 * Loads the question's text, waits a frame for its layout, then hands the laid-out text to the
 * place setter. Start launches this without awaiting it, so exceptions are caught and logged
 * inside the task, and the placed flag is set only after the setter has run.
 */
#include "game/levels/001-100/Level6/Level6QuestionSix.h"

#include <exception>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/LogInfo.h"
#include "engine/async/Task.h"
#include "engine/log/Log.h"
#include "engine/ui/UIText.h"

namespace Plumwick::Levels {

using KerboStudio::Core::Utilities::LogInfo;

void Level6QuestionSix::Start() {
    PlaceAsync().Forget();
}

Engine::Task<> Level6QuestionSix::PlaceAsync() {
    // The scene may be unloaded while the texts load.
    const Engine::Ref<Level6QuestionSix> self(this);
    try {
        ::LevelText* text = levelText.Get();
        if (text == nullptr) {
            co_return;
        }
        co_await text->InitializeAsync(-1);
        // The question's canvas lays the new text out in the next frame.
        co_await Engine::NextFrame();
        // This check must come before any member is read after the awaits. The pointers are then
        // fetched anew, as those taken earlier may no longer be valid.
        if (!self) {
            co_return;
        }
        Tools::TrickyPlaceSetter* setter = trickyPlaceSetter.Get();
        ::LevelText* question = levelText.Get();
        Engine::UIText* questionText = question != nullptr ? question->text.Get() : nullptr;
        if (setter == nullptr || questionText == nullptr) {
            co_return;
        }
        setter->Initialize(*questionText);
        _isPlaced = true;
    } catch (const std::exception& error) {
        Engine::Log::Error(LogInfo("Level6QuestionSix", "PlaceAsync", error.what()).ToString());
    }
}

}  // namespace Plumwick::Levels
