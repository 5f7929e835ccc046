/*
 * Builds the write window around a write exchange that reads the document's core data, and keeps a
 * typed reference to that exchange so that, when a run ends well, the image it sent can be copied
 * back into the document.
 */
#include "writeradio.h"

#include "linkdriver.h"
#include "writeexchange.h"

#include "model/document.h"

#include <QPushButton>

TfWriteRadio::TfWriteRadio(TDocument& document, const TLanguage& messages,
                           const QString& languageFile, QWidget* parent)
    : TLinkDialog(document.Core(), messages, languageFile,
                  std::make_unique<TWriteExchange>(document.Core()), QStringLiteral("fWriteRadio"),
                  QStringLiteral("Write data to radio"), parent),
      document_(document), exchange_(static_cast<const TWriteExchange&>(Driver().Exchange())) {}

void TfWriteRadio::runEnded(const TLinkResult& result) {
    if (result.ok()) {
        const Image& sent = exchange_.SentImage();
        // Only the first addr::WriteSize bytes, the range the radio was sent, go into the document
        // at offset 0, named by the window's title.
        document_.Write(0, QByteArray(reinterpret_cast<const char*>(sent.data()), addr::WriteSize),
                        windowTitle());
    }
    // the radio stopped answering mid-write: Ok comes back at once, for the moment
    // before the window closes itself
    if (result.kind == TLinkResult::TransferTimeout) btnOk_->setEnabled(true);
}
