#pragma once

#include "linkwindow.h"

class QLabel;
class QPlainTextEdit;
class Document;
class LinkDriver;
class ReadExchange;

// Program > Read From Radio. Reads the radio's whole image; only a complete read replaces
// the document (image, model and band; modified until saved), and the views follow the
// document's replaced() signal. Each complete read is also kept, bytes as the radio sent
// them, in the backup folder. Every byte the radio sent is kept, in hex, in a log the user
// never sees (`mr`), for a developer looking at a misbehaving radio.
class ReadRadioWindow : public LinkWindow {
    Q_OBJECT
public:
    ReadRadioWindow(Document& document, const LinkWindowLanguage& language,
                    const LinkSettings& settings, QWidget* parent = nullptr);

    // The read finished and the document now holds the radio's image.
    bool ReadComplete() const { return readComplete_; }

protected:
    void textsTranslated() override;
    void runStarting() override;
    void runEnded(const LinkResult& result) override;

private:
    ReadRadioWindow(Document& document, const LinkWindowLanguage& language,
                    const LinkSettings& settings, LinkDriver* driver, QWidget* parent);

    Document& document_;
    const ReadExchange& exchange_;
    QPlainTextEdit* receivedLog_;
    // which port the read uses and what to do with the radio before Ok
    QLabel* before_;
    QString portName_;
    bool readComplete_ = false;
};
