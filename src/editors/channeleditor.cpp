/*
 * Drives the channel edit window: it lays out a labelled control for each setting of one channel,
 * fills them from that channel's record in the document image, and turns each user edit into a
 * ChannelChange applied as one named undo step. The spin box follows the shared channel selection
 * and also sets it. loadChannel runs again when the selection, document, language or current
 * record's bytes change. loading_ is raised around every programmatic update so the store slots
 * ignore the signals those updates emit.
 */
#include "channeleditor.h"

#include "caution.h"
#include "channelspin.h"
#include "editorhost.h"
#include "keyfilter.h"
#include "tonebox.h"
#include "tonepicker.h"

#include "i18n/currentlanguage.h"
#include "i18n/languagekeys.h"
#include "i18nui/translate.h"
#include "model/addresses.h"
#include "model/catalogue.h"
#include "model/channelflags.h"
#include "model/channelselection.h"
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

// Indexes into labels_, in the order buildComponents adds the labels: the channel, the two
// frequencies, the two tones, then one label per list flag in kListFlags order.
enum LabelIndex { LChannel, LRx, LTx, LRxTone, LTxTone, LFirstList };

// The flags the window shows as a list of their two words, in the rows of the window,
// and the features it shows as a check box.
const ChannelField kListFlags[] = {FieldNarrow, FieldPower, FieldPttId, FieldEpilogue};
const ChannelField kCheckFlags[] = {FieldScanAdd, FieldBusyLock, FieldCompander, FieldScrambler};

// Entry 0 is the flag's off word and entry 1 its on word, so the entry index is the stored bit.
QComboBox* flagList(QWidget* parent, const ChannelFlag& flag) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(flag.editorKey));
    box->addItems({QLatin1String(flag.off), QLatin1String(flag.on)});
    return box;
}

QCheckBox* flagCheck(QWidget* parent, const ChannelFlag& flag) {
    auto* box = new QCheckBox(QLatin1String(flag.title), parent);
    box->setObjectName(QLatin1String(flag.editorKey));
    return box;
}

// Each frequency field gets the same key filter as the table's frequency cells.
QLineEdit* frequencyEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    KeyFilter::frequency(edit);
    return edit;
}

// What a tone box showed when the channel was loaded: leaving it unchanged stores nothing.
constexpr auto kLoadedTone = "loadedTone";

} // namespace

// loading_ covers the first retranslate and setRange so the spin box's valueChanged does not move
// the shared selection; the range is clamped to 1..MaxChannels, so a model reporting zero or too
// many channels still gives a usable spin box.
ChannelEditor::ChannelEditor(EditorHost& host, QWidget* parent) : EditorWindow(host, parent) {
    setObjectName(QLatin1String(langkey::ChannelEditor));
    setWindowTitle(QStringLiteral("Channel Edit"));
    buildComponents();
    loading_ = true;
    retranslate();
    channelSpin_->setRange(1, qBound(1, host_.document().model().channelCount, addr::MaxChannels));
    loading_ = false;
    // Any write to the image reaches reloadWhenOwnRecordChanged, which reloads only when the write
    // touches the current record.
    connect(&host_.document(), &Document::bytesChanged, this,
            &ChannelEditor::reloadWhenOwnRecordChanged);
    connect(&host_.document(), &Document::replaced, this, [this] {
        // another model may have another number of channels
        loading_ = true;
        channelSpin_->setRange(1,
                               qBound(1, host_.document().model().channelCount, addr::MaxChannels));
        loading_ = false;
        loadChannel();
    });
    // loadChannel then sets every control again over the new texts.
    connect(&host_.language(), &CurrentLanguage::changed, this, [this] {
        loading_ = true;
        retranslate();
        loading_ = false;
        loadChannel();
    });
    connect(&host_.selection(), &ChannelSelection::currentChanged, this,
            &ChannelEditor::loadChannel);
    loadChannel();
}

ChannelEditor::~ChannelEditor() = default;

// Every label is appended to labels_ in order of creation; LabelIndex and the flag-list
// connections rely on that order.
QLabel* ChannelEditor::addLabel(const char* name, const QString& text) {
    auto* label = new QLabel(text, channelPage_);
    label->setObjectName(QLatin1String(name));
    labels_ << label;
    return label;
}

