// Any bytes offered as a data file either load whole or leave the document untouched with
// a reason to show. A loaded image is already normalised, `info` can describe it, it
// differs from nothing in itself, and saved and opened again it is the same image.
#include "imagejson.h"

#include "model/datafile.h"
#include "model/imagedefaults.h"
#include "model/imagediff.h"

#include <cstdlib>

namespace {

TCore* startedCore() {
    auto* c = new TCore;
    c->StartUp(QString());
    c->ApplyFirstModel();
    return c;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const quint8* data, size_t size) {
    static TCore* core = startedCore();
    static TCore* reopened = startedCore();
    const QDateTime when(QDate(2024, 1, 1), QTime(0, 0));
    BuildNewImage(*core, when);
    const Image before = core->All.image;
    const QString bandBefore = core->All.BandText;

    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const DataFileResult result = LoadDataFile(*core, bytes);
    if (!result.ok()) {
        if (core->All.image != before || core->All.BandText != bandBefore) std::abort();
        if (DescribeDataFileResult(result, TLanguage()).isEmpty()) std::abort();
        return 0;
    }
    const Image loaded = core->All.image;
    NormaliseImage(*core);
    if (core->All.image != loaded) std::abort();

    if (ImageToJson(*core).value(QStringLiteral("model")).toString().isEmpty()) std::abort();
    if (!DiffImages(*core, *core).empty()) std::abort();

    const DataFileResult again = LoadDataFile(*reopened, DataFileBytes(*core, when));
    if (!again.ok() || reopened->All.image != core->All.image ||
        reopened->All.BandText != core->All.BandText)
        std::abort();
    return 0;
}
