#pragma once

#include <string>
#include <string_view>

/// One target to each kind of input that comes from outside. A target loads the input and then uses what it loaded;
/// it fails by a sanitizer's report or by `require`.
namespace fuzz {

using Target = void (*)(const std::string& input);

/// By the name of its folder in seeds/; null when there is none.
Target findTarget(std::string_view name);
/// Runs a target between a fresh start and a clean-up.
void run(Target target, const std::string& input);
/// Aborts, naming the broken promise, unless it holds.
void require(bool holds, const char* promise);

void gameData(const std::string& input);
void record(const std::string& input);
void mergeAnswer(const std::string& input);
void eventList(const std::string& input);
void graphReply(const std::string& input);
void textTable(const std::string& input);
void layout(const std::string& input);
/// One message of the server to a line.
void chatPackets(const std::string& input);

} // namespace fuzz
