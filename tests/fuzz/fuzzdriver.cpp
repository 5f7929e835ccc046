// Runs a fuzz target where libFuzzer is absent (the normal g++ build and the sanitizer
// build): every seed once, then variants of them until the time or the number of runs is
// up. It takes libFuzzer's own options, so one command line serves either kind of build:
//
//   fuzz_x [-max_total_time=S] [-runs=N] [-max_len=N] [-seed=N] [-artifact_prefix=P] PATH...
//
// A folder is a corpus of seeds; files named alone are each run once and nothing else,
// which is how a saved failure is reproduced (fuzzfailure.h says how one is saved).
#include "fuzzfailure.h"
#include "fuzzmutator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = FuzzMutator::Bytes;
namespace fs = std::filesystem;

// Each input gets a heap block of exactly its size, so that a sanitizer sees a read past
// its end as libFuzzer would show it.
void run(const Bytes& input) {
    const std::unique_ptr<std::uint8_t[]> copy(new std::uint8_t[input.size()]);
    std::copy(input.begin(), input.end(), copy.get());
    setRunningInput(copy.get(), input.size());
    LLVMFuzzerTestOneInput(copy.get(), input.size());
    setRunningInput(nullptr, 0);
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
            if (!setArtifactPrefix(value.c_str())) {
                std::fprintf(stderr, "%s: the prefix %s is too long\n", argv[0], value.c_str());
                return false;
            }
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
    saveFailingInputs();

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
        run(mutator.next());
        ++variants;
    }
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%zu seeds and %llu variants of them (-seed=%llu) ran without failure in %.1f s\n",
                seeds.size(), static_cast<unsigned long long>(variants),
                static_cast<unsigned long long>(options.seedNumber), took);
    return 0;
}
