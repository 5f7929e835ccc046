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
    case Power:
        return FieldPower;
    case WideNarrow:
        return FieldNarrow;
    case ScanAdd:
        return FieldScanAdd;
    case Compander:
        return FieldCompander;
    case Scrambler:
        return FieldScrambler;
    case BusyLock:
        return FieldBusyLock;
    case PttId:
        return FieldPttId;
    case Epilogue:
        return FieldEpilogue;
    default:
        return FieldNone;
    }
}

Box BoxOf(int column) {
    switch (column) {
    case RxTone:
    case TxTone:
        return ToneBox;
    case Power:
        return PowerBox;
    case WideNarrow:
        return WnBox;
    case ScanAdd:
    case Compander:
    case Scrambler:
    case BusyLock:
        return HaveBox;
    case PttId:
        return OnOffBox;
    case Epilogue:
        return DcsBox;
    default:
        return NoBox;
    }
}

bool FlagBit(const TChannel& channel, int column) {
    switch (column) {
    case Power:
        return channel.HighPower;
    case WideNarrow:
        return channel.Narrow;
    case ScanAdd:
        return channel.ScanAddOff;
    case Compander:
        return channel.CompanderOff;
    case Scrambler:
        return channel.ScramblerOff;
    case BusyLock:
        return channel.BusyLockOff;
    case PttId:
        return channel.PttIdOff;
    case Epilogue:
        return channel.Epilogue;
    default:
        return false;
    }
}

} // namespace chcol
