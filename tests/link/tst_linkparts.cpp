/*
 * Tests the building blocks of the serial link one at a time, without a radio: how port names map
 * to numbers and device paths, how frames and received bytes are encoded and decoded, how port
 * failures are worded, and how the simulated radio parses faults and answers an opening. Most
 * tests are data-driven, comparing a fixed input with a fixed expected output. The port-listing
 * and device tests instead look at the real system or at a temporary file.
 */
#include "radiofaults.h"
#include "radioresponder.h"

#include "link/linemarks.h"
#include "link/linkresult.h"
#include "link/porterror.h"
#include "link/portlist.h"
#include "link/portname.h"
#include "link/protocol.h"

#include <QtTest>

namespace {
// Turns spaced hex such as "06 0a ff" into bytes; the spaces are removed first so the tables can
// be written byte by byte.
QByteArray hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}
} // namespace

class LinkPartsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void portLocation_data();
    void portLocation();
    void deviceThereWithoutBeingListed();
    void listedPortsAreThere();
    void linkKey_data();
    void linkKey();
    void frames();
    void lineMarks_data();
    void lineMarks();
    void portFailureText_data();
    void portFailureText();
    void radioFaults_data();
    void radioFaults();
    void radioOpening_data();
    void radioOpening();
};

void LinkPartsTest::portLocation_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number"); // -1: not a COM name
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("windowsLocation");
    // COMn maps to /dev/ttyS(n-1) elsewhere and to COMn on Windows; the number ignores case and
    // leading zeros, so Com4 and COM03 give 4 and 3. A name without a COM number is put under
    // /dev/ unless it is already a path, and is kept as it is on Windows.
    QTest::newRow("COM1") << "COM1" << 1 << "/dev/ttyS0" << "COM1";
    QTest::newRow("Com4 in mixed case") << "Com4" << 4 << "/dev/ttyS3" << "COM4";
    QTest::newRow("COM21, above the buttons") << "COM21" << 21 << "/dev/ttyS20" << "COM21";
    QTest::newRow("leading zero") << "COM03" << 3 << "/dev/ttyS2" << "COM3";
    QTest::newRow("USB adapter") << "ttyUSB0" << -1 << "/dev/ttyUSB0" << "ttyUSB0";
    QTest::newRow("ACM device") << "ttyACM1" << -1 << "/dev/ttyACM1" << "ttyACM1";
    QTest::newRow("pseudo-terminal path") << "/dev/pts/7" << -1 << "/dev/pts/7" << "/dev/pts/7";
    QTest::newRow("COM without number") << "COM" << -1 << "/dev/COM" << "COM";
    QTest::newRow("COM and letters") << "COMX1" << -1 << "/dev/COMX1" << "COMX1";
}

void LinkPartsTest::portLocation() {
    QFETCH(QString, name);
    QFETCH(int, number);
    QFETCH(QString, location);
    QFETCH(QString, windowsLocation);
    // comPortNumber yields no value for non-COM names; value_or(-1) lets those rows compare
    // against -1.
    QCOMPARE(comPortNumber(name).value_or(-1), number);
#ifdef Q_OS_WIN
    // the serial line puts \\.\ before it
    QCOMPARE(portSystemLocation(name), windowsLocation);
#else
    QCOMPARE(portSystemLocation(name), location);
#endif
}

void LinkPartsTest::deviceThereWithoutBeingListed() {
#ifdef Q_OS_WIN
    QSKIP("Windows ports are all listed");
#else
    // a pseudo-terminal stands for any device file no port list shows
    QTemporaryDir dir;
    // An ordinary empty file stands in for the device, so presence is judged by the file existing,
    // not by any port list; the missing pts8 and an empty name both count as absent.
    const QString device = dir.filePath(QStringLiteral("pts7"));
    QFile file(device);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(portDeviceExists(device));
    QVERIFY(!portDeviceExists(dir.filePath(QStringLiteral("pts8"))));
    QVERIFY(!portDeviceExists(QString()));
#endif
}

void LinkPartsTest::listedPortsAreThere() {
    // What the system lists (the registry's COM ports on Windows, the serial devices
    // elsewhere) can be opened by its name, in numeric order; a port no system has is not.
    const QList<PresentPort> ports = listPresentPortDetails();
    // Every listed name must exist again when asked by name; on Windows it must also parse as
    // COMn, and the numbers must strictly rise from one entry to the next.
    for (qsizetype i = 0; i < ports.size(); ++i) {
        const PresentPort& port = ports[i];
        QVERIFY2(portDeviceExists(port.name), qPrintable(port.name));
#ifdef Q_OS_WIN
        QVERIFY2(comPortNumber(port.name).has_value(), qPrintable(port.name));
        if (i > 0)
            QVERIFY2(*comPortNumber(ports[i - 1].name) < *comPortNumber(port.name),
                     qPrintable(ports[i - 1].name + u' ' + port.name));
#endif
    }
    // COM250 must come out absent, so portDeviceExists does not accept every COM name.
    QVERIFY(!portDeviceExists(QStringLiteral("COM250")));
}

