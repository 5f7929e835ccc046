// Runs a fuzz target where libFuzzer is absent (the normal g++ build and the sanitizer
// build): every seed once, then variants of them until the time or the number of runs is
// up. It takes libFuzzer's own options, so one command line serves either kind of build:
//
//   fuzz_x [-max_total_time=S] [-runs=N] [-max_len=N] [-seed=N] [-artifact_prefix=P] PATH...
//
// A folder is a corpus of seeds; files named alone are each run once and nothing else,
// which is how a saved failure is reproduced. An input that makes the target fail (an
// abort, a crash, a sanitizer report) is saved as <prefix>crash-<hash> before the process
// ends as the failure would end it.
#include "fuzzmutator.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = FuzzMutator::Bytes;
namespace fs = std::filesystem;

// What the target is running, for the failure handlers, which may call only what is safe
// inside a signal handler: no allocation, no stdio.
const std::uint8_t* g_running = nullptr;
std::size_t g_runningSize = 0;
char g_artifactPrefix[2048] = "./";
volatile std::sig_atomic_t g_saved = 0;

void writeText(const char* text) {
    if (::write(STDERR_FILENO, text, std::strlen(text)) < 0) return;
}

void saveRunningInput() {
    if (g_saved || !g_running) return;
    g_saved = 1;
    // FNV-1a names the file after its content, so the same failure saves to the same name
    std::uint64_t hash = 14695981039346656037ull;
    for (std::size_t i = 0; i < g_runningSize; ++i)
        hash = (hash ^ g_running[i]) * 1099511628211ull;
    char path[sizeof g_artifactPrefix + 32];
    const std::size_t prefix = std::strlen(g_artifactPrefix);
    std::memcpy(path, g_artifactPrefix, prefix);
    std::memcpy(path + prefix, "crash-", 6);
    for (int i = 0; i < 16; ++i)
        path[prefix + 6 + i] = "0123456789abcdef"[(hash >> (60 - 4 * i)) & 0xF];
    path[prefix + 22] = '\0';
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    bool whole = fd >= 0;
    for (std::size_t done = 0; whole && done < g_runningSize;) {
        const ssize_t n = ::write(fd, g_running + done, g_runningSize - done);
        whole = n > 0;
        if (whole) done += std::size_t(n);
    }
    if (fd >= 0) ::close(fd);
    writeText(whole ? "\nThe input that failed is saved in " : "\nCould not save the input "
                                                                 "that failed to ");
    writeText(path);
    writeText("\n");
}

void onFatalSignal(int signal) {
    saveRunningInput();
    // the handler was reset on entry: the signal now ends the process as it would have
    std::raise(signal);
}

void catchFailures() {
    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    // AddressSanitizer reports crashes itself and then calls back; its handlers stay
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(saveRunningInput);
    const int signals[] = {SIGABRT};
#else
    const int signals[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
#endif
    for (const int signal : signals)
        sigaction(signal, &action, nullptr);
}

// Each input gets a heap block of exactly its size, so that a sanitizer sees a read past
// its end as libFuzzer would show it.
void run(const Bytes& input) {
    const std::unique_ptr<std::uint8_t[]> copy(new std::uint8_t[input.size()]);
    std::copy(input.begin(), input.end(), copy.get());
    g_running = copy.get();
    g_runningSize = input.size();
    LLVMFuzzerTestOneInput(copy.get(), input.size());
    g_running = nullptr;
}

std::optional<Bytes> readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

struct Options {
    std::optional<std::uint64_t> seconds; // forever when absent, as libFuzzer runs
    std::optional<std::uint64_t> runs;
    std::optional<std::size_t> maxLength;
    std::uint64_t seedNumber = 1;
    std::vector<fs::path> paths;
};

bool parseNumber(const std::string& text, std::uint64_t& number) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    number = std::stoull(text);
    return true;
}

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const std::size_t eq = arg.find('=');
        if (arg.size() < 2 || arg[0] != '-' || eq == std::string::npos) {
            options.paths.emplace_back(arg);
            continue;
        }
        const std::string name = arg.substr(1, eq - 1);
        const std::string value = arg.substr(eq + 1);
        std::uint64_t number = 0;
        if (name == "artifact_prefix") {
            if (value.size() >= sizeof g_artifactPrefix) return false;
            std::strcpy(g_artifactPrefix, value.c_str());
            continue;
        }
        if (!parseNumber(value, number)) {
            std::fprintf(stderr, "%s: %s is not a number\n", argv[0], arg.c_str());
            return false;
        }
        if (name == "max_total_time")
            options.seconds = number;
        else if (name == "runs")
            options.runs = number;
        else if (name == "max_len")
            options.maxLength = std::size_t(number);
        else if (name == "seed")
            options.seedNumber = number;
        else
            std::fprintf(stderr, "%s: %s is a libFuzzer option this driver ignores\n", argv[0],
                         arg.c_str());
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) return 1;
    catchFailures();

    std::vector<fs::path> seedFiles;
    std::vector<fs::path> namedFiles;
    for (const fs::path& path : options.paths) {
        std::error_code error;
        if (fs::is_directory(path, error)) {
            std::vector<fs::path> inFolder;
            for (const fs::directory_entry& entry : fs::directory_iterator(path, error))
                if (entry.is_regular_file()) inFolder.push_back(entry.path());
            std::sort(inFolder.begin(), inFolder.end());
            seedFiles.insert(seedFiles.end(), inFolder.begin(), inFolder.end());
        } else if (fs::is_regular_file(path, error)) {
            namedFiles.push_back(path);
        } else {
            std::fprintf(stderr, "%s: no file or folder %s\n", argv[0], path.c_str());
            return 1;
        }
    }

    if (!namedFiles.empty()) {
        for (const fs::path& path : namedFiles) {
            const std::optional<Bytes> input = readFile(path);
            if (!input) {
                std::fprintf(stderr, "%s: cannot read %s\n", argv[0], path.c_str());
                return 1;
            }
            std::printf("Running %s (%zu bytes)\n", path.c_str(), input->size());
            std::fflush(stdout);
            run(*input);
        }
        std::printf("%zu inputs ran without failure\n", namedFiles.size());
        return 0;
    }

    std::vector<Bytes> seeds;
    std::size_t longestSeed = 0;
    for (const fs::path& path : seedFiles) {
        std::optional<Bytes> input = readFile(path);
        if (!input) {
            std::fprintf(stderr, "%s: cannot read %s\n", argv[0], path.c_str());
            return 1;
        }
        run(*input);
        longestSeed = std::max(longestSeed, input->size());
        seeds.push_back(std::move(*input));
    }

    const auto start = std::chrono::steady_clock::now();
    const auto timeUp = [&] {
        return options.seconds &&
               std::chrono::steady_clock::now() - start >= std::chrono::seconds(*options.seconds);
    };
    FuzzMutator mutator(seeds, options.maxLength.value_or(std::max<std::size_t>(4096, longestSeed)),
                        options.seedNumber);
    std::uint64_t variants = 0;
    while ((!options.runs || variants < *options.runs) && !timeUp()) {
        run(mutator.Next());
        ++variants;
    }
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%zu seeds and %llu variants of them (-seed=%llu) ran without failure in %.1f s\n",
                seeds.size(), static_cast<unsigned long long>(variants),
                static_cast<unsigned long long>(options.seedNumber), took);
    return 0;
}
