/*
 * Drives the tool's move, sort and set verbs over channel ranges and checks each result by
 * decoding the data file afterwards. Each row of channelVerbs_data gives the arguments, the exit
 * code, a fragment expected on standard error and the expected channel layout. channelVerbs builds
 * a fresh file with channels 1 to 5 on 446.1 to 446.5 MHz, runs the row and compares. layoutOf
 * turns a file into one string, so a row's expected state reads as a list of frequencies. A
 * refused command must also leave the file's bytes as they were.
 */
#include "clirun.h"

#include "model/catalogue.h"
#include "model/channel.h"
#include "model/channelflags.h"
#include "model/datafile.h"
#include "model/valuecodecs.h"

#include <QtTest>

namespace {

// The channels of a data file: each RX frequency in MHz, "L" after it for low power, "-"
// for a channel not in use; trailing empty channels left out.
QString layoutOf(const QString& path) {
    RadioData data;
    // The model comes from the built-in catalogue's first model; its channelCount bounds the loop
    // below.
    data.model = Catalogue::builtIn().firstModel();
    // A file that fails to open yields a string no row expects, so the comparison fails with a
    // readable value.
    if (!openDataFile(data, path).ok()) return QStringLiteral("unreadable");
    QStringList channels;
    for (int n = 1; n <= data.model.channelCount; ++n) {
        Channel channel;
        // A record that does not decode counts as a channel not in use and shows as "-".
        if (!decodeChannel(
                std::span(data.image).subspan(addr::channelRecord(n), addr::ChannelRecordSize),
                channel)) {
            channels << QStringLiteral("-");
            continue;
        }
        // The 'g' format with 10 significant digits drops trailing zeros, so the value prints as
        // 446.1 to match the rows' strings. "L" is added when the power flag is clear.
        channels << QString::number(double(*channel.rxFrequency) / kTenHzPerMHz, 'g', 10) +
                        (channelFlagOf(channel, FieldPower) ? QString() : QStringLiteral("L"));
    }
    // Only trailing "-" entries are dropped, so gaps before a used channel stay. In "move to the
    // end", channels 4 to 14 show as eleven "-" between 446.5 and 446.2.
    while (!channels.isEmpty() && channels.last() == u"-")
        channels.removeLast();
    return channels.join(u' ');
}

} // namespace

