// The entry points that libFuzzer calls. It leaves flags that start with two dashes to us:
//   --list          prints the targets' names
//   --target=NAME   the one to run
//   --seeds=FOLDER  writes its seeds there first
// Paths must be absolute, since the targets run in a folder of their own.
#include <algorithm>
#include <cstdint>

#include "fuzz/mutator/mutator.h"
#include "fuzz/mutator/vocabulary.h"
#include "fuzz/target.h"
#include "game/world/game_vars.h"
#include "lib/base/error.h"
#include "lib/base/log.h"
#include "platform/message_box.h"
#include "tests/support/temp_folder.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

FuzzTarget target;

std::optional<std::string_view> Flag(std::span<char*> arguments, std::string_view name) {
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(name)) return argument.substr(name.size());
    }
    return std::nullopt;
}

std::string Text(const uint8_t* data, size_t size) { return {data, data + size}; }

size_t Store(const std::string& text, uint8_t* data, size_t maxSize) {
    const size_t size = std::min(text.size(), maxSize);
    std::copy_n(text.begin(), size, data);
    return size;
}

}  // namespace

// Takes the place of the platform's. Only a failed assertion gets here, and the exit that would
// follow is one that libFuzzer does not notice.
void MessageBoxShow(std::string_view, std::string_view text) {
    ConsolePrintf("%s\n", text);
    std::abort();
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::span<char*> arguments(*argv, *argc);
    const bool list = Flag(arguments, "--list").has_value();
    for (const FuzzTarget& candidate : FuzzTargets()) {
        if (list) ConsolePrintf("%s\n", candidate.name);
        if (candidate.name == Flag(arguments, "--target=")) target = candidate;
    }
    if (!target.use) {
        if (!list) ConsolePrintf("Choose one of --list with --target=NAME.\n");
        std::exit(list ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    if (const auto folder = Flag(arguments, "--seeds=")) {
        for (int number = 0; const std::string& seed : FuzzSeeds(target)) {
            WriteFile(Format("%s/seed-%i", *folder, ++number), seed);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int runs = 0;
    KeysListen(++runs < 20 || runs % 20 == 0);
    static const bool explain = std::getenv("ZARVO_FUZZ_EXPLAIN") != nullptr;
    if (!FuzzRun(target, Text(data, size)) && explain) {
        ConsolePrintf("Refused: %s %s\n", errorText, libErrorText);
    }
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned seed) {
    DiceSeed(seed);
    if (size == 0 || OneIn(target.kind == InputKind::Binary ? 2 : 8)) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    KeysListen(true);
    GameAllocVars();  // compiling an attack looks at the configuration
    return Store(Mutated(target.kind, Text(data, size)), data, maxSize);
}

extern "C" size_t LLVMFuzzerCustomCrossOver(const uint8_t* first, size_t firstSize,
                                            const uint8_t* second, size_t secondSize, uint8_t* out,
                                            size_t maxSize, unsigned seed) {
    DiceSeed(seed);
    if (target.kind == InputKind::Binary || OneIn(2)) return 0;
    return Store(Crossed(Text(first, firstSize), Text(second, secondSize)), out, maxSize);
}
