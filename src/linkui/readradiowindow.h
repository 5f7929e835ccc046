#pragma once

#include "linkwindow.h"

class QPlainTextEdit;
class TDocument;
class TLinkDriver;
class TReadExchange;

// Program > Read From Radio. Reads the radio's whole image; only a complete read replaces
// the document (image, model and band; modified until saved), and the views follow the
// document's replaced() signal. Each complete read is also kept, bytes as the radio sent
// them, in the backup folder. Every byte the radio sent is kept, in hex, in a log the user
// never sees (`mr`), for a developer looking at a misbehaving radio.
class TReadRadioWindow : public TLinkWindow {
    Q_OBJECT
public:
    TReadRadioWindow(TDocument& document, const TLinkWindowLanguage& language,
                     const TLinkSettings& settings, QWidget* parent = nullptr);

    // The read finished and the document now holds the radio's image.
    bool ReadComplete() const { return readComplete_; }

protected:
    void runStarting() override;
    void runEnded(const TLinkResult& result) override;

private:
    TReadRadioWindow(TDocument& document, const TLinkWindowLanguage& language,
                     const TLinkSettings& settings, TLinkDriver* driver, QWidget* parent);

    TDocument& document_;
    const TReadExchange& exchange_;
    QPlainTextEdit* receivedLog_;
    bool readComplete_ = false;
};
