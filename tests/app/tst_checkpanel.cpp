/*
 * Tests the check panel, a dock that lists findings on the document's data. It follows edits,
 * undo, redo and New, and a double-click opens the editor a finding names. It appears on its own
 * for an opened file that has errors. Its error and warning counts also feed the write window's
 * notice and the question asked before writing. Findings are made by writing raw channel records
 * into the document. The fakes log each editor they open in f.log as "create:" with a number.
 */
#include "shellfixture.h"

#include "app/checkpanel.h"
#include "model/datafile.h"
#include "model/imagedefaults.h"

#include <QtTest>
#include <QtWidgets>

namespace {

// Channel records: 446.00000 MHz (on the raster) and 446.00100 MHz (off it).
const QByteArray kOnRaster = QByteArray::fromHex("00006044"
                                                 "00006044"
                                                 "FFFF"
                                                 "FFFF"
                                                 "E7"
                                                 "FFFFFF");
const QByteArray kOffRaster = QByteArray::fromHex("00016044"
                                                  "00016044"
                                                  "FFFF"
                                                  "FFFF"
                                                  "E7"
                                                  "FFFFFF");
// 68.6 MHz, far below the UHF band
const QByteArray kOutOfBand = QByteArray::fromHex("00008606"
                                                  "00008606"
                                                  "FFFF"
                                                  "FFFF"
                                                  "E7"
                                                  "FFFFFF");

// Column 1 of each row, in list order. Column 0 holds the severity and column 2 the text.
QStringList shownTargets(CheckPanel* panel) {
    QStringList targets;
    for (int i = 0; i < panel->list()->topLevelItemCount(); ++i)
        targets << panel->list()->topLevelItem(i)->text(1);
    return targets;
}

void doubleClickRow(CheckPanel* panel, int row) {
    QTreeWidget* list = panel->list();
    // the dock lays itself out once the event loop has run
    QApplication::processEvents();
    const QRect rect = list->visualItemRect(list->topLevelItem(row));
    // The row's centre must lie in the viewport, so the clicks land on that row.
    QVERIFY(list->viewport()->rect().contains(rect.center()));
    // a double-click comes after the press of its first click
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

QString dataFileWith(const QString& path, const QByteArray& record) {
    RadioData data;
    data.model = Catalogue::builtIn().firstModel();
    buildNewImage(data, QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
    // The record goes into channel 2's slot of a new image for the first built-in model.
    std::copy_n(record.constData(), record.size(), data.image.begin() + addr::channelRecord(2));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(dataFileBytes(data, QDateTime::currentDateTime()));
    return path;
}

} // namespace

class CheckPanelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void followsTheDocument();
    void doubleClickOpensWhatAFindingNames_data();
    void doubleClickOpensWhatAFindingNames();
    void openingAFileWithErrorsShowsThePanel();
    void writeWindowNamesFindingsAndAsksAboutErrors();
};

void CheckPanelTest::followsTheDocument() {
    ShellFixture f;
    CheckPanel* panel = f.frame->checkPanel();
    QVERIFY(!panel->isVisible());
    // The command shows the panel; a new document has no findings.
    f.run(command::CheckChannels);
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->list()->topLevelItemCount(), 0);

    f.document().write(addr::channelRecord(4), kOffRaster, QStringLiteral("edit"));
    // The off-raster record gives two findings, both naming Channel 4.
    QCOMPARE(shownTargets(panel), (QStringList{"Channel 4", "Channel 4"}));
    QCOMPARE(panel->list()->topLevelItem(0)->text(0), QStringLiteral("Warning"));
    QCOMPARE(panel->list()->topLevelItem(0)->text(2),
             QStringLiteral("Channel 4 receives on 446.00100 MHz, off the 5 / 6.25 kHz raster."));

    // Undo and redo remove and bring back both findings.
    f.document().undo();
    QCOMPARE(panel->list()->topLevelItemCount(), 0);
    f.document().redo();
    QCOMPARE(panel->list()->topLevelItemCount(), 2);
    // Answers the save question on New with No.
    f.messages.answers = {Answer::No}; // not saved
    f.run(command::New);
    QCOMPARE(panel->list()->topLevelItemCount(), 0);
}

