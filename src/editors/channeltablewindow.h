#pragma once

#include "editorwindow.h"

class QComboBox;
class QLabel;
class QListWidget;
class TChannelGrid;
class TChannelTableModel;
class TToneBox;

// The channel table ("Channel Information"): every channel of the radio as one row, each
// cell edited in place and stored at once as one undo step. Titles, widths and alignment
// of the columns come from the translatable list BColText (titles, then widths, then
// kinds 1 left / 2 centre / 3 right; a width of -1 hides the column). The hidden
// selectors hold the entries the cells pick from, so that the language file translates
// them with the window.
class TfChInfo : public TEditorWindow {
    Q_OBJECT
public:
    explicit TfChInfo(TEditorHost& host, QWidget* parent = nullptr);
    ~TfChInfo() override;

    void EndInCellEditing() override;

    TChannelGrid* Grid() const { return gvData_; }
    TChannelTableModel* Model() const { return model_; }

    // Offers the tone picker for a tone cell and stores the tone picked.
    void PickTone(const QModelIndex& index);

    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildComponents();
    void BuildColumns();
    void gvDataCurrentChanged(const QModelIndex& current, const QModelIndex& previous);

    QListWidget* bColText_ = nullptr;
    QLabel* lNone_ = nullptr;
    TToneBox* cxRxDcts_ = nullptr;
    TToneBox* cxTxDcts_ = nullptr;
    QComboBox* cxPower_ = nullptr;
    QComboBox* cxWn_ = nullptr;
    QComboBox* cxHave_ = nullptr;
    QComboBox* cxOnOff_ = nullptr;
    QComboBox* cxDcs_ = nullptr;
    TChannelGrid* gvData_ = nullptr;
    TChannelTableModel* model_ = nullptr;
    QSize preferred_;
    bool placed_ = false;
};
