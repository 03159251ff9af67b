#include "framework/KeloLocalizedString.h"

#include "engine/core/Files.h"
#include "framework/KeloUtil.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

TEST(KeloLocalizedString, TextsAreStoredWholeAndUnescaped) {
    TempDir folder;
    const auto table = KeloLocalizedString::createFromXml(folder.write("strings", R"(<resources>outside
        <string>first</string>
        <group><string id="x" name="pieces">Fish &amp; <![CDATA[<chips>]]> <![CDATA[\]]>n<b>now</b></string></group>
        <string name="escapes">a\nb\tc\'d\\n\q</string>
        <string name="empty"></string>
        <string name="replaced">old</string><string>new</string></resources>)"));
    EXPECT_STREQ(table->getString(""), "first");
    EXPECT_STREQ(table->getString("pieces"), "Fish & <chips> \nnow");
    EXPECT_STREQ(table->getString("escapes"), "a\nb\tc'd\\\n\\q");
    EXPECT_STREQ(table->getString("replaced"), "new");
    EXPECT_EQ(table->getString("empty"), nullptr);
}

TEST(KeloLocalizedString, TheLanguagesFileOverridesTheBase) {
    TempDir folder;
    engine::files::setRoot(folder.path());
    folder.write("ui.v2.xml", R"(<r><string name="a">A</string><string name="b">B</string></r>)");
    folder.write("ui.v2-ko.xml", R"(<r><string name="b">비</string><string name="c">시</string></r>)");
    folder.write("ui.v2-ja.xml", R"(<r><string name="b">cut short</string>)");
    KeloUtil::setCurrentLanguageCode("ko");
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "A비시"}, {"", "AB"}, {"ja", "AB"}, {"fr", "AB"}};
    for (const auto& [language, expected] : cases) {
        const auto table = KeloLocalizedString::createFromXml("ui.v2.xml", language);
        std::string texts;
        for (const char* key : {"a", "b", "c"})
            texts += table->getString(key) ? table->getString(key) : "";
        EXPECT_EQ(texts, expected);
    }
    KeloUtil::setCurrentLanguageCode("");
}
