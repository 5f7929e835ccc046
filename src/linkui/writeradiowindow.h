#pragma once

#include "linkdialog.h"

#include "model/image.h"

#include <memory>

class QCheckBox;
class TDocument;
class TExchange;
class TReadExchange;
class TWriteExchange;

// Program > Write To Radio. Writes the document's image to the radio. After a completed
// write the window stays open with Ok ready again, so a dealer can program one radio
// after another with the same image. The model identity and write time that a completed
// write stamped into the radio also go into the document, as one undoable step.
//
// Two check boxes, remembered between runs, add reads around the write: "check before
// writing" reads the radio first (keeping a backup of it) and asks before writing a radio
// of another model or band; "verify after writing" reads the radio back and reports the
// first address that does not hold what was sent. With both off the window talks to the
// radio exactly as a plain write does.
class TfWriteRadio : public TLinkDialog {
    Q_OBJECT
public:
    TfWriteRadio(TDocument& document, const TLanguage& messages, const QString& languageFile,
                 QWidget* parent = nullptr);
    ~TfWriteRadio() override;

protected:
    void runStarting() override;
    bool chainRun(TLinkResult& result) override;
    void runEnded(const TLinkResult& result) override;

private:
    enum class Stage { Check, Write, Verify };
    void useWriter();
    void useReader();
    const TReadExchange& reader();
    bool checked();
    bool written(TLinkResult& result);
    void verified(TLinkResult& result);

    TDocument& document_;
    const TWriteExchange* writer_;
    // the write exchange while the driver reads, so the next radio is written by the same one
    std::unique_ptr<TExchange> parked_;
    QCheckBox* cbCheck_;
    QCheckBox* cbVerify_;
    Stage stage_ = Stage::Write;
    TLinkResult writeResult_;
    Image sent_{};
};
