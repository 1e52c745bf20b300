// Runs saved inputs through a fuzz target's entry point without libFuzzer, so that the normal test build
// keeps every input a campaign kept (crashes it found among them) passing.
//
//   <target>_replay FILE_OR_FOLDER...
//
// A folder's files are taken in name order. Each input gets a heap block of exactly its size, as
// libFuzzer gives it, so a read past its end is caught by AddressSanitizer. When an input fails, the
// file being replayed is named before the process ends.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/FatalSignals.h"
#include "platform/StandardStreams.h"

#if defined(__SANITIZE_ADDRESS__)
#define VARNEL_REPLAY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VARNEL_REPLAY_SANITIZED 1
#endif
#endif
#ifdef VARNEL_REPLAY_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Optional, as with libFuzzer: a target that needs one-time set-up defines it.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

// UndefinedBehaviorSanitizer keeps its own runtime apart from AddressSanitizer's death callback; ending
// its reports with abort() lets the handler below name the input, and the stack shows where it failed.
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1:abort_on_error=1";
}

namespace {

// The file being replayed, kept where a signal handler can reach it without allocating.
char g_current[4096];

void nameCurrentInput() {
    if (g_current[0] == '\0')
        return;
    static const char prefix[] = "\n*** failing input: ";
    StandardStreams::writeErrorFromSignalHandler(prefix, sizeof prefix - 1);
    StandardStreams::writeErrorFromSignalHandler(g_current, std::strlen(g_current));
    StandardStreams::writeErrorFromSignalHandler("\n", 1);
    // Named once, though a sanitizer's report may end in abort() and come here again.
    g_current[0] = '\0';
}

bool readFile(const std::filesystem::path& path, std::vector<char>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE_OR_FOLDER...\n", argv[0]);
        return 2;
    }
    // abort() (a target's own check) and a trap; the sanitizers report memory faults themselves and
    // name the input through their death callback.
#ifdef VARNEL_REPLAY_SANITIZED
    FatalSignals::install(nameCurrentInput, false);
    __sanitizer_set_death_callback(nameCurrentInput);
#else
    FatalSignals::install(nameCurrentInput, true);
#endif
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);

    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path arg(argv[i]);
        std::error_code error;
        if (std::filesystem::is_directory(arg, error)) {
            std::vector<std::filesystem::path> files;
            for (const auto& entry : std::filesystem::directory_iterator(arg)) {
                if (entry.is_regular_file())
                    files.push_back(entry.path());
            }
            std::sort(files.begin(), files.end());
            inputs.insert(inputs.end(), files.begin(), files.end());
        } else if (std::filesystem::is_regular_file(arg, error)) {
            inputs.push_back(arg);
        } else {
            std::fprintf(stderr, "%s: no such file or folder\n", argv[i]);
            return 2;
        }
    }

    std::vector<char> bytes;
    for (const auto& path : inputs) {
        if (!readFile(path, bytes)) {
            std::fprintf(stderr, "%s: cannot read\n", path.string().c_str());
            return 2;
        }
        std::snprintf(g_current, sizeof g_current, "%s", path.string().c_str());
        const std::unique_ptr<uint8_t[]> copy(new uint8_t[bytes.size()]);
        std::copy(bytes.begin(), bytes.end(), copy.get());
        LLVMFuzzerTestOneInput(copy.get(), bytes.size());
    }
    g_current[0] = '\0';
    std::printf("%zu inputs replayed\n", inputs.size());
    return 0;
}
