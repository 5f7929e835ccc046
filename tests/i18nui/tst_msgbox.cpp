#include "i18nui/msgbox.h"

#include <QtTest>
#include <QtWidgets>

namespace {

// Presses one button of the message box as soon as it shows, and notes what it showed.
struct Presser {
    QMessageBox::StandardButton press;
    QString title, text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;

    void arm() {
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            title = box->windowTitle();
            text = box->text();
            format = box->textFormat();
            icon = box->icon();
            for (QAbstractButton* b : box->buttons())
                buttons << box->standardButton(b);
            box->button(press)->click();
        });
    }
};

} // namespace

class MsgBoxTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void realBox_data();
    void realBox();
    void enterTakesTheDefault_data();
    void enterTakesTheDefault();
    void responderAnswersInstead();
};

void MsgBoxTest::realBox_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("press");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("buttonCount");
    QTest::addColumn<int>("result");
    QTest::newRow("kind 1: OK gives 1")
        << 1 << int(QMessageBox::Ok) << int(QMessageBox::Information) << 1 << 1;
    QTest::newRow("kind 2: Yes gives 6")
        << 2 << int(QMessageBox::Yes) << int(QMessageBox::Question) << 2 << 6;
    QTest::newRow("kind 2: No gives 7")
        << 2 << int(QMessageBox::No) << int(QMessageBox::Question) << 2 << 7;
    QTest::newRow("kind 3: Cancel gives 2")
        << 3 << int(QMessageBox::Cancel) << int(QMessageBox::Question) << 3 << 2;
    QTest::newRow("kind 4: Yes gives 6")
        << 4 << int(QMessageBox::Yes) << int(QMessageBox::Warning) << 2 << 6;
    QTest::newRow("kind 4: No gives 7")
        << 4 << int(QMessageBox::No) << int(QMessageBox::Warning) << 2 << 7;
    // a value refused or corrected, and a failure, each with its own icon and OK
    QTest::newRow("warning: OK gives 1")
        << msgbox::Warning << int(QMessageBox::Ok) << int(QMessageBox::Warning) << 1 << 1;
    QTest::newRow("error: OK gives 1")
        << msgbox::Error << int(QMessageBox::Ok) << int(QMessageBox::Critical) << 1 << 1;
}

void MsgBoxTest::realBox() {
    QFETCH(int, kind);
    QFETCH(int, press);
    QFETCH(int, icon);
    QFETCH(int, buttonCount);
    QFETCH(int, result);
    Presser presser{
        QMessageBox::StandardButton(press), {}, {}, Qt::AutoText, QMessageBox::NoIcon, {}};
    presser.arm();
    // a file name is shown as written, whatever it looks like
    const QString text =
        QStringLiteral("The file <h1>BIG<font color=red>RED<a href=x>LINK.dat cannot be saved.");
    QCOMPARE(ShowMessage(QStringLiteral("Confirmation"), text, kind), result);
    QCOMPARE(presser.title, QStringLiteral("Confirmation"));
    QCOMPARE(presser.text, text);
    QCOMPARE(presser.format, Qt::PlainText);
    QCOMPARE(int(presser.icon), icon);
    QCOMPARE(presser.buttons.size(), buttonCount);
}

void MsgBoxTest::enterTakesTheDefault_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("enter");
    QTest::addColumn<int>("escape");
    QTest::newRow("question: Enter is Yes") << msgbox::Question << msgbox::Yes << msgbox::No;
    QTest::newRow("question with Cancel: Enter is Yes")
        << msgbox::QuestionCancel << msgbox::Yes << msgbox::Cancel;
    // a step hard to take back is not one Enter away
    QTest::newRow("warning question: Enter is No")
        << msgbox::WarningQuestion << msgbox::No << msgbox::No;
}

void MsgBoxTest::enterTakesTheDefault() {
    QFETCH(int, kind);
    QFETCH(int, enter);
    QFETCH(int, escape);
    for (const auto& [key, expected] :
         {std::pair{Qt::Key_Return, enter}, {Qt::Key_Escape, escape}}) {
        QTimer::singleShot(0, [key] {
            if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, key);
        });
        QCOMPARE(ShowMessage(QStringLiteral("Confirmation"),
                             QStringLiteral("Do you wish to Force write data?"), kind),
                 expected);
    }
}

void MsgBoxTest::responderAnswersInstead() {
    struct : MessageResponder {
        QStringList asked;
        int Answer(const QString& title, const QString& text, int kind) override {
            asked << QStringLiteral("%1|%2|%3").arg(title, text).arg(kind);
            return msgbox::No;
        }
    } responder;
    SetMessageResponder(&responder);
    QCOMPARE(ShowMessage(QStringLiteral("Caution"), QStringLiteral("Frequecy is Out of range."), 2),
             msgbox::No);
    SetMessageResponder(nullptr);
    QCOMPARE(responder.asked, QStringList{QStringLiteral("Caution|Frequecy is Out of range.|2")});
}

QTEST_MAIN(MsgBoxTest)
#include "tst_msgbox.moc"
