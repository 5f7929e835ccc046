#include "fuzzmutator.h"

#include <algorithm>
#include <iterator>

namespace {

// Line ends, separators and quotes of the text formats; the lead bytes of UTF-8 and
// GB18030 characters and the byte order mark; the bytes an erased or zeroed image holds.
constexpr std::uint8_t kTellingBytes[] = {
    '\r', '\n', '\t', ' ', '"', ',', ';', '#', '=', '[', ']', '.', '-', '+', '0', '9',
    0x00, 0x01, 0x7F, 0x80, 0x84, 0xC0, 0xE4, 0xEF, 0xBB, 0xBF, 0xFE, 0xFF,
};

constexpr int kMostChanges = 8;

} // namespace

FuzzMutator::FuzzMutator(std::vector<Bytes> seeds, std::size_t maxLength, std::uint64_t seedNumber)
    : seeds_(std::move(seeds)), maxLength_(maxLength), random_(seedNumber) {}

std::size_t FuzzMutator::below(std::size_t n) {
    return n == 0 ? 0 : std::size_t(random_() % n);
}

std::uint8_t FuzzMutator::telling() {
    return kTellingBytes[below(std::size(kTellingBytes))];
}

const FuzzMutator::Bytes& FuzzMutator::anySeed() {
    static const Bytes none;
    return seeds_.empty() ? none : seeds_[below(seeds_.size())];
}

FuzzMutator::Bytes FuzzMutator::next() {
    Bytes bytes = anySeed();
    // mostly one or two changes, now and then many, as small steps find the most
    int changes = 1;
    while (changes < kMostChanges && below(2) == 0)
        ++changes;
    for (int i = 0; i < changes; ++i)
        mutateOnce(bytes);
    if (bytes.size() > maxLength_) bytes.resize(maxLength_);
    return bytes;
}

void FuzzMutator::mutateOnce(Bytes& bytes) {
    const std::size_t size = bytes.size();
    switch (below(8)) {
    case 0:
        if (size > 0) bytes[below(size)] ^= std::uint8_t(1u << below(8));
        break;
    case 1:
        if (size > 0) bytes[below(size)] = std::uint8_t(random_());
        break;
    case 2:
        if (size > 0) bytes[below(size)] = telling();
        break;
    case 3: // inserted; often at the end, where a file without its last line break ends
        bytes.insert(bytes.begin() + std::ptrdiff_t(below(4) == 0 ? size : below(size + 1)),
                     below(2) == 0 ? telling() : std::uint8_t(random_()));
        break;
    case 4: { // a stretch removed
        if (size == 0) break;
        const std::size_t at = below(size);
        const std::size_t length = 1 + below(std::min<std::size_t>(size - at, 16));
        bytes.erase(bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(at + length));
        break;
    }
    case 5: // cut short, as a file copied in part or a reply broken off
        bytes.resize(below(size + 1));
        break;
    case 6: { // a stretch of this input or of another seed repeated somewhere
        const Bytes from = below(2) == 0 ? bytes : anySeed();
        if (from.empty()) break;
        const std::size_t at = below(from.size());
        const std::size_t length = 1 + below(std::min<std::size_t>(from.size() - at, 64));
        bytes.insert(bytes.begin() + std::ptrdiff_t(below(size + 1)),
                     from.begin() + std::ptrdiff_t(at), from.begin() + std::ptrdiff_t(at + length));
        break;
    }
    default: { // the start of this input and the end of another seed
        const Bytes& other = anySeed();
        const std::size_t from = below(other.size() + 1);
        bytes.resize(below(size + 1));
        bytes.insert(bytes.end(), other.begin() + std::ptrdiff_t(from), other.end());
        break;
    }
    }
}
