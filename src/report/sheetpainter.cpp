/*
 * Paints the channel sheet onto a paged device. Counting and painting both turn the page layout's
 * paint rectangle from millimetres into device units and ask fitSheet for a layout, so the count
 * and the painted pages come from the same layout. paintChannelSheet takes the pages to draw from
 * reportPageOrder and lets one SheetPagePainter draw each of them, starting a new device page
 * between them. SheetPagePainter only reads the sheet and the layout: on every page it draws the
 * header, then each placed box by its kind, then a page number when there is more than one page.
 * Lengths written in millimetres become device units through mm_.
 */
#include "sheetpainter.h"

#include "sheetlayout.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

// The title row's fill, the stripe behind every second channel row, and the grey of every rule.
const QColor kTitleFill(0xE4, 0xE8, 0xEE);
const QColor kStripe(0xF4, 0xF5, 0xF7);
const QColor kRule(0x80, 0x80, 0x80);

struct Area {
    double width = 0, height = 0; // device units
};

// Millimetres times logical dpi over 25.4. For example, Letter is 215.9 mm wide, which leaves
// 191.9 mm inside 12 mm margins; at 600 dpi that is 191.9 * 600 / 25.4, about 4533 units.
Area areaOf(const QPagedPaintDevice& device) {
    const QRectF mm = device.pageLayout().paintRect(QPageLayout::Millimeter);
    return {mm.width() * device.logicalDpiX() / 25.4, mm.height() * device.logicalDpiY() / 25.4};
}

class SheetPagePainter {
public:
    // mm_ uses the vertical dpi only, and it also serves horizontal gaps and pen widths.
    SheetPagePainter(QPainter& painter, QPaintDevice& device, const ChannelSheet& sheet,
                     const SheetLayout& layout, const QDateTime& printedAt, double width)
        : p_(painter), device_(device), sheet_(sheet), layout_(layout), printedAt_(printedAt),
          width_(width), mm_(device.logicalDpiY() / 25.4) {}

    // `number` counts from 1, hence the `number - 1` index. `height` is the paint area's height;
    // the footer sits at its bottom, for example "2 / 3", and only when the layout has more than
    // one page.
    void paint(int number, double height) {
        paintHeader();
        for (const SheetLayout::Box& box : layout_.pages[number - 1]) {
            switch (box.kind) {
            case SheetLayout::Box::ColumnTitles:
                paintTitles(box.rect);
                break;
            case SheetLayout::Box::Channel:
                paintChannel(box.index, box.rect);
                break;
            case SheetLayout::Box::NoChannels:
                text(box.rect, sheet_.noChannels, layout_.bodyFont(), Qt::AlignCenter);
                break;
            case SheetLayout::Box::Group:
                paintGroup(sheet_.groups[box.index], box.rect);
                break;
            }
        }
        const int pages = int(layout_.pages.size());
        if (pages > 1)
            text(QRectF(0, height - layout_.footerHeight, width_, layout_.footerHeight),
                 QStringLiteral("%1 / %2").arg(number).arg(pages), layout_.bodyFont(),
                 Qt::AlignHCenter | Qt::AlignBottom);
    }

private:
    // A text too long for its box ends in an ellipsis (a file name loses its middle, so
    // that its start and its extension stay), never cut mid-letter.
    void text(const QRectF& box, const QString& s, const QFont& font, int flags,
              Qt::TextElideMode elide = Qt::ElideRight) {
        // An empty text draws nothing and leaves the painter's font as it was.
        if (s.isEmpty()) return;
        // The metrics are taken on the device, so their widths are in the same units as the boxes.
        const QFontMetricsF fm(font, &device_);
        const QString shown =
            fm.horizontalAdvance(s) <= box.width() ? s : fm.elidedText(s, elide, box.width());
        p_.setFont(font);
        // TextSingleLine keeps a text on one line whatever flags the caller passes.
        p_.drawText(box, flags | Qt::TextSingleLine, shown);
    }

    // `thickness` is in millimetres. The pen is left grey, so each caller sets black again before
    // its next text.
    void rule(double y, double width, double thickness) {
        p_.setPen(QPen(kRule, thickness * mm_));
        p_.drawLine(QPointF(0, y), QPointF(width, y));
    }