void ChannelEditor::buildComponents() {
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("cxChInfo"));
    channelPage_ = new QWidget(tabs_);
    channelPage_->setObjectName(QStringLiteral("cxtbBase"));
    tabs_->addTab(channelPage_, QStringLiteral("Information"));
    QWidget* page = channelPage_;

    channelSpin_ = new ChannelSpin(page);
    channelSpin_->setObjectName(QStringLiteral("sexd"));
    rxFrequencyEdit_ = frequencyEdit(page, "eRx");
    txFrequencyEdit_ = frequencyEdit(page, "eTX");
    rxToneBox_ = new ToneBox(page);
    rxToneBox_->setObjectName(QStringLiteral("cxRxDcts"));
    txToneBox_ = new ToneBox(page);
    txToneBox_->setObjectName(QStringLiteral("cxTxDcts"));
    // flagLists_ and flagChecks_ are keyed by field, and every field of kListFlags and kCheckFlags
    // gets its control here, so the lookups below always find one.
    for (ChannelField field : kListFlags)
        flagLists_.insert(field, flagList(page, *channelFlagOfField(field)));
    for (ChannelField field : kCheckFlags)
        flagChecks_.insert(field, flagCheck(page, *channelFlagOfField(field)));
    // the radio keeps compander and scrambler bits, but this model has neither feature
    flagChecks_[FieldCompander]->hide();
    flagChecks_[FieldScrambler]->hide();

    // labelTexts and controls are paired by position: grid row i takes label i and control i, and
    // both arrays must keep the same length and order.
    const std::pair<const char*, const char*> labelTexts[] = {
        {"Lsexd", "Channel No."}, {"LeRx", "RX Frequency [MHz]"}, {"LeTX", "TX Frequency [MHz]"},
        {"LRxDcts", "RX Tone"},   {"LTxDcts", "TX Tone"},         {"LWn", "Bandwidth"},
        {"LPower", "Power"},      {"LPttID", "PTT ID"},           {"LRevTx", "Tail Elimination"}};
    const QList<QWidget*> controls{channelSpin_,
                                   rxFrequencyEdit_,
                                   txFrequencyEdit_,
                                   rxToneBox_,
                                   txToneBox_,
                                   flagLists_[FieldNarrow],
                                   flagLists_[FieldPower],
                                   flagLists_[FieldPttId],
                                   flagLists_[FieldEpilogue]};
    auto* grid = new QGridLayout(page);
    grid->setHorizontalSpacing(12);
    for (int i = 0; i < int(controls.size()); ++i) {
        QLabel* label = addLabel(labelTexts[i].first, QLatin1String(labelTexts[i].second));
        // The buddy lets a label's mnemonic move focus to its control.
        label->setBuddy(controls[i]);
        grid->addWidget(label, i, 0);
        grid->addWidget(controls[i], i, 1);
    }
    auto* checks = new QHBoxLayout;
    checks->addWidget(flagChecks_[FieldScanAdd]);
    checks->addWidget(flagChecks_[FieldBusyLock]);
    checks->addStretch(1);
    // The check boxes share the row below the last control and span both columns; the row after
    // that takes any spare height.
    grid->addLayout(checks, int(controls.size()), 0, 1, 2);
    grid->setColumnMinimumWidth(1, 140);
    grid->setRowStretch(int(controls.size()) + 1, 1);

    closeButton_ = new QPushButton(QStringLiteral("&Close"), this);
    closeButton_->setObjectName(QStringLiteral("btnClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(closeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);
    // The window keeps its built size, at least 340 pixels wide.
    setFixedSize(sizeHint().expandedTo(QSize(340, 0)));

    connect(closeButton_, &QPushButton::clicked, this, [this] {
        // Inside a host frame, closing the frame closes this window with it.
        if (QWidget* frame = parentWidget())
            frame->close();
        else
            close();
    });
    connect(channelSpin_, &QSpinBox::valueChanged, this, &ChannelEditor::showChosenChannel);
    connect(rxFrequencyEdit_, &QLineEdit::editingFinished, this, &ChannelEditor::storeRxFrequency);
    connect(txFrequencyEdit_, &QLineEdit::editingFinished, this, &ChannelEditor::storeTxFrequency);
    // A tone is stored when its text field finishes editing and again when a list entry is picked;
    // the second call finds the box equal to the tone finish just reloaded and stores nothing.
    for (ToneBox* box : {rxToneBox_, txToneBox_}) {
        connect(box->lineEdit(), &QLineEdit::editingFinished, this,
                [this, box] { storeTone(box); });
        connect(box, &QComboBox::activated, this, [this, box] { storeTone(box); });
        connect(box, &ToneBox::pickRequested, this, [this, box] { pickTone(box); });
    }
    // the entry index of the lists is the bit as the radio stores it
    int label = LFirstList;
    for (ChannelField field : kListFlags)
        connect(flagLists_[field], &QComboBox::activated, this,
                [this, field, label = label++](int index) {
                    storeFlag(field, index != 0, labels_[label]->text());
                });
    // a check box shows the feature on; the flag table knows which way the bit is stored
    for (ChannelField field : kCheckFlags) {
        QCheckBox* box = flagChecks_[field];
        const bool inverted = channelFlagOfField(field)->inverted;
        connect(box, &QCheckBox::clicked, this, [this, box, field, inverted](bool checked) {
            // For an inverted flag a checked box stores bit 0; for the others it stores bit 1.
            storeFlag(field, checked != inverted, box->text());
        });
    }
}

void ChannelEditor::retranslate() {
    // the built-in texts stay untouched until a language is chosen
    const CurrentLanguage& language = host_.language();
    // Once translated, the window follows every later language change, chosen or not.
    if (!language.isChosen() && !translated_) return;
    translated_ = true;
    translateForm(this, language.texts(), true);
}

void ChannelEditor::showEvent(QShowEvent* event) {
    EditorWindow::showEvent(event);
}

int ChannelEditor::currentChannel() const {
    return host_.selection().current();
}

// The spin box and RX frequency field stay enabled, so an unused channel can still be chosen and
// started by typing its RX frequency.
void ChannelEditor::enableChannelControls(bool on) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{txFrequencyEdit_, rxToneBox_, txToneBox_})
        control->setEnabled(on);
    for (QComboBox* list : flagLists_)
        list->setEnabled(on);
    for (QCheckBox* check : flagChecks_)
        check->setEnabled(on);
}

