#include "sheetlayout.h"

#include <QFontMetricsF>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr double kLargest = 10, kSmallest = 8, kStep = 0.5;
// Setting groups side by side at most; a narrow page takes fewer.
constexpr int kMostGroupColumns = 3;

// The width a text takes when it may wrap onto `lines` lines: the narrowest width at which
// it does, never below its longest unbreakable piece.
double wrappedWidth(const QFontMetricsF& fm, const QString& text, int lines) {
    const double whole = fm.horizontalAdvance(text);
    double low = 0, high = whole;
    for (int i = 0; i < 12; ++i) {
        const double mid = (low + high) / 2;
        const QRectF r = fm.boundingRect(QRectF(0, 0, mid, 1e9), Qt::TextWordWrap, text);
        const bool fits = r.width() <= mid + 0.5 && r.height() <= fm.lineSpacing() * lines + 0.5;
        (fits ? high : low) = mid;
    }
    return std::ceil(high) + 1;
}

} // namespace

QFont SheetLayout::font(double points, bool bold) {
    QFont font;
    // Arial where it is installed and its metric copy elsewhere (a sans face: l and 1
    // differ, and the page is laid out for its widths); for Chinese the Song face of
    // Windows or a Ming face of the system's fonts. (Noto CJK comes last: a PDF written
    // with it gives some characters back as their Kangxi radicals, which no search finds.)
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"),
                      QStringLiteral("Noto Sans CJK SC")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

SheetLayout layOutSheet(const ChannelSheet& sheet, const QPaintDevice& device, double width,
                        double height, double points) {
    SheetLayout layout;
    layout.points = points;
    const double mm = device.logicalDpiY() / 25.4;
    const QFontMetricsF body(layout.bodyFont(), &device);
    const QFontMetricsF bold(layout.boldFont(), &device);
    const QFontMetricsF title(layout.titleFont(), &device);
    const double line = body.lineSpacing();
    layout.padding = 1.2 * mm;
    layout.rowHeight = line + layout.padding;
    const double gutter = 6 * mm, gap = 3 * mm;
    layout.headingHeight = bold.lineSpacing() + 2.5 * mm;
    // The header: the file on a line of its own, then as many of the other facts on a line
    // as fit side by side
    double lineWidth = 0;
    for (int i = 1; i < sheet.header.size(); ++i) {
        const SheetItem& fact = sheet.header[i];
        const double w = body.horizontalAdvance(fact.label + QStringLiteral(": ")) +
                         bold.horizontalAdvance(fact.value) + 2;
        if (layout.headerLines.isEmpty() || lineWidth + gutter + w > width) {
            layout.headerLines.append(QList<int>());
            lineWidth = -gutter;
        }
        layout.headerLines.last() << i;
        lineWidth += gutter + w;
    }
    layout.headerHeight = title.lineSpacing() + 1.5 * mm +
                          (1 + layout.headerLines.size()) * bold.lineSpacing() + 5 * mm;
    layout.footerHeight = line + 2 * mm;

    // Table columns: as wide as their widest cell, the titles wrapped onto two lines
    const int columns = int(sheet.columnTitles.size());
    for (int c = 0; c < columns; ++c) {
        double w = wrappedWidth(bold, sheet.columnTitles[c], 2);
        for (const QStringList& row : sheet.channels)
            w = std::max(w, body.horizontalAdvance(row.value(c)));
        layout.columnWidths << w;
    }
    const double textWidth =
        std::accumulate(layout.columnWidths.cbegin(), layout.columnWidths.cend(), 0.0);
    // a narrow page takes the air between the columns before any text is cut
    layout.padding = std::clamp((width - textWidth) / (2 * columns), 0.3 * mm, layout.padding);
    for (double& w : layout.columnWidths)
        w += 2 * layout.padding;
    const double tableWidth = textWidth + 2 * columns * layout.padding;
    // the table spans the page: spare width goes to every column alike, missing width
    // comes off every column in proportion (and texts are elided)
    if (tableWidth > width) layout.squeezed = true;
    for (double& w : layout.columnWidths)
        w = tableWidth > width ? w * width / tableWidth : w + (width - tableWidth) / columns;
    double titleHeight = line;
    for (int c = 0; c < columns; ++c) {
        const QString& title = sheet.columnTitles[c];
        const double room = layout.columnWidths[c] - 2 * layout.padding;
        const double wrapAt = bold.horizontalAdvance(title) <= room
                                  ? room
                                  : std::min(room, wrappedWidth(bold, title, 2));
        layout.titleWidths << wrapAt;
        const QRectF r = bold.boundingRect(QRectF(0, 0, wrapAt, 1e9),
                                           Qt::TextWordWrap | Qt::AlignHCenter, title);
        titleHeight = std::max(titleHeight, r.height());
    }
    layout.titleRowHeight = titleHeight + layout.padding * 1.5;

    // Setting groups: as many columns as their widest label and value allow
    double labels = 0, values = 0;
    for (const SheetGroup& g : sheet.groups) {
        for (const SheetItem& item : g.items) {
            labels = std::max(labels, body.horizontalAdvance(item.label));
            values = std::max(values, bold.horizontalAdvance(item.value));
        }
    }
    const double needed = labels + gap + values;
    const int groupColumns =
        std::clamp(int((width + gutter) / (needed + gutter)), 1, kMostGroupColumns);
    const double groupWidth = (width - gutter * (groupColumns - 1)) / groupColumns;
    if (needed > groupWidth) layout.squeezed = true;
    // the labels get their room first; values elide only when even that is too little
    layout.labelWidth = std::min(labels, groupWidth * 0.6);

    // Pages: the table first, then the groups, each group in the column that ends highest
    const double bottom = height - layout.footerHeight;
    const double top = layout.headerHeight;
    double y = top;
    layout.pages.append(SheetLayout::Page{});
    const auto newPage = [&] {
        layout.pages.append(SheetLayout::Page{});
        y = top;
    };
    const auto place = [&](SheetLayout::Box::Kind kind, int index, double h) {
        layout.pages.last().append({kind, index, QRectF(0, y, width, h)});
        y += h;
    };
    place(SheetLayout::Box::ColumnTitles, 0, layout.titleRowHeight);
    if (sheet.channels.isEmpty()) place(SheetLayout::Box::NoChannels, 0, layout.rowHeight * 1.5);
    for (int i = 0; i < sheet.channels.size(); ++i) {
        if (y + layout.rowHeight > bottom) {
            newPage();
            place(SheetLayout::Box::ColumnTitles, 0, layout.titleRowHeight);
        }
        place(SheetLayout::Box::Channel, i, layout.rowHeight);
    }
    y += 5 * mm;
    QList<double> ends(groupColumns, y);
    for (int g = 0; g < sheet.groups.size(); ++g) {
        const double h =
            layout.headingHeight + sheet.groups[g].items.size() * layout.rowHeight + 2 * mm;
        int c = int(std::min_element(ends.cbegin(), ends.cend()) - ends.cbegin());
        // a page that holds something takes the group only when it fits below
        if (ends[c] + h > bottom && ends[c] > top) {
            newPage();
            ends.fill(top);
            c = 0;
        }
        layout.pages.last().append({SheetLayout::Box::Group, g,
                                    QRectF(c * (groupWidth + gutter), ends[c], groupWidth, h)});
        ends[c] += h;
    }
    return layout;
}

SheetLayout fitSheet(const ChannelSheet& sheet, const QPaintDevice& device, double width,
                     double height) {
    for (double points = kLargest; points > kSmallest; points -= kStep) {
        SheetLayout layout = layOutSheet(sheet, device, width, height, points);
        if (layout.pages.size() == 1 && !layout.squeezed) return layout;
    }
    return layOutSheet(sheet, device, width, height, kSmallest);
}
