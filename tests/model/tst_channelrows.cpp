/*
 * Checks whole-channel edits and clipboard pastes against channel images built from short layout
 * strings. Each test builds an image with imageOf and asks a channel operation or pasteChannels
 * for an ImageEdit. It applies that edit to a copy with applied, then reads the result back with
 * layoutOf or compares raw record bytes. The edits are worked out from a const image and applied
 * here, so each test can also check what an edit holds. That means one record-sized write per
 * changed channel, or no writes at all when nothing moves.
 */
#include "model/channelclipboard.h"
#include "model/channelflags.h"
#include "model/channelops.h"
#include "model/typedtext.h"

#include <QtTest>

namespace {

// Band limits in the same units as the channel frequencies, which layoutOf divides by kTenHzPerMHz
// to get MHz, so these span 400 to 520 MHz. A frequency outside them is refused, as the 600 row of
// pastesThatSkipOrChangeAskFirst shows.
const BandLimits kUhf400{40000000, 52000000};
// The channel count passed to insert, delete, move and paste and read by layoutOf. Operations that
// would push a channel past it are refused.
constexpr int kChannels = 16;

// All bytes 0xFF, which decodeChannel reads as no channel in use, so layoutOf of this image is the
// empty string.
Image erased() {
    Image image;
    image.fill(0xFF);
    return image;
}

// A refused change fails here with its own text rather than quietly applying nothing and failing a
// later compare. QVERIFY2 returns from put only, so the caller runs on with the failure recorded.
void put(Image& image, const ChannelChange& change) {
    QVERIFY2(!change.refused(), qPrintable(change.text));
    applyEdit(image, change.edit());
}

// An image whose channels hold the RX frequencies of `layout`, one per channel from 1
// ("446.1 - 446.3": channel 2 empty).
Image imageOf(const QString& layout) {
    Image image = erased();
    // SkipEmptyParts tolerates doubled spaces, and each "-" keeps its place so later numbers land
    // on later channels.
    const QStringList rx = layout.split(u' ', Qt::SkipEmptyParts);
    for (int i = 0; i < rx.size(); ++i)
        if (rx[i] != u"-") put(image, setRxFrequency(image, i + 1, rx[i], kUhf400));
    return image;
}

// The RX frequencies of the first channels, as imageOf takes them; trailing empty
// channels left out.
QString layoutOf(const Image& image) {
    QStringList rx;
    for (int n = 1; n <= kChannels; ++n) {
        Channel channel;
        // decodeChannel's result says whether the record is in use; for an empty one the RX
        // frequency is not read.
        const bool inUse = decodeChannel(
            std::span(image).subspan(addr::channelRecord(n), addr::ChannelRecordSize), channel);
        // The 'g' format with 10 significant digits keeps 446.00625 whole and drops trailing
        // zeros, so "462.55" reads back as it was written.
        rx << (inUse ? QString::number(double(*channel.rxFrequency) / kTenHzPerMHz, 'g', 10)
                     : QStringLiteral("-"));
    }
    // Trailing empties are dropped so results compare with short layouts, while empties in the
    // middle stay. For example, "446.1 - 446.3 - - ..." becomes "446.1 - 446.3".
    while (!rx.isEmpty() && rx.last() == u"-")
        rx.removeLast();
    return rx.join(u' ');
}

// Takes the image by value so the const original survives for comparison with the result.
Image applied(Image image, const ImageEdit& edit) {
    applyEdit(image, edit);
    return image;
}

// Channels unlike one another in every field a channel list has.
Image variedChannels() {
    // Channel 3 is left empty so a copied block 1 to 5 has a gap in its middle.
    Image image = erased();
    put(image, setRxFrequency(image, 1, "446.00625", kUhf400));
    put(image, setTone(image, 1, FieldRxTone, "67.0"));
    put(image, setTone(image, 1, FieldTxTone, "67.0"));
    put(image, setRxFrequency(image, 2, "462.55", kUhf400));
    put(image, setTxFrequency(image, 2, "467.55", kUhf400));
    put(image, setTone(image, 2, FieldTxTone, "D754I"));
    put(image, setTone(image, 2, FieldRxTone, "D023N"));
    put(image, setFlag(image, 2, FieldPower, false));
    put(image, setFlag(image, 2, FieldNarrow, true));
    put(image, setRxFrequency(image, 4, "409.75", kUhf400));
    put(image, setTxFrequency(image, 4, "", kUhf400));
    put(image, setFlag(image, 4, FieldScanAdd, false));
    put(image, setFlag(image, 4, FieldBusyLock, false));
    put(image, setFlag(image, 4, FieldScrambler, false));
    put(image, setRxFrequency(image, 5, "450.0125", kUhf400));
    put(image, setTone(image, 5, FieldTxTone, "100.0"));
    put(image, setFlag(image, 5, FieldCompander, false));
    put(image, setFlag(image, 5, FieldPttId, false));
    put(image, setFlag(image, 5, FieldEpilogue, false));
    return image;
}

// Raw bytes of channels first to last, inclusive, read as one run from channel first's address.
// For example, 1 to 5 gives five records.
QByteArray records(const Image& image, int first, int last) {
    return QByteArray(reinterpret_cast<const char*>(image.data()) + addr::channelRecord(first),
                      (last - first + 1) * addr::ChannelRecordSize);
}

} // namespace

