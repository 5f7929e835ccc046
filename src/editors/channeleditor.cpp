#include "channeleditor.h"

#include "caution.h"
#include "channelspin.h"
#include "editorhost.h"
#include "keyfilter.h"
#include "tonebox.h"
#include "tonepicker.h"

#include "i18nui/translate.h"
#include "model/addresses.h"
#include "model/channelselection.h"
#include "model/core.h"
#include "model/document.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

enum LabelIndex { LChannel, LRx, LTx, LRxTone, LTxTone, LWn, LPower, LPttId, LRevTx };

QComboBox* fixedList(QWidget* parent, const char* name, const QStringList& items) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->addItems(items);
    return box;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& text) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QLineEdit* frequencyEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TKeyFilter::Frequency(edit);
    return edit;
}

// What a tone box showed when the channel was loaded: leaving it unchanged stores nothing.
constexpr auto kLoadedTone = "loadedTone";

// A change applied to a copy of the image, for a second change to build on.
Image withChange(const Image& image, const TChannelChange& change) {
    Image copy = image;
    ApplyEdit(copy, change.edit());
    return copy;
}

} // namespace

TfBInfoEdit::TfBInfoEdit(TEditorHost& host, QWidget* parent) : TEditorWindow(host, parent) {
    setObjectName(QStringLiteral("fBInfoEdit"));
    setWindowTitle(QStringLiteral("Channel Edit"));
    BuildComponents();
    loading_ = true;
    if (host_.Core().All.LanguageIndex > 0) TranslateForm(this, host_.LanguageFile(), true);
    sexd_->setRange(1, qBound(1, host_.Core().All.ChannelCount, addr::MaxChannels));
    loading_ = false;
    connect(&host_.Document(), &TDocument::bytesChanged, this, &TfBInfoEdit::bytesChanged);
    connect(&host_.Document(), &TDocument::replaced, this, [this] {
        // another model may have another number of channels
        loading_ = true;
        sexd_->setRange(1, qBound(1, host_.Core().All.ChannelCount, addr::MaxChannels));
        loading_ = false;
        LoadChannel();
    });
    connect(&host_.Selection(), &TChannelSelection::currentChanged, this,
            &TfBInfoEdit::LoadChannel);
    LoadChannel();
}

TfBInfoEdit::~TfBInfoEdit() = default;

QLabel* TfBInfoEdit::AddLabel(const char* name, const QString& text) {
    auto* label = new QLabel(text, cxtbBase_);
    label->setObjectName(QLatin1String(name));
    labels_ << label;
    return label;
}

