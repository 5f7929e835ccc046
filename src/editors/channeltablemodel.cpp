/*
 * Serves the document's channels as a table model, decoding each cell from the image's channel
 * record on every read rather than keeping copies. Edits come through setData for one cell or
 * setCells for several cells of one column. Both let changeOf turn the value into a ChannelChange,
 * send a caution for wrongly typed text, and apply the byte edit to the document as one named undo
 * step. Byte changes are mapped back to rows to repaint them, and a replaced image resets the
 * model.
 */
#include "channeltablemodel.h"

#include "caution.h"

#include "model/addresses.h"
#include "model/channelops.h"
#include "model/document.h"

#include <QApplication>
#include <QPalette>

ChannelTableModel::ChannelTableModel(Document& document, const Language& messages,
                                     ChannelTexts texts, QObject* parent)
    : QAbstractTableModel(parent), document_(document), messages_(messages),
      texts_(std::move(texts)) {
    connect(&document_, &Document::bytesChanged, this, &ChannelTableModel::bytesChanged);
    // A replaced image can bring another channel count, so the model is reset rather than
    // repainted.
    connect(&document_, &Document::replaced, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

void ChannelTableModel::setTexts(ChannelTexts texts) {
    texts_ = std::move(texts);
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    // Every cell is repainted because tone and flag cells show words from the texts; with no rows,
    // index(0, 0) would be invalid, so this is skipped.
    if (rowCount() > 0) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int ChannelTableModel::rowCount(const QModelIndex& parent) const {
    // A negative count gives no rows, and a larger one at most addr::MaxChannels rows.
    return parent.isValid() ? 0 : qBound(0, document_.model().channelCount, addr::MaxChannels);
}

int ChannelTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : chcol::Count;
}

bool ChannelTableModel::decode(int row, Channel& channel) const {
    // Read from the image on each call; false means no channel there, which data and flags treat
    // as an unused row.
    const auto record = std::span(document_.image())
                            .subspan(addr::channelRecord(channelOf(row)), addr::ChannelRecordSize);
    return decodeChannel(record, channel);
}

QString ChannelTableModel::toneAt(const QModelIndex& index) const {
    Channel channel;
    if (!index.isValid() || !chcol::isTone(index.column()) || !decode(index.row(), channel))
        return {};
    return index.column() == chcol::RxTone ? channel.rxTone : channel.txTone;
}

QVariant ChannelTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int column = index.column();
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(texts_.alignments.value(column, Qt::AlignCenter));
    if (role == Qt::BackgroundRole && column == chcol::Number)
        return QApplication::palette().button();
    // a screen reader says the cell's column and channel, then what it holds ("RX
    // Frequency, channel 12: 446.00625"); an unused channel's cell holds nothing
    if (role == Qt::AccessibleTextRole) {
        const QString value = data(index, Qt::DisplayRole).toString();
        return channelStepName(texts_.titles.value(column), messages_, channelOf(index.row())) +
               QStringLiteral(": ") + value;
    }
    if (role == Qt::AccessibleDescriptionRole) return texts_.titles.value(column);
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    if (column == chcol::Number) return QString::number(channelOf(index.row()));

    Channel channel;
    // An unused channel shows nothing, but its edit role is an empty string, so an editor opened
    // on it, as on the RX frequency, starts blank.
    if (!decode(index.row(), channel))
        return role == Qt::EditRole ? QVariant(QString()) : QVariant();
    const QString& none = texts_.noTone;
    switch (column) {
    case chcol::RxFreq:
        return frequencyText(channel.rxFrequency);
    case chcol::TxFreq:
        return frequencyText(channel.txFrequency);
    case chcol::RxTone:
        return channel.rxTone.isEmpty() ? none : channel.rxTone;
    case chcol::TxTone:
        return channel.txTone.isEmpty() ? none : channel.txTone;
    default: {
        // A flag cell's edit role is the bit, 0 or 1, and its display is the word at that index of
        // the column's word list; a missing list gives an empty text.
        const int bit = chcol::flagBit(channel, column) ? 1 : 0;
        if (role == Qt::EditRole) return bit;
        return texts_.wordsOf(column).value(bit);
    }
    }
}

QVariant ChannelTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return texts_.titles.value(section);
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return QString::number(channelOf(section));
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ChannelTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int column = index.column();
    // Checked before decoding, so the RX frequency stays editable on a row whose channel is
    // unused.
    if (column == chcol::RxFreq) return base | Qt::ItemIsEditable;
    Channel channel;
    // a row without a channel takes nothing but its RX frequency, and the TX tone needs
    // a TX frequency
    if (column == chcol::Number || !decode(index.row(), channel)) return base;
    if (column == chcol::TxTone && !channel.txFrequency) return base;
    return base | Qt::ItemIsEditable;
}

