/*
 * Maps channel table columns to the channel fields they edit: the frequency and tone columns by
 * name, every other column through the channel flag table.
 */
#include "channelcolumns.h"

namespace chcol {

ChannelField fieldOf(int column) {
    switch (column) {
    case RxFreq:
        return FieldRxFreq;
    case TxFreq:
        return FieldTxFreq;
    case RxTone:
        return FieldRxTone;
    case TxTone:
        return FieldTxTone;
    // A column without a flag table entry gives FieldNone, and wordList gives an empty text for
    // it.
    default: {
        const ChannelFlag* flag = channelFlagOfColumn(column);
        return flag ? flag->field : FieldNone;
    }
    }
}

bool flagBit(const Channel& channel, int column) {
    return channelFlagOf(channel, fieldOf(column));
}

QString wordList(int column) {
    const ChannelFlag* flag = channelFlagOfColumn(column);
    return flag ? QLatin1String(flag->wordList) : QString();
}

} // namespace chcol
