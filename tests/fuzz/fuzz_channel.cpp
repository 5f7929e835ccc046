// A record decodes to fields that encode back to a record decoding the same way, and the
// tone check always yields a text that reads as a tone the codec stores and reads back
// unchanged.
#include "model/channel.h"
#include "model/channelflags.h"
#include "model/typedtext.h"

#include <cstdlib>

namespace {

bool sameChannel(const Channel& a, const Channel& b) {
    return a.rxFrequency == b.rxFrequency && a.txFrequency == b.txFrequency &&
           a.rxTone == b.rxTone && a.txTone == b.txTone && a.flags == b.flags;
}

// Records that do not decode are skipped. The others are rebuilt field by field into a blank
// image, which must decode to the same channel.
void checkRecord(const quint8* record) {
    Image image;
    image.fill(0xFF);
    std::copy_n(record, addr::ChannelRecordSize, image.begin() + addr::channelRecord(1));
    Channel decoded;
    if (!decodeChannel(std::span(image).subspan(addr::channelRecord(1), 16), decoded)) return;

    Image rebuilt;
    rebuilt.fill(0xFF);
    bool ok = putChannelFrequency(rebuilt, 1, FieldRxFreq, decoded.rxFrequency);
    ok = ok && putChannelFrequency(rebuilt, 1, FieldTxFreq, decoded.txFrequency);
    // Tones are rebuilt from the raw record bytes, not from the decoded text, so the byte form of
    // the tone is what gets round-tripped.
    const quint8* tones = record + chrec::RxTone;
    putChannelTone(rebuilt, 1, FieldRxTone, toneFromBytes(tones[0], tones[1]));
    putChannelTone(rebuilt, 1, FieldTxTone, toneFromBytes(tones[2], tones[3]));
    for (const ChannelFlag& flag : channelFlags())
        putChannelFlag(rebuilt, 1, flag.field, channelFlagOf(decoded, flag.field));
    // Only the two frequency writes are checked. The results of the tone and flag writes are not
    // checked.
    if (!ok) std::abort();
    Channel again;
    if (!decodeChannel(std::span(rebuilt).subspan(addr::channelRecord(1), 16), again)) std::abort();
    if (!sameChannel(decoded, again)) std::abort();
}

// Normalising twice must give the same text, that text must parse as a tone, and storing it and
// reading it back must give its upper-case form.
void checkToneText(const QString& typed) {
    const QString tone = normaliseToneText(typed);
    if (normaliseToneText(tone) != tone) std::abort();
    const TypedTone read = parseToneText(tone);
    if (read.kind == TypedTone::Invalid) std::abort();
    const auto bytes = toneToBytes(read.tone);
    if (toneToText(bytes[0], bytes[1]) != tone.toUpper()) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const quint8* data, size_t size) {
    // The record check needs a whole record of input. The tone check reads at most the first 12
    // bytes as Latin-1.
    if (size >= size_t(addr::ChannelRecordSize)) checkRecord(data);
    checkToneText(QString::fromLatin1(reinterpret_cast<const char*>(data),
                                      qsizetype(qMin<size_t>(size, 12))));
    return 0;
}
