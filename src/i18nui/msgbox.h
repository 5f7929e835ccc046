#pragma once

#include <QMessageBox>
#include <QString>

class Language;
class QWidget;

// What a message box shows: its icon and its buttons.
enum class BoxKind {
    Information,    // information icon, OK
    Question,       // question icon, Yes and No
    QuestionCancel, // question icon, Yes, No and Cancel
    // warning icon, Yes and No with No the default: for a step that is hard to take back, so
    // that Enter does not take it
    WarningQuestion,
    Warning, // warning icon, OK: a value the program would not take, or one it corrected
    Error,   // error icon, OK: something failed (a file, the port, the radio link)
};

// The button the user pressed.
enum class Answer { Ok, Cancel, Yes, No };

// Every message the program shows goes through this routine, titled with one of the
// message texts (the box's kind: "Information", "Warning", "Error", "Question").
// Information, Warning and Error boxes answer Ok; Question and WarningQuestion answer Yes or
// No (closing the box and Escape count as No); QuestionCancel answers Yes, No or Cancel
// (closing the box and Escape count as Cancel).
// The box is modal over the application.
Answer showMessage(const QString& title, const QString& text, BoxKind kind);
// The same, titled by the kind of box in the language: Information, Warning, Error or
// Question.
Answer showMessage(const Language& language, const QString& text, BoxKind kind);
QString boxTitle(const Language& language, BoxKind kind);
// The icon a box of that kind shows.
QMessageBox::Icon iconOf(BoxKind kind);

// Something that answers in place of the real boxes, for tests and scripted runs.
class MessageResponder {
public:
    virtual ~MessageResponder() = default;
    virtual Answer answer(const QString& title, const QString& text, BoxKind kind) = 0;
};

// nullptr brings the real boxes back. The caller keeps ownership.
void setMessageResponder(MessageResponder* responder);
