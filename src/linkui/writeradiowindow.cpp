#include "writeradio.h"

#include "linkdriver.h"
#include "readexchange.h"
#include "writeexchange.h"

#include "i18nui/msgbox.h"
#include "model/backup.h"
#include "model/document.h"
#include "model/writecheck.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TfWriteRadio::TfWriteRadio(TDocument& document, const TLanguage& messages,
                           const QString& languageFile, QWidget* parent)
    : TLinkDialog(document.Core(), messages, languageFile,
                  std::make_unique<TWriteExchange>(document.Core()), QStringLiteral("fWriteRadio"),
                  QStringLiteral("Write data to radio"), parent),
      document_(document), writer_(static_cast<const TWriteExchange*>(&Driver().Exchange())) {
    auto* options = new QWidget(this);
    auto* column = new QVBoxLayout(options);
    column->setContentsMargins(0, 0, 0, 0);
    cbCheck_ =
        new QCheckBox(QStringLiteral("Check the radio's model and band before writing"), options);
    cbCheck_->setObjectName(QStringLiteral("cbCheck"));
    cbVerify_ = new QCheckBox(QStringLiteral("Verify after writing"), options);
    cbVerify_->setObjectName(QStringLiteral("cbVerify"));
    column->addWidget(cbCheck_);
    column->addWidget(cbVerify_);
    addOptions(options);

    TALL& all = document.Core().All;
    cbCheck_->setChecked(all.CheckBeforeWrite);
    cbVerify_->setChecked(all.VerifyAfterWrite);
    connect(cbCheck_, &QCheckBox::toggled, this, [&all](bool on) { all.CheckBeforeWrite = on; });
    connect(cbVerify_, &QCheckBox::toggled, this, [&all](bool on) { all.VerifyAfterWrite = on; });
}

TfWriteRadio::~TfWriteRadio() = default;

void TfWriteRadio::useWriter() {
    if (parked_) Driver().SwapExchange(std::move(parked_));
}

void TfWriteRadio::useReader() {
    auto previous = Driver().SwapExchange(std::make_unique<TReadExchange>(document_.Core()));
    if (previous.get() == writer_) parked_ = std::move(previous);
}

const TReadExchange& TfWriteRadio::reader() {
    return static_cast<const TReadExchange&>(Driver().Exchange());
}

void TfWriteRadio::runStarting() {
    // the boxes stay as they are for the whole run
    cbCheck_->setEnabled(false);
    cbVerify_->setEnabled(false);
    if (cbCheck_->isChecked()) {
        stage_ = Stage::Check;
        useReader();
    } else {
        stage_ = Stage::Write;
        useWriter();
    }
}

bool TfWriteRadio::chainRun(TLinkResult& result) {
    if (!result.ok()) return false;
    switch (stage_) {
    case Stage::Check:
        return checked();
    case Stage::Write:
        return written(result);
    case Stage::Verify:
        verified(result);
        return false;
    }
    return false;
}

bool TfWriteRadio::checked() {
    const TCore& core = document_.Core();
    const TReadExchange& read = reader();
    const TBackupResult backup = KeepBackup(core.FrqList, read.ReceivedImage(),
                                            read.ReportedModelCode(), QDateTime::currentDateTime());
    if (!backup.ok())
        ShowMessage(Messages().Caution, Messages().BackupError.arg(backup.error),
                    msgbox::Information);
    if (!RadioMatchesDocument(core, read.ReportedModelCode(), read.ReceivedImage())) {
        const QString text = Messages().CheckRadio.arg(
            RadioKindText(core, read.ReportedModelCode(), read.ReceivedImage()),
            DocumentKindText(core));
        if (ShowMessage(Messages().Confirmation, text + u'\n' + Messages().Modforce,
                        msgbox::WarningQuestion) != msgbox::Yes) {
            // nothing was written: ready for another radio, or another try
            pBar_->setValue(0);
            btnOk_->setEnabled(true);
            cbCheck_->setEnabled(true);
            cbVerify_->setEnabled(true);
            return true;
        }
    }
    stage_ = Stage::Write;
    useWriter();
    Driver().Start();
    return true;
}

bool TfWriteRadio::written(TLinkResult& result) {
    sent_ = writer_->SentImage();
    document_.Write(0, QByteArray(reinterpret_cast<const char*>(sent_.data()), addr::WriteSize),
                    windowTitle());
    if (!cbVerify_->isChecked()) return false;
    writeResult_ = result;
    stage_ = Stage::Verify;
    useReader();
    Driver().Start();
    return true;
}

void TfWriteRadio::verified(TLinkResult& result) {
    // the write's own result, once the radio is known to hold what was sent
    result = writeResult_;
    const int address = FirstDifference(sent_, reader().ReceivedImage());
    if (address < 0) return;
    result.kind = TLinkResult::VerifyFailed;
    result.message = &TLanguage::VerifyError;
    result.address = address;
}

void TfWriteRadio::runEnded(const TLinkResult& result) {
    cbCheck_->setEnabled(true);
    cbVerify_->setEnabled(true);
    // the radio stopped answering mid-write: Ok comes back at once, for the moment
    // before the window closes itself
    if (result.kind == TLinkResult::TransferTimeout) btnOk_->setEnabled(true);
}