    // The title with the date on its right, then the file, model, band and serial number.
    void paintHeader() {
        const QFont titleFont = layout_.titleFont();
        const QFont body = layout_.bodyFont();
        const QFont bold = layout_.boldFont();
        const QFontMetricsF titleMetrics(titleFont, &device_);
        const QFontMetricsF labelMetrics(body, &device_);
        const double titleHeight = titleMetrics.lineSpacing();
        // The date shows to the minute, for example "2024-05-01 12:30".
        const QString date = sheet_.dateLabel + QStringLiteral(": ") +
                             printedAt_.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        // One millimetre is added as slack, so the date is not elided by rounding.
        const double dateWidth = labelMetrics.horizontalAdvance(date) + mm_;
        p_.setPen(Qt::black);
        // The title may use the width left of the date less a 4 mm gap, so a long title is elided
        // before it reaches the date.
        text(QRectF(0, 0, width_ - dateWidth - 4 * mm_, titleHeight), sheet_.title, titleFont,
             Qt::AlignLeft | Qt::AlignVCenter);
        text(QRectF(width_ - dateWidth, 0, dateWidth, titleHeight), date, body,
             Qt::AlignRight | Qt::AlignVCenter);
        // The rule lies half a millimetre under the title line, and the facts begin one millimetre
        // below it.
        double y = titleHeight + 0.5 * mm_;
        rule(y, width_, 0.4);
        y += mm_;

        // Every header line is as tall as the bold font's line spacing, the same for labels and
        // values.
        const double line = QFontMetricsF(bold, &device_).lineSpacing();
        p_.setPen(Qt::black);
        // the file on a line of its own, as wide as the page allows
        const auto pair = [&](double left, double right, const SheetItem& item,
                              Qt::TextElideMode elide) {
            // `y` is captured by reference, so the lambda draws on whichever line the header has
            // reached.
            const QString label = item.label + QStringLiteral(": ");
            const double labelWidth =
                std::min(labelMetrics.horizontalAdvance(label) + 1, (right - left) / 2);
            text(QRectF(left, y, labelWidth, line), label, body, Qt::AlignLeft | Qt::AlignVCenter);
            text(QRectF(left + labelWidth, y, right - left - labelWidth, line), item.value, bold,
                 Qt::AlignLeft | Qt::AlignVCenter, elide);
        };
        // The first header item is the file. It is drawn on the first line, and only when the
        // header has items.
        if (!sheet_.header.isEmpty()) pair(0, width_, sheet_.header.first(), Qt::ElideMiddle);
        for (const QList<int>& facts : layout_.headerLines) {
            // Each listed line moves down one line before it is drawn, so the facts start below
            // the file.
            y += line;
            double x = 0;
            for (int i : facts) {
                const SheetItem& fact = sheet_.header[i];
                const QString label = fact.label + QStringLiteral(": ");
                const double labelWidth = labelMetrics.horizontalAdvance(label) + 1;
                const double valueWidth =
                    QFontMetricsF(bold, &device_).horizontalAdvance(fact.value) + 1;
                text(QRectF(x, y, labelWidth, line), label, body, Qt::AlignLeft | Qt::AlignVCenter);
                // a fact alone on its line may still be wider than the page
                text(QRectF(x + labelWidth, y, std::min(valueWidth, width_ - x - labelWidth), line),
                     fact.value, bold, Qt::AlignLeft | Qt::AlignVCenter);
                // The next fact starts 6 mm after this one's value. Nothing here checks that it
                // fits, because the layout chose which facts share a line.
                x += labelWidth + valueWidth + 6 * mm_;
            }
        }
    }

    // Titles go through drawText with word wrap rather than through text(), so they wrap and are
    // never elided.
    void paintTitles(const QRectF& row) {
        p_.fillRect(row, kTitleFill);
        p_.setPen(Qt::black);
        p_.setFont(layout_.boldFont());
        double x = 0;
        for (int c = 0; c < sheet_.columnTitles.size(); ++c) {
            const double w = layout_.columnWidths[c];
            const double wrapAt = layout_.titleWidths[c];
            // The wrap box is centred in its column. With w = 300 and wrapAt = 180 it starts 60
            // units in.
            const QRectF cell(x + (w - wrapAt) / 2, row.top(), wrapAt, row.height());
            p_.drawText(cell, Qt::AlignCenter | Qt::TextWordWrap, sheet_.columnTitles[c]);
            x += w;
        }
        rule(row.bottom(), width_, 0.3);
    }

