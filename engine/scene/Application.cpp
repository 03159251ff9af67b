/*
 * Remembers the application object constructed last, and supplies defaults for language and frame
 * rate from the device and the director.
 */
#include "engine/scene/Application.h"

#include "engine/core/Device.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace engine {
namespace {
Application* g_current = nullptr;
}

Application::Application() {
    g_current = this;
}

Application::~Application() {
    // If a newer application has already registered itself, destroying the older one must leave
    // that pointer alone.
    if (g_current == this)
        g_current = nullptr;
}

Application* Application::current() {
    return g_current;
}

Language Application::deviceLanguage() {
    // The order must match `Language`, because the index is cast to it: "fr" at index 2 becomes
    // `Fr`. Codes are compared whole, so "pt-BR" gives `En`.
    static constexpr const char* kCodes[] = {"en", "zh", "fr", "it", "de", "es", "nl", "ru", "ko",
                                             "ja", "hu", "pt", "ar", "th", "id", "ms", "vi"};
    const auto found = std::find(std::begin(kCodes), std::end(kCodes), device().language);
    return found == std::end(kCodes) ? Language::En : static_cast<Language>(found - kCodes);
}

void Application::setFrameInterval(float seconds) {
    Director::shared().setFrameInterval(seconds);
}

std::vector<std::string> Application::preferredLanguages() const {
    return {device().language};
}

} // namespace engine
