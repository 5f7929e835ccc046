#pragma once

#include "channelsheet.h"

#include <QFont>
#include <QList>
#include <QRectF>

class QPaintDevice;

// Where everything of the channel sheet goes on its pages, in the device's units from the
// top-left corner of the paint area, at one font size.
struct SheetLayout {
    // One thing placed on a page.
    struct Box {
        enum Kind { ColumnTitles, Channel, NoChannels, Group } kind;
        int index = 0; // the channel row or the setting group
        QRectF rect;
    };
    using Page = QList<Box>;

    double points = 0;     // the size of the body text
    bool squeezed = false; // the table or the settings had to cut a text to fit the width
    QList<double> columnWidths;
    // The width each column title is wrapped at: the whole title when it fits its column,
    // else about half of it, so that a title's two lines are alike.
    QList<double> titleWidths;
    double padding = 0;            // inside a table cell
    double titleRowHeight = 0;     // the table's titles, wrapped onto up to two lines or more
    double rowHeight = 0;          // a table row or a setting's row
    double headingHeight = 0;      // a group's heading
    double labelWidth = 0;         // a setting's label, within its group's column
    double headerHeight = 0;       // the page header, on every page
    QList<QList<int>> headerLines; // the facts after the file, line by line
    double footerHeight = 0;       // the page number at the bottom
    QList<Page> pages;

    // The fonts of the sheet at `points`; families that cover Latin and Chinese texts.
    static QFont font(double points, bool bold = false);
    QFont titleFont() const { return font(points * 1.5, true); }
    QFont bodyFont() const { return font(points); }
    QFont boldFont() const { return font(points, true); }
};

// Lays the sheet out for a paint area of `width` x `height` device units on `device`.
SheetLayout layOutSheet(const ChannelSheet& sheet, const QPaintDevice& device, double width,
                        double height, double points);

// The largest body size from 10 pt down to 8 pt at which the sheet fits one page without
// cutting a text; the layout at 8 pt, on as many pages as it takes, when none does.
SheetLayout fitSheet(const ChannelSheet& sheet, const QPaintDevice& device, double width,
                     double height);
