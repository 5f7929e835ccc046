#include "msgbox.h"

#include <QApplication>
#include <QMessageBox>

namespace {
MessageResponder* gResponder = nullptr;
}

QMessageBox::Icon IconOf(int kind) {
    switch (kind) {
    case msgbox::Question:
    case msgbox::QuestionCancel:
        return QMessageBox::Question;
    case msgbox::WarningQuestion:
    case msgbox::Warning:
        return QMessageBox::Warning;
    case msgbox::Error:
        return QMessageBox::Critical;
    default:
        return QMessageBox::Information;
    }
}

void SetMessageResponder(MessageResponder* responder) {
    gResponder = responder;
}

int ShowMessage(const QString& title, const QString& text, int kind) {
    if (gResponder) return gResponder->Answer(title, text, kind);
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent) parent = QApplication::activeWindow();
    QMessageBox box(IconOf(kind), title, text, QMessageBox::NoButton, parent);
    // file names, port names and language texts are shown as written, never as markup
    box.setTextFormat(Qt::PlainText);
    if (kind == msgbox::QuestionCancel) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        switch (box.exec()) {
        case QMessageBox::Yes:
            return msgbox::Yes;
        case QMessageBox::No:
            return msgbox::No;
        default:
            return msgbox::Cancel;
        }
    }
    if (kind == msgbox::Question || kind == msgbox::WarningQuestion) {
        const bool warning = kind == msgbox::WarningQuestion;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(warning ? QMessageBox::No : QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? msgbox::Yes : msgbox::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return msgbox::Ok;
}
