#include "pdftools.h"
#include "printfixtures.h"

#include "model/catalogue.h"
#include "report/channelsheet.h"
#include "report/pdfexport.h"
#include "report/sheetpainter.h"

#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QDateTime kPrintedAt(QDate(2025, 1, 2), QTime(3, 4, 5));

// The shipped language files, as the build puts them beside the program; none for the
// windows' design texts.
QString shipped(const QString& language) {
    return language.isEmpty()
               ? QString()
               : QStringLiteral(K904_BIN_DIR "/") + language + QStringLiteral(".Ini");
}

// A frequency in 10 Hz units as a record keeps it: packed BCD, low pair first.
QByteArray bcd(int tenHz) {
    QByteArray packed = QByteArray::fromHex(QByteArray::number(tenHz).rightJustified(8, '0'));
    std::reverse(packed.begin(), packed.end());
    return packed;
}

// All channels in use, each on frequencies of its own, every other one with tones and
// every flag the other way.
RadioData fullImage() {
    RadioData data;
    startNewImage(data);
    for (int n = 1; n <= data.model.channelCount; ++n) {
        const int rx = 44000000 + n * 51250; // 440.51250 MHz and up
        const bool odd = n % 2 == 1;
        const QByteArray record = bcd(rx) + bcd(rx - 500000) +
                                  (odd ? hexBytes("70 06 23 80 00") : hexBytes("FF FF FF FF FF")) +
                                  hexBytes("FF FF FF");
        std::copy(record.begin(), record.end(), data.image.begin() + addr::channelRecord(n));
    }
    putBytes(data, addr::DtmfStunLength, "04 98 76");
    return data;
}

ChannelSheet sheetOf(const RadioData& data, const QString& language, const QString& file) {
    return buildChannelSheet(data, file, WindowTexts(shipped(language)), Catalogue::builtIn());
}

bool renderPdf(const QString& path, const ChannelSheet& sheet, QPageSize::PageSizeId size,
               QPageLayout::Orientation orientation = QPageLayout::Portrait) {
    QPdfWriter writer(path);
    writer.setPageLayout(QPageLayout(QPageSize(size), orientation, QMarginsF(12, 12, 12, 12),
                                     QPageLayout::Millimeter));
    return paintChannelSheet(writer, sheet, kPrintedAt);
}

// The text with no blanks at all: pdftotext lays words out with as many spaces as it
// sees fit, and a wrapped column title comes out in two pieces.
QString squeezed(QString text) {
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// What of the sheet the PDF's text does not hold, one line each; the channel rows are
// matched cell by cell in their order.
QStringList missing(const ChannelSheet& sheet, const QString& text) {
    const QString all = squeezed(text);
    QStringList lost;
    const auto need = [&](const QString& s) {
        if (!all.contains(squeezed(s))) lost << s;
    };
    for (const SheetItem& item : sheet.header.mid(1)) {
        need(item.label);
        need(item.value);
    }
    // a title may wrap onto two lines: both its parts are there
    for (const QString& title : sheet.columnTitles) {
        const QString t = squeezed(title);
        bool found = all.contains(t);
        for (int split = 1; split < t.size() && !found; ++split)
            found = all.contains(t.left(split)) && all.contains(t.mid(split));
        if (!found) lost << title;
    }
    for (const QStringList& row : sheet.channels)
        need(row.join(QString()));
    for (const SheetGroup& g : sheet.groups) {
        need(g.heading);
        for (const SheetItem& item : g.items)
            need(item.label + item.value);
    }
    return lost;
}

} // namespace

class SheetPdfTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void onePageHoldsEverything_data();
    void onePageHoldsEverything();
    void longFileNameIsElided_data();
    void longFileNameIsElided();
    void smallPageTakesMore();
    void noChannel();
    void exportPdf();

private:
    QTemporaryDir dir_;
};

void SheetPdfTest::initTestCase() {
    K904_SKIP_WITHOUT_PDF_TOOLS();
    QVERIFY2(pdfToolsPresent(), "pdftotext and pdfinfo (poppler-utils) are needed");
}

void SheetPdfTest::onePageHoldsEverything_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("orientation");
    const struct {
        const char* name;
        QPageSize::PageSizeId size;
    } sizes[] = {{"Letter", QPageSize::Letter}, {"A4", QPageSize::A4}, {"A5", QPageSize::A5}};
    for (const char* language : {"", "English", "Chinese"})
        for (const auto& s : sizes)
            QTest::addRow("%s, %s", *language ? language : "design texts", s.name)
                << QString::fromLatin1(language) << int(s.size) << int(QPageLayout::Portrait);
    QTest::newRow("Chinese, A4 landscape")
        << "Chinese" << int(QPageSize::A4) << int(QPageLayout::Landscape);
}

