#pragma once

#include "editorwindow.h"

#include "model/imageedit.h"

#include <QHash>
#include <QStringList>

class QAction;
class ChannelGrid;
class ChannelTableModel;
class TextSource;
struct ChannelTexts;

// The channel table ("Channel Information"): every channel of the radio as one row, each
// cell edited in place and stored at once as one undo step. Titles, widths and alignment
// of the columns come from the translatable list BColText (titles, then widths, then
// kinds 1 left / 2 centre / 3 right; a width of -1 hides the column); the words the flag
// cells pick from and the tone cells' "None" are translated with the window.
//
// The table works as a spreadsheet does: ranges of cells are copied as channel-list rows,
// a channel list on the clipboard is pasted from the current channel on, and the context
// menu inserts, deletes, moves, sorts and clears whole channels. Each is one undo step.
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

    // The channels of the selected rows onto the clipboard, as tab-separated channel-list
    // rows and as CSV.
    void copyChannels();
    // The channel list on the clipboard into the channels from the first selected one on,
    // through the channel-list import and, when it skips or changes anything, its preview.
    void pasteChannels();
    // The context menu's commands, on the selected rows.
    void insertEmptyChannel();
    void deleteChannels();
    void moveUp();
    void moveDown();
    void sortByRxFrequency();
    void clearChannels();
    // The context menu's command of that object name ("mCopy"); nullptr for another name.
    QAction* command(const QString& name) const;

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
    void buildCommands();
    void showContextMenu(const QPoint& position);
    // Applies an edit of whole channels as one step named after the command and the
    // channels; false when it changes nothing.
    bool applyChannels(const ImageEdit& edit, const QString& commandName,
                       const QList<int>& channels);
    // Selects the rows of channels first..last, the current cell in the column it was in.
    void selectChannels(int first, int last);
    int channelCount() const;

    QStringList columnLayout_; // titles, widths, kinds
    QString noTone_;
    QString channelsWord_;                  // "Channels", in the current language
    QHash<QString, QStringList> flagWords_; // by the language file's list name
    ChannelGrid* grid_ = nullptr;
    ChannelTableModel* model_ = nullptr;
    QSize preferred_;
    bool placed_ = false;
    bool translated_ = false;
    QList<QAction*> commands_; // the context menu's, in its order; nullptr: a separator
};
