#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>

#include "backend/runtime/ApiException.h"
#include "engine/async/Task.h"
#include "engine/net/HttpClient.h"
#include "tests/support/AsyncLoop.h"

namespace Plumwick::Testing {

// Steps frames until a task that waits on the HTTP client completes, waiting on the client's
// worker between frames (bounded by a generous wall-clock limit, never a sleep); then its result,
// or its error thrown.
template <typename T>
T AwaitHttp(const Engine::Task<T>& task) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
        Engine::HttpClient::WaitForActivity(std::chrono::milliseconds(100));
        AsyncLoop::Step();
    }
    EXPECT_TRUE(task.IsCompleted());
    return task.Result();
}

// make() fails with std::invalid_argument whose text is exactly text.
inline void ExpectInvalidArgument(const std::function<void()>& make, const char* text) {
    try {
        make();
        ADD_FAILURE() << "nothing refused; expected: " << text;
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), text);
    }
}

// call() fails as a missing required argument does, before anything is sent: ApiException 400
// "Missing required parameter " + text.
inline void ExpectMissingParameter(const std::function<void()>& call, const std::string& text) {
    try {
        call();
        ADD_FAILURE() << "sent: " << text;
    } catch (const Kerbo::Api::Client::ApiException& error) {
        EXPECT_EQ(error.ErrorCode, 400) << text;
        EXPECT_EQ(std::string(error.what()), "Missing required parameter " + text);
    }
}

}  // namespace Plumwick::Testing
