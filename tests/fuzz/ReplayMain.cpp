// fuzzer TARGET COUNT: runs a target on each of its seeds, and on COUNT mutants of them that are the same every
// time.
#include "tests/fuzz/Mutation.h"
#include "tests/fuzz/Stage.h"
#include "tests/fuzz/Targets.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace {

std::string mutant(std::string text, bool bytesOnly, std::minstd_rand& dice) {
    for (int changes = 1 + dice() % 6; changes > 0 && !text.empty(); --changes) {
        if (!bytesOnly && dice() % 16 != 0) {
            fuzz::mutateValue(text, dice);
            continue;
        }
        const size_t from = dice() % text.size(), to = dice() % text.size(), length = dice() % 8;
        text.replace(to, 1, length == 0 ? std::string(1, char(dice())) : text.substr(from, length - 1));
    }
    return text;
}

} // namespace

int main(int argc, char** argv) {
    const fuzz::Target target = argc == 3 ? fuzz::findTarget(argv[1]) : nullptr;
    fuzz::require(target, "the arguments are a target and a count");
    const std::string name = argv[1];

    const std::set<std::filesystem::path> files(
        std::filesystem::directory_iterator(fuzz::stage::seedFolder() + name), {});
    std::vector<std::string> inputs;
    for (const auto& file : files)
        inputs.push_back(fuzz::stage::seed(name + "/" + file.filename().string()));
    std::minstd_rand dice;
    for (int i = 0; i < std::atoi(argv[2]); ++i)
        inputs.push_back(mutant(inputs[i % files.size()], target == fuzz::textTable, dice));

    // What is left of this file after a failure is the input that caused it.
    const std::string current = "failed-" + name;
    for (const std::string& input : inputs) {
        std::ofstream(current, std::ios::binary) << input;
        fuzz::run(target, input);
    }
    std::filesystem::remove(current);
}
