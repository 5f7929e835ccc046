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

    void loadChannel();

    ChannelSpin* channelSpin() const { return channelSpin_; }
    QLineEdit* rxFrequencyEdit() const { return rxFrequencyEdit_; }
    QLineEdit* txFrequencyEdit() const { return txFrequencyEdit_; }
    ToneBox* rxToneBox() const { return rxToneBox_; }
    ToneBox* txToneBox() const { return txToneBox_; }
    // The list of a flag shown as a choice (bandwidth, power, PTT ID, epilogue); the entry
    // index is the bit as stored.
    QComboBox* flagBox(ChannelField field) const { return flagLists_.value(field); }
    // The check box of a feature (scan add, busy lock, ...): checked when the feature is on.
    QCheckBox* flagCheckBox(ChannelField field) const { return flagChecks_.value(field); }

    // Offers the tone picker for a tone box and stores the tone picked.
    void pickTone(ToneBox* box);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildComponents();
    // The texts of the language the program speaks now.
    void retranslate();
    QLabel* addLabel(const char* name, const QString& text);
    void enableChannelControls(bool on);
    void showChannel(const Channel& channel);

    void showChosenChannel(int channel);
    void storeRxFrequency();
    void storeTxFrequency();
    void storeTone(ToneBox* box);
    void storeFlag(ChannelField field, bool bit, const QString& caption);
    void reloadWhenOwnRecordChanged(int address, int size);

    // Writes the record of a change as one undo step.
    void store(const ChannelChange& change, const QString& caption);
    // Stores a change the user typed, shows the channel as it is now and tells what
    // became of the text.
    void finish(const ChannelChange& change, const QString& typed, const QString& caption);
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
};
