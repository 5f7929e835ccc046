#pragma once

#include "model/channel.h"

// The columns of the channel table, in the order the radio's dealers know them. The
// selection columns hold one flag bit each; the entry index of their list is the bit as
// stored (so "Low"/"High" is bit 0 = 0/1, "Yes"/"No" an inverted bit).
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

// The selector a selection column picks from.
enum Box { NoBox, ToneBox, PowerBox, WnBox, HaveBox, OnOffBox, DcsBox };

constexpr bool IsFrequency(int column) {
    return column == RxFreq || column == TxFreq;
}
constexpr bool IsTone(int column) {
    return column == RxTone || column == TxTone;
}
constexpr bool IsFlag(int column) {
    return column >= Power && column < Count;
}

ChannelField FieldOf(int column);
Box BoxOf(int column);
// The stored bit of a flag column.
bool FlagBit(const TChannel& channel, int column);
} // namespace chcol
