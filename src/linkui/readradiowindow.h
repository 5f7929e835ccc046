#pragma once

#include "linkdialog.h"

class QPlainTextEdit;
class TDocument;
class TReadExchange;

// Program > Read From Radio. Reads the radio's whole image; only a complete read replaces
// the document (image, model and band; modified until saved), and the views follow the
// document's replaced() signal. Each complete read is also kept, bytes as the radio sent
// them, in the backup folder. Every byte the radio sent is kept, in hex, in a log the user never
// sees (`mr`), for a developer looking at a misbehaving radio.
class TfReadRadio : public TLinkDialog {
    Q_OBJECT
public:
    TfReadRadio(TDocument& document, const TLanguage& messages, const QString& languageFile,
                QWidget* parent = nullptr);

    // The read finished and the document now holds the radio's image.
    bool ReadComplete() const { return readComplete_; }

protected:
    void runStarting() override;
    void runEnded(const TLinkResult& result) override;

private:
    TDocument& document_;
    const TReadExchange& exchange_;
    QPlainTextEdit* mr_;
    bool readComplete_ = false;
};
