#pragma once

#include <string>

/// Every value that belongs to one build of the game. Those under `.example`, and the rows of zeros, are
/// placeholders for a publisher to fill in.
namespace config {

inline constexpr const char* kAppVersion = "1.0.0";
inline constexpr const char* kPackageId = "example.quimbo.dungeon";
inline constexpr const char* kUrlScheme = "quimbodungeon";
inline constexpr const char* kOtherAppId = "example.quimbo.garden.googlemarket";
inline constexpr const char* kOtherAppUrlScheme = "quimbogarden";

// Ids with outside services.
inline constexpr const char* kPatchAppId = "quimbodungeon";
inline constexpr const char* kPatchCmsId = "quimbodungeon-content";
inline constexpr const char* kFacebookAppId = "000000000000000";
inline constexpr const char* kPropertyPrivateKey = "example-key0";

// The game's two ad units and the network's test unit.
inline constexpr const char* kBannerAdUnit = "0000000000000000/0000000001";
inline constexpr const char* kInterstitialAdUnit = "0000000000000000/0000000002";
inline constexpr const char* kTestAdUnit = "0000000000000000/0000000003";

// Links.
inline constexpr const char* kAndroidStoreLink = "market://details?id=example.quimbo.dungeon";
inline constexpr const char* kAppStoreLink = "https://apps.quimbo.example/app/quimbo-dungeon";
inline constexpr const char* kAndroidSchemeLink = "quimbodungeon://api";
inline constexpr const char* kIosSchemeLink = "quimbodungeon-ios://api";
inline constexpr const char* kTermsUrl = "https://www.quimbo.example/terms";
/// Scheme and host of the server with the monster pictures.
inline constexpr const char* kContentServer = "https://content.quimbo.example";

inline constexpr const char* kDefaultChatHost = "chat.quimbo.example";
/// The chat server: "host", "host:port" or a whole "ws://" or "wss://" origin.
const std::string& chatHost();
/// Lets the host application name another server before the chat connects.
void setChatHost(std::string host);

} // namespace config
