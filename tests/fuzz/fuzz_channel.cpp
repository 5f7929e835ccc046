// A record decodes to fields that encode back to a record decoding the same way, and the
// tone check always yields a text that reads as a tone the codec stores and reads back
// unchanged.
#include "model/channel.h"
#include "model/channelflags.h"
#include "model/typedtext.h"

#include <cstdlib>

namespace {

bool sameChannel(const Channel& a, const Channel& b) {
    return a.RxFreq == b.RxFreq && a.TxFreq == b.TxFreq && a.RxTone == b.RxTone &&
           a.TxTone == b.TxTone && a.Flags == b.Flags;
}

void checkRecord(const quint8* record) {
    Image image;
    image.fill(0xFF);
    std::copy_n(record, addr::ChannelRecordSize, image.begin() + addr::ChannelRecord(1));
    Channel decoded;
    if (!DecodeChannel(std::span(image).subspan(addr::ChannelRecord(1), 16), decoded)) return;

    Image rebuilt;
    rebuilt.fill(0xFF);
    bool ok = PutChannelFrequency(rebuilt, 1, FieldRxFreq, decoded.RxFreq);
    ok = ok && PutChannelFrequency(rebuilt, 1, FieldTxFreq, decoded.TxFreq);
    const quint8* tones = record + chrec::RxTone;
    PutChannelTone(rebuilt, 1, FieldRxTone, toneFromBytes(tones[0], tones[1]));
    PutChannelTone(rebuilt, 1, FieldTxTone, toneFromBytes(tones[2], tones[3]));
    for (const ChannelFlag& flag : ChannelFlags())
        PutChannelFlag(rebuilt, 1, flag.field, ChannelFlagOf(decoded, flag.field));
    if (!ok) std::abort();
    Channel again;
    if (!DecodeChannel(std::span(rebuilt).subspan(addr::ChannelRecord(1), 16), again)) std::abort();
    if (!sameChannel(decoded, again)) std::abort();
}

void checkToneText(const QString& typed) {
    const QString tone = NormaliseToneText(typed);
    if (NormaliseToneText(tone) != tone) std::abort();
    const TypedTone read = ParseToneText(tone);
    if (read.kind == TypedTone::Invalid) std::abort();
    const auto bytes = ToneToBytes(read.tone);
    if (ToneToText(bytes[0], bytes[1]) != tone.toUpper()) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const quint8* data, size_t size) {
    if (size >= size_t(addr::ChannelRecordSize)) checkRecord(data);
    checkToneText(QString::fromLatin1(reinterpret_cast<const char*>(data),
                                      qsizetype(qMin<size_t>(size, 12))));
    return 0;
}
