#pragma once

#include "printtables.h"

#include <QList>
#include <QMarginsF>
#include <QRectF>

// The printout's page design, in millimetres from the top-left corner of each band. A
// page is the page header band, the body bands below it and the page footer band at the
// bottom of the page.
namespace report {
// US Letter with the margins the printout was designed for.
constexpr double PageWidth = 215.9;
constexpr double PageHeight = 279.4;
inline const QMarginsF Margins{10, 2, 10, 10}; // left, top, right, bottom

// The widest item of the design; a narrower page shrinks the whole layout to fit.
constexpr double DesignWidth = 196;

constexpr double HeaderHeight = 37;
constexpr double GroupHeaderHeight = 7;
constexpr double RowHeight = 7;
constexpr double FooterHeight = 6;

// Page header.
inline const QRectF Title{0, 0, 195, 11};
inline const QRectF Date{134, 11, 30, 5};
inline const QRectF Time{165, 11, 25, 5};
constexpr double UpperRuleTop = 16, UpperRuleWidth = 195;
constexpr double LowerRuleTop = 36, LowerRuleWidth = 196;
constexpr double PairTops[3] = {18, 23, 28};
constexpr double HeaderLabelLeft = 0, HeaderLabelWidth = 66;
constexpr double HeaderValueLeft = 67, HeaderValueWidth = 113;
constexpr double PairHeight = 5;

// Group header and body rows.
inline const QRectF GroupHeading{0, 1, 51, 5};
struct Cell {
    double left;
    double width;
};
constexpr Cell FirstLabel{5, 44}, FirstValue{49, 43}, SecondLabel{94, 48}, SecondValue{143, 52};

// Page footer.
inline const QRectF PageNumber{80, 1, 20, 5};
} // namespace report

// One band of the body of a page: a group's heading or a body row, `top` millimetres
// below the page header.
struct ReportLine {
    enum Kind { GroupHeader, Row };
    Kind kind = Row;
    int row = 0; // the body row (for a heading, the group's first row)
    double top = 0;
};
using ReportPage = QList<ReportLine>;

// Lays the body rows out on pages whose body (between page header and page footer) is
// `bodyHeight` millimetres high. Every group starts on a new page under its heading; a
// row goes on the next page when it does not fit, taking the rows it keeps with it. There
// is always at least one page, which carries the page header even when there is no row.
QList<ReportPage> paginateReport(const QList<PrintRow>& rows, double bodyHeight);
