/*
 * Checks how JSON text becomes a tree of dictionaries, arrays and boxed values, how it is written
 * back, and how the tree helpers read it. Parsing and writing go through one shared converter. The
 * helpers answer a missing or mistyped value with a neutral one, so callers can chain lookups
 * without checking each step.
 */
#include "Classes/state/BoxedNumber.h"
#include "Classes/state/JsonConverter.h"
#include "Classes/state/Monster.h"
#include "tests/state/Json.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

const JsonConverter& converter() {
    return *JsonConverter::sharedConverter();
}

TEST(JsonConverter, EachReadingFormHasItsOwnAnswerToTextThatIsNoObject) {
    // An array is no dictionary but still reads as an array of 2. The form with a second argument
    // returns null where the plain one returns an empty dictionary.
    for (const auto& [text, children] : {std::pair{"[1, 2]", 2}, {"", 0}, {"{\"a\": ", 0}, {"7", 0}}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(converter().dictionaryFrom(text)->empty());
        EXPECT_FALSE(converter().dictionaryFrom(text, nullptr));
        EXPECT_EQ(tree::count(converter().arrayFrom(text)), children);
    }
    // An object read as an array gives its values in written order, not sorted by key.
    EXPECT_EQ(tree::texts(converter().arrayFrom(R"({"z": "first", "a": "second"})")),
              (std::vector<std::string>{"first", "second"}));
}

TEST(JsonConverter, NumbersKeepTheirFractionAndTruncateWithinThe32BitRange) {
    const auto numbers = parsed(R"({"a": 2.9, "b": -2.9, "c": 1e12, "d": -1e12})");
    // The value stays a double and is converted only on reading: 2.9 gives 2, -2.9 gives -2, and
    // 1e12 stops at INT_MAX.
    EXPECT_EQ(tree::getInt(numbers, "a"), 2);
    EXPECT_EQ(tree::getInt(numbers, "b"), -2);
    EXPECT_EQ(tree::getInt(numbers, "c"), INT_MAX);
    EXPECT_EQ(tree::getInt(numbers, "d"), INT_MIN);
    EXPECT_EQ(tree::getDouble(numbers, "c"), 1e12);
    numbers->get<BoxedNumber>("d")->setValue(7);
    EXPECT_EQ(compact(numbers), R"({"a":2.9,"b":-2.9,"c":1000000000000,"d":7})");
}

TEST(JsonConverter, ARoundTripKeepsOrderAndKindsAndDropsWhatJsonCannotHold) {
    // The empty key is dropped, the repeated "a" keeps its last value, and the Monster has no JSON
    // form, so it is left out.
    const auto root = parsed(R"({"z": {"list": [true, null, "새\"싹", false]}, "": 1, "a": 1, "a": 2})");
    tree::set(root, "record", engine::make<Monster>(tree::newDict()));
    EXPECT_EQ(compact(root), R"({"z":{"list":[true,null,"새\"싹",false]},"a":2})");
}

TEST(DataTree, WhatIsAbsentOrMistypedReadsAsNeutral) {
    const auto row = parsed(R"({"number": 3, "text": "x", "list": [1, "a", {}, "b"]})");
    EXPECT_EQ(tree::getInt(row, "text", -1), -1);
    EXPECT_EQ(tree::getText(row, "number"), "");
    // "list" is no dictionary, so every later call in the chain works on null and the last one
    // still gives 0.
    EXPECT_EQ(tree::getInt(tree::dictAt(tree::getArray(tree::getDict(row, "list"), "x"), 0), "y"), 0);
    const engine::Array* list = tree::getArray(row, "list");
    EXPECT_EQ(tree::texts(list), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(tree::at(list, -1), nullptr);
    EXPECT_EQ(tree::at(list, 4), nullptr);
    // The number and the dictionary in the list must not count as empty texts.
    EXPECT_FALSE(tree::containsText(list, ""));
}

} // namespace
