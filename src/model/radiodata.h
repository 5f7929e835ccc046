#pragma once

#include "image.h"
#include "modelidentity.h"

#include <array>

// The radio's password as a data file keeps it (the header's first eight bytes), and the
// new password the password window holds for the session; neither is part of the image.
struct Passwords {
    std::array<quint8, 8> password{};
    std::array<quint8, 8> newPassword{};
    bool newPasswordInUse = false;

    bool operator==(const Passwords&) const = default;
};

// Everything a data file holds: the model and band, the 432-byte image, the spare block
// after it and the password. The document owns one; the command-line tool, the
// comparison and the tests use them as plain values.
struct RadioData {
    ModelIdentity model;
    Image image{};
    SpareBlock spare{};
    Passwords passwords;
};

// Whether [address, address + size) lies wholly in the image or wholly in the spare block:
// no write runs from one into the other.
inline bool isDataRange(int address, qsizetype size) {
    const auto within = [&](int first, int end) {
        return address >= first && size > 0 && address + size <= end;
    };
    return within(0, addr::ImageSize) || within(addr::SpareBlock, addr::DataSize);
}

// A byte of the image or, from addr::SpareBlock on, of the spare block after it.
inline quint8 dataByte(const RadioData& data, int address) {
    return address < addr::ImageSize ? data.image[address]
                                     : data.spare[address - addr::SpareBlock];
}
inline quint8& dataByte(RadioData& data, int address) {
    return address < addr::ImageSize ? data.image[address]
                                     : data.spare[address - addr::SpareBlock];
}
