/*
 * Checks two percent-encoders with table-driven cases: one for a whole URI, which leaves
 * separators such as "/" and "&" bare, and one for a single part, which encodes them as well. Both
 * work on the UTF-8 bytes of the text.
 */
#include "engine/device/UriEscaping.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(UriEscaping, EscapesWhatAUriCannotHoldAndKeepsReservedCharacters) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // A percent sign is encoded although it is legal in a URI: "100%" becomes "100%25". Non-ASCII
    // letters give one escape per UTF-8 byte, so "Ü" becomes "%C3%9C".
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

TEST(UriEscaping, APartKeepsOnlyUnreservedCharactersBare) {
    const struct {
        const char* text;
        const char* encoded;
    } cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"two words", "two%20words"},
        {"1+1", "1%2B1"},
        {"line one\nline two", "line%20one%0Aline%20two"},
        {"\r\n", "%0D%0A"},
        {"a&body=b", "a%26body%3Db"},
        {"?subject=x#y", "%3Fsubject%3Dx%23y"},
        {"50%", "50%25"},
        {":/@!$'()*,;[]", "%3A%2F%40%21%24%27%28%29%2A%2C%3B%5B%5D"},
        {"\"<>\\^`{|}", "%22%3C%3E%5C%5E%60%7B%7C%7D"},
        {"\xC3\xA9t\xC3\xA9", "%C3%A9t%C3%A9"},
        {"\xE6\x97\xA5\xE6\x9C\xAC", "%E6%97%A5%E6%9C%AC"},
        {"\xD9\x85", "%D9%85"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.text);
        EXPECT_EQ(Engine::UriEscaping::EscapeDataString(entry.text), entry.encoded);
    }
    // The explicit length of 3 is needed: built from the literal alone, the string would end at
    // the NUL.
    EXPECT_EQ(Engine::UriEscaping::EscapeDataString(std::string("a\0b", 3)), "a%00b")
        << "a NUL byte is encoded, not cut";
    // 0xFF never occurs in valid UTF-8, yet it is encoded like other bytes and neither rejected
    // nor replaced.
    EXPECT_EQ(Engine::UriEscaping::EscapeDataString("\x7F\xFF"), "%7F%FF");
}

}  // namespace
