#include "shellfixture.h"

#include "app/editorkind.h"
#include "app/editorregistration.h"
#include "i18n/languagekeys.h"
#include "model/addresses.h"

#include <QLineEdit>
#include <QtTest>

// The program closing while a field of an editor window holds a typed, uncommitted text:
// the field loses the focus as the windows go, and nothing may store then into a window
// or a main window that is half gone.
class WindowTeardownTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void closingWithATextBeingTyped_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("field");
        QTest::newRow("FM scan bound") << QString(command::ScanInformation) << "cxFM_Min";
        QTest::newRow("channel edit RX") << QString(command::ChannelEdit) << "eRx";
        QTest::newRow("DTMF code") << QString(command::Dtmf) << "cxStunCode";
    }
    void closingWithATextBeingTyped() {
        QFETCH(QString, command);
        QFETCH(QString, field);
        ShellFixture f;
        registerEditorWindows(f.frame->editors());
        f.run(command);
        auto* edit = f.frame->findChild<QLineEdit*>(field);
        QVERIFY(edit);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("100"));
        const QByteArray fmBefore(
            reinterpret_cast<const char*>(f.db->document.image().data()) + addr::FmScanLower, 4);
        f.frame.reset();
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(f.db->document.image().data()) +
                                addr::FmScanLower,
                            4),
                 fmBefore);
    }

    void exitingCommitsTheTextBeingTyped() {
        // the save question must know of a bound typed but not yet committed
        ShellFixture f;
        registerEditorWindows(f.frame->editors());
        f.frame->action(command::ScanInformation)->trigger();
        auto* edit = f.frame->findChild<QLineEdit*>(QStringLiteral("cxFM_Min"));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("100"));
        f.messages.answers = {Answer::Yes, Answer::No}; // exit, then do not save
        QVERIFY(f.frame->close());
        QCOMPARE(f.messages.texts, (QStringList{f.db->language.messages().exitProgram,
                                                f.db->language.messages().saveChanges}));
        QCOMPARE(f.db->document.image()[addr::FmScanLower], quint8(4000 & 0xFF));
    }
};

QTEST_MAIN(WindowTeardownTest)
#include "tst_windowteardown.moc"
