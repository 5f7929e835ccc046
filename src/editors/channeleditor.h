#pragma once

#include "editorwindow.h"

#include "model/channel.h"
#include "model/channelops.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TChannelSpin;
class TToneBox;

// The channel edit window ("Channel Edit"): one channel at a time, a labelled control for
// each of its settings. Every change is stored at once as one undo step; the window shows
// the current channel again whenever the document changes its record, so the channel
// table, undo and redo show here at once.
class TfBInfoEdit : public TEditorWindow {
    Q_OBJECT
public:
    explicit TfBInfoEdit(TEditorHost& host, QWidget* parent = nullptr);
    ~TfBInfoEdit() override;

    void LoadChannel();

    TChannelSpin* sexd() const { return sexd_; }
    QLineEdit* eRx() const { return eRx_; }
    QLineEdit* eTX() const { return eTX_; }
    TToneBox* cxRxDcts() const { return cxRxDcts_; }
    TToneBox* cxTxDcts() const { return cxTxDcts_; }
    QComboBox* cxWn() const { return cxWn_; }
    QComboBox* cxPower() const { return cxPower_; }
    QComboBox* cxRevTx() const { return cxRevTx_; }
    QCheckBox* cxScan() const { return cxScan_; }
    QCheckBox* cxBclo() const { return cxBclo_; }

    // Offers the tone picker for a tone box and stores the tone picked.
    void PickTone(TToneBox* box);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildComponents();
    QLabel* AddLabel(const char* name, const QString& text);
    void EnableChannelControls(bool on);
    void ShowChannel(const TChannel& channel);

    void sexdChange(int value);
    void eReceiveChanged();
    void eSendChanged();
    void ToneChanged(TToneBox* box);
    void FlagChanged(ChannelField field, bool bit, const QString& caption);
    void bytesChanged(int address, int size);

    // Writes the record of a change (and of a follow-up built on it) as one undo step.
    void Store(const TChannelChange& change, const QString& caption);
    // Stores a change the user typed, shows the channel as it is now and tells what
    // became of the text.
    void Finish(const TChannelChange& change, const QString& typed, const QString& caption);
    int Channel() const;
    BandLimits Band() const;

    TChannelSpin* sexd_ = nullptr;
    QLineEdit* eRx_ = nullptr;
    QLineEdit* eTX_ = nullptr;
    TToneBox* cxRxDcts_ = nullptr;
    TToneBox* cxTxDcts_ = nullptr;
    QComboBox* cxWn_ = nullptr;
    QComboBox* cxPower_ = nullptr;
    QComboBox* cxPttID_ = nullptr;
    QComboBox* cxRevTx_ = nullptr;
    QCheckBox* cxScan_ = nullptr;
    QCheckBox* cxBclo_ = nullptr;
    QCheckBox* cxComp_ = nullptr;
    QCheckBox* cxScrm_ = nullptr;
    QPushButton* btnClose_ = nullptr;
    QTabWidget* cxChInfo_ = nullptr;
    QWidget* cxtbBase_ = nullptr;
    QList<QLabel*> labels_;
    bool loading_ = false;
    bool placed_ = false;
};
