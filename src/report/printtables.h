#pragma once

#include <QList>
#include <QString>

// What a printout says, before it is laid out on pages: one header row for the page
// header and the body rows, grouped by their group number. Texts are kept whole, however
// long; the page layout fits them into their boxes.

// The page header: the title and three label/value pairs. The fourth pair is carried along
// unfilled.
struct PrintHeader {
    QString title;
    QString firstLabel, firstValue;
    QString secondLabel, secondValue;
    QString thirdLabel, thirdValue;
    QString fourthLabel, fourthValue;
};

// One body row: two label/value pairs. Consecutive rows with the same group form one
// group, which starts on a new page under its heading groupName.
struct PrintRow {
    int group = 0;
    QString groupName;
    QString firstLabel, firstValue;
    QString secondLabel, secondValue;
    // This row belongs on the same page as that many rows after it (a channel's number
    // and its five rows of settings).
    int keepWithNext = 0;
};

namespace printgroup {
constexpr int Settings = 9; // key functions and VOX
constexpr int Channels = 8;
} // namespace printgroup

struct PrintTables {
    QList<PrintHeader> headers;
    QList<PrintRow> rows;

    void clear() {
        rows.clear();
        headers.clear();
    }
};