// Whole channels moved about as the channel table's context menu and `k904-cli` do, and
// channels through the clipboard as a spreadsheet gives and takes them.
class ChannelRowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each operation is a word followed by channel numbers. For move the numbers are first, last
    // and the channel where the block's first record ends up: "move 1 2 4" puts 446.1 on channel 4
    // and 446.2 on 5.
    void wholeChannelOperations_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("after"); // the same as before: nothing changes
        const QString five = QStringLiteral("446.1 446.2 446.3 446.4 446.5");
        QTest::newRow("insert shifts down") << five << "insert 2"
                                            << "446.1 - 446.2 446.3 446.4 446.5";
        QTest::newRow("insert at the first") << five << "insert 1"
                                             << "- 446.1 446.2 446.3 446.4 446.5";
        // There is no channel 17 among 16, so nothing is inserted.
        QTest::newRow("insert past the last channel") << five << "insert 17" << five;
        const QString full = QStringLiteral("401 402 403 404 405 406 407 408 409 410 411 412 "
                                            "413 414 415 416");
        // With all 16 channels in use, inserting would push 416 off the end, so the whole insert
        // is refused.
        QTest::newRow("insert would lose the last channel") << full << "insert 3" << full;
        QTest::newRow("delete shifts up") << five << "delete 2"
                                          << "446.1 446.3 446.4 446.5";
        // Channels 1 and 4 go at once and the rest close up: 446.2 446.3 446.5.
        QTest::newRow("delete rows apart") << five << "delete 1 4"
                                           << "446.2 446.3 446.5";
        QTest::newRow("delete the last") << full << "delete 16"
                                         << "401 402 403 404 405 406 407 408 409 410 411 412 "
                                            "413 414 415";
        QTest::newRow("move down one") << five << "move 2 2 3"
                                       << "446.1 446.3 446.2 446.4 446.5";
        QTest::newRow("move up to the first") << five << "move 4 4 1"
                                              << "446.4 446.1 446.2 446.3 446.5";
        QTest::newRow("move a block down") << five << "move 1 2 4"
                                           << "446.3 446.4 446.5 446.1 446.2";
        // The block 2–3 placed at 15 fills 15 and 16; the channels after it move up and the freed
        // places stay empty.
        QTest::newRow("move a block to the end")
            << five << "move 2 3 15"
            << "446.1 446.4 446.5 - - - - - - - - - - - 446.2 446.3";
        // Placing the block at 16 would put 446.3 on channel 17, so the move is refused.
        QTest::newRow("move past the end") << five << "move 2 3 16" << five;
        QTest::newRow("move from channel 0") << five << "move 0 1 3" << five;
        // Equal frequencies both stay, and the empty channel 2 sorts after the in-use ones, where
        // layoutOf trims it.
        QTest::newRow("sort all, empties last") << "446.3 - 440 446.3 401.5"
                                                << "sort 1 16"
                                                << "401.5 440 446.3 446.3";
        // Only channels 2 to 4 are reordered into ascending order; channels 1 and 5 keep their
        // places.
        QTest::newRow("sort a range") << "446.5 446.4 446.3 446.2 446.1"
                                      << "sort 2 4"
                                      << "446.5 446.2 446.3 446.4 446.1";
        QTest::newRow("sorted already") << five << "sort 1 16" << five;
        // Channels 2 and 5 are emptied without shifting 3 and 4; the emptied 5 is trailing, so it
        // is trimmed.
        QTest::newRow("clear") << five << "clear 2 5"
                               << "446.1 - 446.3 446.4";
    }
    void wholeChannelOperations() {
        QFETCH(QString, before);
        QFETCH(QString, operation);
        QFETCH(QString, after);
        const Image image = imageOf(before);
        const QStringList words = operation.split(u' ');
        QList<int> n;
        // The numbers after the word are gathered; delete and clear take the whole list, the
        // others fixed positions.
        for (const QString& word : words.mid(1))
            n << word.toInt();
        ImageEdit edit;
        if (words[0] == u"insert") edit = insertEmptyChannel(image, n[0], kChannels);
        if (words[0] == u"delete") edit = deleteChannels(image, n, kChannels);
        if (words[0] == u"move") edit = moveChannels(image, n[0], n[1], n[2], kChannels);
        // sort is given no channel count, only the range from the row.
        if (words[0] == u"sort") edit = sortChannelsByRx(image, n[0], n[1]);
        if (words[0] == u"clear") edit = clearChannels(image, n);
        QCOMPARE(layoutOf(applied(image, edit)), after);
        // one range per channel that changes, none for the others
        for (const ByteWrite& write : edit)
            QCOMPARE(write.bytes.size(), addr::ChannelRecordSize);
        // The edit is empty exactly when the layout is unchanged, so refused operations and a sort
        // of sorted channels write nothing.
        QCOMPARE(edit.empty(), before == after);
    }

    // Consecutive channels collapse into a dash range and separate ones join with commas. Order
    // and duplicates do not matter: 7 2 6 5 2 gives "2, 5-7".
    void channelSetsAsText_data() {
        QTest::addColumn<QList<int>>("channels");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << QList<int>{3} << "3";
        QTest::newRow("a block") << QList<int>{3, 4, 5, 6, 7, 8, 9} << "3-9";
        QTest::newRow("apart, unordered") << QList<int>{7, 2, 6, 5, 2} << "2, 5-7";
    }
    void channelSetsAsText() {
        QFETCH(QList<int>, channels);
        QFETCH(QString, text);
        QCOMPARE(channelRangeText(channels), text);
    }

    // What goes out as tab-separated text and as CSV comes back as the same records,
    // wherever it is pasted, an empty channel in the middle included.
    void copiedChannelsPasteBackAsTheSameBytes_data() {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<int>("first");
        QTest::newRow("tabs onto channel 1") << QChar(u'\t') << 1;
        QTest::newRow("csv onto channel 1") << QChar(u',') << 1;
        QTest::newRow("tabs onto channel 9") << QChar(u'\t') << 9;
    }
    void copiedChannelsPasteBackAsTheSameBytes() {
        QFETCH(QChar, separator);
        QFETCH(int, first);
        const Image source = variedChannels();
        // Channels 1 to 5 are copied, including the empty channel 3.
        const QString text = copiedChannels(source, {1, 2, 3, 4, 5}, separator);
        QVERIFY(text.startsWith(channelCsvHeader().join(separator) + u'\n'));
        // One header line plus one line for each of the five channels, the empty one included,
        // each ending in a newline: six.
        QCOMPARE(text.count(u'\n'), 6);
        // a target with something in every channel: the empty channel 3 empties its place
        const Image target =
            imageOf(QStringLiteral("401 402 403 404 405 406 407 408 409 410 411 412 413"));
        const CsvImport paste =
            pasteChannels(target, text.toUtf8(), kUhf400, kChannels, first);
        QVERIFY2(paste.ok(), qPrintable(paste.error));
        // A clean round trip needs no preview, unlike the rows of pastesThatSkipOrChangeAskFirst.
        QVERIFY(!pasteNeedsPreview(paste));
        QCOMPARE(pastedChannels(paste),
                 (QList<int>{first, first + 1, first + 2, first + 3, first + 4}));
        const Image result = applied(target, paste.edit);
        // Byte equality shows every field survives the text form. Pasted at 9, records 9 to 13
        // must equal source records 1 to 5, and the empty channel 3 empties target channel 11.
        QCOMPARE(records(result, first, first + 4), records(source, 1, 5));
        // the channels around it stay
        QCOMPARE(records(result, first + 5, kChannels), records(target, first + 5, kChannels));
    }

    // Rows typed into a spreadsheet by hand, with a few columns and in any order, copied
    // as a spreadsheet puts them on the clipboard.
    void spreadsheetRowsPasteFromTheSelectedChannel() {
        // Header names choose the columns, in any order. The quoted frequency, the empty Duplex
        // and tone cells, and the CRLF line ends must all be taken.
        const QString typed =
            QStringLiteral("Frequency\tPower\tTone\trToneFreq\tDuplex\tOffset\tMode\r\n"
                           "446.00625\tLow\tTone\t67.0\t\t0\tNFM\r\n"
                           "\"462.5500\"\tHigh\t\t\t+\t5\tFM\r\n");
        const Image target = imageOf(QStringLiteral("401 402 403 404"));
        const CsvImport paste =
            pasteChannels(target, typed.toUtf8(), kUhf400, kChannels, 3);
        QVERIFY2(paste.ok(), qPrintable(paste.error));
        QVERIFY(!pasteNeedsPreview(paste));
        QCOMPARE(pastedChannels(paste), (QList<int>{3, 4}));
        const Image result = applied(target, paste.edit);
        QCOMPARE(layoutOf(result), QStringLiteral("401 402 446.00625 462.55"));
        Channel third, fourth;
        decodeChannel(std::span(result).subspan(addr::channelRecord(3), addr::ChannelRecordSize),
                      third);
        decodeChannel(std::span(result).subspan(addr::channelRecord(4), addr::ChannelRecordSize),
                      fourth);
        // The Tone column with rToneFreq 67.0 ends up as channel 3's TX tone.
        QCOMPARE(third.txTone, QStringLiteral("67.0"));
        // Low clears FieldPower and NFM sets FieldNarrow.
        QVERIFY(!channelFlagOf(third, FieldPower));
        QVERIFY(channelFlagOf(third, FieldNarrow));
        // Duplex + with Offset 5 on 462.55 gives a TX frequency of 462.55 + 5 = 467.55.
        QCOMPARE(frequencyText(fourth.txFrequency), QStringLiteral("467.55000"));
        QVERIFY(channelFlagOf(fourth, FieldPower));
    }

    // Pasted text the user should see before it goes in: a row that cannot be taken,
    // a row past the last channel, a frequency moved onto the raster.
    void pastesThatSkipOrChangeAskFirst_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("first");
        QTest::addColumn<QList<int>>("pasted");
        // 600 is outside kUhf400, so only the first row is pasted, onto channel 1, and the skip
        // asks for a preview.
        QTest::newRow("outside the band") << "Frequency\n446.1\n600\n" << 1 << QList<int>{1};
        // From channel 16 the second row has no channel to go to, so only 16 is pasted.
        QTest::newRow("past the last channel") << "Frequency\n446.1\n446.2\n"
                                               << 16 << QList<int>{16};
        // 446.0062 is moved onto the raster; the row still goes to channel 2, but the change asks
        // for a preview.
        QTest::newRow("snapped") << "Frequency\n446.0062\n" << 2 << QList<int>{2};
    }
    void pastesThatSkipOrChangeAskFirst() {
        QFETCH(QString, text);
        QFETCH(int, first);
        QFETCH(QList<int>, pasted);
        const CsvImport paste =
            pasteChannels(erased(), text.toUtf8(), kUhf400, kChannels, first);
        QVERIFY2(paste.ok(), qPrintable(paste.error));
        QVERIFY(pasteNeedsPreview(paste));
        QCOMPARE(pastedChannels(paste), pasted);
    }

    void textThatIsNoChannelListIsRefused() {
        // Bare frequencies with no header line naming a column, unlike every paste above: the text
        // is refused and the result carries no edit.
        const CsvImport paste = pasteChannels(
            erased(), QByteArray("446.1\t446.2\n"), kUhf400, kChannels, 1);
        QVERIFY(!paste.ok());
        QVERIFY(paste.edit.empty());
    }
};

// Runs the tests with a QCoreApplication, since nothing here needs a GUI.
QTEST_GUILESS_MAIN(ChannelRowsTest)
#include "tst_channelrows.moc"
