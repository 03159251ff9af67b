// libFuzzer's way in. It passes over options that begin with two dashes, so the first names the target: --layout.
#include "tests/fuzz/Mutation.h"
#include "tests/fuzz/Targets.h"

#include <cstdint>

namespace {
fuzz::Target g_target;
} // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t capacity);

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::string_view first = *argc > 1 ? (*argv)[1] : "";
    g_target = first.starts_with("--") ? fuzz::findTarget(first.substr(2)) : nullptr;
    fuzz::require(g_target, "the first option names a target");
    fuzz::run(g_target, ""); // the launch must not count against the first input's time
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::run(g_target, std::string(data, data + size));
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t capacity, unsigned seed) {
    std::minstd_rand dice(seed);
    if (dice() % (g_target == fuzz::textTable ? 1 : 4) == 0)
        return LLVMFuzzerMutate(data, size, capacity);
    std::string text(data, data + size);
    // Executions are dear, so a long input gets several changes at once.
    for (size_t changes = 1 + dice() % (1 + size / 400); changes > 0; --changes)
        fuzz::mutateValue(text, dice);
    return text.copy(reinterpret_cast<char*>(data), capacity);
}
