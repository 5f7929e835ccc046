#include "reportlayout.h"

QList<ReportPage> paginateReport(const QList<PrintRow>& rows, double bodyHeight) {
    QList<ReportPage> pages(1);
    double y = 0;
    const auto newPage = [&] {
        pages.append(ReportPage{});
        y = 0;
    };
    // Goes to a new page when `height` does not fit below what the page holds already.
    // An empty page takes the band whatever its height, so a tiny page still ends.
    const auto room = [&](double height) {
        if (y > 0 && y + height > bodyHeight) newPage();
    };

    for (int i = 0; i < rows.size(); ++i) {
        const PrintRow& row = rows[i];
        const bool startsGroup = i == 0 || rows[i - 1].group != row.group;
        if (startsGroup) {
            if (y > 0) newPage();
            pages.last().append({ReportLine::GroupHeader, i, y});
            y += report::GroupHeaderHeight;
        }
        // the rows kept together stay with the group's heading too
        const int kept = qMin(row.keepWithNext, int(rows.size()) - i - 1);
        if (!startsGroup) room(report::RowHeight * (kept + 1));
        pages.last().append({ReportLine::Row, i, y});
        y += report::RowHeight;
    }
    return pages;
}
