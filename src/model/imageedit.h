#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// Bytes to put at one radio address.
struct TByteWrite {
    int address = 0;
    QByteArray bytes;
};

// What one user action writes into the image: one or more byte ranges, applied together
// and undone together.
using TImageEdit = std::vector<TByteWrite>;
