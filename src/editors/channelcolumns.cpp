#include "channelcolumns.h"

namespace chcol {

ChannelField FieldOf(int column) {
    switch (column) {
    case RxFreq:
        return FieldRxFreq;
    case TxFreq:
        return FieldTxFreq;
    case RxTone:
        return FieldRxTone;
    case TxTone:
        return FieldTxTone;
    default: {
        const ChannelFlag* flag = ChannelFlagOfColumn(column);
        return flag ? flag->field : FieldNone;
    }
    }
}

bool FlagBit(const Channel& channel, int column) {
    return ChannelFlagOf(channel, FieldOf(column));
}

QString WordList(int column) {
    const ChannelFlag* flag = ChannelFlagOfColumn(column);
    return flag ? QLatin1String(flag->wordList) : QString();
}

} // namespace chcol
