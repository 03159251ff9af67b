/*
 * Finds the language to use and makes price texts displayable. The language code comes from the
 * override, else from the running application, else from the device. The list of preferences comes
 * from the application alone and is empty without one.
 */
#include "framework/KeloUtil.h"

#include "engine/scene/Application.h"
#include "framework/strutil.h"

#include <string_view>

namespace {

/// By `engine::Language`.
constexpr const char* kLanguageCodes[] = {"en", "zh", "fr", "it", "de", "es", "nl", "ru", "ko",
                                          "ja", "hu", "pt", "ar", "th", "id", "ms", "vi"};
// Thai, Indonesian, Malay and Vietnamese have codes above but are absent here, so "th-TH" becomes
// the fallback.
constexpr std::string_view kPreferableLanguages = "en,zh,fr,it,de,es,ru,ko,ja,hu,pt,ar,nl";
constexpr const char* kFallbackLanguageAndRegion = "en-US";

constexpr std::pair<const char*, const char*> kPlainCurrencySigns[] = {
    {"\uFE69", "$"},      {"\uFF04", "$"},      {"\uFFE0", "\u00A2"},
    {"\uFFE1", "\u00A3"}, {"\uFFE5", "\u00A5"}, {"\uFFE6", "\u20A9"},
};

} // namespace

std::string KeloUtil::getCurrentLanguageCode() {
    if (!g_strSpecificLanguageCode.empty())
        return g_strSpecificLanguageCode;
    const engine::Application* app = engine::Application::current();
    const auto index = static_cast<size_t>(app ? app->language() : engine::Application::deviceLanguage());
    // An index past the table gives "en". A negative value turns huge in the cast and ends there
    // too.
    return kLanguageCodes[index < std::size(kLanguageCodes) ? index : 0];
}

std::vector<std::string> KeloUtil::getPreferredLanguageAndRegions() {
    const engine::Application* app = engine::Application::current();
    std::vector<std::string> entries = app ? app->preferredLanguages() : std::vector<std::string>();
    for (std::string& entry : entries) {
        const std::vector<std::string> pieces = strutil::split(entry, "-");
        // "fr-CA" stays whole because "fr" is found, while "sv-SE" is replaced. Entries change in
        // place, so the fallback can occur more than once.
        if (pieces.empty() || kPreferableLanguages.find(pieces.front()) == std::string_view::npos)
            entry = kFallbackLanguageAndRegion;
    }
    return entries;
}

bool KeloUtil::isTranditionalChinese(const std::string& language, const std::string& region) {
    const std::string place = strutil::toLower(region);
    // The language is matched by its start, so "zh-Hant" passes as well as "zh", but the region
    // must still be one of the three.
    return strutil::toLower(language).starts_with("zh") && (place == "hk" || place == "tw" || place == "mo");
}

std::string KeloUtil::getSafePriceString(const std::string& text) {
    // No character's UTF-8 bytes occur inside another's, so the text need not be decoded.
    std::string result = text;
    // No replacement is itself a wide sign, so the order of the pairs does not matter.
    for (const auto& [wide, plain] : kPlainCurrencySigns)
        result = strutil::replaceAll(result, wide, plain);
    return result;
}