ChannelChange ChannelTableModel::changeOf(const Image& image, int row, int column,
                                          const QVariant& value) const {
    const int channel = channelOf(row);
    const BandLimits& band = document_.model().band;
    if (column == chcol::RxFreq) return setRxFrequency(image, channel, value.toString(), band);
    if (column == chcol::TxFreq) return setTxFrequency(image, channel, value.toString(), band);
    if (chcol::isTone(column)) {
        // "None" in the current language is no tone
        const QString tone = value.toString().trimmed();
        // Trimmed before the comparison, so the no-tone word with spaces around it also clears the
        // tone; any other text is left for setTone to judge.
        return setTone(image, channel, chcol::fieldOf(column),
                       tone == texts_.noTone ? QString() : tone);
    }
    return setFlag(image, channel, chcol::fieldOf(column), value.toInt() != 0);
}

bool ChannelTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Only the edit role of an editable cell is stored, so a commit into an unused row's tone cell
    // ends here with no caution.
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const int channel = channelOf(index.row());
    const int column = index.column();
    const ChannelChange change = changeOf(document_.image(), index.row(), column, value);
    // The caution carries the typed text so the window can reopen the cell with it; a refused
    // change stores nothing.
    if (change.typedWrong()) Q_EMIT caution(change, value.toString());
    if (change.refused()) return false;
    document_.apply(change.edit(),
                    channelStepName(texts_.titles.value(column), messages_, channel));
    if (const QString snapped = snapNote(messages_, change, value.toString()); !snapped.isEmpty())
        Q_EMIT note(snapped);
    return true;
}

bool ChannelTableModel::setCells(const QModelIndexList& cells, const QVariant& value) {
    if (cells.isEmpty()) return false;
    const int column = cells.first().column();
    // Each change is computed against this one image before any edit is applied, and all byte
    // edits are joined into one ImageEdit, so a single undo restores every cell.
    const Image& image = document_.image();
    ImageEdit edit;
    QList<int> channels;
    QString snapped;
    for (const QModelIndex& cell : cells) {
        // every cell as if typed into it alone: a channel that would refuse the value
        // (not in use, or no TX frequency for a TX tone) keeps what it has
        if (!cell.isValid() || cell.column() != column || !(flags(cell) & Qt::ItemIsEditable))
            continue;
        const ChannelChange change = changeOf(image, cell.row(), column, value);
        if (change.typedWrong()) {
            // the same text for every cell: one message, and nothing stored
            Q_EMIT caution(change, value.toString());
            // Returning here also drops the edits gathered for earlier cells, so a wrong text
            // changes no cell.
            return false;
        }
        if (change.refused()) continue;
        const ImageEdit one = change.edit();
        edit.insert(edit.end(), one.begin(), one.end());
        channels << change.channel;
        // The first note stands for all, since each cell got the same text.
        if (snapped.isEmpty()) snapped = snapNote(messages_, change, value.toString());
    }
    if (channels.isEmpty()) return false;
    document_.apply(
        edit, channelsStepName(texts_.titles.value(column), messages_, texts_.channels, channels));
    if (!snapped.isEmpty()) Q_EMIT note(snapped);
    return true;
}

void ChannelTableModel::bytesChanged(int address, int size) {
    // Block k of ChannelRecordSize bytes is taken as channel k, row k-1; block 0 gives no row.
    // With records of R bytes, a change of 2R bytes at 3R covers blocks 3 and 4, so rows 2 and 3
    // repaint; last is also capped at rowCount.
    const int first = qMax(1, address / addr::ChannelRecordSize);
    const int last = qMin(rowCount(), (address + size - 1) / addr::ChannelRecordSize);
    if (first > last) return;
    Q_EMIT dataChanged(index(first - 1, 0), index(last - 1, chcol::Count - 1));
}
