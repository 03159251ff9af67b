#pragma once

#include <rapidjson/fwd.h>
#include <string>

/// Frames events for one version of the Socket.IO protocol.
class JsonStream {
public:
    static constexpr int kVersion09 = 0, kVersion10 = 1;
    using Writer = rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<char>, rapidjson::UTF8<char>,
                                     rapidjson::CrtAllocator, 0>;

    virtual ~JsonStream() = default;

    void Set(int version) { m_version = version; }
    int Version() const { return m_version; }

    /// {"name":NAME,"args":[BODY]}. A body that is no JSON object becomes an empty one.
    static std::string BuildJsonV09(const std::string& name, const std::string& args);
    /// [NAME,BODY]
    static std::string BuildJsonV10(const std::string& name, const std::string& args);
    /// Writes the members of an object. Whatever is not an object is written as a string.
    static void BuildJson(Writer& writer, const rapidjson::Value& value);

private:
    int m_version = kVersion09;
};
