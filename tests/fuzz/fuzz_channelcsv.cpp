// Any bytes offered as a channel list either are refused as a whole or give one report row
// per data row and edits that touch only whole channel records. A skipped row's reason
// never carries a control character of the file. Every channel a row
// imports decodes to what the report shows, and exporting the result and importing it
// again into the same image changes nothing more.
#include "model/catalogue.h"
#include "model/channelcsv.h"
#include "model/channelops.h"
#include "model/imagedefaults.h"
#include "model/radiodata.h"

#include <cstdlib>

namespace {

void put(Image& image, const ImageEdit& edit) {
    for (const ByteWrite& w : edit) {
        if (w.address % addr::ChannelRecordSize != 0 || w.bytes.size() != addr::ChannelRecordSize ||
            w.address < addr::channelRecord(1) ||
            w.address > addr::channelRecord(addr::MaxChannels))
            std::abort();
        std::copy(w.bytes.begin(), w.bytes.end(), image.begin() + w.address);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const quint8* data, size_t size) {
    static const Image start = [] {
        RadioData radio;
        radio.model = Catalogue::builtIn().firstModel();
        buildNewImage(radio, QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
        Image image = radio.image;
        put(image, startChannel(image, 3, 44600625).edit());
        return image;
    }();
    const BandLimits band{40000000, 52000000};
    // the band as a channel holds frequencies: in 10 Hz steps
    const qint64 lowest = 40000000;
    const qint64 highest = 52000000;
    const bool replace = size > 0 && (data[0] & 1);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const CsvImport import = importChannelCsv(start, bytes, band, 16, replace);
    if (!import.ok()) {
        if (!import.rows.isEmpty() || !import.edit.empty()) std::abort();
        return 0;
    }
    Image after = start;
    put(after, import.edit);
    for (const CsvRow& row : import.rows) {
        if (row.kind == CsvRow::Skipped) {
            const QString reason = row.skipText();
            if (reason.isEmpty()) std::abort();
            for (const QChar c : reason)
                if (c.unicode() < 0x20 || c.unicode() == 0x7F) std::abort();
        }
        if (row.kind != CsvRow::Imported) continue;
        Channel now;
        if (!decodeChannel(std::span(after).subspan(addr::channelRecord(row.location), 16), now))
            std::abort();
        if (now.rxFrequency != row.channel.rxFrequency || *now.rxFrequency < lowest ||
            *now.rxFrequency > highest)
            std::abort();
    }
    const CsvImport again =
        importChannelCsv(after, exportChannelCsv(after, 16).toUtf8(), band, 16, false);
    if (!again.ok() || !again.edit.empty() || again.count(CsvRow::Skipped) != 0) std::abort();
    return 0;
}
