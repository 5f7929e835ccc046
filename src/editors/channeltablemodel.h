#pragma once

#include "channelcolumns.h"

#include "model/channelops.h"
#include "model/valuecodecs.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>

class Document;
struct ChannelChange;
class Language;

// The texts the channel table shows, in the current language.
struct ChannelTexts {
    QStringList titles;                            // one per column
    QString noTone;                                // the tone cells' word for no tone
    QHash<QString, QStringList> flagWordLists;     // a flag column's words, by chcol::wordList
    QList<Qt::Alignment> alignments;               // one per column
    QString channels = QStringLiteral("Channels"); // in a step of several: "channels 2-9"

    QStringList wordsOf(int column) const { return flagWordLists.value(chcol::wordList(column)); }
};

// The channel table over the document: one row per channel of the model, the cells
// decoded from the image whenever they are asked for. An edit goes through the channel
// operations and becomes one undo step; the rows follow the document's byte changes, so
// an undo, a redo or the channel edit window show at once.
//
// The edit role of a frequency or tone cell is its text; of a flag cell the entry index
// of its selector (the stored bit).
class ChannelTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    ChannelTableModel(Document& document, const Language& messages, ChannelTexts texts,
                      QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // One value typed into several cells of one column, stored as one undo step ("Power,
    // channels 2-9"). Each cell takes it as it would alone: a text no cell can hold is
    // refused with one caution and nothing changes; a cell whose channel refuses it (not
    // in use, no TX frequency for a TX tone) keeps its value. False when nothing changed.
    bool setCells(const QModelIndexList& cells, const QVariant& value);

    const ChannelTexts& texts() const { return texts_; }
    // Another language's texts: the headings and every cell show them at once.
    void setTexts(ChannelTexts texts);
    // The tone a tone cell's channel has, as stored ("67.0", "D023N"); empty for none.
    QString toneAt(const QModelIndex& index) const;
    // The channel (from 1) a row shows.
    static int channelOf(int row) { return row + 1; }

Q_SIGNALS:
    // A committed text was refused: what the user is told, with what was typed.
    void caution(const ChannelChange& change, const QString& typed);
    // A committed frequency was moved onto the raster: the status bar note.
    void note(const QString& text);

private:
    void bytesChanged(int address, int size);
    bool decode(int row, Channel& channel) const;
    // What a value typed into a cell of `row` and `column` makes of the channel.
    ChannelChange changeOf(const Image& image, int row, int column, const QVariant& value) const;

    Document& document_;
    const Language& messages_;
    ChannelTexts texts_;
};
