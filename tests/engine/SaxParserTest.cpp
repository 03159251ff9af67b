/*
 * Runs a malformed and then a well-formed document through one parser and compares a single
 * transcript of the callbacks it made.
 */
#include "engine/core/SaxParser.h"

#include <gtest/gtest.h>

namespace {

struct Transcript : engine::SaxDelegate {
    void startElement(const std::string& name, const Attributes& attributes) override {
        heard += "(" + name;
        for (const auto& [key, value] : attributes)
            heard += " " + key + "=" + value;
    }
    void endElement(const std::string& name) override { heard += "/" + name + ")"; }
    void text(const std::string& text) override { heard += "'" + text + "'"; }

    std::string heard;
};

TEST(SaxParser, ReportsInDocumentOrderOrNotAtAll) {
    Transcript transcript;
    engine::SaxParser parser(transcript);
    // The transcript compared below holds no trace of this text, so a failed parse must report
    // nothing, not even the tags before the mistake.
    EXPECT_FALSE(parser.parse("<a><b>cut</a>"));
    EXPECT_TRUE(parser.parse(R"(<?xml version="1.0"?><a x="1" y="2"> <!-- no --><b>한&amp;<c/></b><d> </d></a>)"));
    EXPECT_EQ(transcript.heard, "(a x=1 y=2' '(b'한&'(c/c)/b)(d' '/d)/a)");
}

} // namespace
