/*
 * Checks the accelerator helpers against table rows. acceleratorOf reads the key a caption marks
 * with one ampersand. withoutAccelerator gives the caption as plain words. withAccelerator marks a
 * key on a caption that has none, given the keys already taken. Each test slot takes its rows from
 * the _data slot of the same name, so a new case is one more newRow. Latin captions are marked
 * inside a word. Chinese captions get a bracketed Latin letter, as the expected strings show.
 */
#include "i18n/accelerator.h"

#include <QtTest>

// The key a caption answers to, the caption as words, and the key given to a caption that
// has none, in English and in Chinese.
class AcceleratorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A doubled ampersand is a literal one and never marks a key, so "R&&D &Notes" answers to N,
    // not D. The key column is upper case even when the marked letter is lower case.
    void readsAndStrips_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("words");
        QTest::newRow("first letter") << "&Open"
                                      << "O"
                                      << "Open";
        QTest::newRow("inside a word") << "E&xport Channels..."
                                       << "X"
                                       << "Export Channels...";
        QTest::newRow("ampersand only") << "Save && Close"
                                        << ""
                                        << "Save & Close";
        QTest::newRow("after an ampersand") << "R&&D &Notes"
                                            << "N"
                                            << "R&D Notes";
        // A bracketed mark is removed with its brackets, and a full-width colon after it stays.
        QTest::newRow("chinese brackets") << "导出信道(&E)..."
                                          << "E"
                                          << "导出信道...";
        QTest::newRow("chinese before a colon") << "设备(&D)："
                                                << "D"
                                                << "设备：";
        QTest::newRow("lower case key") << "Ne&xt"
                                        << "X"
                                        << "Next";
        QTest::newRow("none") << "Port:"
                              << ""
                              << "Port:";
    }
    void readsAndStrips() {
        QFETCH(QString, caption);
        QFETCH(QString, key);
        QFETCH(QString, words);
        // The key is made into a QString and any null character is removed, so a caption with no
        // key compares equal to an empty key column.
        QCOMPARE(QString(acceleratorOf(caption)).remove(QChar()), key);
        QCOMPARE(withoutAccelerator(caption), words);
    }

    // Taken keys are upper-case letters, one per character. The rows give this order of choice:
    // the caption's first letter, then the first letter of a later word, then any free letter in
    // the caption.
    void givesAFreeKey_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QString>("given");
        QTest::newRow("first letter free") << "Squelch Level"
                                           << ""
                                           << "&Squelch Level";
        QTest::newRow("next word's first letter") << "Squelch Level"
                                                  << "S"
                                                  << "Squelch &Level";
        QTest::newRow("any free letter") << "Squelch Level"
                                         << "SL"
                                         << "S&quelch Level";
        // An existing mark is kept even when its key is already taken.
        QTest::newRow("kept as it is") << "&Close"
                                       << "C"
                                       << "&Close";
        QTest::newRow("a number has none") << "67.0"
                                           << ""
                                           << "67.0";
        // With no Latin letter in the caption, the first free letter of the alphabet is added in
        // brackets. A and B are taken here, so the caption gets C.
        QTest::newRow("chinese: first free of the alphabet") << "静噪等级"
                                                             << "AB"
                                                             << "静噪等级(&C)";
        QTest::newRow("chinese: its own latin letter") << "DTMF 侧音"
                                                       << ""
                                                       << "DTMF 侧音(&D)";
        // The bracketed key goes in front of a trailing colon or dots, where withoutAccelerator
        // expects it.
        QTest::newRow("chinese: before the colon") << "语言："
                                                   << ""
                                                   << "语言(&A)：";
        QTest::newRow("chinese: before the dots") << "关于..."
                                                  << ""
                                                  << "关于(&A)...";
        QTest::newRow("every letter taken") << "Ab"
                                            << "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                            << "Ab";
    }
    void givesAFreeKey() {
        QFETCH(QString, caption);
        QFETCH(QString, taken);
        QFETCH(QString, given);
        QSet<QChar> keys;
        for (QChar c : taken)
            keys.insert(c);
        QCOMPARE(withAccelerator(caption, keys), given);
    }
};

QTEST_MAIN(AcceleratorTest)
#include "tst_accelerator.moc"
