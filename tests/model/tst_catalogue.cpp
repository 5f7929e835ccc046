/*
 * Tests the built-in catalogue: its start-up values, its two models and lookups by name, by code
 * and exact band text, and by code for the channel count, and the conversions between band codes
 * and band texts with their fallbacks. The withModel tests check how a band code picks the model
 * name and band limits, and what is kept when the code is unknown. init gives every test a fresh
 * RadioData, whose model the withModel tests overwrite, so no test sees another's model.
 */
#include "model/catalogue.h"
#include "model/radiodata.h"

#include <QtTest>

class CatalogueTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void startUpValues();
    void findByCodeAndBand_data();
    void findByCodeAndBand();
    void bandCodes();
    void channelCountOf_caseMatters();
    void withModel_data();
    void withModel();
    void withModel_unknownCodeStillAppliesBand();
    void firstModel();

private:
    std::unique_ptr<RadioData> data;
};

// Runs before each test slot, so data always starts as a default RadioData.
void CatalogueTest::init() {
    data = std::make_unique<RadioData>();
}

void CatalogueTest::startUpValues() {
    const Catalogue& catalogue = Catalogue::builtIn();
    QCOMPARE(catalogue.appTitle(), QStringLiteral("K-904"));
    QCOMPARE(catalogue.baudRate(), 9600u);
    QCOMPARE(catalogue.receiveInhibitShown(), false);
    QCOMPARE(catalogue.factoryMode(), false);
    QCOMPARE(catalogue.models().count(), 2);
    QCOMPARE(catalogue.models().item(0)->name, QStringLiteral("K-904(UHF)"));
    QCOMPARE(catalogue.models().item(1)->name, QStringLiteral("K-904(VHF)"));
    // An index past the two models gives null rather than failing.
    QCOMPARE(catalogue.models().item(2), nullptr);
    // fillNames replaces the list's contents: "stale" does not survive.
    QStringList names{QStringLiteral("stale")};
    catalogue.models().fillNames(names);
    QCOMPARE(names, QStringList({"K-904(UHF)", "K-904(VHF)"}));
    QCOMPARE(catalogue.models().findByName(QStringLiteral("K-904(VHF)")),
             catalogue.models().item(1));
    QCOMPARE(catalogue.models().findByName(QStringLiteral("K-904")), nullptr);
    // A new RadioData starts with an all-zero image.
    QVERIFY(std::all_of(data->image.begin(), data->image.end(), [](quint8 b) { return b == 0; }));
}

void CatalogueTest::findByCodeAndBand_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("band");
    QTest::addColumn<int>("entry"); // -1 = none
    QTest::newRow("VHF low") << "T47C"
                             << "134 - 174MHz" << 1;
    QTest::newRow("VHF high") << "T47C"
                              << "200 - 260MHz" << 1;
    QTest::newRow("UHF low") << "T47C"
                             << "320 - 400MHz" << 0;
    QTest::newRow("UHF high") << "T47C"
                              << "400 - 520MHz" << 0;
    // Band texts must match exactly, blanks included, so "134-174MHz" finds nothing.
    QTest::newRow("band without blanks") << "T47C"
                                         << "134-174MHz" << -1;
    QTest::newRow("unknown code") << "T47D"
                                  << "400 - 520MHz" << -1;
}

void CatalogueTest::findByCodeAndBand() {
    const Catalogue& catalogue = Catalogue::builtIn();
    QFETCH(QString, code);
    QFETCH(QString, band);
    QFETCH(int, entry);
    const RadioModel* found = catalogue.models().findByCodeAndBand(code, band);
    QCOMPARE(found, entry < 0 ? nullptr : catalogue.models().item(entry));
}

void CatalogueTest::bandCodes() {
    const Catalogue& catalogue = Catalogue::builtIn();
    QCOMPARE(int(catalogue.bands().codeOf(QStringLiteral("200 - 260MHz"))), 0xF1);
    // An empty band text gives the first code, 0xF0, and an unknown code such as 0x12 gives 400 -
    // 520MHz as its text.
    QCOMPARE(int(catalogue.bands().codeOf(QString())), 0xF0);
    QCOMPARE(catalogue.bands().textOf(0xF2), QStringLiteral("320 - 400MHz"));
    QCOMPARE(catalogue.bands().textOf(0x12), QStringLiteral("400 - 520MHz"));
}

