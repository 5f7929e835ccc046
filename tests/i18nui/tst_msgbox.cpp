/*
 * Tests showMessage both with a real QMessageBox and with a MessageResponder that answers in its
 * place. Presser arms a zero-delay timer before showMessage opens its modal box. The timer then
 * fires inside the box's event loop, records what the box shows and clicks one button, and the
 * returned Answer is compared with the expected one. A responder set with setMessageResponder
 * receives the title, text and kind instead of any box. Each test that sets one clears it again,
 * so that later tests reach real boxes.
 */
#include "i18nui/msgbox.h"

#include "i18n/language.h"
#include "i18n/languagefile.h"

#include <QtTest>
#include <QtWidgets>

namespace {

// Presses one button of the message box as soon as it shows, and notes what it showed.
struct Presser {
    // The button to click. The other fields are filled from the box when it shows, and they keep
    // their defaults if the active modal widget is no message box.
    QMessageBox::StandardButton press;
    QString title, text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;

    void arm() {
        // The single shot runs from the event loop the modal box starts, once the box is active.
        // It captures this, so the Presser must live until showMessage returns, which a local of
        // the waiting test does.
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            title = box->windowTitle();
            text = box->text();
            format = box->textFormat();
            icon = box->icon();
            for (QAbstractButton* b : box->buttons())
                buttons << box->standardButton(b);
            // The pressed button must be one the box offers, so each data row pairs a button with
            // a kind that has it.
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
    void titledByKind_data();
    void titledByKind();
};

// The button count pins each kind: one OK for information, warning and error; Yes and No for a
// question and a warning question; and Yes, No and Cancel for QuestionCancel. A warning question
// takes the warning icon, and an error takes the critical one.
void MsgBoxTest::realBox_data() {
    QTest::addColumn<BoxKind>("kind");
    QTest::addColumn<int>("press");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("buttonCount");
    QTest::addColumn<Answer>("result");
    QTest::newRow("information: OK") << BoxKind::Information << int(QMessageBox::Ok)
                                     << int(QMessageBox::Information) << 1 << Answer::Ok;
    QTest::newRow("question: Yes") << BoxKind::Question << int(QMessageBox::Yes)
                                   << int(QMessageBox::Question) << 2 << Answer::Yes;
    QTest::newRow("question: No") << BoxKind::Question << int(QMessageBox::No)
                                  << int(QMessageBox::Question) << 2 << Answer::No;
    QTest::newRow("question with Cancel: Cancel")
        << BoxKind::QuestionCancel << int(QMessageBox::Cancel) << int(QMessageBox::Question) << 3
        << Answer::Cancel;
    QTest::newRow("warning question: Yes") << BoxKind::WarningQuestion << int(QMessageBox::Yes)
                                           << int(QMessageBox::Warning) << 2 << Answer::Yes;
    QTest::newRow("warning question: No") << BoxKind::WarningQuestion << int(QMessageBox::No)
                                          << int(QMessageBox::Warning) << 2 << Answer::No;
    // a value refused or corrected, and a failure, each with its own icon and OK
    QTest::newRow("warning: OK") << BoxKind::Warning << int(QMessageBox::Ok)
                                 << int(QMessageBox::Warning) << 1 << Answer::Ok;
    QTest::newRow("error: OK") << BoxKind::Error << int(QMessageBox::Ok)
                               << int(QMessageBox::Critical) << 1 << Answer::Ok;
}

void MsgBoxTest::realBox() {
    QFETCH(BoxKind, kind);
    QFETCH(int, press);
    QFETCH(int, icon);
    QFETCH(int, buttonCount);
    QFETCH(Answer, result);
    // Aggregate initialisation in field order: only the button to press is given, and the recorded
    // fields start empty or at their defaults.
    Presser presser{
        QMessageBox::StandardButton(press), {}, {}, Qt::AutoText, QMessageBox::NoIcon, {}};
    presser.arm();
    // a file name is shown as written, whatever it looks like
    const QString text =
        QStringLiteral("The file <h1>BIG<font color=red>RED<a href=x>LINK.dat cannot be saved.");
    QCOMPARE(showMessage(QStringLiteral("Confirmation"), text, kind), result);
    QCOMPARE(presser.title, QStringLiteral("Confirmation"));
    QCOMPARE(presser.text, text);
    QCOMPARE(presser.format, Qt::PlainText);
    QCOMPARE(int(presser.icon), icon);
    QCOMPARE(presser.buttons.size(), buttonCount);
}

void MsgBoxTest::enterTakesTheDefault_data() {
    QTest::addColumn<BoxKind>("kind");
    QTest::addColumn<Answer>("enter");
    QTest::addColumn<Answer>("escape");
    QTest::newRow("question: Enter is Yes") << BoxKind::Question << Answer::Yes << Answer::No;
    QTest::newRow("question with Cancel: Enter is Yes")
        << BoxKind::QuestionCancel << Answer::Yes << Answer::Cancel;
    // a step hard to take back is not one Enter away
    QTest::newRow("warning question: Enter is No")
        << BoxKind::WarningQuestion << Answer::No << Answer::No;
}

void MsgBoxTest::enterTakesTheDefault() {
    QFETCH(BoxKind, kind);
    QFETCH(Answer, enter);
    QFETCH(Answer, escape);
    // Each row runs two rounds, Return and then Escape, and arms a new timer before showMessage
    // blocks in each. Return takes the default button and Escape the escape button, so a warning
    // question answers No to both.
    for (const auto& [key, expected] :
         {std::pair{Qt::Key_Return, enter}, {Qt::Key_Escape, escape}}) {
        QTimer::singleShot(0, [key] {
            if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, key);
        });
        QCOMPARE(showMessage(QStringLiteral("Confirmation"),
                             QStringLiteral("Do you want to force the write?"), kind),
                 expected);
    }
}

void MsgBoxTest::responderAnswersInstead() {
    // The anonymous responder records each call as title|text|kind and always answers No.
    // showMessage must return that answer without showing a box, which is why no Presser is armed
    // here.
    struct : MessageResponder {
        QStringList asked;
        Answer answer(const QString& title, const QString& text, BoxKind kind) override {
            asked << QStringLiteral("%1|%2|%3").arg(title, text).arg(int(kind));
            return Answer::No;
        }
    } responder;
    setMessageResponder(&responder);
    QCOMPARE(showMessage(QStringLiteral("Caution"), QStringLiteral("Frequecy is Out of range."),
                         BoxKind::Question),
             Answer::No);
    // The responder is cleared before the comparisons: a failing QCOMPARE returns from the test,
    // and it must not leave a pointer to this local behind.
    setMessageResponder(nullptr);
    QCOMPARE(
        responder.asked,
        QStringList{
            QStringLiteral("Caution|Frequecy is Out of range.|%1").arg(int(BoxKind::Question))});
}

// All three question kinds share the Question title; the information, warning and error kinds each
// have a title of their own.
void MsgBoxTest::titledByKind_data() {
    QTest::addColumn<BoxKind>("kind");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
    QTest::newRow("information") << BoxKind::Information << "Information"
                                 << "信息";
    QTest::newRow("warning") << BoxKind::Warning << "Warning"
                             << "警告";
    QTest::newRow("error") << BoxKind::Error << "Error"
                           << "错误";
    QTest::newRow("question") << BoxKind::Question << "Question"
                              << "询问";
    QTest::newRow("question with cancel") << BoxKind::QuestionCancel << "Question"
                                          << "询问";
    QTest::newRow("warning question") << BoxKind::WarningQuestion << "Question"
                                      << "询问";
}

// A box says what it is in its title, in the language shown.
void MsgBoxTest::titledByKind() {
    QFETCH(BoxKind, kind);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    // Records only the titles, so one call per language gives one title per language, in call
    // order.
    struct : MessageResponder {
        QStringList titles;
        Answer answer(const QString& title, const QString&, BoxKind) override {
            titles << title;
            return Answer::Ok;
        }
    } responder;
    setMessageResponder(&responder);
    // The three languages are the built-in one, one loaded from the English file and one loaded
    // from the Chinese file. Both English sources must give the same title.
    Language builtIn, fromFiles, fromChinese;
    QVERIFY(loadMessages(fromFiles, QStringLiteral(K904_RESOURCES "/English.Ini")).ok());
    QVERIFY(loadMessages(fromChinese, QStringLiteral(K904_RESOURCES "/Chinese.Ini")).ok());
    for (const Language* language : {&builtIn, &fromFiles, &fromChinese})
        showMessage(*language, QStringLiteral("text"), kind);
    setMessageResponder(nullptr);
    QCOMPARE(responder.titles, (QStringList{english, english, chinese}));
}

QTEST_MAIN(MsgBoxTest)
#include "tst_msgbox.moc"
