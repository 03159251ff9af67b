#pragma once

#include <map>
#include <memory>
#include <string>

/// Texts by key, from XML files of `<string name="key">text</string>` elements.
class KeloLocalizedString {
public:
    static KeloLocalizedString* sharedInstance();
    static std::unique_ptr<KeloLocalizedString> createFromXml(const std::string& file,
                                                              const char* language = nullptr);
    virtual ~KeloLocalizedString() = default;

    /// Merges "strings.xml" into the table, and then its override, such as "strings-ko.xml". A null language stands
    /// for the current one, an empty one for no override. A missing or broken file adds nothing.
    void loadXml(const std::string& file, const char* language = nullptr);
    /// Null for an absent key.
    const char* getString(const std::string& key) const;

private:
    void merge(const std::string& file);

    std::map<std::string, std::string> m_texts;
};
