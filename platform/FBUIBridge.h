#pragma once

#include <string>
#include <vector>

/// One parameter of a graph request.
struct MapStrToStr {
    std::string key, value;
};

/// One call for each of the activity's Facebook methods.
class FBUIBridge {
public:
    static FBUIBridge* sharedManager();
    virtual ~FBUIBridge() = default;

    static void Login();
    static void Logout();
    static bool IsLoggedIn();
    static std::string GetAccessToken();
    /// The host gets the parameters as key, value, key, value …; its reply carries `tag`.
    static void Api(const char* path, const char* method, const std::vector<MapStrToStr>& params, const char* tag);
    static void PostOnWall(const char* t1, const char* t2, const char* t3, const char* t4);
    static void AppRequestGift(const std::vector<std::string>& friendIds, const char* t1, const char* t2,
                               const char* t3);
};
