#pragma once

#include "model/channelflags.h"

// The columns of the channel table, in the order the radio's dealers know them. The flag
// columns hold one flag bit each, as the channel flag table places them; the entry index
// of their list is the bit as stored (so "Low"/"High" is bit 0 = 0/1, "Yes"/"No" an
// inverted bit).
namespace chcol {
enum Column {
    Number,
    RxFreq,
    TxFreq,
    RxTone,
    TxTone,
    Power,
    WideNarrow,
    ScanAdd,
    Compander,
    Scrambler,
    BusyLock,
    PttId,
    Epilogue,
    Count
};

constexpr bool IsFrequency(int column) {
    return column == RxFreq || column == TxFreq;
}
constexpr bool IsTone(int column) {
    return column == RxTone || column == TxTone;
}
constexpr bool IsFlag(int column) {
    return column >= Power && column < Count;
}
// A cell whose value is picked from a list: a tone or a flag.
constexpr bool IsSelection(int column) {
    return IsTone(column) || IsFlag(column);
}

static_assert(ChannelFlagOfColumn(Power)->field == FieldPower &&
                  ChannelFlagOfColumn(WideNarrow)->field == FieldNarrow &&
                  ChannelFlagOfColumn(ScanAdd)->field == FieldScanAdd &&
                  ChannelFlagOfColumn(Compander)->field == FieldCompander &&
                  ChannelFlagOfColumn(Scrambler)->field == FieldScrambler &&
                  ChannelFlagOfColumn(BusyLock)->field == FieldBusyLock &&
                  ChannelFlagOfColumn(PttId)->field == FieldPttId &&
                  ChannelFlagOfColumn(Epilogue)->field == FieldEpilogue,
              "the channel flag table places each flag in its column");

ChannelField FieldOf(int column);
// The stored bit of a flag column.
bool FlagBit(const Channel& channel, int column);
// The language-file list of a flag column's words; empty for other columns.
QString WordList(int column);
} // namespace chcol