void ChannelEditor::showChannel(const Channel& channel) {
    rxFrequencyEdit_->setText(frequencyText(channel.rxFrequency));
    txFrequencyEdit_->setText(frequencyText(channel.txFrequency));
    rxToneBox_->setToneText(channel.rxTone);
    // Without a TX frequency the TX tone box shows empty, whatever tone the record holds.
    txToneBox_->setToneText(channel.txFrequency ? channel.txTone : QString());
    for (ToneBox* box : {rxToneBox_, txToneBox_})
        box->setProperty(kLoadedTone, box->currentText());
    for (auto it = flagLists_.cbegin(); it != flagLists_.cend(); ++it)
        it.value()->setCurrentIndex(channelFlagOf(channel, it.key()) ? 1 : 0);
    for (auto it = flagChecks_.cbegin(); it != flagChecks_.cend(); ++it)
        it.value()->setChecked(channelFeatureOn(channel, *channelFlagOfField(it.key())));
}

void ChannelEditor::loadChannel() {
    loading_ = true;
    // The selection may name a channel beyond this model's count; it is clamped into the spin box
    // range before the record is read.
    const int channel = qBound(channelSpin_->minimum(), currentChannel(), channelSpin_->maximum());
    channelSpin_->setValue(channel);
    Channel decoded;
    // decodeChannel reads the current channel's slice of the image and reports whether the channel
    // is in use.
    const bool inUse =
        decodeChannel(std::span(host_.document().image())
                          .subspan(addr::channelRecord(channel), addr::ChannelRecordSize),
                      decoded);
    enableChannelControls(inUse);
    if (inUse) {
        showChannel(decoded);
        // After enableChannelControls, the TX tone box is disabled again for a channel with no TX
        // frequency.
        txToneBox_->setEnabled(decoded.txFrequency.has_value());
    } else {
        // an unused channel shows what typing an RX frequency will start, not the last
        // channel's values
        showChannel(newChannel());
    }
    loading_ = false;
}

