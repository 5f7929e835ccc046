#include "readradio.h"

#include "linkdriver.h"
#include "protocol.h"
#include "readexchange.h"

#include "i18n/language.h"
#include "i18nui/msgbox.h"
#include "model/backup.h"
#include "model/document.h"

#include <QPlainTextEdit>

TfReadRadio::TfReadRadio(TDocument& document, const TLanguage& messages,
                         const QString& languageFile, QWidget* parent)
    : TLinkDialog(document.Core(), messages, languageFile,
                  std::make_unique<TReadExchange>(document.Core()), QStringLiteral("fReadRadio"),
                  QStringLiteral("Read data From radio"), parent),
      document_(document), exchange_(static_cast<const TReadExchange&>(Driver().Exchange())) {
    mr_ = new QPlainTextEdit(this);
    mr_->setObjectName(QStringLiteral("mr"));
    mr_->setReadOnly(true);
    mr_->hide();
    connect(&Driver(), &TLinkDriver::received, this,
            [this](const QByteArray& bytes) { mr_->appendPlainText(wire::HexLogLine(bytes)); });
}

void TfReadRadio::runStarting() {
    mr_->clear();
    readComplete_ = false;
}

void TfReadRadio::runEnded(const TLinkResult& result) {
    readComplete_ = result.ok();
    if (!readComplete_) return;
    // the radio's bytes as it sent them, before the document repairs anything
    const TBackupResult backup =
        KeepBackup(document_.Core().FrqList, exchange_.ReceivedImage(),
                   exchange_.ReportedModelCode(), QDateTime::currentDateTime());
    if (!backup.ok())
        ShowMessage(Messages().Caution, Messages().BackupError.arg(backup.error),
                    msgbox::Information);
    document_.TakeRadioImage(exchange_.ReceivedImage(), exchange_.ReportedModelCode());
}
