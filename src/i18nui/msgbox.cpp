/*
 * Shows every message box of the program, or hands it to an installed responder instead. The box's
 * icon, title and buttons all follow from its BoxKind, and its answer is the button the user
 * pressed. iconOf and boxTitle map a kind to its icon and its language title, and the two
 * showMessage overloads build, run and read the box.
 */
#include "msgbox.h"

#include "i18n/language.h"

#include <QApplication>
#include <QMessageBox>

namespace {
// Null means real boxes are shown; a set responder answers every later showMessage until it is
// cleared.
MessageResponder* gResponder = nullptr;
}

// Information and any value outside the listed cases fall through to the Information icon.
QMessageBox::Icon iconOf(BoxKind kind) {
    switch (kind) {
    case BoxKind::Question:
    case BoxKind::QuestionCancel:
        return QMessageBox::Question;
    case BoxKind::WarningQuestion:
    case BoxKind::Warning:
        return QMessageBox::Warning;
    case BoxKind::Error:
        return QMessageBox::Critical;
    case BoxKind::Information:
        break;
    }
    return QMessageBox::Information;
}

void setMessageResponder(MessageResponder* responder) {
    gResponder = responder;
}

Answer showMessage(const QString& title, const QString& text, BoxKind kind) {
    // The responder answers before any widget is made, so tests need no visible window.
    if (gResponder) return gResponder->answer(title, text, kind);
    // A modal dialog that is open comes first, so the box stacks above it rather than behind it;
    // with neither a modal dialog nor an active window the parent stays null and the box is a
    // top-level window.
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent) parent = QApplication::activeWindow();
    QMessageBox box(iconOf(kind), title, text, QMessageBox::NoButton, parent);
    // file names, port names and language texts are shown as written, never as markup
    box.setTextFormat(Qt::PlainText);
    if (kind == BoxKind::QuestionCancel) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        // Closing the box gives the escape button's result, and the default branch maps that and
        // any other result to Cancel.
        switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            return Answer::Cancel;
        }
    }
    if (kind == BoxKind::Question || kind == BoxKind::WarningQuestion) {
        const bool warning = kind == BoxKind::WarningQuestion;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Only WarningQuestion makes No the default button, so that Enter declines.
        box.setDefaultButton(warning ? QMessageBox::No : QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
    }
    // Information, Warning, Error and any other kind get only OK, and the answer is Ok whatever
    // closes the box.
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Answer::Ok;
}

QString boxTitle(const Language& language, BoxKind kind) {
    // The three question kinds share one title; Information and any unlisted value take the
    // information title.
    switch (kind) {
    case BoxKind::Question:
    case BoxKind::QuestionCancel:
    case BoxKind::WarningQuestion:
        return language.questionTitle;
    case BoxKind::Warning:
        return language.warningTitle;
    case BoxKind::Error:
        return language.errorTitle;
    case BoxKind::Information:
        break;
    }
    return language.informationTitle;
}

Answer showMessage(const Language& language, const QString& text, BoxKind kind) {
    return showMessage(boxTitle(language, kind), text, kind);
}
