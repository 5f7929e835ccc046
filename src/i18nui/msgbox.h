#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// Every message the program shows goes through this routine, titled with one of the
// message texts ("Confirmation", "Caution").
namespace msgbox {
constexpr int Information = 1;    // information icon, OK
constexpr int Question = 2;       // question icon, Yes and No
constexpr int QuestionCancel = 3; // question icon, Yes, No and Cancel
// warning icon, Yes and No with No the default: for a step that is hard to take back, so
// that Enter does not take it
constexpr int WarningQuestion = 4;
// warning icon, OK: a value the program would not take, or one it corrected
constexpr int Warning = 5;
// error icon, OK: something failed (a file, the port, the radio link)
constexpr int Error = 6;
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Yes = 6;
constexpr int No = 7;
} // namespace msgbox

// Kinds 1, 5 and 6 return 1; kinds 2 and 4 return 6 for Yes and 7 for No (closing the box and
// Escape count as No); kind 3 returns 6, 7, or 2 for Cancel (closing the box and Escape
// count as Cancel).
// The box is modal over the application.
int ShowMessage(const QString& title, const QString& text, int kind);
// The icon a box of that kind shows.
QMessageBox::Icon IconOf(int kind);

// Something that answers in place of the real boxes, for tests and scripted runs.
class MessageResponder {
public:
    virtual ~MessageResponder() = default;
    virtual int Answer(const QString& title, const QString& text, int kind) = 0;
};

// nullptr brings the real boxes back. The caller keeps ownership.
void SetMessageResponder(MessageResponder* responder);