void LinkPartsTest::linkKey_data() {
    QTest::addColumn<QString>("port");
    QTest::addColumn<quint32>("random");
    QTest::addColumn<int>("key");
    // The rows show two cases: COM1 to COM9 give 0x60 plus the port number whatever the draw (com9
    // with draw 3 gives 0x69), while COM10 and non-COM names take the key from the draw, 0 giving
    // 0x65, 9 giving 0x69 and 7 giving 0x67.
    QTest::newRow("COM2") << "COM2" << 0u << 0x62;
    QTest::newRow("com9") << "com9" << 3u << 0x69;
    QTest::newRow("COM10 draws") << "COM10" << 0u << 0x65;
    QTest::newRow("COM10 draws again") << "COM10" << 9u << 0x69;
    QTest::newRow("ttyUSB0 draws") << "ttyUSB0" << 7u << 0x67;
}

void LinkPartsTest::linkKey() {
    QFETCH(QString, port);
    QFETCH(quint32, random);
    QFETCH(int, key);
    // The random source is a callable, so each row fixes the draw it returns.
    QCOMPARE(int(wire::chooseLinkKey(port, [&] { return random; })), key);
}

void LinkPartsTest::frames() {
    // swapNibbles exchanges the two halves of a byte: 0x62 becomes 0x26.
    QCOMPARE(wire::swapNibbles(0x62), quint8(0x26));
    // The opening frame is a fixed seven-byte prefix followed by the key byte, 0x63 here.
    QCOMPARE(wire::openingFrame(0x63), hex("50 52 4F 47 52 41 4D 63"));
    // After the command byte, a read request carries the address high byte first, then the block
    // length 8: 0x1A8 gives 01 A8 08.
    QCOMPARE(wire::readRequest(0x1A8), hex("52 01 A8 08"));
    const quint8 data[8] = {1, 2, 3, 4, 5, 6, 7, 0xFF};
    // A write frame has the same header layout with its own command byte, followed by the eight
    // data bytes unchanged, 0xFF included.
    QCOMPARE(wire::writeFrame(0x198, data), hex("57 01 98 08 01 02 03 04 05 06 07 FF"));
    // Log lines are uppercase hex with a space after every byte, the last one included.
    QCOMPARE(wire::hexLogLine(hex("06 0a ff")), QStringLiteral("06 0A FF "));
}

void LinkPartsTest::lineMarks_data() {
    QTest::addColumn<QList<QByteArray>>("arrivals");
    QTest::addColumn<QStringList>("pieces"); // hex of clean bytes, "!" for a line error
    QTest::newRow("plain") << QList<QByteArray>{hex("06 52 01")} << QStringList{"065201"};
    QTest::newRow("doubled FF is one FF")
        << QList<QByteArray>{hex("41 FF FF 42")} << QStringList{"41ff42"};
    // The rows pin the marking rules: FF FF is one data FF, FF 00 00 is a break, and FF 00
    // followed by another byte is a line error whose byte is dropped, as 37 is in the damaged-byte
    // row.
    QTest::newRow("break") << QList<QByteArray>{hex("41 FF 00 00 42")}
                           << QStringList{"41", "!", "42"};
    QTest::newRow("damaged byte") << QList<QByteArray>{hex("FF 00 37 06")}
                                  << QStringList{"!", "06"};
    // A trailing FF is held back until the next arrival decides what it is, so 41 FF then FF 42
    // give 41 first and ff42 after; a break split over three arrivals is still one line error.
    QTest::newRow("FF split across arrivals")
        << QList<QByteArray>{hex("41 FF"), hex("FF 42")} << QStringList{"41", "ff42"};
    QTest::newRow("break split across arrivals")
        << QList<QByteArray>{hex("FF"), hex("00"), hex("00 06")} << QStringList{"!", "06"};
    // An FF followed by anything other than FF or 00 is kept as data.
    QTest::newRow("a lone FF before other data stays")
        << QList<QByteArray>{hex("FF 41")} << QStringList{"ff41"};
}

