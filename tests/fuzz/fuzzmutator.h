#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

// Variants of the seed inputs, made the way a coverage-guided fuzzer starts out but without
// its guidance: a seed with a few bits flipped, bytes set to values the parsers decide on
// (line ends, quotes, separators, lead bytes of multi-byte characters), stretches removed
// or repeated, the input cut short, or spliced with another seed. The same seed number
// gives the same variants in the same order, so a failure found once is found again.
class FuzzMutator {
public:
    using Bytes = std::vector<std::uint8_t>;

    FuzzMutator(std::vector<Bytes> seeds, std::size_t maxLength, std::uint64_t seedNumber);

    // One of the seeds changed in one to eight places, at most maxLength bytes long.
    Bytes next();

private:
    void mutateOnce(Bytes& bytes);
    const Bytes& anySeed();
    std::size_t below(std::size_t n); // uniform in [0, n); 0 when n is 0
    std::uint8_t telling();           // a byte some parser takes a decision on

    const std::vector<Bytes> seeds_;
    const std::size_t maxLength_;
    std::mt19937_64 random_;
};
