#pragma once

#include "editorwindow.h"

#include "model/channel.h"
#include "model/channelops.h"

#include <QHash>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class ChannelSpin;
class ToneBox;

// The channel edit window ("Channel Edit"): one channel at a time, a labelled control for
// each of its settings. Every change is stored at once as one undo step; the window shows
// the current channel again whenever the document changes its record, so the channel
// table, undo and redo show here at once.
class ChannelEditor : public EditorWindow {
    Q_OBJECT
public:
    explicit ChannelEditor(EditorHost& host, QWidget* parent = nullptr);
    ~ChannelEditor() override;

    void LoadChannel();

    ChannelSpin* channelSpin() const { return channelSpin_; }
    QLineEdit* RxFrequencyEdit() const { return rxFrequencyEdit_; }
    QLineEdit* TxFrequencyEdit() const { return txFrequencyEdit_; }
    ToneBox* RxToneBox() const { return rxToneBox_; }
    ToneBox* TxToneBox() const { return txToneBox_; }
    // The list of a flag shown as a choice (bandwidth, power, PTT ID, epilogue); the entry
    // index is the bit as stored.
    QComboBox* FlagList(ChannelField field) const { return flagLists_.value(field); }
    // The check box of a feature (scan add, busy lock, ...): checked when the feature is on.
    QCheckBox* FlagCheck(ChannelField field) const { return flagChecks_.value(field); }

    // Offers the tone picker for a tone box and stores the tone picked.
    void PickTone(ToneBox* box);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildComponents();
    // The texts of the language the program speaks now.
    void Retranslate();
    QLabel* AddLabel(const char* name, const QString& text);
    void EnableChannelControls(bool on);
    void ShowChannel(const Channel& channel);

    void ShowChosenChannel(int channel);
    void StoreRxFrequency();
    void StoreTxFrequency();
    void StoreTone(ToneBox* box);
    void StoreFlag(ChannelField field, bool bit, const QString& caption);
    void ReloadWhenOwnRecordChanged(int address, int size);

    // Writes the record of a change as one undo step.
    void Store(const ChannelChange& change, const QString& caption);
    // Stores a change the user typed, shows the channel as it is now and tells what
    // became of the text.
    void Finish(const ChannelChange& change, const QString& typed, const QString& caption);
    int currentChannel() const;

    ChannelSpin* channelSpin_ = nullptr;
    QLineEdit* rxFrequencyEdit_ = nullptr;
    QLineEdit* txFrequencyEdit_ = nullptr;
    ToneBox* rxToneBox_ = nullptr;
    ToneBox* txToneBox_ = nullptr;
    QHash<ChannelField, QComboBox*> flagLists_;
    QHash<ChannelField, QCheckBox*> flagChecks_;
    QPushButton* closeButton_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QWidget* channelPage_ = nullptr;
    QList<QLabel*> labels_;
    bool loading_ = false;
    bool translated_ = false;
    bool placed_ = false;
};
