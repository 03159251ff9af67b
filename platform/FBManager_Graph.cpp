// Reading graph replies.
#include "platform/FBManager.h"

#include "platform/FBUIBridge.h"
#include "platform/JsonText.h"

#include <algorithm>

namespace {

/// The first item of a member; empty when there is none.
std::string first(const std::string& key, const std::string& json) {
    std::vector<std::string> items;
    FBManager::ParseKey(key, json, items);
    return items.empty() ? std::string() : items.front();
}

} // namespace

// Takes the first member when a name occurs twice. An empty array counts as found but appends
// nothing, so callers check the items as well as the result.
bool FBManager::ParseKey(const std::string& key, const std::string& json, std::vector<std::string>& items) {
    const auto members = jsontext::members(json);
    if (!members)
        return false;
    const auto member = std::ranges::find(*members, key, &jsontext::Child::name);
    if (member == members->end())
        return false;
    if (const auto elements = jsontext::elements(member->json)) {
        for (const jsontext::Child& element : *elements)
            items.push_back(element.json);
    } else {
        items.push_back(member->string.value_or(member->json));
    }
    return true;
}

void FBManager::onApi(const std::string& name, const std::string& json) {
    std::vector<std::string> api;
    // Either tag is let through, but the reply's own "api" member decides whether the user is the
    // player.
    if (ParseKey("api", json, api) && !api.empty() && (name == "me" || name == "friends"))
        GetUserInfo(json, api.front() == "me");
}

void FBManager::GetUserInfo(const std::string& json, bool isMe) {
    std::vector<std::string> rows;
    // Without "data" the whole reply is the one row, so {"id":"7"} gives the same single user as
    // {"data":[{"id":"7"}]}.
    if (!ParseKey("data", json, rows))
        rows.push_back(json);
    std::vector<FBUserRaw> users;
    for (const std::string& row : rows)
        if (auto user = GetUserByOneRow(row))
            users.push_back(std::move(*user));

    // Without a delegate the user is not stored either. The rows carry no token, so it is asked of
    // the host.
    if (isMe && getDelegate() && users.size() == 1) {
        users.front().accessToken = FBUIBridge::GetAccessToken();
        onGetUserInfo(users.front());
    }
}

std::optional<FBUserRaw> FBManager::GetUserByOneRow(const std::string& row) {
    const std::string id = first("id", row);
    if (id.empty())
        return std::nullopt;
    // Each step of the photo unwraps one level: {"picture":{"data":{"url":"u"}}} gives u. A
    // missing level gives an empty text, which the next ParseKey refuses, so the photo ends up
    // empty.
    return FBUserRaw{.name = first("name", row),
                     .id = id,
                     .photoUrl = first("url", first("data", first("picture", row))),
                     .installed = first("installed", row) == "true"};
}
