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

constexpr bool isFrequency(int column) {
    return column == RxFreq || column == TxFreq;
}
constexpr bool isTone(int column) {
    return column == RxTone || column == TxTone;
}
constexpr bool isFlag(int column) {
    return column >= Power && column < Count;
}
// A cell whose value is picked from a list: a tone or a flag.
constexpr bool isSelection(int column) {
    return isTone(column) || isFlag(column);
}

static_assert(channelFlagOfColumn(Power)->field == FieldPower &&
                  channelFlagOfColumn(WideNarrow)->field == FieldNarrow &&
                  channelFlagOfColumn(ScanAdd)->field == FieldScanAdd &&
                  channelFlagOfColumn(Compander)->field == FieldCompander &&
                  channelFlagOfColumn(Scrambler)->field == FieldScrambler &&
                  channelFlagOfColumn(BusyLock)->field == FieldBusyLock &&
                  channelFlagOfColumn(PttId)->field == FieldPttId &&
                  channelFlagOfColumn(Epilogue)->field == FieldEpilogue,
              "the channel flag table places each flag in its column");

ChannelField fieldOf(int column);
// The stored bit of a flag column.
bool flagBit(const Channel& channel, int column);
// The language-file list of a flag column's words; empty for other columns.
QString wordList(int column);
} // namespace chcol
