/*
 * Compares the cost of publishing through the static EventBus with calling std::function objects
 * directly. Both benchmarks run the same handler on 1, 8 and 64 counters, so their rates can be
 * set side by side.
 */
#include <benchmark/benchmark.h>

#include <functional>
#include <string_view>
#include <vector>

#include "core/EventBus/EventBus.h"

namespace {

struct BenchPing : KerboStudio::Core::Messaging::IEvent {
    static constexpr std::string_view FULL_NAME = "Plumwick.Bench.BenchPing";
    int value = 0;
};

struct Counter {
    int64_t sum = 0;
    void OnPing(BenchPing e) { sum += e.value; }
};

// Publishing to N member-function handlers, against calling N std::function objects directly.
void BM_EventBusPublish(benchmark::State& state) {
    using KerboStudio::Core::Messaging::EventBus;
    // Sized once and never grown: the bus is given pointers to these elements, and a reallocation
    // would invalidate them.
    std::vector<Counter> counters(static_cast<size_t>(state.range(0)));
    for (auto& c : counters) {
        EventBus::Subscribe(&c, &Counter::OnPing);
    }
    BenchPing ping;
    ping.value = 1;
    for (auto _ : state) {
        EventBus::Publish(ping);
    }
    // The bus outlives this function, so handlers left subscribed would point into a destroyed
    // vector during the next run.
    for (auto& c : counters) {
        EventBus::Unsubscribe(&c, &Counter::OnPing);
    }
    benchmark::DoNotOptimize(counters.front().sum);
    // Counts handler calls, not publishes: 1,000 iterations with 64 handlers make 64,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EventBusPublish)->Arg(1)->Arg(8)->Arg(64);

void BM_DirectFunctionCalls(benchmark::State& state) {
    std::vector<Counter> counters(static_cast<size_t>(state.range(0)));
    std::vector<std::function<void(BenchPing)>> handlers;
    for (auto& c : counters) {
        handlers.emplace_back([&c](BenchPing e) { c.OnPing(e); });
    }
    BenchPing ping;
    ping.value = 1;
    for (auto _ : state) {
        for (auto& h : handlers) {
            h(ping);
        }
    }
    benchmark::DoNotOptimize(counters.front().sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DirectFunctionCalls)->Arg(1)->Arg(8)->Arg(64);

}  // namespace
