#include "bytes.h"
#include "model/catalogue.h"
#include "model/document.h"
#include "model/imagedefaults.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QDateTime kNow(QDate(2024, 5, 1), QTime(12, 30, 0));
}

class DocumentTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void writeRecordsOneStepAndSaysWhichBytes();
    void writeOfTheSameBytesIsNoStep();
    void undoAndRedoPutTheBytesBack();
    void spareBlockEditsAreStepsToo();
    void undoingToTheSaveIsClean();
    void newEditAfterUndoDropsTheRedo();
    void wholeImageChangesClearTheHistory_data();
    void wholeImageChangesClearTheHistory();

private:
    std::unique_ptr<Document> doc;
    QTemporaryDir dir;
};

void DocumentTest::init() {
    doc = std::make_unique<Document>();
    doc->NewImage(kNow);
}

void DocumentTest::writeRecordsOneStepAndSaysWhichBytes() {
    QSignalSpy changed(doc.get(), &Document::bytesChanged);
    QSignalSpy modified(doc.get(), &Document::modifiedChanged);
    // two ranges of one user action: one step, two signals
    QVERIFY(doc->Apply({{addr::DtmfBotLength, hexBytes("02")}, {addr::DtmfBotCode, hexBytes("98")}},
                       QStringLiteral("Begin of Tx")));
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed[0], (QVariantList{addr::DtmfBotLength, 1}));
    QCOMPARE(changed[1], (QVariantList{addr::DtmfBotCode, 1}));
    QCOMPARE(modified.size(), 1);
    QVERIFY(doc->IsModified());
    QCOMPARE(doc->UndoText(), QStringLiteral("Begin of Tx"));
    QCOMPARE(toBytes(doc->image()).mid(addr::DtmfBotCode, 3), hexBytes("98 34 56"));

    doc->Undo();
    QCOMPARE(doc->image()[addr::DtmfBotLength], quint8(6));
    QCOMPARE(toBytes(doc->image()).mid(addr::DtmfBotCode, 3), hexBytes("12 34 56"));
    QVERIFY(!doc->IsModified());
    QVERIFY(!doc->CanUndo());
}

void DocumentTest::writeOfTheSameBytesIsNoStep() {
    QSignalSpy changed(doc.get(), &Document::bytesChanged);
    QVERIFY(!doc->Write(addr::SquelchLevel, hexBytes("05"), QStringLiteral("Squelch level")));
    // a range that runs past the image, or past the spare block after it, is refused whole
    QVERIFY(!doc->Write(addr::ImageSize - 1, hexBytes("00 00"), QStringLiteral("past the end")));
    QVERIFY(!doc->Write(addr::DataSize - 1, hexBytes("00 00"), QStringLiteral("past the end")));
    QVERIFY(changed.isEmpty());
    QVERIFY(!doc->CanUndo());
    QVERIFY(!doc->IsModified());
}

// The settings only the file keeps live in the spare block after the image: edited like
// image bytes, saved with the file, never part of the image.
void DocumentTest::spareBlockEditsAreStepsToo() {
    QSignalSpy changed(doc.get(), &Document::bytesChanged);
    const Image image = doc->image();
    QVERIFY(doc->Write(addr::LongPressTime, hexBytes("01"), QStringLiteral("Long Press Time")));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0], (QVariantList{addr::LongPressTime, 1}));
    QCOMPARE(doc->Data().spare[0], quint8(0x01));
    QVERIFY(doc->image() == image);
    QVERIFY(doc->IsModified());

    const QString path = dir.filePath(QStringLiteral("spare.dat"));
    QVERIFY(doc->Save(path, kNow).ok());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().right(addr::SpareBlockSize).left(1), hexBytes("01"));

    doc->Undo();
    QCOMPARE(doc->Data().spare[0], quint8(0x00));
    QCOMPARE(changed.size(), 2);
    QVERIFY(doc->IsModified());
}