// `move`, `sort` and `set` on a range: whole channels rearranged from a script, as the
// channel table's context menu does it.
class CliChannelsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void channelVerbs_data() {
        QTest::addColumn<QStringList>("args"); // FILE stands for the data file
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");  // on standard error; empty: nothing
        QTest::addColumn<QString>("after"); // the file's channels; unchanged on a refusal
        // The starting layout, and what every refusal or no-op row expects to find unchanged.
        const QString five = QStringLiteral("446.1 446.2 446.3 446.4 446.5");
        // Moving channel 4 to place 1 shifts channels 1 to 3 down by one.
        QTest::newRow("move one up") << QStringList{"move", "FILE", "4", "1"} << 0 << ""
                                     << "446.4 446.1 446.2 446.3 446.5";
        // The block 1-2 lands at places 4 and 5, while channels 3 to 5 close up to places 1 to 3.
        QTest::newRow("move a block down") << QStringList{"move", "FILE", "1-2", "4"} << 0 << ""
                                           << "446.3 446.4 446.5 446.1 446.2";
        QTest::newRow("move to the end") << QStringList{"move", "FILE", "2-3", "15"} << 0 << ""
                                         << "446.1 446.4 446.5 - - - - - - - - - - - 446.2 446.3";
        QTest::newRow("move onto itself")
            << QStringList{"move", "FILE", "2", "2"} << 0 << "" << five;
        // A two-channel block starting at 16 would need a channel 17, so the place is refused with
        // exit code 1.
        QTest::newRow("move past the end")
            << QStringList{"move", "FILE", "2-3", "16"} << 1 << "cannot start at \"16\"" << five;
        QTest::newRow("move channel 17")
            << QStringList{"move", "FILE", "17", "1"} << 1 << "from 1 to 16" << five;
        QTest::newRow("move a backward range")
            << QStringList{"move", "FILE", "3-2", "1"} << 1 << "\"3-2\" is not a channel" << five;
        // A missing argument is a usage error with exit code 2, unlike the value errors above,
        // which give 1.
        QTest::newRow("move without a place")
            << QStringList{"move", "FILE", "3"} << 2 << "Usage: k904-cli move" << five;
        QTest::newRow("sort all") << QStringList{"sort", "FILE"} << 0 << "" << five;
        // From the unsorted layout, places 2 to 4 hold 446.4 446.5 446.1; sorting only those gives
        // 446.1 446.4 446.5, and places 1 and 5 stay.
        QTest::newRow("sort a range") << QStringList{"sort", "FILE", "2-4"} << 0 << ""
                                      << "446.3 446.1 446.4 446.5 446.2";
        // the sort cases start from the channels moved out of order
        const QString unsorted = QStringLiteral("446.3 446.4 446.5 446.1 446.2");
        QTest::newRow("sort outside the channels")
            << QStringList{"sort", "FILE", "0-4"} << 1 << "from 1 to 16" << unsorted;
        QTest::newRow("sort with too much")
            << QStringList{"sort", "FILE", "1-2", "3"} << 2 << "Usage: k904-cli sort" << unsorted;
        QTest::newRow("set a range") << QStringList{"set", "FILE", "ch2-4.power=Low"} << 0 << ""
                                     << "446.1 446.2L 446.3L 446.4L 446.5";
        // Channels 6 to 9 are empty, so only 4 and 5 take the setting, and the run still succeeds.
        QTest::newRow("set a range over empty channels")
            << QStringList{"set", "FILE", "ch4-9.power=Low"} << 0 << ""
            << "446.1 446.2 446.3 446.4L 446.5L";
        // Setting rx puts channels 6 and 7 into use, which is why they appear in the layout.
        QTest::newRow("set rx on a range starts every channel")
            << QStringList{"set", "FILE", "ch6-7.rx=440"} << 0 << ""
            << "446.1 446.2 446.3 446.4 446.5 440 440";
        // When no channel in the range can take the field, the whole command is refused.
        QTest::newRow("set a range of empty channels")
            << QStringList{"set", "FILE", "ch8-9.power=Low"} << 1
            << "ch8-9.power=Low: no channel from 8 to 9 can take it" << five;
        QTest::newRow("set a range with a wrong word")
            << QStringList{"set", "FILE", "ch1-3.power=Mid"} << 1 << "channel 1: give" << five;
        QTest::newRow("set a backward range")
            << QStringList{"set", "FILE", "ch5-3.power=Low"} << 1 << "runs backwards" << five;
        QTest::newRow("set a range past the last")
            << QStringList{"set", "FILE", "ch15-17.power=Low"} << 1 << "no channel 17" << five;
    }
    void channelVerbs() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        QFETCH(QString, after);
        // Each row gets its own temporary folder, so no row sees another row's file.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("channels.dat"));
        QCOMPARE(cli({"new", "-o", path}).exitCode, 0);
        // out of order, so that a sort shows
        QCOMPARE(cli({"set", path, "ch1.rx=446.1", "ch2.rx=446.2", "ch3.rx=446.3", "ch4.rx=446.4",
                      "ch5.rx=446.5"})
                     .exitCode,
                 0);
        // Sort rows first move 1-2 to place 4, giving the unsorted layout that those rows expect.
        if (args[0] == u"sort") QCOMPARE(cli({"move", path, "1-2", "4"}).exitCode, 0);
        // These bytes let a refused command be checked to have written nothing.
        const QByteArray before = readAll(path);
        // Every row has FILE at index 1; it is replaced by the real path.
        args.replace(1, path);
        const Run run = cli(args);
        QCOMPARE(run.exitCode, exitCode);
        // An empty expected message means standard error must be empty; otherwise the output need
        // only contain the fragment.
        if (said.isEmpty())
            QCOMPARE(run.err, QString());
        else
            QVERIFY2(run.err.contains(said), qPrintable(run.err));
        QCOMPARE(layoutOf(path), after);
        if (exitCode != 0) QCOMPARE(readAll(path), before);
    }

    // -o leaves the file given as it was.
    void moveIntoAnotherFile() {
        // With -o the moved result goes to out, so path keeps channel 1 in place and out shows it
        // at place 3, after two empty channels.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.dat"));
        const QString out = dir.filePath(QStringLiteral("b.dat"));
        QCOMPARE(cli({"new", "-o", path}).exitCode, 0);
        QCOMPARE(cli({"set", path, "ch1.rx=446.1"}).exitCode, 0);
        QCOMPARE(cli({"move", path, "1", "3", "-o", out}).exitCode, 0);
        QCOMPARE(layoutOf(path), QStringLiteral("446.1"));
        QCOMPARE(layoutOf(out), QStringLiteral("- - 446.1"));
    }
};

QTEST_GUILESS_MAIN(CliChannelsTest)
#include "tst_clichannels.moc"
