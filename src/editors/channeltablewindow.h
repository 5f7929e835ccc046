#pragma once

#include "editorwindow.h"

#include <QHash>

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
class TChannelTableWindow : public TEditorWindow {
    Q_OBJECT
public:
    explicit TChannelTableWindow(TEditorHost& host, QWidget* parent = nullptr);
    ~TChannelTableWindow() override;

    void EndInCellEditing() override;

    TChannelGrid* Grid() const { return grid_; }
    TChannelTableModel* Model() const { return model_; }

    // Offers the tone picker for a tone cell and stores the tone picked.
    void PickTone(const QModelIndex& index);

    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildComponents();
    void BuildColumns();
    // Makes the channel of the current row the current channel.
    void SelectRowChannel(const QModelIndex& current, const QModelIndex& previous);

    QListWidget* columnLayoutList_ = nullptr;
    QLabel* noToneLabel_ = nullptr;
    TToneBox* rxToneWords_ = nullptr;
    TToneBox* txToneWords_ = nullptr;
    QHash<QString, QComboBox*> flagWordLists_; // by the language file's list name
    TChannelGrid* grid_ = nullptr;
    TChannelTableModel* model_ = nullptr;
    QSize preferred_;
    bool placed_ = false;
};
