/*
 * Renders the printout to PDF and reads it back with pdftotext and pdfinfo, through helpers, to
 * check page counts, placement, text, translation, page ranges, copies and a failed write.
 * printout builds PrintTables for a new image with the first `channels` channels in use. renderPdf
 * paints them on a QPdfWriter of a chosen page size with report::Margins, while exportReportPdf is
 * called where the test checks the exporter's own page and error reporting. kPrintedAt fixes the
 * printed time, so the header text can be matched exactly.
 */
#include "pdftools.h"
#include "printfixtures.h"

#include "i18n/language.h"
#include "i18n/languagefile.h"
#include "report/pdfexport.h"
#include "report/printfill.h"
#include "report/reportlayout.h"
#include "report/reportpainter.h"

#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QDateTime kPrintedAt(QDate(2025, 1, 2), QTime(3, 4, 5));

PrintTables printout(int channels, const QString& languageFile = {}) {
    RadioData data;
    startNewImage(data);
    fillAllChannels(data);
    // Channels above `channels` lose their RX frequency, so only the first `channels` are printed.
    for (int n = channels + 1; n <= data.model.channelCount; ++n)
        putBytes(data, addr::channelRecord(n), "FF FF FF FF");
    Language messages;
    if (!languageFile.isEmpty()) loadMessages(messages, languageFile);
    PrintTables tables;
    fillPrintTables(tables, data, messages, WindowTexts(languageFile));
    return tables;
}

bool renderPdf(const QString& path, const PrintTables& tables, QPageSize::PageSizeId size,
               const ReportRun& run = {}) {
    QPdfWriter writer(path);
    writer.setPageLayout(QPageLayout(QPageSize(size), QPageLayout::Portrait, report::Margins,
                                     QPageLayout::Millimeter));
    return paintReport(writer, tables, kPrintedAt, run);
}

// The page number in each page's footer: the lowest word of the page.
QList<int> footerNumbers(const QString& file) {
    QList<int> numbers;
    for (const PdfPage& page : pdfWords(file)) {
        const PdfWord* lowest = nullptr;
        for (const PdfWord& w : page.words)
            if (!lowest || w.box.top() > lowest->box.top()) lowest = &w;
        numbers << (lowest ? lowest->text.toInt() : -1);
    }
    return numbers;
}

} // namespace

class ReportPdfTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void pages_data();
    void pages();
    void letterPdfReadsAsPrinted();
    void longTextsEndInEllipsis();
    void chineseTexts();
    void pageRangeAndCopies_data();
    void pageRangeAndCopies();
    void unwritableFile();

private:
    QTemporaryDir dir_;
};

void ReportPdfTest::initTestCase() {
    // Every later test reads PDFs back with these tools, so none can run without them.
    K904_SKIP_WITHOUT_PDF_TOOLS();
    QVERIFY2(pdfToolsPresent(), "pdftotext and pdfinfo (poppler-utils) are needed");
}

void ReportPdfTest::pages_data() {
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pages");
    // The Letter counts match the layout's pages: settings alone on the first page, then the
    // channel pages.
    QTest::newRow("letter, no channel") << 0 << int(QPageSize::Letter) << 2;
    QTest::newRow("letter, 16 channels") << 16 << int(QPageSize::Letter) << 5;
    // narrower than the design: the layout shrinks to stay inside the margins
    QTest::newRow("A4, 16 channels") << 16 << int(QPageSize::A4) << 5;
    // shrunk to two thirds, an A5 page is relatively taller: six channels to a page
    QTest::newRow("A5, 16 channels") << 16 << int(QPageSize::A5) << 4;
    // taller: six channels to a page
    QTest::newRow("legal, 16 channels") << 16 << int(QPageSize::Legal) << 4;
}

void ReportPdfTest::pages() {
    QFETCH(int, channels);
    QFETCH(int, size);
    QFETCH(int, pages);
    // Naming the file after the data tag gives each row its own PDF in dir_.
    const QString file = dir_.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".pdf");
    QVERIFY(renderPdf(file, printout(channels), QPageSize::PageSizeId(size)));
    QCOMPARE(pdfPageCount(file), pages);

    const QList<PdfPage> read = pdfWords(file);
    QCOMPARE(read.size(), pages);
    for (int i = 0; i < read.size(); ++i) {
        const PdfPage& page = read[i];
        // The printable box has 10 mm margins left, right and bottom and 2 mm at the top, each
        // widened by one point for rounding; every word must lie inside it.
        const QRectF inside = QRectF(QPointF(0, 0), page.size)
                                  .adjusted(10 * kPointsPerMm - 1, 2 * kPointsPerMm - 1,
                                            -10 * kPointsPerMm + 1, -10 * kPointsPerMm + 1);
        int serialLabels = 0;
        for (const PdfWord& w : page.words) {
            QVERIFY2(inside.contains(w.box),
                     qPrintable(QStringLiteral("page %1: %2").arg(i + 1).arg(w.text)));
            if (w.text == QStringLiteral("Serial")) ++serialLabels;
        }
        QCOMPARE(serialLabels, 1); // the page header on every page
    }
    QList<int> numbers;
    for (int i = 1; i <= pages; ++i)
        numbers << i;
    // Footers must number the pages 1 to `pages`, with none skipped or repeated.
    QCOMPARE(footerNumbers(file), numbers);
}

