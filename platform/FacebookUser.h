#pragma once

#include "engine/core/Object.h"
#include "platform/HostText.h"

#include <cstdint>
#include <optional>

/// One user as a graph reply gives it.
struct FBUserRaw {
    std::optional<std::string> name{}, id{}, photoUrl{}, accessToken{};
    bool installed = false;
};

/// One Facebook user. The setters ignore a null text.
class FacebookUser : public engine::Object {
public:
    static FacebookUser* create() { return engine::create<FacebookUser>(); }
    FacebookUser() = default;
    explicit FacebookUser(const FBUserRaw& raw) { *this = raw; }
    FacebookUser(const FacebookUser& other) : Object(), m_fields(other.m_fields) {}
    FacebookUser& operator=(const FacebookUser& other);
    FacebookUser& operator=(const FBUserRaw& raw);

    /// A copy without the access token and the score.
    engine::Ref<FacebookUser> copyWithZone() const;

    void setName(HostText name) { assign(m_fields.name, name); }
    void setID(HostText id) { assign(m_fields.id, id); }
    void setPhotoPath(HostText path) { assign(m_fields.photoPath, path); }
    void setAccessToken(HostText token) { assign(m_fields.accessToken, token); }
    void setInstalled(bool installed) { m_fields.installed = installed; }
    /// Sets the field that `key` names: "id", "name", "score" or "installed".
    void saveData(const std::string& value, const std::string& key);

    const std::string& getName() const { return m_fields.name; }
    const std::string& getFBID() const { return m_fields.id; }
    const std::string& getPhotoPath() const { return m_fields.photoPath; }
    const std::string& getAccessToken() const { return m_fields.accessToken; }
    bool isInstalled() const { return m_fields.installed; }
    int64_t getScore() const { return m_fields.score; }

private:
    static void assign(std::string& field, const char* text);

    struct {
        std::string name, id, photoPath, accessToken;
        bool installed = false;
        int64_t score = 0;
    } m_fields;
};
