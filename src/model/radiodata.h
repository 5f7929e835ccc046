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
