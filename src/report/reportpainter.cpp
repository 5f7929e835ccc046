/*
 * Paints PrintTables onto a paged device such as a printer or PDF writer. geometryOf gives the
 * paint area in millimetres and a shrink factor. paginateReport splits the body rows by the
 * resulting body height, reportPageOrder picks which pages go out and how often, and PagePainter
 * draws each page's header, body lines and page number. Drawing positions are design millimetres:
 * the painter's scale applies the shrink factor and unitsPerMm_ converts them to device units.
 */
#include "reportpainter.h"

#include "reportlayout.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

// Latin text is set in a sans face whose l, 1 and I, and O and 0, differ at a glance, for
// serial numbers and levels sit beside their labels ("Serial Number", "VOX Level"); the
// Song typeface (宋体) of the design, or a Ming face of the system's fonts, sets only the
// Chinese. Arial sets the page number.
QFont songFont(double points, bool bold) {
    // Families are tried in this order, so Latin text takes the first sans face installed and the
    // CJK families cover the Chinese.
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Verdana"),
                      QStringLiteral("Arial"), QStringLiteral("SimSun"), QStringLiteral("宋体"),
                      QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL SungtiL GB"),
                      QStringLiteral("Noto Serif CJK SC")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont arialFont(double points, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

struct Geometry {
    QRectF paint; // the page's paint area, millimetres
    double scale; // layout shrink factor, 1 when the page is wide enough
    // Example: Letter with the design margins has a paint height of 279.4 − 2 − 10 = 267.4 mm. At
    // scale 1 that leaves 267.4 − 37 − 6 = 224.4 mm of body, room for 32 bands of 7 mm.
    double bodyHeight() const {
        return paint.height() / scale - report::HeaderHeight - report::FooterHeight;
    }
};

Geometry geometryOf(const QPagedPaintDevice& device) {
    const QRectF paint = device.pageLayout().paintRect(QPageLayout::Millimeter);
    // Letter gives a paint width of 215.9 − 20 = 195.9 mm, just under DesignWidth, so the scale
    // there is about 0.9995. The scale never exceeds 1.
    const double scale = qMin(1.0, paint.width() / report::DesignWidth);
    return {paint, scale};
}

class PagePainter {
public:
    PagePainter(QPainter& painter, QPaintDevice& device, const PrintTables& tables,
                const QDateTime& printedAt, const Geometry& geometry)
        : p_(painter), device_(device), tables_(tables), printedAt_(printedAt), geometry_(geometry),
          unitsPerMm_(device.logicalDpiX() / 25.4) {}

    void paint(const ReportPage& page, int number) {
        p_.save();
        // Everything drawn after this is scaled; restore() undoes it so the next page starts
        // untransformed.
        p_.scale(geometry_.scale, geometry_.scale);
        paintHeader();
        for (const ReportLine& line : page)
            paintLine(line, report::HeaderHeight + line.top);
        // The footer sits at the bottom of the paint area measured in scaled millimetres, so it
        // stays at the page bottom whatever the shrink.
        const double footerTop = geometry_.paint.height() / geometry_.scale - report::FooterHeight;
        text(report::PageNumber.translated(0, footerTop), QString::number(number),
             arialFont(10, true), Qt::AlignCenter);
        p_.restore();
    }

private:
    // Only converts millimetres to device units; the shrink comes from the painter's transform.
    QRectF device(const QRectF& mm) const {
        return {mm.x() * unitsPerMm_, mm.y() * unitsPerMm_, mm.width() * unitsPerMm_,
                mm.height() * unitsPerMm_};
    }

    // A text that does not fit its box ends in an ellipsis rather than running into the
    // next box or being cut mid-letter.
    void text(const QRectF& mm, const QString& s, const QFont& font, int flags) {
        if (s.isEmpty()) return;
        const QRectF box = device(mm);
        const QFontMetricsF metrics(font, &device_);
        // Width is measured with the device's font metrics, and the text is elided only when it is
        // wider than the box.
        const QString shown = metrics.horizontalAdvance(s) <= box.width()
                                  ? s
                                  : metrics.elidedText(s, Qt::ElideRight, box.width());
        p_.setFont(font);
        p_.drawText(box, flags | Qt::TextSingleLine, shown);
    }

    void rule(double top, double width) {
        // A zero-height rectangle, so the line runs along its top edge.
        p_.drawLine(device(QRectF(0, top, width, 0)).topLeft(),
                    device(QRectF(0, top, width, 0)).topRight());
    }

    void paintHeader() {
        // With no header this gives empty texts, which text() skips, leaving only the date, time
        // and rules.
        const PrintHeader header = tables_.headers.value(0);
        const QFont plain = songFont(10, false);
        const QFont bold = songFont(10, true);
        text(report::Title, header.title, songFont(14, true), Qt::AlignCenter);
        text(report::Date, printedAt_.toString(QStringLiteral("yyyy/MM/dd")), plain,
             Qt::AlignRight | Qt::AlignVCenter);
        text(report::Time, printedAt_.toString(QStringLiteral("hh:mm:ss")), plain,
             Qt::AlignLeft | Qt::AlignVCenter);
        rule(report::UpperRuleTop, report::UpperRuleWidth);
        const QString labels[] = {header.firstLabel, header.secondLabel, header.thirdLabel};
        const QString values[] = {header.firstValue, header.secondValue, header.thirdValue};
        for (int i = 0; i < 3; ++i) {
            const double top = report::PairTops[i];
            text({report::HeaderLabelLeft, top, report::HeaderLabelWidth, report::PairHeight},
                 labels[i], bold, Qt::AlignRight | Qt::AlignVCenter);
            text({report::HeaderValueLeft, top, report::HeaderValueWidth, report::PairHeight},
                 values[i], bold, Qt::AlignLeft | Qt::AlignVCenter);
        }
        rule(report::LowerRuleTop, report::LowerRuleWidth);
    }

    void paintLine(const ReportLine& line, double top) {
        // For a heading, line.row is the group's first row, whose groupName is drawn.
        const PrintRow& row = tables_.rows[line.row];
        if (line.kind == ReportLine::GroupHeader) {
            text(report::GroupHeading.translated(0, top), row.groupName, songFont(10, true),
                 Qt::AlignLeft | Qt::AlignVCenter);
            return;
        }
        const QFont plain = songFont(10, false);
        const auto cell = [&](report::Cell c, const QString& s) {
            text({c.left, top, c.width, report::RowHeight}, s, plain,
                 Qt::AlignLeft | Qt::AlignVCenter);
        };
        cell(report::FirstLabel, row.firstLabel);
        // The two-space prefix is added only to a non-empty value; otherwise the prefix would make
        // text() draw a blank cell.
        if (!row.firstValue.isEmpty())
            cell(report::FirstValue, QStringLiteral("  ") + row.firstValue);
        cell(report::SecondLabel, row.secondLabel);
        cell(report::SecondValue, row.secondValue);
    }

    QPainter& p_;
    QPaintDevice& device_;
    const PrintTables& tables_;
    QDateTime printedAt_;
    Geometry geometry_;
    double unitsPerMm_;
};

} // namespace

void useReportPage(QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                     report::Margins, QPageLayout::Millimeter));
}

