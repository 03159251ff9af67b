#pragma once

#include <string>

namespace engine {

/// What the host tells the engine about the machine before the application starts.
struct Device {
    /// Two-letter code of the language.
    std::string language = "en";
    /// Screen density in frame pixels to the inch.
    int dpi = 160;
};

inline Device& device() {
    static Device instance;
    return instance;
}

} // namespace engine