void ReportPdfTest::letterPdfReadsAsPrinted() {
    const QString file = dir_.filePath(QStringLiteral("letter.pdf"));
    QString error;
    QVERIFY(exportReportPdf(file, printout(16), kPrintedAt, &error));
    QVERIFY(error.isEmpty());
    // exportReportPdf chooses the page itself; pdfinfo reports US Letter, 612 by 792 points.
    QCOMPARE(runPdfTool("pdfinfo", {file}).contains(QStringLiteral("612 x 792 pts (letter)")),
             true);

    const QString first = pdfText(file, 1).simplified();
    // Page 1 holds the header and the settings, ending in footer number 1, and no channel heading.
    for (const char* expected :
         {"K-904 2025/01/02 03:04:05", "Model Type K-904(UHF)", "Frequency[MHz] 400 - 520MHz",
          "Key Function KEY-1 Transient Monmome VOX Gain Level OFF VOX Delay Time[s] 1.0 1"})
        QVERIFY2(first.contains(QLatin1String(expected)), qPrintable(first));
    QVERIFY(!first.contains(QStringLiteral("Channel Information")));

    // Page 2 opens with the channel heading and channel 1; the sixteenth channel lands on page 5,
    // the last.
    const QString second = pdfText(file, 2).simplified();
    QVERIFY2(second.contains(QStringLiteral(
                 "Channel Information No.1 RX Frequency 446.00000 TX Frequency 446.00000 "
                 "RX Tone None TX Tone None Power High Bandwidth Narrow Scan Add No "
                 "Compander No Scrambler No Busy Lock No No.2")),
             qPrintable(second));
    QVERIFY(pdfText(file, 5).contains(QStringLiteral("No.16")));
}

void ReportPdfTest::longTextsEndInEllipsis() {
    PrintTables tables;
    PrintHeader header;
    header.title = QStringLiteral("K-904");
    header.firstLabel = QStringLiteral("Model Type");
    // Values of 150 and 80 letters are far wider than their boxes.
    header.firstValue = QStringLiteral("Model ") + QString(150, u'M');
    tables.headers << header;
    PrintRow row;
    row.group = printgroup::Channels;
    row.groupName = QStringLiteral("Channel Information");
    row.firstLabel = QStringLiteral("Frequency ") + QString(80, u'F');
    row.firstValue = QStringLiteral("446.00000");
    row.secondLabel = QStringLiteral("TX Frequency");
    row.secondValue = QStringLiteral("446.00000");
    tables.rows << row;

    const QString file = dir_.filePath(QStringLiteral("long.pdf"));
    QVERIFY(exportReportPdf(file, tables, kPrintedAt));
    const QList<PdfPage> pages = pdfWords(file);
    QCOMPARE(pages.size(), 1);
    const auto rightEdge = [&](const QString& startsWith) {
        for (const PdfWord& w : pages[0].words)
            if (w.text.startsWith(startsWith)) return w.box.right();
        return -1.0;
    };
    // each long text stops inside its box with an ellipsis; its neighbours print whole
    QVERIFY(rightEdge(QStringLiteral("FFF")) > 0);
    // Bounds are in millimetres from the left edge, converted with kPointsPerMm, and include the
    // 10 mm margin.
    QVERIFY(rightEdge(QStringLiteral("FFF")) <= (10 + 5 + 44) * kPointsPerMm);
    QVERIFY(rightEdge(QStringLiteral("MMM")) <= (10 + 67 + 113) * kPointsPerMm);
    const QString text = pdfText(file);
    // 0x2026 is the ellipsis: there is exactly one for each cut text, so the short values next to
    // them are not cut.
    QCOMPARE(text.count(QChar(0x2026)), 2);
    QVERIFY(text.contains(QStringLiteral("446.00000")));
    QVERIFY(text.contains(QStringLiteral("TX Frequency")));
}

void ReportPdfTest::chineseTexts() {
    const QString language = dir_.filePath(QStringLiteral("Chinese.Ini"));
    QVERIFY(writeText(language, kChineseTexts));
    const QString file = dir_.filePath(QStringLiteral("chinese.pdf"));
    QVERIFY(exportReportPdf(file, printout(1, language), kPrintedAt));
    const QString text = pdfText(file).simplified();
    // pdftotext must read the Chinese back as text in the header, the settings and the channel
    // rows.
    for (const char* expected : {"机型 K-904(UHF)", "按键功能", "按键1 短暂监听", "信道信息",
                                 "信道1", "接收频率 446.00000", "发射功率 高"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(text));
}

void ReportPdfTest::pageRangeAndCopies_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<QList<int>>("numbers");
    // printout(6) fills three Letter pages: the settings, the opening row with five channels, then
    // the sixth. From and to of 0 print all; a 'to' past the end stops at the last page. Collated
    // copies repeat the range, uncollated copies repeat each page.
    QTest::newRow("all") << 0 << 0 << 1 << true << QList<int>{1, 2, 3};
    QTest::newRow("range") << 2 << 3 << 1 << true << QList<int>{2, 3};
    QTest::newRow("range beyond the end") << 3 << 9 << 1 << true << QList<int>{3};
    QTest::newRow("collated copies") << 2 << 3 << 2 << true << QList<int>{2, 3, 2, 3};
    QTest::newRow("uncollated copies") << 1 << 2 << 2 << false << QList<int>{1, 1, 2, 2};
}

void ReportPdfTest::pageRangeAndCopies() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, copies);
    QFETCH(bool, collate);
    QFETCH(QList<int>, numbers);
    const QString file = dir_.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".pdf");
    // The braces fill ReportRun in order: from, to, copies, collate.
    QVERIFY(renderPdf(file, printout(6), QPageSize::Letter, {from, to, copies, collate}));
    QCOMPARE(footerNumbers(file), numbers);
}

void ReportPdfTest::unwritableFile() {
    // The folder does not exist, so export must fail, fill in the error and leave no file behind.
    const QString file = dir_.filePath(QStringLiteral("missing/folder/out.pdf"));
    QString error;
    QVERIFY(!exportReportPdf(file, printout(1), kPrintedAt, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(file));
}

QTEST_MAIN(ReportPdfTest)
#include "tst_reportpdf.moc"