void TfBInfoEdit::BuildComponents() {
    cxChInfo_ = new QTabWidget(this);
    cxChInfo_->setObjectName(QStringLiteral("cxChInfo"));
    cxtbBase_ = new QWidget(cxChInfo_);
    cxtbBase_->setObjectName(QStringLiteral("cxtbBase"));
    cxChInfo_->addTab(cxtbBase_, QStringLiteral("Information"));
    QWidget* page = cxtbBase_;

    sexd_ = new TChannelSpin(page);
    sexd_->setObjectName(QStringLiteral("sexd"));
    eRx_ = frequencyEdit(page, "eRx");
    eTX_ = frequencyEdit(page, "eTX");
    cxRxDcts_ = new TToneBox(page);
    cxRxDcts_->setObjectName(QStringLiteral("cxRxDcts"));
    cxTxDcts_ = new TToneBox(page);
    cxTxDcts_->setObjectName(QStringLiteral("cxTxDcts"));
    cxWn_ = fixedList(page, "cxWn", {QStringLiteral("Wide"), QStringLiteral("Narrow")});
    cxPower_ = fixedList(page, "cxPower", {QStringLiteral("Low"), QStringLiteral("High")});
    cxPttID_ = fixedList(page, "cxPttID", {QStringLiteral("On"), QStringLiteral("Off")});
    cxRevTx_ = fixedList(page, "cxRevTx", {QStringLiteral("OFF"), QStringLiteral("ON")});
    cxScan_ = checkBox(page, "cxScan", QStringLiteral("Scan Add"));
    cxBclo_ = checkBox(page, "cxBclo", QStringLiteral("Busy Lock"));
    // the radio keeps compander and scrambler bits, but this model has neither feature
    cxComp_ = checkBox(page, "cxComp", QStringLiteral("Compander"));
    cxComp_->hide();
    cxScrm_ = checkBox(page, "cxScrm", QStringLiteral("Scrambler"));
    cxScrm_->hide();

    const std::pair<const char*, const char*> labelTexts[] = {
        {"Lsexd", "Channel No."},      {"LeRx", "RX Frequency[MHz]"}, {"LeTX", "TX Frequency[MHz]"},
        {"LRxDcts", "QT/DQT Deconde"}, {"LTxDcts", "QT/DQT Encode"},  {"LWn", "Wide/Narrow"},
        {"LPower", "TX Power"},        {"LPttID", "PTT ID"},          {"LRevTx", "Epilogue"}};
    QWidget* const controls[] = {sexd_, eRx_,     eTX_,     cxRxDcts_, cxTxDcts_,
                                 cxWn_, cxPower_, cxPttID_, cxRevTx_};
    auto* grid = new QGridLayout(page);
    grid->setHorizontalSpacing(12);
    for (int i = 0; i < 9; ++i) {
        QLabel* label = AddLabel(labelTexts[i].first, QLatin1String(labelTexts[i].second));
        label->setBuddy(controls[i]);
        grid->addWidget(label, i, 0);
        grid->addWidget(controls[i], i, 1);
    }
    auto* checks = new QHBoxLayout;
    checks->addWidget(cxScan_);
    checks->addWidget(cxBclo_);
    checks->addStretch(1);
    grid->addLayout(checks, 9, 0, 1, 2);
    grid->setColumnMinimumWidth(1, 140);
    grid->setRowStretch(10, 1);

    btnClose_ = new QPushButton(QStringLiteral("&Close"), this);
    btnClose_->setObjectName(QStringLiteral("btnClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnClose_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cxChInfo_);
    layout->addLayout(buttons);
    setFixedSize(sizeHint().expandedTo(QSize(340, 0)));

    connect(btnClose_, &QPushButton::clicked, this, [this] {
        if (QWidget* frame = parentWidget())
            frame->close();
        else
            close();
    });
    connect(sexd_, &QSpinBox::valueChanged, this, &TfBInfoEdit::sexdChange);
    connect(eRx_, &QLineEdit::editingFinished, this, &TfBInfoEdit::eReceiveChanged);
    connect(eTX_, &QLineEdit::editingFinished, this, &TfBInfoEdit::eSendChanged);
    for (TToneBox* box : {cxRxDcts_, cxTxDcts_}) {
        connect(box->lineEdit(), &QLineEdit::editingFinished, this,
                [this, box] { ToneChanged(box); });
        connect(box, &QComboBox::activated, this, [this, box] { ToneChanged(box); });
        connect(box, &TToneBox::pickRequested, this, [this, box] { PickTone(box); });
    }
    struct ListField {
        QComboBox* box;
        ChannelField field;
        int label;
    };
    // the entry index of these lists is the bit as the radio stores it
    for (const ListField& list :
         {ListField{cxWn_, FieldNarrow, LWn}, ListField{cxPower_, FieldPower, LPower},
          ListField{cxPttID_, FieldPttId, LPttId}, ListField{cxRevTx_, FieldEpilogue, LRevTx}})
        connect(list.box, &QComboBox::activated, this, [this, list](int index) {
            FlagChanged(list.field, index != 0, labels_[list.label]->text());
        });
    // a check box shows the feature on; the radio stores its bit inverted
    const std::pair<QCheckBox*, ChannelField> checksFields[] = {{cxScan_, FieldScanAdd},
                                                                {cxBclo_, FieldBusyLock},
                                                                {cxComp_, FieldCompander},
                                                                {cxScrm_, FieldScrambler}};
    for (const auto& [box, field] : checksFields)
        connect(box, &QCheckBox::clicked, this,
                [this, box, field](bool checked) { FlagChanged(field, !checked, box->text()); });
}

void TfBInfoEdit::showEvent(QShowEvent* event) {
    TEditorWindow::showEvent(event);
    if (placed_) return;
    placed_ = true;
    if (QWidget* frame = parentWidget()) frame->move(20, 20);
}

int TfBInfoEdit::Channel() const {
    return host_.Selection().Current();
}

BandLimits TfBInfoEdit::Band() const {
    const TALL& all = host_.Core().All;
    return {all.BandLower, all.BandUpper};
}

void TfBInfoEdit::EnableChannelControls(bool on) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{eTX_, cxRxDcts_, cxTxDcts_, cxWn_, cxBclo_, cxScan_,
                                         cxPower_, cxComp_, cxScrm_, cxPttID_, cxRevTx_})
        control->setEnabled(on);
}

void TfBInfoEdit::ShowChannel(const TChannel& channel) {
    eRx_->setText(channel.RxFreq < 0 ? QString() : FormatFrequency(channel.RxFreq));
    const bool hasTx = channel.TxFreq >= 0;
    eTX_->setText(hasTx ? FormatFrequency(channel.TxFreq) : QString());
    cxRxDcts_->SetToneText(channel.RxTone);
    cxTxDcts_->SetToneText(hasTx ? channel.TxTone : QString());
    for (TToneBox* box : {cxRxDcts_, cxTxDcts_})
        box->setProperty(kLoadedTone, box->currentText());
    cxWn_->setCurrentIndex(channel.Narrow ? 1 : 0);
    cxPower_->setCurrentIndex(channel.HighPower ? 1 : 0);
    cxPttID_->setCurrentIndex(channel.PttIdOff ? 1 : 0);
    cxRevTx_->setCurrentIndex(channel.Epilogue ? 1 : 0);
    cxScan_->setChecked(!channel.ScanAddOff);
    cxComp_->setChecked(!channel.CompanderOff);
    cxBclo_->setChecked(!channel.BusyLockOff);
    cxScrm_->setChecked(!channel.ScramblerOff);
}