void CatalogueTest::channelCountOf_caseMatters() {
    const Catalogue& catalogue = Catalogue::builtIn();
    QCOMPARE(catalogue.models().channelCountOf(QStringLiteral("T47C")), 16);
    // The code is matched exactly: a lowercase code or a trailing blank gives 0 channels.
    QCOMPARE(catalogue.models().channelCountOf(QStringLiteral("t47c")), 0);
    QCOMPARE(catalogue.models().channelCountOf(QStringLiteral("T47C ")), 0);
}

void CatalogueTest::withModel_data() {
    QTest::addColumn<int>("bandCode");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("band");
    QTest::addColumn<qint64>("lowerMHz");
    QTest::addColumn<qint64>("upperMHz");
    QTest::newRow("F0") << 0xF0 << "K-904(VHF)"
                        << "134 - 174MHz" << qint64(134) << qint64(174);
    QTest::newRow("F1") << 0xF1 << "K-904(VHF)"
                        << "200 - 260MHz" << qint64(200) << qint64(260);
    QTest::newRow("F2") << 0xF2 << "K-904(UHF)"
                        << "320 - 400MHz" << qint64(320) << qint64(400);
    QTest::newRow("F3") << 0xF3 << "K-904(UHF)"
                        << "400 - 520MHz" << qint64(400) << qint64(520);
    // An unknown band code falls back to UHF, 400 - 520MHz.
    QTest::newRow("unknown band code") << 0x00 << "K-904(UHF)"
                                       << "400 - 520MHz" << qint64(400) << qint64(520);
}

void CatalogueTest::withModel() {
    const Catalogue& catalogue = Catalogue::builtIn();
    QFETCH(int, bandCode);
    QFETCH(QString, model);
    QFETCH(QString, band);
    QFETCH(qint64, lowerMHz);
    QFETCH(qint64, upperMHz);
    data->model = catalogue.withModel(data->model, QStringLiteral("T47C"), quint8(bandCode));
    QCOMPARE(data->model.name, model);
    QCOMPARE(data->model.code, QStringLiteral("T47C"));
    QCOMPARE(data->model.channelCount, 16);
    QCOMPARE(data->model.bandText, band);
    // The limits are in tens of hertz: 134 MHz is 134 × kTenHzPerMHz, which is 13400000, as the
    // next test shows.
    QCOMPARE(data->model.band, (BandLimits{lowerMHz * kTenHzPerMHz, upperMHz * kTenHzPerMHz}));
}

void CatalogueTest::withModel_unknownCodeStillAppliesBand() {
    const Catalogue& catalogue = Catalogue::builtIn();
    data->model = catalogue.withModel(data->model, QStringLiteral("T47C"), 0xF3);
    // An unknown code keeps the earlier name and code, but the band still moves to 0xF0, so a
    // model named UHF ends up with the 134-174 band.
    data->model = catalogue.withModel(data->model, QStringLiteral("XXXX"), 0xF0);
    QCOMPARE(data->model.name, QStringLiteral("K-904(UHF)"));
    QCOMPARE(data->model.code, QStringLiteral("T47C"));
    QCOMPARE(data->model.bandText, QStringLiteral("134 - 174MHz"));
    QCOMPARE(data->model.band.lower, qint64(13400000));
}

void CatalogueTest::firstModel() {
    const Catalogue& catalogue = Catalogue::builtIn();
    data->model = catalogue.firstModel();
    QCOMPARE(data->model.name, QStringLiteral("K-904(UHF)"));
    QCOMPARE(data->model.bandText, QStringLiteral("400 - 520MHz"));
    // 400 to 520 MHz in tens of hertz.
    QCOMPARE(data->model.band, (BandLimits{40000000, 52000000}));
}

QTEST_APPLESS_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
