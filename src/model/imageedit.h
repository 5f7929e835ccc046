#pragma once

#include "image.h"

#include <QByteArray>
#include <QString>
#include <vector>

// Bytes to put at one radio address.
struct ByteWrite {
    int address = 0;
    QByteArray bytes;
};

// What one user action writes into the image: one or more byte ranges, applied together
// and undone together.
using ImageEdit = std::vector<ByteWrite>;

// Writes an edit straight into an image that is not the document's: a copy being worked
// on, or a file's image that a command-line verb changes.
inline void ApplyEdit(Image& image, const ImageEdit& edit) {
    for (const ByteWrite& w : edit)
        std::copy(w.bytes.begin(), w.bytes.end(), image.begin() + w.address);
}
