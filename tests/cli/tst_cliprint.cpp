/*
 * Checks the command-line tool's print verb. initTestCase makes a data file with channel 3 set and
 * writes a small language file into the program's own folder. printsPdf prints with and without a
 * language file, as pages or as a sheet, and compares the page count and the extracted text with
 * expected words. failures checks each misuse or unreadable file for its exit code and its message
 * on standard error, and checks that no PDF is left at the output path.
 */
#include "../report/pdftools.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// exitCode stays -1 when the program does not finish in time, so every expected exit code fails
// for a hung run.
struct Run {
    int exitCode = -1;
    QString err;
};

Run cli(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(K904_BIN_DIR "/k904-cli"), args);
    // A run that takes longer than 30000 ms returns the default Run, with exit code -1 and no
    // message.
    if (!p.waitForFinished(30000)) return {};
    // Only standard error is kept, because the PDF is judged from the output file and not from
    // what the program prints.
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError())};
}

// A language file of the test's own beside the program, as the languages ship.
const QString kLanguageFile = QStringLiteral(K904_BIN_DIR "/PrintTestChinese.Ini");

} // namespace

// Uses one data file made in initTestCase for every print, and the language file beside the
// program that cleanupTestCase removes.
class CliPrintTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void printsPdf_data();
    void printsPdf();
    void failures_data();
    void failures();

private:
    QTemporaryDir dir_;
    QString data_;
};

void CliPrintTest::initTestCase() {
    // Without the PDF tools the whole case is skipped; when they are there, pdfToolsPresent must
    // agree.
    K904_SKIP_WITHOUT_PDF_TOOLS();
    QVERIFY(pdfToolsPresent());
    data_ = dir_.filePath(QStringLiteral("radio.dat"));
    QCOMPARE(cli({"new", "-o", data_}).exitCode, 0);
    // Channel 3 gets a receive frequency and low power, so every printout has a row No.3 and a
    // power word that the language file translates.
    QCOMPARE(cli({"set", data_, "ch3.rx=446.00625", "ch3.power=Low"}).exitCode, 0);
    QFile language(kLanguageFile);
    QVERIFY(language.open(QIODevice::WriteOnly));
    // Each key written here is one whose value the expected texts in printsPdf_data look for, so a
    // word that is missing from the output points to a key the printer did not read.
    language.write("[Language]\nChannel=信道\nInfo=信息\n"
                   "[fKeyFun]\nfKeyFun.Caption=按键功能\nList_Short.2=短暂监听\n"
                   "[fChInfo]\nBColText.1=接收频率\ncxPower.0=低\n");
}

void CliPrintTest::cleanupTestCase() {
    // The language file sits in the program's folder, outside dir_, so it is not deleted with the
    // temporary folder and has to be removed here.
    QFile::remove(kLanguageFile);
}

// Each row gives the print options, phrases that must appear in the extracted text, and the number
// of pages.
void CliPrintTest::printsPdf_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("pages");
    // without a language, the program's own English file: its words, not the built-in ones
    QTest::newRow("English") << QStringList()
                             << QStringList{"Key Functions", "Side Key 1 Momentary Monitor", "No.3",
                                            "RX Frequency 446.00625"}
                             << 2;
    // the name as the configuration gives it, matched without regard to case
    QTest::newRow("language file") << QStringList{"--language", "printtestchinese"}
                                   << QStringList{"按键功能", "KEY-1 短暂监听", "信道信息 No.3",
                                                  "接收频率 446.00625", "Power 低"}
                                   << 2;
    // the sheet names the data file and holds the channel and the settings on one page
    QTest::newRow("sheet") << QStringList{"--sheet"}
                           << QStringList{"Channel Sheet", "File: radio.dat", "3 446.00625",
                                          "Side Key 2 Local Alarm", "Stun Code"}
                           << 1;
    // A sheet with the language file keeps the single page of the sheet and uses the file's words
    // in place of the English ones.
    QTest::newRow("sheet, language file")
        << QStringList{"--sheet", "--language", "PrintTestChinese"}
        << QStringList{"按键功能", "KEY-1 短暂监听", "446.00625", "低"} << 1;
}

void CliPrintTest::printsPdf() {
    QFETCH(QStringList, options);
    QFETCH(QStringList, texts);
    QFETCH(int, pages);
    // The PDF is named after the data tag, so the rows never overwrite one another's output.
    const QString pdf = dir_.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".pdf");
    const Run run = cli(QStringList{"print", data_, "-o", pdf} + options);
    QCOMPARE(run.exitCode, 0);
    // Matching "rror" catches both "Error" and "error"; any other message, such as a warning, is
    // allowed.
    QVERIFY2(run.err.isEmpty() || !run.err.contains(QStringLiteral("rror")), qPrintable(run.err));
    QCOMPARE(pdfPageCount(pdf), pages);
    // simplified() turns line breaks and runs of spaces from text extraction into single spaces,
    // so a phrase that the PDF splits across lines still matches.
    const QString text = pdfText(pdf).simplified();
    for (const QString& expected : texts)
        QVERIFY2(text.contains(expected), qPrintable(expected + u'\n' + text));
}

// Misuse of the options gives exit 2; a language, data or output file that cannot be used gives
// exit 1.
void CliPrintTest::failures_data() {
    QTest::addColumn<QStringList>("args"); // DATA stands for the data file, OUT for a PDF
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("no output") << QStringList{"DATA"} << 2 << "No output file given.";
    QTest::newRow("two data files")
        << QStringList{"DATA", "DATA", "-o", "OUT"} << 2 << "Give exactly one data file.";
    QTest::newRow("no such language") << QStringList{"DATA", "-o", "OUT", "--language", "Klingon"}
                                      << 1 << "Klingon.Ini: No such file or directory";
    // The language file is passed where a data file belongs; the message only has to name it,
    // whatever the reason given.
    QTest::newRow("not a data file")
        << QStringList{K904_BIN_DIR "/PrintTestChinese.Ini", "-o", "OUT"} << 1
        << "PrintTestChinese.Ini: ";
    QTest::newRow("output cannot be written")
        << QStringList{"DATA", "-o", "/nonexistent-folder/out.pdf"} << 1
        << "/nonexistent-folder/out.pdf: ";
    QTest::newRow("sheet, output cannot be written")
        << QStringList{"DATA", "--sheet", "-o", "/nonexistent-folder/out.pdf"} << 1
        << "/nonexistent-folder/out.pdf: ";
}

void CliPrintTest::failures() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const QString out = dir_.filePath(QStringLiteral("failed.pdf"));
    // DATA and OUT are replaced wherever they occur, so each row can use the real paths without
    // knowing them.
    args.replaceInStrings(QStringLiteral("DATA"), data_);
    args.replaceInStrings(QStringLiteral("OUT"), out);
    const Run run = cli(QStringList{"print"} + args);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // failed.pdf must not exist after any failure; in the rows that name another output, this
    // shows that nothing was written to the default name either.
    QVERIFY(!QFile::exists(out));
}

QTEST_GUILESS_MAIN(CliPrintTest)
#include "tst_cliprint.moc"
