#pragma once

#include <string>
#include <vector>

namespace engine::net {
class EventFraming;
}

/// Frames the chat's events and reads keys of received bodies.
class JsonManager {
public:
    JsonManager() = delete;

    /// The first version stays until `Finalize`.
    static void Initialize(int version);
    static void Finalize();
    /// Empty before `Initialize`, and for an unknown version.
    static std::string BuildJson(const std::string& name, const std::string& args);
    /// How a socket client reaches `Initialize` and `BuildJson`.
    static engine::net::EventFraming& Framing();

    /// A string's content, or any other value as compact JSON. False, changing nothing, unless `json` is an object
    /// with that key.
    static bool ParseKey(const std::string& key, const std::string& json, std::string& output);
    /// Appends an array's items as compact JSON, an object's values, or a string.
    static bool ParseKey(const std::string& key, const std::string& json, std::vector<std::string>& output);
};
