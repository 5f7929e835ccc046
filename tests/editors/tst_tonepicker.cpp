#include "editors/tonepicker.h"

#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

class ToneOptionTest : public QObject {
    Q_OBJECT

private:
    static QRect cellRect(QTableWidget* table, int row, int column) {
        return table->visualRect(table->model()->index(row, column));
    }
    static void doubleClick(QTableWidget* table, int row, int column) {
        const QPoint at = cellRect(table, row, column).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
    }

private Q_SLOTS:
    void splitsEntries_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("ctcss") << "01-67.0-XZ" << QStringList{"01", "67.0", "XZ"};
        QTest::newRow("dcs") << "1-D023" << QStringList{"1", "D023", "D023"};
        QTest::newRow("empty") << "" << QStringList{"", "", ""};
    }
    void splitsEntries() {
        QFETCH(QString, entry);
        QFETCH(QStringList, parts);
        const TonePicker::Parts p = TonePicker::SplitToneEntry(entry);
        QCOMPARE((QStringList{p.first, p.value, p.name}), parts);
    }

    void tablesHoldTheTones() {
        TonePicker picker({}, false);
        QTableWidget* ctcss = picker.Table(0);
        QCOMPARE(ctcss->item(0, 1)->text(), QStringLiteral("67.0"));
        QCOMPARE(ctcss->item(5, 13)->text(), QStringLiteral("254.1")); // the 42nd tone
        QCOMPARE(ctcss->item(6, 13)->text(), QString());
        QCOMPARE(ctcss->columnWidth(0), 32);
        QVERIFY(ctcss->columnWidth(1) >= 43);
        QCOMPARE(ctcss->item(0, 0)->background().color(), QColor(249, 141, 227));
        QTableWidget* dcsI = picker.Table(2);
        QCOMPARE(dcsI->item(0, 1)->text(), QStringLiteral("D023I"));
        QCOMPARE(dcsI->item(7, 15)->text(), QStringLiteral("D754I")); // the 85th code
        QCOMPARE(picker.Table(1)->item(10, 3)->text(), QStringLiteral("D143N"));
        QVERIFY(picker.Button(0)->isChecked());
        QVERIFY(ctcss->isVisibleTo(&picker));
    }

    void picking_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("tone");
        QTest::newRow("ctcss tone") << 0 << 0 << 1 << true << "67.0";
        QTest::newRow("dcs inverted") << 2 << 0 << 1 << true << "D023I";
        QTest::newRow("index column") << 0 << 0 << 0 << false << "";
        QTest::newRow("code name column") << 0 << 2 << 2 << false << "";
        QTest::newRow("dcs number column") << 1 << 3 << 0 << false << "";
        QTest::newRow("empty cell at the end") << 2 << 10 << 15 << true << "";
    }
    void picking() {
        QFETCH(int, list);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(bool, closes);
        QFETCH(QString, tone);
        TonePicker picker({}, false);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QTest::mouseClick(picker.Button(list), Qt::LeftButton);
        doubleClick(picker.Table(list), row, column);
        QCOMPARE(picker.isVisible(), !closes);
        QCOMPARE(picker.SelectedTone(), tone);
    }

    void enterPicksTheCurrentCell() {
        TonePicker picker({}, false);
        picker.show();
        picker.Button(1)->click();
        picker.Table(1)->setCurrentCell(3, 3);
        QTest::keyClick(picker.Table(1), Qt::Key_Return);
        QCOMPARE(picker.SelectedTone(), QStringLiteral("D114N"));
        QCOMPARE(picker.result(), int(QDialog::Accepted));
    }

    void translatesFromTheLanguageFile() {
        TonePicker picker(QStringLiteral(K904_RESOURCES "/Chinese.Ini"), true);
        QCOMPARE(picker.windowTitle(), QStringLiteral("信道亚音选择"));
        picker.Button(2)->click();
        QVERIFY(picker.findChild<QWidget*>(QStringLiteral("gbList")));
        QVERIFY(picker.Table(2)->isVisibleTo(&picker));
    }
};

QTEST_MAIN(ToneOptionTest)
#include "tst_tonepicker.moc"
