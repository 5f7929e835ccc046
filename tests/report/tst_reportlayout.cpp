#include "report/reportlayout.h"

#include <QtTest>

namespace {

// The body rows of a full printout: three settings rows, the channel group's opening row
// and `channels` blocks of six rows.
QList<PrintRow> printoutRows(int channels) {
    QList<PrintRow> rows;
    for (int i = 0; i < 3; ++i)
        rows.append({printgroup::Settings, QStringLiteral("Key Function")});
    rows.append({printgroup::Channels, QStringLiteral("Channel Information")});
    for (int c = 0; c < channels; ++c) {
        PrintRow number{printgroup::Channels, QStringLiteral("Channel Information")};
        number.keepWithNext = 5;
        rows.append(number);
        for (int i = 0; i < 5; ++i)
            rows.append({printgroup::Channels, QStringLiteral("Channel Information")});
    }
    return rows;
}

} // namespace

class ReportLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noRowsStillOnePage();
    void pages_data();
    void pages();
};

void ReportLayoutTest::noRowsStillOnePage() {
    const QList<ReportPage> pages = paginateReport({}, 224.4);
    QCOMPARE(pages.size(), 1);
    QVERIFY(pages[0].isEmpty());
}

void ReportLayoutTest::pages_data() {
    QTest::addColumn<int>("channels");
    QTest::addColumn<double>("bodyHeight");
    QTest::addColumn<QList<int>>("rowsPerPage");
    // US Letter: 279.4 - 12 mm of margins - 37 header - 6 footer
    QTest::newRow("letter, no channel") << 0 << 224.4 << QList<int>{3, 1};
    // the first channel page holds the opening row and five channels, the others five
    QTest::newRow("letter, 16 channels") << 16 << 224.4 << QList<int>{3, 31, 30, 30, 6};
    QTest::newRow("letter, 5 channels fill a page") << 5 << 224.4 << QList<int>{3, 31};
    // a shorter page moves whole channels on; none is split
    QTest::newRow("short page") << 4 << 100.0 << QList<int>{3, 13, 12};
    // a page lower than one channel still ends, row by row
    QTest::newRow("tiny page") << 1 << 10.0 << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
}

void ReportLayoutTest::pages() {
    QFETCH(int, channels);
    QFETCH(double, bodyHeight);
    QFETCH(QList<int>, rowsPerPage);
    const QList<PrintRow> rows = printoutRows(channels);
    const QList<ReportPage> pages = paginateReport(rows, bodyHeight);

    QList<int> counts;
    int next = 0;
    for (const ReportPage& page : pages) {
        int count = 0;
        for (int i = 0; i < page.size(); ++i) {
            const ReportLine& line = page[i];
            const bool groupStart =
                line.row == 0 || rows[line.row - 1].group != rows[line.row].group;
            if (line.kind == ReportLine::GroupHeader) {
                // a group's heading opens its page, above the group's first row
                QCOMPARE(i, 0);
                QVERIFY(groupStart);
                QCOMPARE(line.row, next);
                continue;
            }
            QCOMPARE(line.row, next++); // every row once, in order
            ++count;
            if (groupStart) QCOMPARE(page.value(i - 1).kind, ReportLine::GroupHeader);
            QCOMPARE(line.top, i == 0 ? 0.0 : page[i - 1].top + 7.0);
        }
        // only a page too low for two bands runs over
        if (count > 1) QVERIFY(page.last().top + 7.0 <= bodyHeight + 1e-9);
        counts << count;
    }
    QCOMPARE(next, int(rows.size()));
    QCOMPARE(counts, rowsPerPage);
}

QTEST_GUILESS_MAIN(ReportLayoutTest)
#include "tst_reportlayout.moc"
