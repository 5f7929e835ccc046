/*
 * Tests Document, which holds one radio image plus the spare block after it and puts every edit
 * through an undo history. init gives each test function a fresh document from newImage, so every
 * test starts from default bytes, with no history, no file name and the modified flag clear. Edits
 * go through apply or write: each accepted call is one undo step, and each range it changes emits
 * its own bytesChanged. isModified follows whether the current step is the one last saved. New,
 * open and a completed radio read replace the whole image and drop the history.
 */
#include "bytes.h"
#include "model/catalogue.h"
#include "model/document.h"
#include "model/imagedefaults.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A fixed clock for newImage and save, so any time they stamp does not depend on when the test
// runs.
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
    // Rebuilt by init before every test function, so no undo history or modified state carries
    // from one test into the next.
    std::unique_ptr<Document> doc;
    // One temporary directory for the whole test object; the tests that save reuse file names in
    // it, so a later save overwrites an earlier file of the same name.
    QTemporaryDir dir;
};

// QtTest calls init before each test function; newImage leaves the document clean, which the
// isModified checks below rely on.
void DocumentTest::init() {
    doc = std::make_unique<Document>();
    doc->newImage(kNow);
}

void DocumentTest::writeRecordsOneStepAndSaysWhichBytes() {
    QSignalSpy changed(doc.get(), &Document::bytesChanged);
    QSignalSpy modified(doc.get(), &Document::modifiedChanged);
    // two ranges of one user action: one step, two signals
    QVERIFY(doc->apply({{addr::DtmfBotLength, hexBytes("02")}, {addr::DtmfBotCode, hexBytes("98")}},
                       QStringLiteral("Begin of Tx")));
    // bytesChanged carries (address, length) per range: the two one-byte ranges give two signals,
    // in the order they were passed to apply.
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed[0], (QVariantList{addr::DtmfBotLength, 1}));
    QCOMPARE(changed[1], (QVariantList{addr::DtmfBotCode, 1}));
    // modifiedChanged fires only when the flag flips from clean to modified, not once per range.
    QCOMPARE(modified.size(), 1);
    QVERIFY(doc->isModified());
    QCOMPARE(doc->undoText(), QStringLiteral("Begin of Tx"));
    // Only the first code byte changes; the two after it keep the default BOT digits 34 56.
    QCOMPARE(toBytes(doc->image()).mid(addr::DtmfBotCode, 3), hexBytes("98 34 56"));

    doc->undo();
    // Undo restores the default BOT length 6 and the code byte 12 together, since both ranges were
    // one step.
    QCOMPARE(doc->image()[addr::DtmfBotLength], quint8(6));
    QCOMPARE(toBytes(doc->image()).mid(addr::DtmfBotCode, 3), hexBytes("12 34 56"));
    QVERIFY(!doc->isModified());
    QVERIFY(!doc->canUndo());
}

void DocumentTest::writeOfTheSameBytesIsNoStep() {
    QSignalSpy changed(doc.get(), &Document::bytesChanged);
    // A new image already holds squelch 05, so this write changes nothing: it returns false and
    // records no step.
    QVERIFY(!doc->write(addr::SquelchLevel, hexBytes("05"), QStringLiteral("Squelch level")));
    // a range that runs past the image, or past the spare block after it, is refused whole
    QVERIFY(!doc->write(addr::ImageSize - 1, hexBytes("00 00"), QStringLiteral("past the end")));
    // DataSize is the end of the spare block, so two bytes starting one before it run one byte
    // past and the whole write is refused.
    QVERIFY(!doc->write(addr::DataSize - 1, hexBytes("00 00"), QStringLiteral("past the end")));
    QVERIFY(changed.isEmpty());
    QVERIFY(!doc->canUndo());
    QVERIFY(!doc->isModified());
}

// The settings only the file keeps live in the spare block after the image: edited like
// image bytes, saved with the file, never part of the image.
void DocumentTest::spareBlockEditsAreStepsToo() {
    QSignalSpy changed(doc.get(), &Document::bytesChanged);
    // Copy of the image before the edit, to show that the spare-block write leaves every image
    // byte as it was.
    const Image image = doc->image();
    QVERIFY(doc->write(addr::LongPressTime, hexBytes("01"), QStringLiteral("Long Press Time")));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0], (QVariantList{addr::LongPressTime, 1}));
    // LongPressTime addresses the first spare byte, so spare[0] holds the raw value 01.
    QCOMPARE(doc->data().spare[0], quint8(0x01));
    QVERIFY(doc->image() == image);
    QVERIFY(doc->isModified());

    const QString path = dir.filePath(QStringLiteral("spare.dat"));
    QVERIFY(doc->save(path, kNow).ok());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The spare block is the last SpareBlockSize bytes of the saved file; its first byte is the
    // one just written.
    QCOMPARE(file.readAll().right(addr::SpareBlockSize).left(1), hexBytes("01"));

    doc->undo();
    QCOMPARE(doc->data().spare[0], quint8(0x00));
    QCOMPARE(changed.size(), 2);
    // The saved file has the byte set to 01, so undoing past the save leaves the document modified
    // again.
    QVERIFY(doc->isModified());
}

