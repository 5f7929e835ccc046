#pragma once

#include "windowtexts.h"

#include "model/imagediff.h"

// A difference between two images in the words of the windows that show the field: the
// radio information window's labels, the channel table's column titles and lists, the
// settings windows' labels and lists ("Channel 3: RX Tone", "Side Key 1").
struct DifferenceText {
    QString field;
    QString before;
    QString after;
};

DifferenceText describeDifference(const Difference& difference, const WindowTexts& texts);