void ChannelEditor::reloadWhenOwnRecordChanged(int address, int size) {
    const int record = addr::channelRecord(currentChannel());
    // Half-open overlap test against [record, record + ChannelRecordSize): with a 16-byte record
    // at 256, a 1-byte write at 255 gives 256 > 256 false and no reload, while a 4-byte write at
    // 271 gives 271 < 272 and 275 > 256, so the channel reloads.
    if (address < record + addr::ChannelRecordSize && address + size > record) loadChannel();
}

void ChannelEditor::showChosenChannel(int value) {
    // Changes made by loadChannel itself do not feed back into the selection.
    if (loading_) return;
    // the other views and this window follow the selection
    host_.selection().select(value);
}

void ChannelEditor::store(const ChannelChange& change, const QString& caption) {
    // The step name combines the row's label and the channel, so "RX Frequency [MHz]" on channel 3
    // names the step "RX Frequency, channel 3".
    host_.document().apply(change.edit(),
                           channelStepName(caption, host_.messages(), change.channel));
}

void ChannelEditor::storeRxFrequency() {
    // editingFinished also fires when focus leaves an untouched field; only a modified text is
    // stored, and the flag is cleared at once so a repeated signal for the same text does nothing.
    if (loading_ || !rxFrequencyEdit_->isModified()) return;
    rxFrequencyEdit_->setModified(false);
    const QString text = rxFrequencyEdit_->text();
    finish(typeRxFrequency(host_.document().image(), currentChannel(), text,
                           host_.document().model().band),
           text, labels_[LRx]->text());
}

void ChannelEditor::storeTxFrequency() {
    if (loading_ || !txFrequencyEdit_->isModified()) return;
    txFrequencyEdit_->setModified(false);
    const QString text = txFrequencyEdit_->text();
    const ChannelChange change = setTxFrequency(host_.document().image(), currentChannel(), text,
                                                host_.document().model().band);
    finish(change, text, labels_[LTx]->text());
    // the next thing a dealer sets for a channel with both frequencies is its tone
    if (!change.refused() && change.frequency) rxToneBox_->setFocus();
}

void ChannelEditor::storeTone(ToneBox* box) {
    // Returning when the box still shows the loaded tone keeps a focus change or a repeated signal
    // from adding an undo step.
    if (loading_ || box->currentText() == box->property(kLoadedTone).toString()) return;
    const ChannelField field = box == rxToneBox_ ? FieldRxTone : FieldTxTone;
    // The raw text is kept for the caution and status note, while setTone gets the box's tone
    // text.
    const QString typed = box->currentText();
    const ChannelChange change =
        setTone(host_.document().image(), currentChannel(), field, box->toneText());
    finish(change, typed, labels_[field == FieldRxTone ? LRxTone : LTxTone]->text());
}

void ChannelEditor::finish(const ChannelChange& change, const QString& typed,
                           const QString& caption) {
    if (!change.refused()) store(change, caption);
    // the controls show the channel as stored ("446.007" became "446.00625") or as it was
    // (a text the radio cannot hold is refused)
    loadChannel();
    // The reload comes first, so the controls already show the stored or restored value when the
    // caution appears; the caution and note are each empty when there is nothing to tell.
    showChangeCaution(host_.messages(), change, typed, host_.document().model().band);
    if (const QString note = snapNote(host_.messages(), change, typed); !note.isEmpty())
        host_.showStatusNote(note);
}

void ChannelEditor::storeFlag(ChannelField field, bool bit, const QString& caption) {
    if (loading_) return;
    // No caution or note follows a flag, since its value is one of two fixed choices.
    const ChannelChange change = setFlag(host_.document().image(), currentChannel(), field, bit);
    if (!change.refused()) store(change, caption);
}

void ChannelEditor::pickTone(ToneBox* box) {
    // A disabled box, as for an unused channel or a TX tone without TX frequency, offers no
    // picker.
    if (!box->isEnabled()) return;
    const QString current = box->toneText();
    TonePicker picker(current, host_.language().texts(), this);
    picker.exec();
    // cancelled, or the tone the channel has: nothing to store
    const std::optional<QString> picked = picker.pickedTone();
    if (!picked || *picked == current) return;
    // The picked tone goes into the box first because storeTone reads what the box shows.
    box->setToneText(*picked);
    storeTone(box);
}