void CheckPanelTest::doubleClickOpensWhatAFindingNames_data() {
    QTest::addColumn<int>("address");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("target");
    // Each row edits a different part of the data, so each finding names a different editor.
    QTest::addColumn<QString>("opened"); // as the fakes note it
    QTest::newRow("channel") << addr::channelRecord(9) << kOffRaster << "Channel 9"
                             << "create:11";
    QTest::newRow("optional function")
        << int(addr::SquelchLevel) << QByteArray("\x0A") << "Squelch Level"
        << "create:14";
    QTest::newRow("scan") << int(addr::ScanSpeed) << QByteArray("\x20") << "Scan Speed"
                          << "create:19";
    QTest::newRow("dtmf") << int(addr::DtmfBotLength) << QByteArray("\x30") << "Start-of-TX Code"
                          << "create:17";
    QTest::newRow("radio information") << int(addr::BandCode) << QByteArray("\x12") << "Band"
                                       << "create:15";
}

void CheckPanelTest::doubleClickOpensWhatAFindingNames() {
    QFETCH(int, address);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, target);
    QFETCH(QString, opened);
    ShellFixture f;
    f.run(command::CheckChannels);
    f.document().write(address, bytes, QStringLiteral("edit"));
    CheckPanel* panel = f.frame->checkPanel();
    QCOMPARE(shownTargets(panel).value(0), target);
    f.log.clear();
    doubleClickRow(panel, 0);
    QVERIFY2(f.log.contains(opened), qPrintable(f.log.join(u' ')));
    // Opening a channel's finding also moves the current channel to 9.
    if (opened == u"create:11") QCOMPARE(f.channel(), 9);
}

void CheckPanelTest::openingAFileWithErrorsShowsThePanel() {
    ShellFixture f;
    CheckPanel* panel = f.frame->checkPanel();
    f.desktop.openNames.push_back(dataFileWith(f.dir.filePath("warned.dat"), kOffRaster));
    f.run(command::Open);
    QCOMPARE(f.document().fileName(), f.dir.filePath("warned.dat"));
    // warnings alone leave the panel as it was
    QVERIFY(!panel->isVisible());
    f.desktop.openNames.push_back(dataFileWith(f.dir.filePath("wrong.dat"), kOutOfBand));
    f.run(command::Open);
    QCOMPARE(f.document().fileName(), f.dir.filePath("wrong.dat"));
    // The out-of-band record gives an error, which shows the panel.
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->findings().value(0).rule, CheckRule::RxOutOfBand);
}

void CheckPanelTest::writeWindowNamesFindingsAndAsksAboutErrors() {
    ShellFixture f;
    QString notice;
    bool started = false;
    f.desktop.dialogScript = [&](QDialog& d) {
        d.show();
        auto* label = d.findChild<QLabel*>(QStringLiteral("lNotice"));
        notice = label && label->isVisible() ? label->text() : QString();
        auto* ok = d.findChild<QPushButton*>(QStringLiteral("btnOk"));
        // the port is not there in the test: press Ok as if it were open
        ok->setEnabled(true);
        // Queued here, so the question about errors is answered No.
        f.messages.answers = {Answer::No};
        ok->click();
        // A disabled Ok would mean the write had begun.
        started = !ok->isEnabled();
        d.reject();
        return int(QDialog::Rejected);
    };

    f.document().write(addr::channelRecord(1), kOutOfBand, QStringLiteral("edit"));
    f.document().write(addr::channelRecord(2), kOffRaster, QStringLiteral("edit"));
    f.messages.texts.clear();
    f.run(command::WriteToRadio);
    // The out-of-band record in channel 1 and the off-raster one in channel 2 give two errors and
    // two warnings.
    QCOMPARE(notice, QStringLiteral("The check finds 2 errors and 2 warnings in this data (View > "
                                    "Check Channels)."));
    QCOMPARE(f.messages.kinds.value(0), BoxKind::WarningQuestion);
    QCOMPARE(f.messages.texts.value(0),
             QStringLiteral("This data has 2 errors the radio may not take. Write it all the "
                            "same?"));
    QVERIFY(!started); // No left the window ready, nothing sent

    // warnings alone are named, and nothing is asked
    f.document().write(addr::channelRecord(1), kOnRaster, QStringLiteral("edit"));
    f.messages.texts.clear();
    f.messages.kinds.clear();
    f.desktop.dialogScript = [&](QDialog& d) {
        d.show();
        auto* label = d.findChild<QLabel*>(QStringLiteral("lNotice"));
        notice = label && label->isVisible() ? label->text() : QString();
        d.reject();
        return int(QDialog::Rejected);
    };
    f.run(command::WriteToRadio);
    QCOMPARE(notice, QStringLiteral("The check finds 0 errors and 2 warnings in this data (View > "
                                    "Check Channels)."));
    // With no errors no message box is shown at all.
    QVERIFY(f.messages.kinds.isEmpty());
}

QTEST_MAIN(CheckPanelTest)
#include "tst_checkpanel.moc"
