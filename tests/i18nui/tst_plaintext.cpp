#include "i18nui/plaintext.h"

#include <QTextDocument>
#include <QtTest>

// A tool tip shows what it is given as written, as the toolkit would take it.
class PlainTextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void toolTipShowsTheTextAsWritten_data();
    void toolTipShowsTheTextAsWritten();
};

void PlainTextTest::toolTipShowsTheTextAsWritten_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("unchanged"); // nothing the toolkit would take for markup
    QTest::newRow("no text: no tool tip") << "" << true;
    QTest::newRow("a port") << "/dev/ttyUSB0" << true;
    QTest::newRow("a comparison") << "RX < 400 MHz" << true;
    QTest::newRow("a file name with markup")
        << "<h1>BIG<font color=red>RED<a href=x>LINK.dat" << false;
    QTest::newRow("a picture") << "<img src=\"/etc/picture.png\">" << false;
    QTest::newRow("markup on two lines") << "<b>line one</b>\nline & two" << false;
}

void PlainTextTest::toolTipShowsTheTextAsWritten() {
    QFETCH(QString, text);
    QFETCH(bool, unchanged);
    const QString tip = plainToolTip(text);
    if (unchanged) {
        QCOMPARE(tip, text);
        QVERIFY(!Qt::mightBeRichText(tip));
        return;
    }
    QVERIFY(Qt::mightBeRichText(tip));
    QTextDocument shown;
    shown.setHtml(tip);
    // a line break comes back as the toolkit's line separator
    QCOMPARE(shown.toPlainText().replace(QChar::LineSeparator, u'\n'), text);
}

QTEST_MAIN(PlainTextTest)
#include "tst_plaintext.moc"
