#pragma once

#include "radiodata.h"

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
// on, or a radio's image. Bytes past the image (a setting the data file keeps in its
// spare block) have no place in a bare image and are left out.
inline void applyEdit(Image& image, const ImageEdit& edit) {
    for (const ByteWrite& w : edit)
        if (w.address >= 0 && w.address + w.bytes.size() <= addr::ImageSize)
            std::copy(w.bytes.begin(), w.bytes.end(), image.begin() + w.address);
}

// The same into a whole file's data, spare block included: a file a command-line verb
// changes.
inline void applyEdit(RadioData& data, const ImageEdit& edit) {
    for (const ByteWrite& w : edit)
        if (isDataRange(w.address, w.bytes.size()))
            for (int i = 0; i < w.bytes.size(); ++i)
                dataByte(data, w.address + i) = quint8(w.bytes[i]);
}
