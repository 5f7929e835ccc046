/*
 * Tests diffImages, which compares two RadioData values and gives one Difference per changed
 * field, each shown as a line such as ch3 tx: old -> new. Both sides are built the same way by
 * startCore and given the same channel, then one Change alters only the second. The expected lines
 * are compared in order, so they also fix the order of fields and channels in the output.
 */
#include "model/catalogue.h"
#include "model/channelops.h"
#include "model/imagedefaults.h"
#include "model/imagediff.h"
#include "model/settings.h"

#include <QtTest>

namespace {

// Selects the model for band code band, F3 by default, under the model code T47C, then builds a
// new image at a fixed time.
void startCore(RadioData& data, quint8 band = 0xF3) {
    data.model = Catalogue::builtIn().withModel(data.model, QStringLiteral("T47C"), band);
    buildNewImage(data, QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
}

// Applies an edit from the store and channel functions straight to the image.
void put(RadioData& data, const ImageEdit& edit) {
    applyEdit(data.image, edit);
}

QStringList texts(const std::vector<Difference>& differences) {
    QStringList out;
    for (const Difference& d : differences)
        out << d.text();
    return out;
}

} // namespace

using Change = std::function<void(RadioData&)>;
// Registers the lambda type so it can travel through a QTest data column.
Q_DECLARE_METATYPE(Change)

class ImageDiffTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sameImagesDoNotDiffer();
    void differences_data();
    void differences();
};

void ImageDiffTest::sameImagesDoNotDiffer() {
    RadioData a;
    RadioData b;
    startCore(a);
    startCore(b);
    // Both images get channel 3 at the same frequency, so identical edits must still compare
    // equal.
    put(a, startChannel(a.image, 3, 44600000).edit());
    put(b, startChannel(b.image, 3, 44600000).edit());
    QVERIFY(diffImages(a, b).empty());
}

// Each row changes the second image from the same start (channel 3 in use on both sides)
// and lists every line the comparison must give, in order.
void ImageDiffTest::differences_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("lines");
    // Band limits in the same units as the frequencies, where 44600000 shows as 446.00000, so
    // 450.00000 lies inside them.
    const BandLimits uhf{40000000, 52000000};
    QTest::newRow("a channel's RX tone") << Change([](RadioData& c) {
        put(c, setTone(c.image, 3, FieldRxTone, QStringLiteral("D023N")).edit());
    }) << QStringList{"ch3 rxTone: 67.0 -> D023N"};
    QTest::newRow("frequency, power and an inverted flag")
        << Change([uhf](RadioData& c) {
               put(c, setTxFrequency(c.image, 3, QStringLiteral("450.00000"), uhf).edit());
               put(c, setFlag(c.image, 3, FieldPower, false).edit());
               // busyLock is stored inverted: setting the flag false shows as No -> Yes.
               put(c, setFlag(c.image, 3, FieldBusyLock, false).edit());
           })
        << QStringList{"ch3 tx: 446.00000 -> 450.00000", "ch3 power: High -> Low",
                       "ch3 busyLock: No -> Yes"};
    QTest::newRow("TX dropped") << Change([uhf](RadioData& c) {
        put(c, setTxFrequency(c.image, 3, QString(), uhf).edit());
    }) << QStringList{"ch3 tx: 446.00000 -> -"};
    // Taking a channel out of use turns every field into -, listed in a fixed field order.
    QTest::newRow("a channel taken out of use")
        << Change([](RadioData& c) { put(c, clearChannel(c.image, 3).edit()); })
        << QStringList{
               "ch3 rx: 446.00000 -> -", "ch3 tx: 446.00000 -> -", "ch3 rxTone: 67.0 -> -",
               "ch3 txTone: None -> -",  "ch3 power: High -> -",   "ch3 bandwidth: Wide -> -",
               "ch3 scanAdd: No -> -",   "ch3 busyLock: No -> -",  "ch3 compander: No -> -",
               "ch3 scrambler: No -> -", "ch3 pttId: Off -> -",    "ch3 epilogue: ON -> -"};
    QTest::newRow("settings by their set names") << Change([](RadioData& c) {
        put(c, storeSettingIndex(c.image, *findSetting(setting::Squelch), 2));
        put(c, storeDtmfCode(c.image, *findSetting(setting::BotCode), QStringLiteral("123#")));
    }) << QStringList{"squelch: 5 -> 2", "botCode: 123456 -> 123#"};
    // The new image's blank serial shows as empty text before the arrow.
    QTest::newRow("serial number and write time") << Change([](RadioData& c) {
        put(c, storeSerial(*findSetting(setting::Serial), QStringLiteral("SN42")));
        stampWriteTime(c.image, QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    }) << QStringList{"serial:  -> SN42", "writeTime: 2025-01-02 03:04:05 -> 2026-03-04 05:06:07"};
    // Changing only the band code of the model gives a model line and a band line.
    QTest::newRow("model band") << Change([](RadioData& c) {
        c.model = Catalogue::builtIn().withModel(c.model, QStringLiteral("T47C"), 0xF0);
    })
                                << QStringList{"model: K-904(UHF) (T47C) -> K-904(VHF) (T47C)",
                                               "band: 400 - 520MHz -> 134 - 174MHz"};
}

void ImageDiffTest::differences() {
    QFETCH(Change, change);
    QFETCH(QStringList, lines);
    RadioData a;
    RadioData b;
    startCore(a);
    startCore(b);
    // Both sides start with channel 3 at 446 MHz and RX tone 67.0, so each row's Change is the
    // only difference.
    for (RadioData* c : {&a, &b}) {
        put(*c, startChannel(c->image, 3, 44600000).edit());
        put(*c, setTone(c->image, 3, FieldRxTone, QStringLiteral("67.0")).edit());
    }
    change(b);
    QCOMPARE(texts(diffImages(a, b)), lines);
}

QTEST_GUILESS_MAIN(ImageDiffTest)
#include "tst_imagediff.moc"