int reportPageCount(const QPagedPaintDevice& device, const PrintTables& tables) {
    // Uses the same geometry and pagination as paintReport, so the count matches the pages
    // painted.
    return int(paginateReport(tables.rows, geometryOf(device).bodyHeight()).size());
}

QList<int> reportPageOrder(const ReportRun& run, int pageCount) {
    // A fromPage of 0 or less means page 1; a toPage of 0 means the last page, and a larger toPage
    // is cut to the count.
    const int first = qMax(run.fromPage, 1);
    const int last = run.toPage > 0 ? qMin(run.toPage, pageCount) : pageCount;
    // collated copies go out as whole sets, the others page by page
    QList<int> order;
    const int copies = qMax(run.copies, 1);
    // For pages 1–3 and two copies, collated gives 1,2,3,1,2,3 and uncollated gives 1,1,2,2,3,3.
    for (int outer = 0; outer < (run.collate ? copies : 1); ++outer)
        for (int page = first; page <= last; ++page)
            for (int inner = 0; inner < (run.collate ? 1 : copies); ++inner)
                order << page;
    return order;
}

bool paintReport(QPagedPaintDevice& device, const PrintTables& tables, const QDateTime& printedAt,
                 const ReportRun& run) {
    const Geometry geometry = geometryOf(device);
    const QList<ReportPage> pages = paginateReport(tables.rows, geometry.bodyHeight());
    const QList<int> order = reportPageOrder(run, int(pages.size()));
    // An empty order, such as a range starting past the last page, paints nothing and still
    // reports success.
    if (order.isEmpty()) return true;

    QPainter painter;
    if (!painter.begin(&device)) return false;
    PagePainter pagePainter(painter, device, tables, printedAt, geometry);
    for (int i = 0; i < order.size(); ++i) {
        // The device already starts on a page, so a new one is opened only before the second and
        // later pages.
        if (i > 0) device.newPage();
        pagePainter.paint(pages[order[i] - 1], order[i]);
    }
    return painter.end();
}
