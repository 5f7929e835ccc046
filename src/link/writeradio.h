#pragma once

#include "linkdialog.h"

class TDocument;
class TWriteExchange;

// Program > Write To Radio. Writes the document's image to the radio. After a completed
// write the window stays open with Ok ready again, so a dealer can program one radio
// after another with the same image. The model identity and write time that a completed
// write stamped into the radio also go into the document, as one undoable step.
class TfWriteRadio : public TLinkDialog {
    Q_OBJECT
public:
    TfWriteRadio(TDocument& document, const TLanguage& messages, const QString& languageFile,
                 QWidget* parent = nullptr);

protected:
    void runEnded(const TLinkResult& result) override;

private:
    TDocument& document_;
    const TWriteExchange& exchange_;
};
