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
    if (kind == msgbox::QuestionCancel) {
        QMessageBox box(IconOf(kind), title, text,
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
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
        QMessageBox box(IconOf(kind), title, text, QMessageBox::Yes | QMessageBox::No, parent);
        box.setDefaultButton(warning ? QMessageBox::No : QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? msgbox::Yes : msgbox::No;
    }
    QMessageBox box(IconOf(kind), title, text, QMessageBox::Ok, parent);
    box.exec();
    return msgbox::Ok;
}