    void paintChannel(int index, const QRectF& row) {
        // Rows are striped by their index in the sheet, not on the page, so the pattern carries on
        // across pages.
        if (index % 2 == 1) p_.fillRect(row, kStripe);
        p_.setPen(Qt::black);
        const QStringList& cells = sheet_.channels[index];
        double x = 0;
        for (int c = 0; c < cells.size(); ++c) {
            // value() gives 0 for a cell beyond the known widths, so such a cell gets no width and
            // x does not move.
            const double w = layout_.columnWidths.value(c);
            // the channel number stands out
            text(QRectF(x, row.top(), w, row.height())
                     .adjusted(layout_.padding, 0, -layout_.padding, 0),
                 cells[c], c == 0 ? layout_.boldFont() : layout_.bodyFont(), Qt::AlignCenter);
            x += w;
        }
        // A 0.1 mm rule runs across the whole width under each row.
        rule(row.bottom(), width_, 0.1);
    }

    void paintGroup(const SheetGroup& group, const QRectF& box) {
        const double heading = layout_.headingHeight;
        p_.setPen(Qt::black);
        // The heading is bottom-aligned one millimetre above the end of the heading height. The
        // rule at 0.5 mm then falls between the heading and the first setting.
        text(QRectF(box.left(), box.top(), box.width(), heading - mm_), group.heading,
             layout_.boldFont(), Qt::AlignLeft | Qt::AlignBottom);
        p_.setPen(QPen(kRule, 0.3 * mm_));
        p_.drawLine(QPointF(box.left(), box.top() + heading - 0.5 * mm_),
                    QPointF(box.right(), box.top() + heading - 0.5 * mm_));
        p_.setPen(Qt::black);
        double y = box.top() + heading;
        // Values start 3 mm past the label column.
        const double valueLeft = box.left() + layout_.labelWidth + 3 * mm_;
        // Settings are stacked one rowHeight apart. The box's height is not checked here, because
        // the layout sized the box for them.
        for (const SheetItem& item : group.items) {
            text(QRectF(box.left(), y, layout_.labelWidth, layout_.rowHeight), item.label,
                 layout_.bodyFont(), Qt::AlignLeft | Qt::AlignVCenter);
            text(QRectF(valueLeft, y, box.right() - valueLeft, layout_.rowHeight), item.value,
                 layout_.boldFont(), Qt::AlignLeft | Qt::AlignVCenter);
            y += layout_.rowHeight;
        }
    }

    QPainter& p_;
    QPaintDevice& device_;
    const ChannelSheet& sheet_;
    const SheetLayout& layout_;
    QDateTime printedAt_;
    double width_;
    double mm_;
};

} // namespace

void useChannelSheetPage(QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                     QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
}

int channelSheetPageCount(const QPagedPaintDevice& device, const ChannelSheet& sheet) {
    const Area area = areaOf(device);
    // The same fitSheet call as in painting, so the count matches the pages painted.
    return int(fitSheet(sheet, device, area.width, area.height).pages.size());
}

bool paintChannelSheet(QPagedPaintDevice& device, const ChannelSheet& sheet,
                       const QDateTime& printedAt, const ReportRun& run) {
    const Area area = areaOf(device);
    const SheetLayout layout = fitSheet(sheet, device, area.width, area.height);
    // paint() treats each entry as a page number counting from 1.
    const QList<int> order = reportPageOrder(run, int(layout.pages.size()));
    // An empty order paints nothing and counts as success, without the painter being opened.
    if (order.isEmpty()) return true;
    QPainter painter;
    if (!painter.begin(&device)) return false;
    SheetPagePainter pages(painter, device, sheet, layout, printedAt, area.width);
    for (int i = 0; i < order.size(); ++i) {
        // The device is already on its first page, so new pages come only between the pages drawn.
        if (i > 0) device.newPage();
        pages.paint(order[i], area.height);
    }
    // The result of finishing the painting is what the caller gets.
    return painter.end();
}
