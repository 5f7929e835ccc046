#include "writeradiowindow.h"

#include "i18n/language.h"
#include "i18n/languagekeys.h"
#include "i18nui/msgbox.h"
#include "model/document.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

WriteRadioWindow::WriteRadioWindow(Document& document, const LinkWindowLanguage& language,
                                   const LinkSettings& settings, const WriteOptions& options,
                                   QWidget* parent)
    : WriteRadioWindow(document, language, settings, options,
                       new WritePipeline(document.Data(), settings), parent) {}

WriteRadioWindow::WriteRadioWindow(Document& document, const LinkWindowLanguage& language,
                                   const LinkSettings& settings, const WriteOptions& options,
                                   WritePipeline* pipeline, QWidget* parent)
    : LinkWindow(language, settings.timings, pipeline, QLatin1String(langkey::WriteRadio),
                 QStringLiteral("Write data to radio"), parent),
      document_(document), pipeline_(pipeline) {
    auto* optionsRow = new QWidget(this);
    auto* column = new QVBoxLayout(optionsRow);
    column->setContentsMargins(0, 0, 0, 0);
    checkBeforeBox_ = new QCheckBox(
        QStringLiteral("Check the radio's model and band before writing"), optionsRow);
    checkBeforeBox_->setObjectName(QStringLiteral("cbCheck"));
    verifyAfterBox_ = new QCheckBox(QStringLiteral("Verify after writing"), optionsRow);
    verifyAfterBox_->setObjectName(QStringLiteral("cbVerify"));
    column->addWidget(checkBeforeBox_);
    column->addWidget(verifyAfterBox_);
    addOptions(optionsRow);
    checkBeforeBox_->setChecked(options.checkBefore);
    verifyAfterBox_->setChecked(options.verifyAfter);

    pipeline_->confirmOtherRadio = [this](const QString& radioKind, const QString& documentKind) {
        return confirmOtherRadio(radioKind, documentKind);
    };
    connect(pipeline_, &WritePipeline::backupKept, this, &WriteRadioWindow::keepBackupOrSayWhy);
    connect(pipeline_, &WritePipeline::written, this, &WriteRadioWindow::putStampInDocument);
    connect(pipeline_, &WritePipeline::declined, this, &WriteRadioWindow::readyForAnotherTry);
}

WriteRadioWindow::~WriteRadioWindow() = default;

WriteOptions WriteRadioWindow::ChosenOptions() const {
    return {checkBeforeBox_->isChecked(), verifyAfterBox_->isChecked()};
}

void WriteRadioWindow::runStarting() {
    // the boxes stay as they are for the whole run
    enableOptions(false);
    pipeline_->SetOptions(ChosenOptions());
}

void WriteRadioWindow::keepBackupOrSayWhy(const BackupResult& backup) {
    if (!backup.ok())
        ShowMessage(Messages().Caution, Messages().BackupError.arg(backup.error), msgbox::Error);
}

bool WriteRadioWindow::confirmOtherRadio(const QString& radioKind, const QString& documentKind) {
    const QString text = Messages().CheckRadio.arg(radioKind, documentKind);
    return ShowMessage(Messages().Confirmation, text + u'\n' + Messages().Modforce,
                       msgbox::WarningQuestion) == msgbox::Yes;
}

void WriteRadioWindow::putStampInDocument(const Image& sent) {
    document_.Write(0, QByteArray(reinterpret_cast<const char*>(sent.data()), addr::WriteSize),
                    windowTitle());
}

void WriteRadioWindow::readyForAnotherTry() {
    // nothing was written: ready for another radio, or another try
    readyAgain();
    enableOptions(true);
}

void WriteRadioWindow::runEnded(const LinkResult& result) {
    enableOptions(true);
    // the radio stopped answering mid-write: Ok comes back at once, for the moment
    // before the window closes itself
    if (result.kind == LinkResult::TransferTimeout) okButton_->setEnabled(true);
}

void WriteRadioWindow::enableOptions(bool enabled) {
    checkBeforeBox_->setEnabled(enabled);
    verifyAfterBox_->setEnabled(enabled);
}
