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

#include <QLabel>
#include <QPlainTextEdit>

ReadRadioWindow::ReadRadioWindow(Document& document, const LinkWindowLanguage& language,
                                 const LinkSettings& settings, QWidget* parent)
    : ReadRadioWindow(
          document, language, settings,
          new LinkDriver(std::make_unique<ReadExchange>(Catalogue::BuiltIn().Models(), settings)),
          parent) {}

ReadRadioWindow::ReadRadioWindow(Document& document, const LinkWindowLanguage& language,
                                 const LinkSettings& settings, LinkDriver* driver, QWidget* parent)
    : LinkWindow(language, settings.timings, driver, QLatin1String(langkey::ReadRadio),
                 QStringLiteral("Read data From radio"), parent),
      document_(document), exchange_(static_cast<const ReadExchange&>(driver->exchange())),
      portName_(settings.portName) {
    before_ = new QLabel(
        QStringLiteral("The radio is read through %1. Connect the cable, switch the radio on "
                       "and turn the volume up, then press Ok."),
        this);
    before_->setObjectName(QStringLiteral("lBefore"));
    before_->setTextFormat(Qt::PlainText);
    before_->setWordWrap(true);
    addHeading(before_);
    receivedLog_ = new QPlainTextEdit(this);
    receivedLog_->setObjectName(QStringLiteral("mr"));
    receivedLog_->setReadOnly(true);
    receivedLog_->hide();
    connect(driver, &LinkDriver::received, this, [this](const QByteArray& bytes) {
        receivedLog_->appendPlainText(wire::HexLogLine(bytes));
    });
}

void ReadRadioWindow::textsTranslated() {
    before_->setText(before_->text().arg(portName_));
    fitToContents();
}

void ReadRadioWindow::runStarting() {
    receivedLog_->clear();
    readComplete_ = false;
}

void ReadRadioWindow::runEnded(const LinkResult& result) {
    readComplete_ = result.ok();
    if (!readComplete_) return;
    // the radio's bytes as it sent them, before the document repairs anything
    const BackupResult backup =
        KeepBackup(Catalogue::BuiltIn().Bands(), exchange_.ReceivedImage(),
                   exchange_.ReportedModelCode(), QDateTime::currentDateTime());
    if (!backup.ok())
        ShowMessage(Messages().Caution, Messages().BackupError.arg(backup.error), msgbox::Error);
    document_.TakeRadioImage(exchange_.ReceivedImage(), exchange_.ReportedModelCode());
}
