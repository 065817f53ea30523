#include "engine/device/UriEscaping.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(UriEscaping, EscapesWhatAUriCannotHoldAndKeepsReservedCharacters) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"plain-Text_1.2~", "plain-Text_1.2~"},
        {":/?#[]@!$&'()*+,;=", ":/?#[]@!$&'()*+,;="},
        {"two words", "two%20words"},
        {"line\nbreak\r\ttab", "line%0Abreak%0D%09tab"},
        {"100% \"quoted\" <b>{x}|^`\\", "100%25%20%22quoted%22%20%3Cb%3E%7Bx%7D%7C%5E%60%5C"},
        {"Ünïcødé ş", "%C3%9Cn%C3%AFc%C3%B8d%C3%A9%20%C5%9F"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Engine::UriEscaping::EscapeUriString(c.text), c.expected) << c.text;
    }
}

}  // namespace
