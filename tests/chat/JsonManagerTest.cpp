/*
 * Checks how JsonManager wraps an event body for the protocol version it was given, and how it
 * reads one key out of a JSON text. The version is shared static state, so the first test pairs
 * each start with a Finalize and expects an empty frame outside such a pair.
 */
#include "chat/JsonManager.h"

#include <gmock/gmock.h>

namespace {

TEST(JsonManager, FramesForTheFirstVersionItWasGiven) {
    const std::string body = R"({ "msg": "가\"\n", "metadata": {"msgId": "-5"} })";
    const std::string compact = R"({"msg":"가\"\n","metadata":{"msgId":"-5"}})";
    EXPECT_EQ(JsonManager::BuildJson("chat", body), "");

    JsonManager::Initialize(0);
    // A second Initialize has no effect until Finalize: the frame below still has the form for
    // version 0.
    JsonManager::Initialize(1);
    EXPECT_EQ(JsonManager::BuildJson("chat", body), R"({"name":"chat","args":[)" + compact + "]}");
    JsonManager::Finalize();

    JsonManager::Initialize(1);
    EXPECT_EQ(JsonManager::BuildJson("chat", body), R"(["chat",)" + compact + "]");
    // Both members survive, but each carries the first value of that name.
    EXPECT_EQ(JsonManager::BuildJson("a", R"({"k":"1","k":"2"})"), R"(["a",{"k":"1","k":"1"}])");
    // A body that is broken or not an object is replaced by an empty object, and the event is
    // still framed.
    for (const char* broken : {"{", "[1]", ""})
        EXPECT_EQ(JsonManager::BuildJson("a", broken), R"(["a",{}])");
    JsonManager::Finalize();

    JsonManager::Initialize(2);
    EXPECT_EQ(JsonManager::BuildJson("chat", body), "");
    JsonManager::Finalize();
}

TEST(JsonManager, ReadsKeys) {
    // Where "untouched" is expected, ParseKey has to return false and leave the value as it was.
    // Key names are case-sensitive, text stops at a NUL, and a stray x after the object spoils the
    // whole text.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"k":"a:b","k":"second"})", "a:b"},
        {R"({"k":12})", "12"},
        {R"({"k": {"a": [1, null]}})", R"({"a":[1,null]})"},
        {R"({"k":"a\u0000b"})", "a"},
        {R"({"K":"a"})", "untouched"},
        {R"({"k":"a"} x)", "untouched"},
        {R"(["k"])", "untouched"},
        {"", "untouched"},
        {R"({"k":)" + std::string(500'000, '[') + std::string(500'000, ']') + "}", "untouched"},
    };
    for (const auto& [json, expected] : cases) {
        std::string value = "untouched";
        EXPECT_EQ(JsonManager::ParseKey("k", json, value), expected != "untouched");
        EXPECT_EQ(value, expected);
    }

    std::vector<std::string> list;
    // Results pile up in the list across the calls. An array adds each element as JSON, so "b"
    // keeps its quotes, an object adds its values and a string adds itself. The number succeeds
    // but adds nothing.
    for (const char* json : {R"({"k":[{"a": 1},"b"]})", R"({"k":{"x":"c"}})", R"({"k":"d"})", R"({"k":5})"})
        EXPECT_TRUE(JsonManager::ParseKey("k", json, list));
    EXPECT_FALSE(JsonManager::ParseKey("k", "7", list));
    EXPECT_THAT(list, testing::ElementsAre(R"({"a":1})", R"("b")", "c", "d"));
}

} // namespace
