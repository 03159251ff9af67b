/*
 * Copies and updates the record of one Facebook user, from another user, from a graph row or field
 * by field from text.
 */
#include "platform/FacebookUser.h"

#include <cstdlib>

FacebookUser& FacebookUser::operator=(const FacebookUser& other) {
    // Only the fields move over; the engine::Object base stays this object's own.
    m_fields = other.m_fields;
    return *this;
}

FacebookUser& FacebookUser::operator=(const FBUserRaw& raw) {
    // A value the row lacks keeps the old one, while installed is overwritten each time and the
    // score is not touched.
    m_fields.id = raw.id.value_or(m_fields.id);
    m_fields.installed = raw.installed;
    m_fields.name = raw.name.value_or(m_fields.name);
    m_fields.photoPath = raw.photoUrl.value_or(m_fields.photoPath);
    m_fields.accessToken = raw.accessToken.value_or(m_fields.accessToken);
    return *this;
}

engine::Ref<FacebookUser> FacebookUser::copyWithZone() const {
    auto copy = engine::make<FacebookUser>(*this);
    copy->m_fields.accessToken.clear();
    copy->m_fields.score = 0;
    return copy;
}

// Other keys change nothing. A score of "12x" reads as 12 and "abc" as 0.
void FacebookUser::saveData(const std::string& value, const std::string& key) {
    if (key == "id")
        m_fields.id = value;
    else if (key == "name")
        m_fields.name = value;
    else if (key == "score")
        m_fields.score = std::strtoll(value.c_str(), nullptr, 10);
    else if (key == "installed")
        m_fields.installed = value == "1";
}

void FacebookUser::assign(std::string& field, const char* text) {
    if (text)
        field = text;
}
