/*
 * Turns the command line into Options, or into an exit status once CLI11 has printed help or an
 * error. The data folder and the language first get defaults from the environment, which the
 * options then overwrite. The parsing helpers report bad values by throwing CLI::ValidationError,
 * which ends in the same catch as the library's own errors.
 */
#include "host/desktop/Options.h"

#include "engine/net/Endpoint.h"

#include <CLI/CLI.hpp>
#include <ctime>
#include <filesystem>
#include <unistd.h>

namespace {
constexpr int kBadOptions = 2;

// The first variable that is set and not empty wins, so an empty LC_ALL lets LANG decide.
std::string environment(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (const char* value = std::getenv(name); value && *value)
            return value;
    }
    return {};
}

std::string defaultDataDir() {
    const std::string dataHome = environment({"XDG_DATA_HOME"});
    // With HOME=/home/me and no XDG_DATA_HOME this gives /home/me/.local/share/quimbo-dungeon.
    return (dataHome.empty() ? environment({"HOME"}) + "/.local/share" : dataHome) + "/quimbo-dungeon";
}

/// "ko_KR.UTF-8" gives "ko"; what names no language gives the empty text.
std::string languageOf(const std::string& locale) {
    // Without a separator the whole text is taken. "C.UTF-8" leaves "c", which is too short, and
    // "POSIX" is too long, so both give the empty text.
    const std::string code = CLI::detail::to_lower(locale.substr(0, locale.find_first_of("_-.@")));
    const bool valid = (code.size() == 2 || code.size() == 3) && CLI::detail::isalpha(code);
    return valid ? code : "";
}

engine::Size parseSize(const std::string& text) {
    constexpr int kSmallest = 16, kLargest = 8192;
    int width = 0, height = 0;
    char rest = 0;
    // The %c is there to catch trailing text: "640x960" fills two fields, but "640x960p" fills
    // three and is refused. The limit of five characters keeps the numbers within an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 ||
        std::min(width, height) < kSmallest || std::max(width, height) > kLargest)
        throw CLI::ValidationError("--size", "expected WxH, as in 640x960");
    return {float(width), float(height)};
}

double parseLocalTime(const std::string& text) {
    constexpr const char* kFormat = "%Y%m%d%H%M%S";
    std::tm time{};
    // The length is checked because strptime also accepts fields with fewer digits.
    const bool read = text.size() == 14 && strptime(text.c_str(), kFormat, &time);
    const int day = time.tm_mday;
    // Leaves it to mktime to find out whether daylight saving applies at that time.
    time.tm_isdst = -1;
    // mktime turns an impossible date into a real one instead of failing: 30 February 2023 becomes
    // 2 March. The changed day then gives it away.
    const std::time_t seconds = std::mktime(&time);
    if (!read || time.tm_mday != day || text.find_first_not_of("0123456789") != std::string::npos)
        throw CLI::ValidationError("--now", "expected a local time as YYYYMMDDhhmmss");
    return seconds;
}

/// Without opening it, which would use up a pipe.
bool isReadable(const std::string& file) {
    return access(file.c_str(), R_OK) == 0 && !std::filesystem::is_directory(file);
}
} // namespace

std::variant<Options, int> Options::parse(int argc, const char* const* argv) {
    Options options;
    options.dataDir = defaultDataDir();
    // Only the first variable that is set counts: LC_ALL=C keeps "en" even when LANG names Korean.
    if (std::string code = languageOf(environment({"LC_ALL", "LC_MESSAGES", "LANG"})); !code.empty())
        options.language = code;

    CLI::App app("Quimbo Dungeon", "./play");
    // The handlers hold `options` by reference and run inside app.parse below, so an exception
    // thrown by one surfaces there.
    const auto addParsed = [&](const char* name, const char* type, const char* help,
                               std::function<void(const std::string&)> take) {
        app.add_option_function<std::string>(name, take, help)->type_name(type);
    };
    app.add_option("--data-dir", options.dataDir, "Where the player's files are")->type_name("DIR");
    addParsed("--lang", "CODE", "Device language; default from the locale", [&](const std::string& text) {
        options.language = languageOf(text);
        if (options.language.empty())
            throw CLI::ValidationError("--lang", "expected a language code, as in en, ko or ja");
    });
    addParsed("--size", "WxH", "Frame size", [&](const std::string& text) { options.size = parseSize(text); });
    app.add_option("--game-data", options.gameData, "Game data in place of the shipped one")
        ->type_name("")
        ->check(CLI::ExistingFile);
    addParsed("--chat-host", "HOST:PORT", "Chat server, or a whole wss:// origin; default the bundled one",
              [&](const std::string& text) {
                  if (!engine::net::Endpoint::parse(text.find("://") == text.npos ? "ws://" + text : text))
                      throw CLI::ValidationError("--chat-host", "expected HOST:PORT, or a ws:// or wss:// origin");
                  options.chatHost = text;
              });
    app.add_flag("--headless", options.headless, "No display, no sound, and a game clock as fast as it can go");
    app.add_flag("--realtime", options.realtime, "With --headless, keep the wall clock");
    addParsed("--now", "YYYYMMDDhhmmss", "Local time at start",
              [&](const std::string& text) { options.now = parseLocalTime(text); });
    app.add_option("--seed", options.seed, "Seed of the random source")->type_name("N");
    addParsed("--script", "FILE", "Run these steps (- reads standard input), then quit",
              [&](const std::string& file) {
                  if (file != "-" && !isReadable(file))
                      throw CLI::ValidationError("--script", "cannot read " + file);
                  options.script = file;
              });
    app.add_option("--host-log", options.hostLog, "One JSON line for each call into the host")->type_name("FILE");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // exit prints the text and returns 0 for a request for help. Every other code becomes
        // kBadOptions.
        return app.exit(error) == 0 ? 0 : kBadOptions;
    }
    return options;
}