void TfBInfoEdit::LoadChannel() {
    loading_ = true;
    const int channel = qBound(sexd_->minimum(), Channel(), sexd_->maximum());
    sexd_->setValue(channel);
    const Image& image = host_.Document().image();
    TChannel decoded;
    const bool inUse = DecodeChannel(
        std::span(image).subspan(addr::channel(channel), addr::ChannelRecordSize), decoded);
    EnableChannelControls(inUse);
    if (inUse) {
        ShowChannel(decoded);
        cxTxDcts_->setEnabled(decoded.TxFreq >= 0);
    } else {
        // an unused channel shows what typing an RX frequency will start, not the last
        // channel's values
        const TChannelChange fresh = StartChannel(image, channel, QStringLiteral("0"));
        const auto record = reinterpret_cast<const quint8*>(fresh.record.constData());
        DecodeChannel(std::span(record, addr::ChannelRecordSize), decoded);
        decoded.RxFreq = decoded.TxFreq = -1.0;
        ShowChannel(decoded);
    }
    loading_ = false;
}

void TfBInfoEdit::bytesChanged(int address, int size) {
    const int record = addr::channel(Channel());
    if (address < record + addr::ChannelRecordSize && address + size > record) LoadChannel();
}

void TfBInfoEdit::sexdChange(int value) {
    if (loading_) return;
    // the other views and this window follow the selection
    host_.Selection().Select(value);
}

void TfBInfoEdit::Store(const TChannelChange& change, const QString& caption) {
    host_.Document().Apply(change.edit(),
                           ChannelStepName(caption, host_.Messages(), change.channel));
}

void TfBInfoEdit::eReceiveChanged() {
    if (loading_ || !eRx_->isModified()) return;
    eRx_->setModified(false);
    const QString text = eRx_->text();
    const Image& image = host_.Document().image();
    const int channel = Channel();
    const bool wasInUse = ChannelInUse(image, channel);
    TChannelChange change = SetRxFrequency(image, channel, text, Band());
    if (!change.refused() && wasInUse && !change.text.isEmpty() &&
        eTX_->text().trimmed().isEmpty()) {
        // a channel without TX frequency gets the RX frequency for it, as a new one does
        const TChannelChange tx =
            SetTxFrequency(withChange(image, change), channel, change.text, Band());
        if (!tx.refused()) change.record = tx.record;
    }
    Finish(change, text, labels_[LRx]->text());
}

void TfBInfoEdit::eSendChanged() {
    if (loading_ || !eTX_->isModified()) return;
    eTX_->setModified(false);
    const QString text = eTX_->text();
    const TChannelChange change = SetTxFrequency(host_.Document().image(), Channel(), text, Band());
    Finish(change, text, labels_[LTx]->text());
    // the next thing a dealer sets for a channel with both frequencies is its tone
    if (!change.refused() && !change.text.isEmpty()) cxRxDcts_->setFocus();
}

void TfBInfoEdit::ToneChanged(TToneBox* box) {
    if (loading_ || box->currentText() == box->property(kLoadedTone).toString()) return;
    const ChannelField field = box == cxRxDcts_ ? FieldRxTone : FieldTxTone;
    const QString typed = box->currentText();
    const TChannelChange change =
        SetTone(host_.Document().image(), Channel(), field, box->ToneText());
    Finish(change, typed, labels_[field == FieldRxTone ? LRxTone : LTxTone]->text());
}

void TfBInfoEdit::Finish(const TChannelChange& change, const QString& typed,
                         const QString& caption) {
    if (!change.refused()) Store(change, caption);
    // the controls show the channel as stored ("25" became "30.0") or as it was (a text
    // that means nothing is refused)
    LoadChannel();
    ShowChangeCaution(host_.Messages(), change, typed, Band(), QStringLiteral("ErrRange"));
    if (const QString note = SnapNote(host_.Messages(), change, typed); !note.isEmpty())
        host_.ShowStatusNote(note);
}

void TfBInfoEdit::FlagChanged(ChannelField field, bool bit, const QString& caption) {
    if (loading_) return;
    const TChannelChange change = SetFlag(host_.Document().image(), Channel(), field, bit);
    if (!change.refused()) Store(change, caption);
}

void TfBInfoEdit::PickTone(TToneBox* box) {
    if (!box->isEnabled()) return;
    TfToneOption picker(host_.LanguageFile(), host_.Core().All.LanguageIndex > 0, this);
    picker.exec();
    if (picker.SelectedTone().isEmpty()) return;
    box->setCurrentText(picker.SelectedTone());
    ToneChanged(box);
}
