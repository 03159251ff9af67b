/*
 * Turns lines of text into calls on a player and runs them in order. Each line loses its comment,
 * its first word picks an entry from a table, and that entry reads the arguments and binds them
 * into a step. A step runs only once its whole line has been read, so a malformed line does
 * nothing to the game. One entry point takes steps held in memory; the other reads a file or
 * standard input and reports failures with the line's number.
 */
#include "host/desktop/Script.h"

#include "host/desktop/Player.h"

#include <fstream>
#include <iostream>
#include <map>
#include <poll.h>
#include <sstream>

namespace {

/// The words of one step.
class Words {
public:
    explicit Words(const std::string& line) : m_stream(line) {}

    template <class T>
    T next(const char* what) {
        T value;
        // The value must fill its word: "1.5" read as a whole number stops at the point and is
        // refused. The end is tested first, because peeking there finds no blank and would fail
        // the stream.
        if (!(m_stream >> value) || !(m_stream.eof() || std::isspace(m_stream.peek())))
            throw Player::Failure(std::string("expected ") + what);
        return value;
    }
    template <class T>
    T amount(const char* what) {
        const T value = next<T>(what);
        return value >= 0 ? value : throw Player::Failure(std::string("expected ") + what + ", not below 0");
    }
    double seconds() { return amount<double>("seconds"); }
    // Braces evaluate from left to right, so x is read before y.
    engine::Vec2 point() { return {next<float>("an x position"), next<float>("a y position")}; }
    /// The rest of the line, which may be empty.
    std::string rest() {
        std::string text;
        // With nothing left the read fails and the text stays empty.
        std::getline(m_stream >> std::ws, text);
        return text;
    }
    std::string text(const char* what) {
        const std::string value = rest();
        return value.empty() ? throw Player::Failure(std::string("expected ") + what) : value;
    }

private:
    std::istringstream m_stream;
};

using Step = std::function<void(Player&)>;

/// Binds the arguments, which a braced list reads from left to right.
template <class... Parameters>
Step step(void (Player::*operation)(Parameters...), std::tuple<std::decay_t<Parameters>...> arguments) {
    // Captures copies, since the words that the arguments came from are gone by the time the step
    // runs.
    return [=](Player& player) {
        std::apply([&](const auto&... values) { (player.*operation)(values...); }, arguments);
    };
}

// A scene's name is a single word, while a text runs to the end of the line and may contain
// blanks.
Step parseUntil(Words& words) {
    const auto kind = words.next<std::string>("\"scene\" or \"text\"");
    if (kind == "scene")
        return step(&Player::untilScene, {words.next<std::string>("a scene's name")});
    if (kind == "text")
        return step(&Player::untilText, {words.text("a text")});
    throw Player::Failure("expected \"scene\" or \"text\"");
}

Step parse(const std::string& line) {
    static const std::map<std::string, Step (*)(Words&)> kSteps = {
        {"wait", [](Words& w) { return step(&Player::wait, {w.seconds()}); }},
        {"until", parseUntil},
        {"tap", [](Words& w) { return step(&Player::tap, {w.point()}); }},
        {"drag",
         [](Words& w) {
             // "drag 10 20 30 40 0.5" goes from (10, 20) to (30, 40) in half a second.
             return step(&Player::drag, {w.point(), w.point(), w.seconds()});
         }},
        {"press",
         [](Words& w) {
             // Whatever follows the selector is the tag, blanks included; without one the tag is
             // empty.
             return step(&Player::press, {w.next<std::string>("a selector"), w.rest()});
         }},
        {"back", [](Words&) { return step(&Player::back, {}); }},
        {"type", [](Words& w) { return step(&Player::type, {w.rest()}); }},
        {"answer", [](Words& w) { return step(&Player::answer, {w.amount<int>("a button's number")}); }},
        {"dismiss", [](Words&) { return step(&Player::dismiss, {}); }},
        {"background", [](Words& w) { return step(&Player::background, {w.seconds()}); }},
        {"shot", [](Words& w) { return step(&Player::shot, {w.text("a file name")}); }},
        {"monkey", [](Words& w) { return step(&Player::monkey, {w.amount<long>("a number of steps")}); }},
    };
    Words words(line);
    const auto found = kSteps.find(words.next<std::string>("a step"));
    if (found == kSteps.end())
        throw Player::Failure("there is no such step");
    Step parsed = found->second(words);
    // Steps that take the rest of the line leave nothing here, while "back now" is refused.
    if (!words.rest().empty())
        throw Player::Failure("too many words");
    return parsed;
}

std::string withoutComment(std::string line) {
    constexpr const char* kBlanks = " \t\r";
    // Without a "#" the search gives npos, which erase would reject with an exception, hence the
    // limit. A "#" starts a comment even inside a text.
    line.erase(std::min(line.find('#'), line.size()));
    line.erase(line.find_last_not_of(kBlanks) + 1);
    return line.erase(0, line.find_first_not_of(kBlanks));
}

bool hasInput(int patienceMs) {
    pollfd input{0, POLLIN, 0};
    // Bytes already in the stream's buffer are invisible to poll, so the buffer is asked first. A
    // closed input also counts as ready, which lets the next read find the end.
    return std::cin.rdbuf()->in_avail() > 0 || poll(&input, 1, patienceMs) > 0;
}

/// Keeps the game going until standard input has more, so that it can still be ended. False once it has.
bool awaitInput(DesktopGame& game) {
    constexpr int kNapMs = 100;
    // By the wall clock, frames must keep running, so the check does not wait; otherwise it sleeps
    // up to 100 ms between rounds of events.
    while (!game.isOver() && !hasInput(game.followsWallClock() ? 0 : kNapMs)) {
        if (game.followsWallClock())
            game.frame();
        else
            game.handleEvents();
    }
    return !game.isOver();
}
} // namespace

void playSteps(Player& player, const std::string& steps) {
    std::istringstream lines(steps);
    for (std::string line; std::getline(lines, line);) {
        try {
            if (line = withoutComment(line); !line.empty())
                parse(line)(player);
        } catch (const Player::Failure& error) {
            // Gives, for example, "tap 5: expected a y position". The end of the game is not
            // caught here and reaches the caller.
            throw Player::Failure(line + ": " + error.what());
        }
    }
}

std::string runScript(DesktopGame& game, const std::string& file) {
    const bool live = file == "-";
    std::ifstream stored(live ? "" : file);
    std::ios::sync_with_stdio(false); // so that hasInput can see what is buffered
    std::istream& input = live ? std::cin : stored;

    Player player(game);
    std::string line;
    int number = 0;
    const auto nextLine = [&] {
        while ((!live || awaitInput(game)) && std::getline(input, line)) {
            // Blank and comment lines count too, so the number matches the file.
            ++number;
            if (line = withoutComment(line); !line.empty())
                return true;
        }
        return false;
    };
    const auto failure = [&](const std::string& reason) {
        return (live ? "script" : file) + " line " + std::to_string(number) + ": " + line + ": " + reason;
    };
    try {
        while (nextLine()) {
            parse(line)(player);
            player.logSight();
        }
        return {};
    } catch (const Player::Failure& error) {
        return failure(error.what());
    } catch (const Player::GameOver&) {
        // Leaving the game may be what a script is after, but then it cannot be waiting for anything.
        return line.starts_with("until") || line.starts_with("monkey") ? failure("the game ended") : "";
    }
}
