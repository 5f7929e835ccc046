// Any bytes offered as a data file either load whole or leave the document untouched with
// a reason to show. A loaded image is already normalised, `info` can describe it, it
// differs from nothing in itself, and saved and opened again it is the same image.
#include "imagejson.h"
#include "model/catalogue.h"

#include "model/datafile.h"
#include "model/imagedefaults.h"
#include "model/imagediff.h"

#include <cstdlib>

namespace {

TRadioData* startedCore() {
    auto* c = new TRadioData;
    c->model = TCatalogue::BuiltIn().FirstModel();
    return c;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const quint8* data, size_t size) {
    static TRadioData* data = startedCore();
    static TRadioData* reopened = startedCore();
    const QDateTime when(QDate(2024, 1, 1), QTime(0, 0));
    BuildNewImage(*data, when);
    const Image before = data->image;
    const QString bandBefore = data->model.bandText;

    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const DataFileResult result = LoadDataFile(*data, bytes);
    if (!result.ok()) {
        if (data->image != before || data->model.bandText != bandBefore) std::abort();
        if (DescribeDataFileResult(result, TLanguage()).isEmpty()) std::abort();
        return 0;
    }
    const Image loaded = data->image;
    NormaliseImage(*data);
    if (data->image != loaded) std::abort();

    if (ImageToJson(*data).value(QStringLiteral("model")).toString().isEmpty()) std::abort();
    if (!DiffImages(*data, *data).empty()) std::abort();

    const DataFileResult again = LoadDataFile(*reopened, DataFileBytes(*data, when));
    if (!again.ok() || reopened->image != data->image ||
        reopened->model.bandText != data->model.bandText)
        std::abort();
    return 0;
}
