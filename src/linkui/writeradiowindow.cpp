/*
 * Writes the document's image through a WritePipeline, which it hands to LinkWindow as the runner.
 * The constructor plugs three question callbacks into the pipeline; each shows a warning question,
 * and only Yes lets the write go on. The pipeline's declined signal makes the window ready for
 * another try. runStarting freezes the verify box and passes the options to the pipeline;
 * showResult stays silent after a declined backup and offers an immediate rewrite after a
 * half-finished write.
 */
#include "writeradiowindow.h"

#include "i18n/language.h"
#include "i18n/languagekeys.h"
#include "i18nui/msgbox.h"
#include "model/document.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

WriteRadioWindow::WriteRadioWindow(Document& document, const CurrentLanguage& language,
                                   const LinkSettings& settings, const WriteOptions& options,
                                   QWidget* parent)
    : WriteRadioWindow(language, settings, options, new WritePipeline(document.data(), settings),
                       parent) {}

WriteRadioWindow::WriteRadioWindow(const CurrentLanguage& language, const LinkSettings& settings,
                                   const WriteOptions& options, WritePipeline* pipeline,
                                   QWidget* parent)
    : LinkWindow(language, settings.timings, pipeline, QLatin1String(langkey::WriteRadio),
                 QStringLiteral("Write data to radio"), parent),
      pipeline_(pipeline), options_(options) {
    auto* optionsRow = new QWidget(this);
    auto* column = new QVBoxLayout(optionsRow);
    column->setContentsMargins(0, 0, 0, 0);
    verifyAfterBox_ = new QCheckBox(QStringLiteral("Verify after writing"), optionsRow);
    verifyAfterBox_->setObjectName(QStringLiteral("cbVerify"));
    column->addWidget(verifyAfterBox_);
    addOptions(optionsRow);
    verifyAfterBox_->setChecked(options.verifyAfter);

    // The pipeline calls these during a run and goes on only when they return true.
    pipeline_->confirmOtherRadio = [this](const QString& radioKind, const QString& documentKind) {
        return confirmOtherRadio(radioKind, documentKind);
    };
    pipeline_->confirmUnreadRadio = [this](const LinkResult& readResult,
                                           const QString& dataSerial) {
        return confirmUnreadRadio(readResult, dataSerial);
    };
    pipeline_->confirmNoBackup = [this](const BackupResult& backup) {
        return confirmNoBackup(backup);
    };
    connect(pipeline_, &WritePipeline::declined, this, &WriteRadioWindow::readyForAnotherTry);
}

WriteRadioWindow::~WriteRadioWindow() = default;

WriteOptions WriteRadioWindow::chosenOptions() const {
    // Only verifyAfter is taken from the box; every other option passes through as it was given.
    WriteOptions chosen = options_;
    chosen.verifyAfter = verifyAfterBox_->isChecked();
    return chosen;
}

void WriteRadioWindow::runStarting() {
    // Reset for each run, so showResult stays silent only after a BackupFailed in which the user
    // was actually asked.
    askedAboutBackup_ = false;
    // the box stays as it is for the whole run
    verifyAfterBox_->setEnabled(false);
    pipeline_->setOptions(chosenOptions());
}

bool WriteRadioWindow::confirmNoBackup(const BackupResult& backup) {
    // Set before the question, whatever the answer turns out to be.
    askedAboutBackup_ = true;
    return showMessage(messages(),
                       messages().backupFailed.arg(backup.error) + u'\n' +
                           messages().writeWithoutBackup,
                       BoxKind::WarningQuestion) == Answer::Yes;
}

bool WriteRadioWindow::confirmOtherRadio(const QString& radioKind, const QString& documentKind) {
    const QString text = messages().otherRadioModel.arg(radioKind, documentKind);
    return showMessage(messages(), text + u'\n' + messages().forceWrite,
                       BoxKind::WarningQuestion) == Answer::Yes;
}

bool WriteRadioWindow::confirmUnreadRadio(const LinkResult& readResult, const QString& dataSerial) {
    LinkResult read = readResult;
    // Marked NotWriting so the text describes only the failed read; split and join turn a text of
    // several lines such as "A\nB" into "A B", so it fits into one sentence.
    read.written = LinkResult::NotWriting;
    const QString reason = linkResultText(messages(), read).split(u'\n').join(u' ');
    return showMessage(messages(), messages().writeUnreadRadio.arg(reason, dataSerial),
                       BoxKind::WarningQuestion) == Answer::Yes;
}

bool WriteRadioWindow::showResult(const LinkResult& result, const QString& text) {
    // the user chose not to write the radio without its backup: nothing more to say
    if (result.kind == LinkResult::BackupFailed && askedAboutBackup_) return false;
    // Any result that did not leave the radio half written gets the base behaviour.
    if (result.written != LinkResult::HalfWritten) return LinkWindow::showResult(result, text);
    // the radio is unusable until written again: offer it at once
    if (showMessage(messages(), text + u'\n' + messages().writeAgain, BoxKind::Question) !=
        Answer::Yes)
        return false;
    // the port may have gone with the radio: the next run opens it afresh
    pipeline_->close();
    return true;
}

void WriteRadioWindow::readyForAnotherTry() {
    // nothing was written: ready for another radio, or another try
    readyAgain();
    verifyAfterBox_->setEnabled(true);
}

void WriteRadioWindow::runEnded(const LinkResult& result) {
    // The box comes back for the next run, whatever the result.
    verifyAfterBox_->setEnabled(true);
    // the radio stopped answering mid-write: Ok comes back at once, for the moment
    // before the window closes itself
    if (result.kind == LinkResult::TransferTimeout) okButton_->setEnabled(true);
}
