#pragma once

#include "linkwindow.h"

#include "link/writepipeline.h"

class QCheckBox;
class Document;

// Program > Write To Radio. Writes the document's image to the radio. After a completed
// write the window stays open with Ok ready again, so a dealer can program one radio
// after another with the same image. The model identity and write time that a completed
// write stamped into the radio also go into the document, as one undoable step.
//
// Two check boxes add reads around the write: "check before writing" reads the radio
// first (keeping a backup of it) and asks before writing a radio of another model or
// band; "verify after writing" reads the radio back and reports the first address that
// does not hold what was sent. With both off the window talks to the radio exactly as a
// plain write does. The window starts with the options it is given; the caller keeps what
// the user ticked (ChosenOptions()) for the next time.
class WriteRadioWindow : public LinkWindow {
    Q_OBJECT
public:
    WriteRadioWindow(Document& document, const LinkWindowLanguage& language,
                     const LinkSettings& settings, const WriteOptions& options,
                     QWidget* parent = nullptr);
    ~WriteRadioWindow() override;

    WriteOptions ChosenOptions() const;

protected:
    void runStarting() override;
    void runEnded(const LinkResult& result) override;

private:
    WriteRadioWindow(Document& document, const LinkWindowLanguage& language,
                     const LinkSettings& settings, const WriteOptions& options,
                     WritePipeline* pipeline, QWidget* parent);
    void keepBackupOrSayWhy(const BackupResult& backup);
    bool confirmOtherRadio(const QString& radioKind, const QString& documentKind);
    void putStampInDocument(const Image& sent);
    void readyForAnotherTry();
    void enableOptions(bool enabled);

    Document& document_;
    WritePipeline* pipeline_;
    QCheckBox* checkBeforeBox_;
    QCheckBox* verifyAfterBox_;
};