void DocumentTest::undoAndRedoPutTheBytesBack() {
    const Image original = doc->image();
    // Two overlapping steps on channel 3's record: 16 bytes of 11, then two bytes at offset 4
    // inside them.
    doc->write(addr::channelRecord(3), QByteArray(16, '\x11'),
               QStringLiteral("RX Frequency, channel 3"));
    doc->write(addr::channelRecord(3) + 4, hexBytes("22 22"),
               QStringLiteral("TX Frequency, channel 3"));
    const Image edited = doc->image();
    // The spy starts after the edits, so it sees only the undo and redo signals.
    QSignalSpy changed(doc.get(), &Document::bytesChanged);

    doc->undo();
    QCOMPARE(doc->redoText(), QStringLiteral("TX Frequency, channel 3"));
    // Undo reports the range of the step it reverts, here the two bytes at record + 4.
    QCOMPARE(changed.last(), (QVariantList{addr::channelRecord(3) + 4, 2}));
    doc->undo();
    QCOMPARE(toBytes(doc->image()), toBytes(original));
    QVERIFY(!doc->canUndo());
    doc->undo(); // nothing left: nothing happens
    QCOMPARE(toBytes(doc->image()), toBytes(original));

    // Redo replays both steps in their order, the second write landing on top of the first.
    doc->redo();
    doc->redo();
    QCOMPARE(toBytes(doc->image()), toBytes(edited));
    QVERIFY(!doc->canRedo());
    QCOMPARE(doc->undoText(), QStringLiteral("TX Frequency, channel 3"));
}

void DocumentTest::undoingToTheSaveIsClean() {
    doc->write(addr::SquelchLevel, hexBytes("01"), QStringLiteral("Squelch level"));
    const QString path = dir.filePath(QStringLiteral("saved.dat"));
    QVERIFY(doc->save(path, kNow).ok());
    QVERIFY(!doc->isModified());
    doc->write(addr::SquelchLevel, hexBytes("02"), QStringLiteral("Squelch level"));
    // The spy starts at the modified state after the second write.
    QSignalSpy modified(doc.get(), &Document::modifiedChanged);

    doc->undo();
    QVERIFY(!doc->isModified());
    doc->undo(); // before the save: modified again
    QVERIFY(doc->isModified());
    doc->redo();
    QVERIFY(!doc->isModified());
    // Three flips: clean after the first undo, modified after the second, clean again after the
    // redo.
    QCOMPARE(modified.size(), 3);
    // Undo and redo leave the file name that save set.
    QCOMPARE(doc->fileName(), path);
}

void DocumentTest::newEditAfterUndoDropsTheRedo() {
    const QString path = dir.filePath(QStringLiteral("saved.dat"));
    doc->write(addr::SquelchLevel, hexBytes("01"), QStringLiteral("a"));
    QVERIFY(doc->save(path, kNow).ok());
    // Undo to before the save: the saved state can now be reached only by redo.
    doc->undo();
    // A new edit discards the redo steps, and with them the saved state.
    doc->write(addr::VoxDelay, hexBytes("03"), QStringLiteral("b"));
    QVERIFY(!doc->canRedo());
    // the saved state was among the dropped steps: no undo reaches it any more
    doc->undo();
    QVERIFY(doc->isModified());
}

// how picks the replacement; modified, hasFileName and otherModel are what the document must show
// after it.
void DocumentTest::wholeImageChangesClearTheHistory_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("hasFileName");
    QTest::addColumn<bool>("otherModel");
    QTest::newRow("New") << "new" << false << false << false;
    QTest::newRow("Open") << "open" << false << true << false;
    // Only a radio read leaves the document modified, with no file name and a model change.
    QTest::newRow("a completed read of another band") << "read" << true << false << true;
}

void DocumentTest::wholeImageChangesClearTheHistory() {
    QFETCH(QString, how);
    QFETCH(bool, modified);
    QFETCH(bool, hasFileName);
    QFETCH(bool, otherModel);
    const QString path = dir.filePath(QStringLiteral("file.dat"));
    // Saving first gives open a file to read, and the write after it gives history that the
    // replacement must clear.
    QVERIFY(doc->save(path, kNow).ok());
    doc->write(addr::SquelchLevel, hexBytes("01"), QStringLiteral("Squelch level"));
    QSignalSpy replaced(doc.get(), &Document::replaced);
    QSignalSpy modelChanged(doc.get(), &Document::modelChanged);

    if (how == u"new") doc->newImage(kNow);
    if (how == u"open") QVERIFY(doc->open(path).ok());
    if (how == u"read") {
        // a VHF radio with an out-of-range squelch byte
        Image radio = doc->image();
        radio[addr::SquelchLevel] = 0x0A;
        // Band code F1 selects the model whose band text is 200 - 260MHz, unlike the new image's
        // model, so modelChanged fires.
        radio[addr::BandCode] = 0xF1;
        doc->takeRadioImage(radio, QStringLiteral("T47C"));
        QCOMPARE(doc->model().bandText, QStringLiteral("200 - 260MHz"));
        // takeRadioImage normalises what it takes: the out-of-range squelch 0A comes back as 5.
        QCOMPARE(doc->image()[addr::SquelchLevel], quint8(5));
    }
    // Each of the three paths emits replaced exactly once.
    QCOMPARE(replaced.size(), 1);
    QCOMPARE(modelChanged.size(), otherModel ? 1 : 0);
    QVERIFY(!doc->canUndo());
    QVERIFY(!doc->canRedo());
    QCOMPARE(doc->isModified(), modified);
    QCOMPARE(doc->fileName().isEmpty(), !hasFileName);
}

QTEST_GUILESS_MAIN(DocumentTest)
#include "tst_document.moc"
