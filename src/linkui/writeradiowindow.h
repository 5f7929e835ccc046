#pragma once

#include "linkwindow.h"

#include "link/writepipeline.h"

class QCheckBox;
class Document;

// Program > Write To Radio. Writes the document's image to the radio. After a completed
// write the window stays open with Ok ready again, so a dealer can program one radio
// after another with the same image; each write says which radio it wrote, by its serial
// number. The document is only read: the write time and model identity go into the bytes
// sent, not into the document.
//
// Every write reads the radio first (keeping a backup of it), keeps that radio's own serial
// number in what it sends (in factory mode the document's goes instead), and asks before
// writing a radio of another model or band, or one that could not be read (which then gets
// the document's serial number), and before writing a radio whose backup could not be kept
// (naming the folder and why). "Verify after writing" (on unless the user turned it off)
// reads the radio back and reports the first address that does not hold what was sent. A
// write cut off part-way offers to write the radio again at once. The window starts with the
// options it is given; the caller keeps what the user chose (chosenOptions()) for the next
// time.
class WriteRadioWindow : public LinkWindow {
    Q_OBJECT
public:
    WriteRadioWindow(Document& document, const CurrentLanguage& language,
                     const LinkSettings& settings, const WriteOptions& options,
                     QWidget* parent = nullptr);
    ~WriteRadioWindow() override;

    WriteOptions chosenOptions() const;

protected:
    void runStarting() override;
    void runEnded(const LinkResult& result) override;
    bool showResult(const LinkResult& result, const QString& text) override;

private:
    WriteRadioWindow(const CurrentLanguage& language, const LinkSettings& settings,
                     const WriteOptions& options, WritePipeline* pipeline, QWidget* parent);
    bool confirmNoBackup(const BackupResult& backup);
    bool confirmOtherRadio(const QString& radioKind, const QString& documentKind);
    bool confirmUnreadRadio(const LinkResult& readResult, const QString& dataSerial);
    void readyForAnotherTry();

    WritePipeline* pipeline_;
    WriteOptions options_;
    QCheckBox* verifyAfterBox_;
    bool askedAboutBackup_ = false; // in this run
};
