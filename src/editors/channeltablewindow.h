#pragma once

#include "editorwindow.h"

#include <QHash>
#include <QStringList>

class ChannelGrid;
class ChannelTableModel;
class TextSource;
struct ChannelTexts;

// The channel table ("Channel Information"): every channel of the radio as one row, each
// cell edited in place and stored at once as one undo step. Titles, widths and alignment
// of the columns come from the translatable list BColText (titles, then widths, then
// kinds 1 left / 2 centre / 3 right; a width of -1 hides the column); the words the flag
// cells pick from and the tone cells' "None" are translated with the window.
class ChannelTableWindow : public EditorWindow {
    Q_OBJECT
public:
    explicit ChannelTableWindow(EditorHost& host, QWidget* parent = nullptr);
    ~ChannelTableWindow() override;

    void endInCellEditing() override;

    ChannelGrid* grid() const { return grid_; }
    ChannelTableModel* model() const { return model_; }

    // Offers the tone picker for a tone cell and stores the tone picked.
    void pickTone(const QModelIndex& index);

    QSize sizeHint() const override;

    // Reads the window's texts (caption, column layout, cell words) from `source`; the
    // columns take them when the window is built.
    void translate(TextSource& source);
    // Takes the texts of the language the program speaks now: the caption, the headings
    // and the cells' words change where the table stands.
    void retranslate();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildDesignTexts();
    void buildGrid();
    void buildColumns();
    // The columns' texts from the column layout; `widths` receives each column's width.
    ChannelTexts columnTexts(QList<int>& widths) const;
    // Hides and sizes the columns; the window's preferred size follows.
    void fitColumns(const QList<int>& widths);
    // Makes the channel of the current row the current channel.
    void selectRowChannel(const QModelIndex& current, const QModelIndex& previous);

    QStringList columnLayout_; // titles, widths, kinds
    QString noTone_;
    QHash<QString, QStringList> flagWords_; // by the language file's list name
    ChannelGrid* grid_ = nullptr;
    ChannelTableModel* model_ = nullptr;
    QSize preferred_;
    bool placed_ = false;
    bool translated_ = false;
};
