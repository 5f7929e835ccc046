#include "readradiowindow.h"

#include "link/linkdriver.h"
#include "link/protocol.h"
#include "link/readexchange.h"

#include "i18n/language.h"
#include "i18n/languagekeys.h"
#include "i18nui/msgbox.h"
#include "model/backup.h"
#include "model/catalogue.h"
#include "model/document.h"

#include <QPlainTextEdit>

TReadRadioWindow::TReadRadioWindow(TDocument& document, const TLinkWindowLanguage& language,
                                   const TLinkSettings& settings, QWidget* parent)
    : TReadRadioWindow(document, language, settings,
                       new TLinkDriver(std::make_unique<TReadExchange>(
                           TCatalogue::BuiltIn().Models(), settings)),
                       parent) {}

TReadRadioWindow::TReadRadioWindow(TDocument& document, const TLinkWindowLanguage& language,
                                   const TLinkSettings& settings, TLinkDriver* driver,
                                   QWidget* parent)
    : TLinkWindow(language, settings.timings, driver, QLatin1String(langkey::ReadRadio),
                  QStringLiteral("Read data From radio"), parent),
      document_(document), exchange_(static_cast<const TReadExchange&>(driver->Exchange())) {
    receivedLog_ = new QPlainTextEdit(this);
    receivedLog_->setObjectName(QStringLiteral("mr"));
    receivedLog_->setReadOnly(true);
    receivedLog_->hide();
    connect(driver, &TLinkDriver::received, this, [this](const QByteArray& bytes) {
        receivedLog_->appendPlainText(wire::HexLogLine(bytes));
    });
}

void TReadRadioWindow::runStarting() {
    receivedLog_->clear();
    readComplete_ = false;
}

void TReadRadioWindow::runEnded(const TLinkResult& result) {
    readComplete_ = result.ok();
    if (!readComplete_) return;
    // the radio's bytes as it sent them, before the document repairs anything
    const TBackupResult backup =
        KeepBackup(TCatalogue::BuiltIn().Bands(), exchange_.ReceivedImage(),
                   exchange_.ReportedModelCode(), QDateTime::currentDateTime());
    if (!backup.ok())
        ShowMessage(Messages().Caution, Messages().BackupError.arg(backup.error),
                    msgbox::Information);
    document_.TakeRadioImage(exchange_.ReceivedImage(), exchange_.ReportedModelCode());
}
