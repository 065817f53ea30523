#pragma once

#include <gtest/gtest.h>

#include <string>

#include "backend/api/ApiUtil.h"
#include "backend/runtime/CustomJsonCodec.h"

namespace Plumwick::Testing {

// A service's wire records read and written as its endpoint classes do, under the JSON defaults
// that ApiUtil::Init installs.
class WireRecordTest : public ::testing::Test {
protected:
    void SetUp() override { Kerbo::Api::ApiUtil::Init("game", "/tmp"); }
    void TearDown() override { Kerbo::Api::ApiUtil::ForgetConfiguration(); }

    // A success reply's body; an undecodable one throws ApiException 500.
    template <typename T>
    static T Read(const std::string& json) {
        return Kerbo::Api::Client::CustomJsonCodec().Deserialize<T>(
            Kerbo::Api::Client::ReplyContent{{}, json});
    }
    // A request body.
    template <typename T>
    static std::string Write(const T& record) {
        return Kerbo::Api::Client::CustomJsonCodec().Serialize(record);
    }
};

}  // namespace Plumwick::Testing
