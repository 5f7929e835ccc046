#pragma once

#include <QList>
#include <QString>

// What a printout says, before it is laid out on pages: one header row for the page
// header and the body rows, grouped by their group number. Texts are kept whole, however
// long; the page layout fits them into their boxes.

// The page header: the title and three label/value pairs. D is carried along unfilled.
struct PrintHeader {
    QString Title;
    QString AField, AValue;
    QString BField, BValue;
    QString CField, CValue;
    QString DField, DValue;
};

// One body row: two label/value pairs. Consecutive rows with the same TypeID form one
// group, which starts on a new page under its heading TypeName.
struct PrintRow {
    int TypeID = 0;
    QString TypeName;
    QString AField, AValue;
    QString BField, BValue;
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

    void Clear() {
        rows.clear();
        headers.clear();
    }
};
