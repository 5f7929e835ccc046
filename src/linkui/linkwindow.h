#pragma once

#include "link/linkresult.h"
#include "link/linkrunner.h"
#include "link/linktimings.h"

#include "i18n/currentlanguage.h"

#include <QDialog>
#include <QTimer>

class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

// What the read and the write window have in common: a progress bar and the Ok and Cancel
// buttons over a link runner. The port opens once the window is on screen; Ok starts the
// run; the result is shown through the program's message box, after which the window
// closes itself a moment later, stays open for the user to close, or gets ready to run
// again, as the run says. Closing the window in any way stops the run at once without an
// end frame and releases the port.
class LinkWindow : public QDialog {
    Q_OBJECT
public:
    ~LinkWindow() override;

    void done(int result) override;

    // A line above the buttons with what the user should know before pressing Ok; the
    // empty text shows none.
    void setNotice(const QString& text);
    // A question Ok asks before it starts (a warning, with No the default so that Enter
    // starts nothing); No leaves the window as it was. The empty text asks nothing.
    void setStartQuestion(const QString& question) { startQuestion_ = question; }

protected:
    // The window owns `runner`.
    LinkWindow(const CurrentLanguage& language, const LinkTimings& timings, LinkRunner* runner,
               const QString& name, const QString& caption, QWidget* parent);

    void showEvent(QShowEvent* event) override;
    // Before the message is shown. The result is never Cancelled here.
    virtual void runEnded(const LinkResult& result);
    virtual void runStarting() {}
    // Shows the result's message (`text`, empty for none). True runs the same again at once,
    // without asking the start question.
    virtual bool showResult(const LinkResult& result, const QString& text);
    // Puts a row of options between the progress bar and the buttons.
    void addOptions(QWidget* options);
    // The window's size for what it shows now.
    void fitToContents();
    // Puts a line above the progress bar.
    void addHeading(QWidget* heading);
    // The window's texts are in its language now; fill in what they leave open.
    virtual void textsTranslated() {}
    // Back to the start: the bar empty, Ok ready for the next run.
    void readyAgain();

    const Language& messages() const { return language_.messages(); }
    QProgressBar* progressBar_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;

private:
    void translateOnFirstShow();
    void openRadioPort();
    void startRun(bool ask);
    void runFinished(const LinkResult& result);
    void closeAfterResult();

    // the messages it shows, and its captions once a language is chosen
    const CurrentLanguage& language_;
    LinkRunner* runner_;
    QLabel* notice_ = nullptr;
    QString startQuestion_;
    QVBoxLayout* layout_;
    QTimer closeTimer_;
    int closeResult_ = Rejected;
    bool shown_ = false;
};
