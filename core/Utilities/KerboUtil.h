#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/async/MainThreadQueue.h"
#include "engine/async/Task.h"

namespace Kerbo::Utils {

// Build flags, the short product name, and adapters from callback-style SDK calls to tasks.
class KerboUtil final {
public:
    // The setting that holds the application's product name (default: the engine's product name).
    static constexpr std::string_view PRODUCT_NAME_SETTING = "PRODUCT_NAME";

    template <class T>
    using Callback = std::function<void(T)>;

    KerboUtil() = delete;

    // Fixed when the build is made: this is the Android-shaped build.
    static constexpr bool IsIOS() { return false; }
    static constexpr bool IsEditor() { return false; }
    static constexpr bool IsTestMode() { return false; }

    // The product name without blanks, cut to its first 5 characters.
    static std::string GetShortenedAndCleanedGameName();

    // Calls registration at once with a callback that completes the returned task with the value
    // it receives. Only the first value counts: calling the callback again throws
    // std::logic_error to its caller. An error of registration itself reaches the caller.
    template <class T, class Registration>
    requires std::is_invocable_v<Registration&, Callback<T>>
    static Engine::Task<T> ConvertToTask(Registration&& registration) {
        const Engine::TaskCompletionSource<T> source;
        registration(Callback<T>([source](T value) { source.SetResult(std::move(value)); }));
        return source.GetTask();
    }

    // As ConvertToTask, but the callback (callable from any thread) only queues the completion for
    // the main thread's next drain; a second completion throws std::logic_error inside that drain.
    template <class T, class Registration>
    requires std::is_invocable_v<Registration&, Callback<T>>
    static Engine::Task<T> ConvertToTaskOnMainThread(Registration&& registration) {
        const Engine::TaskCompletionSource<T> source;
        registration(Callback<T>([source](T value) {
            Engine::MainThreadQueue::Post(
                [source, value = std::move(value)]() mutable { source.SetResult(std::move(value)); });
        }));
        return source.GetTask();
    }
};

}  // namespace Kerbo::Utils
