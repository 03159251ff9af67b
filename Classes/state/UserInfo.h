#pragma once

#include <set>
#include <string>

/// The local chat user. The chat owns it; the player record keeps all of it but the channel.
struct UserInfo {
    /// "Anonymous" and four random digits.
    static std::string anonymousName();

    int identifier = 0; ///< Hash of the nickname; 0 until one is chosen.
    int channel = 0;    ///< 0 for none.
    int grade = 0;
    int avatar = 0; ///< Hash of the leader's uid.
    bool chatOn = true;
    std::string name = anonymousName();
    std::set<int> banned;
};
