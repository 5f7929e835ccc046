/*
 * Runs the tool's check verb against a fresh data file and against one built with known faults,
 * checking the text and JSON reports, their order, severities and exit codes. initTestCase writes
 * every input once into a shared temporary folder: the clean file, the faulty file, a channel-plan
 * CSV and a CSV without a Location column. Findings give exit code 1 and go to standard output.
 * Usage and file trouble give exit code 2 with nothing on standard output. The check must only
 * read: the faulty file's bytes are compared again after the run.
 */
#include "clirun.h"

#include "model/catalogue.h"
#include "model/datafile.h"
#include "model/imagedefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

namespace {

// A new UHF image with channel 3 at 446.00100 MHz (off the raster), a squelch byte and a
// long-press time (in the spare block) the next open would reset, written as the bytes of
// a data file: opening normalises both, so only a check of the file as stored sees them.
QByteArray fileWithFindings() {
    RadioData data;
    data.model = Catalogue::builtIn().firstModel();
    // The same timestamp is used here and at the final write, so two calls give the same bytes.
    // findingsAndExitCodes needs that when it compares the file after the check with a second
    // call.
    buildNewImage(data, QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
    const QByteArray ch3 = QByteArray::fromHex("00016044"
                                               "00016044"
                                               "FFFF"
                                               "FFFF"
                                               "E7"
                                               "FFFFFF");
    // copy_n writes exactly ch3.size() bytes from the start of channel 3's record, straight into
    // the image, without going through the channel encoder.
    std::copy_n(ch3.constData(), ch3.size(), data.image.begin() + addr::channelRecord(3));
    data.image[addr::SquelchLevel] = 0x0A;
    // The squelch byte is written into the image itself. The long-press time is reached through
    // dataByte, because it sits in the spare block.
    dataByte(data, addr::LongPressTime) = 0x07;
    return dataFileBytes(data, QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
}

// A failed QVERIFY here returns only from this helper. The failure is still recorded, and the
// calling slot goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// The shared folder lives as long as the test object, so every slot reads the files that
// initTestCase wrote.
class CliCheckTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void findingsAndExitCodes();
    void json();
    void settingsAreNamedAsInfoNamesThem();
    void plan();
    void usageAndTrouble_data();
    void usageAndTrouble();

private:
    QString file(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

// Runs once, before the other slots; a folder that fails here would fail every later slot.
void CliCheckTest::initTestCase() {
    QVERIFY(dir.isValid());
    QCOMPARE(cli({"new", "-o", file("new.dat")}).exitCode, 0);
    writeFile(file("found.dat"), fileWithFindings());
    // The plan holds only location 1 at 446.1 MHz, so channel 3 of the faulty file is not in it.
    writeFile(file("plan.csv"), "Location,Frequency,Duplex,Offset,Mode,Power\n"
                                "1,446.100000,,0,NFM,High\n");
    // Has Name and Frequency but no Location column, which the plan reader refuses.
    writeFile(file("notalist.csv"), "Name,Frequency\nA,440.0\n");
}

void CliCheckTest::findingsAndExitCodes() {
    const Run clean = cli({"check", file("new.dat")});
    QCOMPARE(clean.exitCode, 0);
    QCOMPARE(clean.out, QByteArray());

    // Errors come before warnings. The receive and transmit warnings for channel 3 are separate
    // findings.
    const Run found = cli({"check", file("found.dat")});
    QCOMPARE(found.exitCode, 1);
    QCOMPARE(found.out,
             QByteArray("error: Long Press Time holds 7, a value the radio does not have; "
                        "the next open resets it to 2.0.\n"
                        "error: Squelch Level holds 10, a value the radio does not have; the "
                        "next open resets it to 5.\n"
                        "warning: Channel 3 receives on 446.00100 MHz, off the 5 / 6.25 kHz "
                        "raster.\n"
                        "warning: Channel 3 transmits on 446.00100 MHz, off the 5 / 6.25 kHz "
                        "raster.\n"));
    // the check reads; it never repairs the file
    QCOMPARE(readAll(file("found.dat")), fileWithFindings());
}

void CliCheckTest::json() {
    const Run run = cli({"check", file("found.dat"), "--json"});
    QCOMPARE(run.exitCode, 1);
    const QJsonObject result = QJsonDocument::fromJson(run.out).object();
    // The counts match the four lines of the text report. The findings array keeps the same order:
    // long-press time, squelch, then channel 3.
    QCOMPARE(result[u"errors"].toInt(), 2);
    QCOMPARE(result[u"warnings"].toInt(), 2);
    QCOMPARE(result[u"notes"].toInt(), 0);
    const QJsonArray findings = result[u"findings"].toArray();
    QCOMPARE(findings.size(), 4);
    QCOMPARE(findings[0].toObject()[u"setting"].toString(), QStringLiteral("longPressTime"));
    QCOMPARE(findings[1].toObject()[u"setting"].toString(), QStringLiteral("squelch"));
    QCOMPARE(findings[1].toObject()[u"severity"].toString(), QStringLiteral("error"));
    QCOMPARE(findings[1].toObject()[u"rule"].toString(), QStringLiteral("SettingReset"));
    QCOMPARE(findings[2].toObject()[u"channel"].toInt(), 3);
    QCOMPARE(findings[2].toObject()[u"severity"].toString(), QStringLiteral("warning"));

    const Run clean = cli({"check", file("new.dat"), "--json"});
    QCOMPARE(clean.exitCode, 0);
    QCOMPARE(QJsonDocument::fromJson(clean.out).object()[u"findings"].toArray().size(), 0);
}

// A finding names its setting by the label `info` shows it under, without the unit.
void CliCheckTest::settingsAreNamedAsInfoNamesThem() {
    const Run info = cli({"info", file("found.dat")});
    QCOMPARE(info.exitCode, 0);
    const QStringList lines = QString::fromUtf8(info.out).split(u'\n');
    const Run check = cli({"check", file("found.dat"), "--json"});
    const QJsonArray findings =
        QJsonDocument::fromJson(check.out).object()[u"findings"].toArray();
    // After the label, an info line may carry a bracketed unit, then a space before the value. The
    // pattern accepts " [unit] 2.0" as well as " 5".
    static const QRegularExpression unitThenValue(QStringLiteral("^( \\[[^\\]]*\\])? "));
    int named = 0;
    for (const QJsonValue& v : findings) {
        const QJsonObject finding = v.toObject();
        const QString setting = finding[u"setting"].toString();
        // Channel findings carry no setting and are skipped, so only the two setting findings are
        // looked up.
        if (setting.isEmpty()) continue;
        const QString text = finding[u"text"].toString();
        // The label is the text before " holds ", e.g. "Squelch Level" from "Squelch Level holds
        // 10, ...".
        const QString target = text.left(text.indexOf(QStringLiteral(" holds ")));
        // "  squelch              Squelch Level       5": name, label, value
        const QString prefix = QStringLiteral("  %1 ").arg(setting, -20);
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const QString& l) {
            return l.startsWith(prefix);
        });
        QVERIFY2(line != lines.end(), qPrintable(setting));
        const QString shown = line->mid(prefix.size());
        QVERIFY2(shown.startsWith(target) &&
                     unitThenValue.match(shown.mid(target.size())).hasMatch(),
                 qPrintable(target + u'|' + shown));
        ++named;
    }
    // Exactly two findings name a setting; both must have been matched in info's output.
    QCOMPARE(named, 2);
}

void CliCheckTest::plan() {
    const Run run = cli({"check", file("found.dat"), "--plan", file("plan.csv")});
    QCOMPARE(run.exitCode, 1);
    // Only the first line is checked: the not-in-plan error for channel 3 comes before the other
    // findings.
    QCOMPARE(run.out.split('\n').value(0),
             QByteArray("error: Channel 3 (446.00100 MHz) is not in the channel plan."));
}

void CliCheckTest::usageAndTrouble_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("no file") << QStringList{} << "Give one data file.";
    QTest::newRow("two files") << QStringList{"new.dat", "new.dat"} << "Give one data file.";
    QTest::newRow("missing file") << QStringList{"missing.dat"} << "missing.dat";
    QTest::newRow("not a data file") << QStringList{"plan.csv"} << "Not a data file";
    QTest::newRow("empty plan name") << QStringList{"new.dat", "--plan", ""} << "No plan file";
    QTest::newRow("missing plan") << QStringList{"new.dat", "--plan", "missing.csv"}
                                  << "missing.csv";
    QTest::newRow("plan that is no channel list")
        << QStringList{"new.dat", "--plan", "notalist.csv"} << "no Location column";
}

void CliCheckTest::usageAndTrouble() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    QStringList full{"check"};
    for (const QString& a : args)
        full << (a.endsWith(u".dat") || a.endsWith(u".csv") ? file(a) : a);
    const Run run = cli(full);
    // Every row is a usage or file problem, so each gives exit code 2, with the message on
    // standard error only.
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
}

QTEST_GUILESS_MAIN(CliCheckTest)
#include "tst_clicheck.moc"
