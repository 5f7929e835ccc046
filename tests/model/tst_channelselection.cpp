/*
 * Checks that ChannelSelection keeps its current channel within the document's channel count and
 * emits currentChanged only when that number changes. init builds a fresh Document with newImage
 * before every test, so each selection starts on channel 1. One test also builds a separate
 * document whose model has 8 channels, and replaces the shared document's image under a live
 * selection.
 */
#include "model/catalogue.h"
#include "model/channelselection.h"
#include "model/document.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// A fixed time, so every newImage call builds the same image.
const QDateTime kNow(QDate(2024, 5, 1), QTime(12, 30, 0));
}

class ChannelSelectionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void selectKeepsWithinTheChannels_data();
    void selectKeepsWithinTheChannels();
    void sameChannelAgainSaysNothing();
    void smallerDocumentBringsTheChannelBack();

private:
    // Replaced by init before each test function, so no selection state carries over between
    // tests.
    std::unique_ptr<Document> doc;
};

void ChannelSelectionTest::init() {
    doc = std::make_unique<Document>();
    doc->newImage(kNow);
}

void ChannelSelectionTest::selectKeepsWithinTheChannels_data() {
    QTest::addColumn<int>("wanted");
    QTest::addColumn<int>("current");
    QTest::newRow("first") << 1 << 1;
    QTest::newRow("middle") << 7 << 7;
    QTest::newRow("last") << 16 << 16;
    // Wanted channels are clamped: anything above 16 becomes 16, and zero or below becomes 1.
    QTest::newRow("past the last") << 17 << 16;
    QTest::newRow("far past") << 1000 << 16;
    QTest::newRow("zero") << 0 << 1;
    QTest::newRow("negative") << -3 << 1;
}

void ChannelSelectionTest::selectKeepsWithinTheChannels() {
    QFETCH(int, wanted);
    QFETCH(int, current);
    ChannelSelection selection(*doc);
    selection.select(5);
    QSignalSpy changed(&selection, &ChannelSelection::currentChanged);
    selection.select(wanted);
    QCOMPARE(selection.current(), current);
    // No row ends on 5, so each expects exactly one signal. A row that asks for 5 would expect
    // none.
    QCOMPARE(changed.size(), current == 5 ? 0 : 1);
    // The signal's first argument is the new channel number.
    if (!changed.isEmpty()) QCOMPARE(changed.first().first().toInt(), current);
}

void ChannelSelectionTest::sameChannelAgainSaysNothing() {
    ChannelSelection selection(*doc);
    QCOMPARE(selection.current(), 1);
    QSignalSpy changed(&selection, &ChannelSelection::currentChanged);
    selection.select(1);
    selection.select(3);
    selection.select(3);
    // Selecting 1 while already on 1, and 3 a second time, emit nothing; only the move to 3
    // counts.
    QCOMPARE(changed.size(), 1);
}

void ChannelSelectionTest::smallerDocumentBringsTheChannelBack() {
    // a model with fewer channels: no channel past its last
    RadioData small;
    small.model = Catalogue::builtIn().firstModel();
    small.model.channelCount = 8;
    Document smallDocument(small);
    ChannelSelection smallSelection(smallDocument);
    // Clamped to the smaller model's last channel, 8.
    smallSelection.select(14);
    QCOMPARE(smallSelection.current(), 8);

    // a replacement that keeps the count keeps the channel
    ChannelSelection selection(*doc);
    selection.select(6);
    QSignalSpy changed(&selection, &ChannelSelection::currentChanged);
    // A new image with the same channel count keeps channel 6 and emits no signal.
    doc->newImage(kNow);
    QCOMPARE(selection.current(), 6);
    QVERIFY(changed.isEmpty());
}

QTEST_GUILESS_MAIN(ChannelSelectionTest)
#include "tst_channelselection.moc"