void SheetPdfTest::onePageHoldsEverything() {
    QFETCH(QString, language);
    QFETCH(int, size);
    QFETCH(int, orientation);
    const ChannelSheet sheet = sheetOf(fullImage(), language, QStringLiteral("repeaters.dat"));
    QCOMPARE(sheet.channels.size(), 16);
    const QString pdf = dir_.filePath(QString::fromUtf8(QTest::currentDataTag()) + ".pdf");
    QVERIFY(
        renderPdf(pdf, sheet, QPageSize::PageSizeId(size), QPageLayout::Orientation(orientation)));
    QCOMPARE(pdfPageCount(pdf), 1);
    const QString text = pdfText(pdf);
    const QStringList lost = missing(sheet, text);
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(u'\n') + u'\n' + text));
    QVERIFY(text.contains(QStringLiteral("repeaters.dat")));
    QVERIFY(text.contains(QStringLiteral("2025-01-02 03:04")));
    QVERIFY(!text.contains(QChar(0x2026))); // nothing had to be cut short
}

void SheetPdfTest::longFileNameIsElided_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    QTest::newRow("Chinese") << "Chinese";
}

void SheetPdfTest::longFileNameIsElided() {
    QFETCH(QString, language);
    QString name = QStringLiteral("county-repeaters-");
    for (int i = 0; i < 30; ++i)
        name += QStringLiteral("route%1-").arg(i);
    name += QStringLiteral("final.dat");
    const ChannelSheet sheet = sheetOf(fullImage(), language, name);
    const QString pdf = dir_.filePath(QStringLiteral("long-%1.pdf").arg(language));
    QVERIFY(renderPdf(pdf, sheet, QPageSize::Letter));
    QCOMPARE(pdfPageCount(pdf), 1);
    const QString text = pdfText(pdf);
    // the name keeps its start and its end around an ellipsis
    const QRegularExpression elided(QStringLiteral("county-repeaters-\\S*…\\S*final\\.dat"));
    QVERIFY2(elided.match(text).hasMatch(), qPrintable(text));
    QVERIFY(!squeezed(text).contains(name));
    // and nothing runs past the right margin
    for (const PdfPage& page : pdfWords(pdf))
        for (const PdfWord& w : page.words)
            QVERIFY2(w.box.right() <= page.size.width() - 12 * kPointsPerMm + 1,
                     qPrintable(w.text));
}

void SheetPdfTest::smallPageTakesMore() {
    const ChannelSheet sheet = sheetOf(fullImage(), {}, QStringLiteral("repeaters.dat"));
    const QString pdf = dir_.filePath(QStringLiteral("a6.pdf"));
    QVERIFY(renderPdf(pdf, sheet, QPageSize::A6));
    QPdfWriter writer(dir_.filePath(QStringLiteral("count.pdf")));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A6), QPageLayout::Portrait,
                                     QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
    // A5 still holds it all on one page; a postcard does not
    const int pages = channelSheetPageCount(writer, sheet);
    QVERIFY(pages > 1);
    QCOMPARE(pdfPageCount(pdf), pages);
    // every page carries the header and its number
    for (int page = 1; page <= pages; ++page) {
        const QString text = squeezed(pdfText(pdf, page));
        QVERIFY(text.contains(QStringLiteral("K-904(UHF)")));
        QVERIFY(text.contains(QStringLiteral("%1/%2").arg(page).arg(pages)));
    }
    // together they hold every setting (the table's cells are cut short on a page this
    // narrow)
    const QString all = squeezed(pdfText(pdf));
    for (const SheetGroup& g : sheet.groups)
        for (const SheetItem& item : g.items)
            QVERIFY2(all.contains(squeezed(item.value)), qPrintable(item.label));
}

void SheetPdfTest::noChannel() {
    RadioData data;
    startNewImage(data);
    const ChannelSheet sheet = sheetOf(data, {}, {});
    const QString pdf = dir_.filePath(QStringLiteral("empty.pdf"));
    QVERIFY(renderPdf(pdf, sheet, QPageSize::Letter));
    QCOMPARE(pdfPageCount(pdf), 1);
    const QString text = pdfText(pdf);
    QVERIFY(text.contains(QStringLiteral("No channel is in use.")));
    QVERIFY(text.contains(QStringLiteral("(not saved)")));
    QVERIFY(missing(sheet, text).isEmpty());
}

void SheetPdfTest::exportPdf() {
    const ChannelSheet sheet = sheetOf(fullImage(), {}, QStringLiteral("repeaters.dat"));
    const QString pdf = dir_.filePath(QStringLiteral("exported.pdf"));
    QVERIFY(exportChannelSheetPdf(pdf, sheet, kPrintedAt));
    QCOMPARE(pdfPageCount(pdf), 1);
    QVERIFY(missing(sheet, pdfText(pdf)).isEmpty());
    QString error;
    QVERIFY(!exportChannelSheetPdf(QStringLiteral("/nonexistent-folder/x.pdf"), sheet, kPrintedAt,
                                   &error));
    QVERIFY(!error.isEmpty());
}

QTEST_MAIN(SheetPdfTest)
#include "tst_sheetpdf.moc"
