// Any bytes offered as a data file either load whole or leave the document untouched with
// a reason to show. A loaded image is already normalised, `info` can describe it, it
// differs from nothing in itself, and saved and opened again it is the same image.
#include "imagejson.h"

#include "i18n/filetexts.h"
#include "i18n/language.h"
#include "model/catalogue.h"
#include "model/datafile.h"
#include "model/imagedefaults.h"
#include "model/imagediff.h"

#include <cstdlib>

namespace {

RadioData* firstModelData() {
    auto* radio = new RadioData;
    radio->model = Catalogue::builtIn().firstModel();
    return radio;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const quint8* data, size_t size) {
    static RadioData* radio = firstModelData();
    static RadioData* reopened = firstModelData();
    const QDateTime when(QDate(2024, 1, 1), QTime(0, 0));
    buildNewImage(*radio, when);
    const Image before = radio->image;
    const QString bandBefore = radio->model.bandText;

    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const DataFileResult result = loadDataFile(*radio, bytes);
    if (!result.ok()) {
        if (radio->image != before || radio->model.bandText != bandBefore) std::abort();
        if (describeDataFileResult(result, Language()).isEmpty()) std::abort();
        return 0;
    }
    const Image loaded = radio->image;
    normaliseImage(*radio);
    if (radio->image != loaded) std::abort();

    if (imageToJson(*radio).value(QStringLiteral("model")).toString().isEmpty()) std::abort();
    if (!diffImages(*radio, *radio).empty()) std::abort();

    const DataFileResult again = loadDataFile(*reopened, dataFileBytes(*radio, when));
    if (!again.ok() || reopened->image != radio->image ||
        reopened->model.bandText != radio->model.bandText)
        std::abort();
    return 0;
}
