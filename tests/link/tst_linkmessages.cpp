/*
 * Checks the two-line text that linkResultText builds from a LinkResult: the general connection
 * error first, then what went wrong. The data-driven cases run a real ReadExchange or
 * WriteExchange through ScriptedLink against a RadioResponder made faulty by addRadioFault, so the
 * second line comes from what the exchange itself saw. The remaining cases fill a LinkResult by
 * hand to pin address formatting and translated texts. Expected texts are built on kComError,
 * taken from a default Language, so they follow that text if it changes.
 */
#include "link/linkresult.h"
#include "link/readexchange.h"
#include "link/writeexchange.h"
#include "linkfixtures.h"
#include "model/catalogue.h"
#include "scriptedlink.h"

#include "model/imagedefaults.h"

#include <QtTest>

namespace {

// Gives every run the same port name and an image built for one fixed moment, so the exchange and
// the responder start from identical data each time.
void startCore(LinkTestData& data) {
    data.portName = QStringLiteral("COM3");
    buildNewImage(data, QDateTime(QDate(2024, 5, 1), QTime(12, 30, 0)));
}

// The first line every ComError message opens with; each expectation appends '\n' and its own
// second line to it.
const QString kComError = Language().checkConnections;

} // namespace

class LinkMessagesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void secondLine_data();
    void secondLine();
    void noIdentificationReply_data();
    void noIdentificationReply();
    void verifyFailureNamesTheAddress();
    void translatedSecondLine();
};

// Each cause of "ComError" says on a second line what happened, reading and writing.
void LinkMessagesTest::secondLine_data() {
    QTest::addColumn<bool>("writing");
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<QString>("line");
    for (const bool writing : {false, true}) {
        const char* way = writing ? "write, " : "read, ";
        // Adds a row named after the direction and the cause, with the direction already filled
        // in, so each cause below yields one read row and one write row.
        const auto row = [&](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(QLatin1String(way) + QLatin1String(name))) << writing;
        };
        row("no answer to the opening frame")
            << QStringList{"silent"} << "The radio did not answer the opening frame.";
        row("wrong key") << QStringList{"wrong-key"}
                         << "The radio answered with a wrong key in its identification.";
        // stall-after=N lets N blocks through, so the report names block N+1 counted from one: 0
        // gives block 1, 20 gives 21, and 51 of a write's 52 blocks or 53 of a read's 54 gives the
        // last block.
        row("stops at the first block")
            << QStringList{"stall-after=0"}
            << QStringLiteral("The radio stopped answering at block 1 of %1.")
                   .arg(writing ? 52 : 54);
        row("stops in the middle")
            << QStringList{"stall-after=20"}
            << QStringLiteral("The radio stopped answering at block 21 of %1.")
                   .arg(writing ? 52 : 54);
        row("stops at the last block")
            << QStringList{writing ? "stall-after=51" : "stall-after=53"}
            << QStringLiteral("The radio stopped answering at block %1 of %1.")
                   .arg(writing ? 52 : 54);
        // a read starts over once after a line error; the second one ends it
        row("line error") << QStringList{"break-after=5"} << "Line error: break";
    }
}

void LinkMessagesTest::secondLine() {
    QFETCH(bool, writing);
    QFETCH(QStringList, faults);
    QFETCH(QString, line);
    RadioFaults f;
    QString error;
    // Each fault text must parse; a rejected one fails the row and shows the parser's own error
    // text.
    for (const QString& fault : faults)
        QVERIFY2(addRadioFault(f, fault, error), qPrintable(error));
    LinkTestData data;
    startCore(data);
    std::unique_ptr<Exchange> exchange;
    // A write sends the built image; a read starts from the built-in catalogue's models instead of
    // the test data.
    if (writing)
        exchange = std::make_unique<WriteExchange>(data, settingsOf(data));
    else
        exchange = std::make_unique<ReadExchange>(Catalogue::builtIn().models(), settingsOf(data));
    // The responder answers from the image the test built, altered by the parsed faults.
    RadioResponder responder(data.image, f);
    ScriptedLink link(*exchange);
    link.radio = radioOf(responder);
    link.start();
    link.run();
    // run() must leave a result; the comparison below dereferences it.
    QVERIFY(link.result);
    QCOMPARE(linkResultText(Language(), *link.result), kComError + u'\n' + line);
}

void LinkMessagesTest::noIdentificationReply_data() {
    QTest::addColumn<bool>("writing");
    QTest::newRow("read") << false;
    QTest::newRow("write") << true;
}

void LinkMessagesTest::noIdentificationReply() {
    QFETCH(bool, writing);
    LinkTestData data;
    startCore(data);
    std::unique_ptr<Exchange> exchange;
    if (writing)
        exchange = std::make_unique<WriteExchange>(data, settingsOf(data));
    else
        exchange = std::make_unique<ReadExchange>(Catalogue::builtIn().models(), settingsOf(data));
    ScriptedLink link(*exchange);
    // the handshake is acknowledged, the identification request never answered
    link.radio = [](const QByteArray& frame, qint64) {
        return ScriptedLink::Answer{frame.startsWith("PROGRAM") ? QByteArray(1, 0x06)
                                                                : QByteArray()};
    };
    link.start();
    link.run();
    QVERIFY(link.result);
    QCOMPARE(linkResultText(Language(), *link.result),
             kComError + QStringLiteral("\nThe radio did not answer the identification request."));

    // a run after it that gets no handshake says so, not what the run before it saw
    if (!writing) return;
    // The result is cleared and the radio emptied, so the second run must report its own failure
    // from nothing.
    link.result.reset();
    link.radio = {};
    link.start();
    link.run();
    QVERIFY(link.result);
    QCOMPARE(linkResultText(Language(), *link.result),
             kComError + QStringLiteral("\nThe radio did not answer the opening frame."));
}

void LinkMessagesTest::verifyFailureNamesTheAddress() {
    LinkResult result;
    result.kind = LinkResult::VerifyFailed;
    result.message = &Language::verifyFailed;
    // Addresses are printed with at least three uppercase hex digits: 0x35 shows as 0x035, 0x19F
    // as 0x19F.
    result.address = 0x35;
    QCOMPARE(linkResultText(Language(), result),
             QStringLiteral("The radio does not hold what was written: the first difference is "
                            "at address 0x035."));
    result.address = 0x19F;
    QVERIFY(linkResultText(Language(), result).endsWith(u"address 0x19F."));
}

void LinkMessagesTest::translatedSecondLine() {
    Language language;
    language.checkConnections = QStringLiteral("通信错误");
    language.radioStoppedAnswering = QStringLiteral("第 %1 块（共 %2 块）");
    LinkResult result;
    result.kind = LinkResult::TransferTimeout;
    // The message is a pointer to a Language member, so the first line is read from the translated
    // Language passed in; block and blocks fill %1 and %2, so 7 and 52 give the text below.
    result.message = &Language::checkConnections;
    result.block = 7;
    result.blocks = 52;
    QCOMPARE(linkResultText(language, result), QStringLiteral("通信错误\n第 7 块（共 52 块）"));
}

QTEST_GUILESS_MAIN(LinkMessagesTest)
#include "tst_linkmessages.moc"
