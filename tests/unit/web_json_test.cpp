// The JSON writer that every record handed to the page goes through.
#include <gtest/gtest.h>

#include <string>

#include "web/json.h"

namespace {

TEST(JsonWriterTest, NestsObjectsAndArraysWithTheirCommas) {
    JsonWriter json;
    json.Open('{')
        .Field("played", 12)
        .Field("solved", true)
        .Key("bars")
        .Open('[');
    // Each pass writes one inner array of a string then a number, so i = 1 gives ["1",3] and i = 2
    // gives ["2",6], with a comma between elements and none after the last.
    for (int i = 1; i <= 2; ++i) json.Open('[').Value(std::to_string(i)).Value(i * 3).Close(']');
    json.Close(']').Key("empty").Open('[').Close(']').Key("none").Null();
    // 0xFFFFFFFF cast to int64_t is 4294967295, so the expected text checks that a value too wide
    // for a 32-bit int is written in full.
    json.Key("inner").Open('{').Close('}').Field("big", static_cast<int64_t>(0xFFFFFFFFu)).Close('}');
    EXPECT_EQ(json.Text(),
              R"({"played":12,"solved":true,"bars":[["1",3],["2",6]],"empty":[],"none":null,)"
              R"("inner":{},"big":4294967295})");
}

TEST(JsonWriterTest, EscapesQuotesBackslashesAndControlCharactersOnly) {
    const struct {
        const char* text;
        const char* json;
    } cases[] = {
        {"", R"("")"},
        {R"(Click "OK")", R"("Click \"OK\"")"},
        {R"(C:\data\)", R"("C:\\data\\")"},
        {"two\nlines\tand\x01", R"("two\u000alines\u0009and\u0001")"},
        {"caf\xc3\xa9 \xe2\x80\x94 \x7f", "\"caf\xc3\xa9 \xe2\x80\x94 \x7f\""},
    };
    // The last case expects bytes 0x7f and above to pass through unchanged.
    for (const auto& c : cases) {
        JsonWriter json;
        json.Value(c.text);
        EXPECT_EQ(json.Text(), c.json) << c.text;
        // JsonString must give the same quoted text as a lone Value call.
        EXPECT_EQ(JsonString(c.text), c.json);
    }
}

}  // namespace