void DocumentTest::undoAndRedoPutTheBytesBack() {
    const Image original = doc->image();
    doc->Write(addr::ChannelRecord(3), QByteArray(16, '\x11'),
               QStringLiteral("RX Frequency, channel 3"));
    doc->Write(addr::ChannelRecord(3) + 4, hexBytes("22 22"),
               QStringLiteral("TX Frequency, channel 3"));
    const Image edited = doc->image();
    QSignalSpy changed(doc.get(), &Document::bytesChanged);

    doc->Undo();
    QCOMPARE(doc->RedoText(), QStringLiteral("TX Frequency, channel 3"));
    QCOMPARE(changed.last(), (QVariantList{addr::ChannelRecord(3) + 4, 2}));
    doc->Undo();
    QCOMPARE(toBytes(doc->image()), toBytes(original));
    QVERIFY(!doc->CanUndo());
    doc->Undo(); // nothing left: nothing happens
    QCOMPARE(toBytes(doc->image()), toBytes(original));

    doc->Redo();
    doc->Redo();
    QCOMPARE(toBytes(doc->image()), toBytes(edited));
    QVERIFY(!doc->CanRedo());
    QCOMPARE(doc->UndoText(), QStringLiteral("TX Frequency, channel 3"));
}

void DocumentTest::undoingToTheSaveIsClean() {
    doc->Write(addr::SquelchLevel, hexBytes("01"), QStringLiteral("Squelch level"));
    const QString path = dir.filePath(QStringLiteral("saved.dat"));
    QVERIFY(doc->Save(path, kNow).ok());
    QVERIFY(!doc->IsModified());
    doc->Write(addr::SquelchLevel, hexBytes("02"), QStringLiteral("Squelch level"));
    QSignalSpy modified(doc.get(), &Document::modifiedChanged);

    doc->Undo();
    QVERIFY(!doc->IsModified());
    doc->Undo(); // before the save: modified again
    QVERIFY(doc->IsModified());
    doc->Redo();
    QVERIFY(!doc->IsModified());
    QCOMPARE(modified.size(), 3);
    QCOMPARE(doc->FileName(), path);
}

void DocumentTest::newEditAfterUndoDropsTheRedo() {
    const QString path = dir.filePath(QStringLiteral("saved.dat"));
    doc->Write(addr::SquelchLevel, hexBytes("01"), QStringLiteral("a"));
    QVERIFY(doc->Save(path, kNow).ok());
    doc->Undo();
    doc->Write(addr::VoxDelay, hexBytes("03"), QStringLiteral("b"));
    QVERIFY(!doc->CanRedo());
    // the saved state was among the dropped steps: no undo reaches it any more
    doc->Undo();
    QVERIFY(doc->IsModified());
}

void DocumentTest::wholeImageChangesClearTheHistory_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("hasFileName");
    QTest::addColumn<bool>("otherModel");
    QTest::newRow("New") << "new" << false << false << false;
    QTest::newRow("Open") << "open" << false << true << false;
    QTest::newRow("a completed read of another band") << "read" << true << false << true;
}

void DocumentTest::wholeImageChangesClearTheHistory() {
    QFETCH(QString, how);
    QFETCH(bool, modified);
    QFETCH(bool, hasFileName);
    QFETCH(bool, otherModel);
    const QString path = dir.filePath(QStringLiteral("file.dat"));
    QVERIFY(doc->Save(path, kNow).ok());
    doc->Write(addr::SquelchLevel, hexBytes("01"), QStringLiteral("Squelch level"));
    QSignalSpy replaced(doc.get(), &Document::replaced);
    QSignalSpy modelChanged(doc.get(), &Document::modelChanged);

    if (how == u"new") doc->NewImage(kNow);
    if (how == u"open") QVERIFY(doc->Open(path).ok());
    if (how == u"read") {
        // a VHF radio with an out-of-range squelch byte
        Image radio = doc->image();
        radio[addr::SquelchLevel] = 0x0A;
        radio[addr::BandCode] = 0xF1;
        doc->TakeRadioImage(radio, QStringLiteral("T47C"));
        QCOMPARE(doc->Model().bandText, QStringLiteral("200 - 260MHz"));
        QCOMPARE(doc->image()[addr::SquelchLevel], quint8(5));
    }
    QCOMPARE(replaced.size(), 1);
    QCOMPARE(modelChanged.size(), otherModel ? 1 : 0);
    QVERIFY(!doc->CanUndo());
    QVERIFY(!doc->CanRedo());
    QCOMPARE(doc->IsModified(), modified);
    QCOMPARE(doc->FileName().isEmpty(), !hasFileName);
}

QTEST_GUILESS_MAIN(DocumentTest)
#include "tst_document.moc"