void LinkPartsTest::lineMarks() {
    QFETCH(QList<QByteArray>, arrivals);
    QFETCH(QStringList, pieces);
    LineMarks marks;
    QStringList got;
    // One LineMarks object decodes all arrivals of a row, so marks split between them are joined;
    // each piece adds its data as hex and then "!" if it carries a line error.
    for (const QByteArray& a : arrivals)
        for (const LineMarks::Piece& p : marks.decode(a)) {
            if (!p.data.isEmpty()) got << QString::fromLatin1(p.data.toHex());
            if (p.lineError) got << QStringLiteral("!");
        }
    QCOMPARE(got, pieces);
}

void LinkPartsTest::portFailureText_data() {
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("location");
    QTest::addColumn<PortTrouble>("trouble");
    QTest::addColumn<QString>("language"); // a language file's three texts, "|"-separated
    QTest::addColumn<QString>("text");
    // The head shared by the ttyUSB0 rows: the generic first line and the system's reason with the
    // location in brackets.
    const QString head = QStringLiteral("Cannot open the communication port.\nPort ttyUSB0 "
                                        "(/dev/ttyUSB0): No such file or directory\n");
    // When the port is already a path equal to its location, it is named only once, with no
    // brackets.
    QTest::newRow("a device path") << "/dev/pts/7"
                                   << "/dev/pts/7" << PortTrouble{} << ""
                                   << "Cannot open the communication port.\n"
                                      "Port /dev/pts/7: No such file or directory";
    QTest::newRow("COMn names its device") << "COM1"
                                           << "/dev/ttyS0" << PortTrouble{} << ""
                                           << "Cannot open the communication port.\n"
                                              "Port COM1 (/dev/ttyS0): No such file or directory";
    QTest::newRow("permission: the device's group to join")
        << "ttyUSB0"
        << "/dev/ttyUSB0" << PortTrouble{PortTrouble::NoAccess, "uucp", {}, 0, {}, {}} << ""
        << head + "To use /dev/ttyUSB0, add your user to the group \"uucp\" (sudo usermod "
                  "-aG uucp $USER), then log out and log in again.";
    // With no group to name, NoAccess adds nothing, so the text is the head without its closing
    // newline.
    QTest::newRow("permission, the device is root's: no group to join")
        << "ttyUSB0"
        << "/dev/ttyUSB0" << PortTrouble{PortTrouble::NoAccess, {}, {}, 0, {}, {}} << ""
        << head.chopped(1);
    // A named service adds a line telling how to stop it; a holder without a service, minicom
    // below, gets only the close-and-retry sentence.
    QTest::newRow("held by a service: its name and how to stop it")
        << "ttyUSB0"
        << "/dev/ttyUSB0" << PortTrouble{PortTrouble::Held, {}, "ModemManager", 812, "ModemManager", {}}
        << ""
        << head + "/dev/ttyUSB0 is in use by ModemManager (process 812). Close that program "
                  "and try again.\nTo stop it: sudo systemctl stop ModemManager";
    QTest::newRow("held by a program")
        << "ttyUSB0"
        << "/dev/ttyUSB0" << PortTrouble{PortTrouble::Held, {}, "minicom", 1204, {}, {}} << ""
        << head + "/dev/ttyUSB0 is in use by minicom (process 1204). Close that program and "
                  "try again.";
    // MaybeHeld does not claim that the service holds the port, only that it runs and often takes
    // such ports.
    QTest::newRow("in use, a service running that may hold it")
        << "ttyUSB0"
        << "/dev/ttyUSB0" << PortTrouble{PortTrouble::MaybeHeld, {}, "brltty", 90, "brltty", {}} << ""
        << head + "/dev/ttyUSB0 is in use by another program; brltty (process 90) is running "
                  "and often takes serial ports.\nTo stop it: sudo systemctl stop brltty";
    QTest::newRow("in use by nobody the system names")
        << "ttyUSB0"
        << "/dev/ttyUSB0" << PortTrouble{PortTrouble::Busy, {}, {}, 0, {}, {}} << ""
        << head + "/dev/ttyUSB0 is in use by another program. Close the program that uses it "
                  "and try again.";
    // Each of the three texts can be replaced: the reason line fills %1 with the port and its
    // bracketed location and %2 with the detail, and the group line fills %1 with the location and
    // %2 with the group, giving "/dev/ttyUSB0 uucp".
    QTest::newRow("every line from the language")
        << "ttyUSB0"
        << "/dev/ttyUSB0" << PortTrouble{PortTrouble::NoAccess, "uucp", {}, 0, {}, {}}
        << "X.|%1 - %2|%1 %2"
        << "X.\nttyUSB0 (/dev/ttyUSB0) - No such file or directory\n/dev/ttyUSB0 uucp";
}

