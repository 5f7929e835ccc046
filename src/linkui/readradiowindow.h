#pragma once

#include "linkwindow.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class Document;
class ReadPipeline;

// Program > Read From Radio. Reads the radio's whole image; only a complete read replaces
// the document (image, model and band; modified until saved), and the views follow the
// document's replaced() signal. Each complete read is also kept, bytes as the radio sent
// them, in the backup folder. Every byte the radio sent is kept, in hex, in a log the user
// never sees (`mr`), for a developer looking at a misbehaving radio, with a line for each
// block read again because its reply did not echo the request.
//
// "Read twice and compare" reads the radio a second time and takes nothing unless both
// reads agree, for a line that damages bytes. The window starts with the box as it is
// given; the caller keeps what the user chose (readsTwice()) for the next time.
class ReadRadioWindow : public LinkWindow {
    Q_OBJECT
public:
    ReadRadioWindow(Document& document, const CurrentLanguage& language,
                    const LinkSettings& settings, bool readTwice = false,
                    QWidget* parent = nullptr);

    // The read finished and the document now holds the radio's image.
    bool readComplete() const { return readComplete_; }
    // Whether "Read twice and compare" is ticked.
    bool readsTwice() const;

protected:
    void textsTranslated() override;
    void runStarting() override;
    void runEnded(const LinkResult& result) override;

private:
    ReadRadioWindow(Document& document, const CurrentLanguage& language,
                    const LinkSettings& settings, bool readTwice, ReadPipeline* reader,
                    QWidget* parent);

    Document& document_;
    ReadPipeline* reader_;
    QPlainTextEdit* receivedLog_;
    // which port the read uses and what to do with the radio before Ok
    QLabel* before_;
    QCheckBox* readTwiceBox_;
    QString portName_;
    bool readComplete_ = false;
};
