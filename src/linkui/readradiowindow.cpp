/*
 * Reads the radio through a ReadPipeline that it hands to LinkWindow as the runner. The public
 * constructor builds the pipeline from the built-in catalogue's models and the settings; the
 * private one takes it, adds the read-twice box, the heading and a hidden log, and connects the
 * log to the pipeline's received and reread signals. runStarting freezes the box and passes its
 * state to the pipeline. runEnded, on a successful result only, first keeps a backup of the
 * received image and then gives that image to the document.
 */
#include "readradiowindow.h"

#include "link/protocol.h"
#include "link/readpipeline.h"

#include "i18n/language.h"
#include "i18n/languagekeys.h"
#include "i18nui/msgbox.h"
#include "model/backup.h"
#include "model/catalogue.h"
#include "model/document.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>

// The new pipeline goes to LinkWindow, which owns it; reader_ is a second, non-owning pointer to
// it.
ReadRadioWindow::ReadRadioWindow(Document& document, const CurrentLanguage& language,
                                 const LinkSettings& settings, bool readTwice, QWidget* parent)
    : ReadRadioWindow(document, language, settings, readTwice,
                      new ReadPipeline(Catalogue::builtIn().models(), settings), parent) {}

ReadRadioWindow::ReadRadioWindow(Document& document, const CurrentLanguage& language,
                                 const LinkSettings& settings, bool readTwice, ReadPipeline* reader,
                                 QWidget* parent)
    : LinkWindow(language, settings.timings, reader, QLatin1String(langkey::ReadRadio),
                 QStringLiteral("Read data From radio"), parent),
      document_(document), reader_(reader), portName_(settings.portName) {
    // the options go under the bar, the heading above it
    readTwiceBox_ = new QCheckBox(QStringLiteral("Read twice and compare"), this);
    readTwiceBox_->setObjectName(QStringLiteral("cbReadTwice"));
    readTwiceBox_->setChecked(readTwice);
    addOptions(readTwiceBox_);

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
    // With `this` as the context object, these connections end when the window is destroyed.
    connect(reader, &ReadPipeline::received, this, [this](const QByteArray& bytes) {
        receivedLog_->appendPlainText(wire::hexLogLine(bytes));
    });
    connect(reader, &ReadPipeline::reread, this, [this](int address, const QByteArray& header) {
        receivedLog_->appendPlainText(messages().blockReadAgain.arg(
            wire::addressText(address), wire::hexLogLine(header).trimmed()));
    });
}

bool ReadRadioWindow::readsTwice() const {
    return readTwiceBox_->isChecked();
}

void ReadRadioWindow::textsTranslated() {
    // %1 is filled only after translation, so a translated text with its own %1 gets the port name
    // too; the window refits because the longer text may wrap onto more lines.
    before_->setText(before_->text().arg(portName_));
    fitToContents();
}

void ReadRadioWindow::runStarting() {
    receivedLog_->clear();
    // Reset at each start, so a run that fails does not keep reporting an earlier complete read.
    readComplete_ = false;
    // the box stays as it is for the whole run
    readTwiceBox_->setEnabled(false);
    // The choice is passed here, at the start, so toggling the box cannot change a run that is
    // under way.
    reader_->setReadTwice(readTwiceBox_->isChecked());
}

void ReadRadioWindow::runEnded(const LinkResult& result) {
    readTwiceBox_->setEnabled(true);
    readComplete_ = result.ok();
    if (!readComplete_) return;
    // the radio's bytes as it sent them, before the document repairs anything
    const BackupResult backup =
        keepBackup(Catalogue::builtIn().bands(), reader_->receivedImage(),
                   reader_->reportedModelCode(), QDateTime::currentDateTime());
    // A failed backup is reported as an error, but the document still takes the image.
    if (!backup.ok())
        showMessage(messages(), messages().backupFailed.arg(backup.error), BoxKind::Error);
    // This runs after the backup, and both use the same receivedImage(), so the backup holds the
    // bytes before the document changes anything.
    document_.takeRadioImage(reader_->receivedImage(), reader_->reportedModelCode());
}