void LinkPartsTest::portFailureText() {
    QFETCH(QString, port);
    QFETCH(QString, location);
    QFETCH(PortTrouble, trouble);
    QFETCH(QString, language);
    QFETCH(QString, text);
    Language texts;
    // An empty language field keeps the default texts; otherwise it is split into three parts:
    // cannot-open, reason and join-group.
    if (!language.isEmpty()) {
        const QStringList parts = language.split(u'|');
        texts.portCannotOpen = parts[0];
        texts.portReason = parts[1];
        texts.portJoinGroup = parts[2];
    }
    LinkResult result;
    result.kind = LinkResult::PortFailed;
    result.message = &Language::portCannotOpen;
    result.detail = QStringLiteral("No such file or directory");
    result.port = port;
    result.location = location;
    result.trouble = trouble;
    QCOMPARE(linkResultText(texts, result), text);
}

void LinkPartsTest::radioFaults_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::newRow("wrong-key") << "wrong-key" << true;
    // The rows accept a lowercase model name but reject a five-character one, accept bad-header=16
    // but reject 0x1B0, and need noise to be a chance, so 5e-4 passes and 2 fails.
    QTest::newRow("model") << "model=t47c" << true;
    QTest::newRow("model too long") << "model=T47CX" << false;
    QTest::newRow("stall") << "stall-after=12" << true;
    QTest::newRow("stall without count") << "stall-after=" << false;
    QTest::newRow("negative count") << "break-after=-1" << false;
    QTest::newRow("flip-read") << "flip-read=0x01F" << true;
    QTest::newRow("bad-header") << "bad-header=16" << true;
    QTest::newRow("bad-header past the image") << "bad-header=0x1B0" << false;
    QTest::newRow("noise") << "noise=5e-4" << true;
    QTest::newRow("noise that is no chance") << "noise=2" << false;
    QTest::newRow("unknown") << "explode" << false;
}

void LinkPartsTest::radioFaults() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    RadioFaults faults;
    QString error;
    // A text is accepted exactly when no error text is left and the faults then report something
    // to do, so a rejected text leaves no fault behind.
    QCOMPARE(addRadioFault(faults, text, error), ok);
    QCOMPARE(error.isEmpty(), ok);
    QCOMPARE(faults.any(), ok);
}

void LinkPartsTest::radioOpening_data() {
    QTest::addColumn<QByteArray>("heard");
    QTest::addColumn<QByteArray>("answer");
    // The identification the responder should send for the image set up in radioOpening; the 0xF2
    // in it matches the byte written at addr::BandCode.
    const QByteArray ident = hex("50 54 34 37 43 F2 36 FF FF FF FF FF FF FF FF FF");
    QTest::newRow("opening and request") << QByteArray("PROGRAM\x63\x02") << hex("06") + ident;
    // Bytes before the opening are skipped while looking for it, even a partial match such as PR.
    QTest::newRow("noise before the opening")
        << QByteArray("xPRPROGRAM\x63\x02") << hex("06") + ident;
    // A request heard before the opening gets only the handshake answer, not the identification.
    QTest::newRow("request before the opening") << QByteArray("\x02PROGRAM\x63") << hex("06");
    // After the handshake, a read of eight bytes at 0x0010 is answered with a header echoing the
    // address and length, then eight bytes of the 0x11 fill.
    QTest::newRow("read request after the handshake")
        << QByteArray("PROGRAM\x63\x02\x06R\x00\x10\x08", 14)
        << hex("06") + ident + hex("06 57 00 10 08 11 11 11 11 11 11 11 11");
}

void LinkPartsTest::radioOpening() {
    QFETCH(QByteArray, heard);
    QFETCH(QByteArray, answer);
    Image image;
    // Filling with 0x11 makes every read reply predictable.
    image.fill(0x11);
    image[addr::BandCode] = 0xF2;
    RadioResponder radio(image, {});
    QByteArray said;
    // Bytes are fed one at a time and the replies joined, as a serial line delivers them;
    // comparing spaced hex makes a mismatch readable.
    for (const char b : heard)
        said += radio.receive(quint8(b)).reply;
    QCOMPARE(said.toHex(' '), answer.toHex(' '));
}

QTEST_GUILESS_MAIN(LinkPartsTest)
#include "tst_linkparts.moc"
