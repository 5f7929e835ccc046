// The port window: twenty COM buttons as on Windows, the list of devices as elsewhere, and
// the choice reaching the status bar and the configuration file.

#include "shellfixture.h"

#include "app/editorkind.h"
#include "app/statuspanels.h"
#include "i18n/currentlanguage.h"
#include "i18n/inifile.h"
#include "i18n/languagekeys.h"
#include "linkui/portwindow.h"

#include <QtTest>
#include <QtWidgets>

namespace {

// Each name serves as both port name and location, with no description, manufacturer or USB ids.
QList<PresentPort> comPorts(const QStringList& names) {
    QList<PresentPort> ports;
    for (const QString& name : names)
        ports << PresentPort{name, name, {}, {}, {}, {}};
    return ports;
}

// One built-in serial port with no details and two USB adapters with vendor and product ids, which
// the table shows as "USB VVVV:PPPP" in upper-case hex.
QList<PresentPort> devices() {
    return {
        {"ttyS0", "/dev/ttyS0", {}, {}, {}, {}},
        {"ttyUSB0", "/dev/ttyUSB0", "USB-Serial Controller", "Prolific Technology Inc.",
         quint16(0x067B), quint16(0x2303)},
        {"ttyUSB1", "/dev/ttyUSB1", "CP2102 USB to UART Bridge Controller", "Silicon Labs",
         quint16(0x10C4), quint16(0xEA60)},
    };
}

// Buttons are named cxPort1 to cxPort20; findChild returns null when none exists, as in
// device-list mode.
QRadioButton* comButton(PortWindow& d, int n) {
    return d.findChild<QRadioButton*>(QStringLiteral("cxPort%1").arg(n));
}

QPushButton* button(QDialog& d, const char* name) {
    return d.findChild<QPushButton*>(QLatin1String(name));
}

QTableWidget* table(QDialog& d) {
    return d.findChild<QTableWidget*>(QStringLiteral("gvPorts"));
}

QLineEdit* deviceField(QDialog& d) {
    return d.findChild<QLineEdit*>(QStringLiteral("cxDevice"));
}

// Reads every column of one row; each cell must have an item.
QStringList rowTexts(QTableWidget* t, int row) {
    QStringList texts;
    for (int c = 0; c < t->columnCount(); ++c)
        texts << t->item(row, c)->text();
    return texts;
}

} // namespace

class SetPortTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void comButtonsShowWhatIsPresent_data();
    void comButtonsShowWhatIsPresent();
    void comButtonChoice_data();
    void comButtonChoice();
    void comButtonCaptionsFollowTheLanguageFile();
    void deviceListShowsWhatTheSystemKnows();
    void configuredDeviceIsChosen_data();
    void configuredDeviceIsChosen();
    void deviceChoice_data();
    void deviceChoice();
    void choiceReachesStatusBarAndConfiguration();

private:
    // the program's language before one is chosen: the windows' own texts
    const CurrentLanguage builtIn{QString()};
};

// COM25 has no button, so only 1 and 3 are enabled. Configured "Com4" still checks button 4 though
// absent and differently cased, while COM21 and ttyUSB0 check none.
void SetPortTest::comButtonsShowWhatIsPresent_data() {
    QTest::addColumn<QString>("portName");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QList<int>>("enabled");
    QTest::addColumn<int>("checked"); // 0: none
    QTest::newRow("ports 1, 3 and 25; Com4 configured")
        << "Com4" << QStringList{"COM1", "COM3", "COM25"} << QList<int>{1, 3} << 4;
    QTest::newRow("COM21 has no button") << "COM21" << QStringList{"COM1"} << QList<int>{1} << 0;
    QTest::newRow("no port present") << "COM2" << QStringList{} << QList<int>{} << 2;
    QTest::newRow("COM20 is the last button")
        << "COM20" << QStringList{"COM20"} << QList<int>{20} << 20;
    QTest::newRow("not a COM name") << "ttyUSB0" << QStringList{"COM3"} << QList<int>{3} << 0;
}

void SetPortTest::comButtonsShowWhatIsPresent() {
    QFETCH(QString, portName);
    QFETCH(QStringList, present);
    QFETCH(QList<int>, enabled);
    QFETCH(int, checked);
    AppSettings all;
    all.portName = portName;
    PortWindow d(all.portName, comPorts(present), builtIn, nullptr, PortWindow::Picker::ComButtons);
    d.show();
    // Every one of the ComButtonCount buttons shows "COM" and its number, is enabled only when
    // present, and is checked only for the configured port.
    for (int n = 1; n <= PortWindow::ComButtonCount; ++n) {
        QRadioButton* b = comButton(d, n);
        QCOMPARE(b->text(), QStringLiteral("COM%1").arg(n));
        QCOMPARE(b->isEnabled(), enabled.contains(n));
        QCOMPARE(b->isChecked(), n == checked);
    }
    // four columns of five, top to bottom
    QCOMPARE(comButton(d, 2)->x(), comButton(d, 1)->x());
    QVERIFY(comButton(d, 2)->y() > comButton(d, 1)->y());
    QVERIFY(comButton(d, 6)->x() > comButton(d, 5)->x());
    QCOMPARE(comButton(d, 6)->y(), comButton(d, 1)->y());
    QCOMPARE(d.findChild<QGroupBox*>(QStringLiteral("cxPort"))->title(),
             QStringLiteral("Communication Port"));
}

void SetPortTest::comButtonChoice_data() {
    QTest::addColumn<QString>("portName");
    QTest::addColumn<int>("click"); // 0: none
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("result");
    QTest::newRow("Ok keeps an absent port that is checked") << "COM2" << 0 << "btnOk"
                                                             << "COM2";
    QTest::newRow("Ok takes the port clicked") << "COM2" << 3 << "btnOk"
                                               << "COM3";
    QTest::newRow("Ok without a button keeps a higher port") << "COM21" << 0 << "btnOk"
                                                             << "COM21";
    QTest::newRow("Cancel keeps the port") << "COM2" << 3 << "btnCancel"
                                           << "COM2";
}

// Only COM1 and COM3 are present, so a configured COM2 is checked but disabled and clicking it is
// not possible.
void SetPortTest::comButtonChoice() {
    QFETCH(QString, portName);
    QFETCH(int, click);
    QFETCH(QString, press);
    QFETCH(QString, result);
    AppSettings all;
    all.portName = portName;
    PortWindow d(all.portName, comPorts({"COM1", "COM3"}), builtIn, nullptr,
                 PortWindow::Picker::ComButtons);
    d.show();
    if (click) QTest::mouseClick(comButton(d, click), Qt::LeftButton);
    QTest::mouseClick(button(d, qPrintable(press)), Qt::LeftButton);
    // Both Ok and Cancel close the window; chosenPort gives the configured port unless Ok follows
    // a click.
    QVERIFY(!d.isVisible());
    QCOMPARE(d.chosenPort(), result);
}

// The language file sets the caption, the button prefix "Port-" and a caption for button 1, which
// the buttons must ignore.
void SetPortTest::comButtonCaptionsFollowTheLanguageFile() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Test.Ini"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("[fSetPort]\nfSetPort.Caption=Serial\nlbName.Caption=Port-\ncxPort1.Caption=X\n");
    out.close();
    AppSettings all;
    all.portName = QStringLiteral("COM1");
    for (const int index : {0, 1}) {
        // no language chosen yet, then the file's
        CurrentLanguage language(dir.path() + u'/');
        if (index) language.choose({QStringLiteral("Test"), index});
        PortWindow d(all.portName, {}, language, nullptr, PortWindow::Picker::ComButtons);
        d.show();
        // the buttons are the prefix and their number, whatever the file says of them
        QCOMPARE(comButton(d, 1)->text(),
                 index ? QStringLiteral("Port-1") : QStringLiteral("COM1"));
        QCOMPARE(comButton(d, 17)->text(),
                 index ? QStringLiteral("Port-17") : QStringLiteral("COM17"));
        const QString caption =
            index ? QStringLiteral("Serial") : QStringLiteral("Communication Port");
        QCOMPARE(d.windowTitle(), caption);
        QCOMPARE(d.findChild<QGroupBox*>(QStringLiteral("cxPort"))->title(), caption);
    }
}

// Columns are name, description, manufacturer and USB ids; the full device path is the name cell's
// tool tip, and this picker has no COM buttons.
void SetPortTest::deviceListShowsWhatTheSystemKnows() {
    AppSettings all;
    all.portName = QStringLiteral("ttyUSB0");
    PortWindow d(all.portName, devices(), builtIn, nullptr, PortWindow::Picker::DeviceList);
    d.show();
    QTableWidget* t = table(d);
    QCOMPARE(t->rowCount(), 3);
    QCOMPARE(rowTexts(t, 0), (QStringList{"ttyS0", "", "", ""}));
    QCOMPARE(rowTexts(t, 1), (QStringList{"ttyUSB0", "USB-Serial Controller",
                                          "Prolific Technology Inc.", "USB 067B:2303"}));
    QCOMPARE(rowTexts(t, 2).last(), QStringLiteral("USB 10C4:EA60"));
    QCOMPARE(t->item(1, 0)->toolTip(), QStringLiteral("/dev/ttyUSB0"));
    QVERIFY(!comButton(d, 1));
}

void SetPortTest::configuredDeviceIsChosen_data() {
    QTest::addColumn<QString>("portName");
    QTest::addColumn<int>("row"); // -1: none
    QTest::newRow("by name") << "ttyUSB0" << 1;
    QTest::newRow("by path") << "/dev/ttyUSB1" << 2;
#ifndef Q_OS_WIN
    // Outside Windows, COM1 maps to the first built-in port, row 0 (ttyS0).
    QTest::newRow("COM1 is the first built-in port") << "COM1" << 0;
#endif
    QTest::newRow("a device no list shows") << "/dev/pts/7" << -1;
}

// The window is made active so focus is tracked, and QTRY_COMPARE waits until focus settles on the
// table or on the field.
void SetPortTest::configuredDeviceIsChosen() {
    QFETCH(QString, portName);
    QFETCH(int, row);
    AppSettings all;
    all.portName = portName;
    PortWindow d(all.portName, devices(), builtIn, nullptr, PortWindow::Picker::DeviceList);
    d.show();
    QApplication::setActiveWindow(&d);
    const QList<QTableWidgetItem*> selected = table(d)->selectedItems();
    QCOMPARE(selected.isEmpty() ? -1 : selected.first()->row(), row);
    // the field shows the setting as it is
    QCOMPARE(deviceField(d)->text(), portName);
    // with no row chosen, what the user types replaces the setting
    QTRY_COMPARE(QApplication::focusWidget(),
                 row < 0 ? static_cast<QWidget*>(deviceField(d)) : table(d));
}

void SetPortTest::deviceChoice_data() {
    QTest::addColumn<QString>("portName");
    QTest::addColumn<int>("row");              // -1: none clicked
    QTest::addColumn<QString>("typed");        // replaces the field's text when not null
    QTest::addColumn<QString>("press");        // a button, or "double-click" on the row
    QTest::addColumn<QList<Answer>>("answer"); // to "the device is not there"; none: not asked
    QTest::addColumn<QString>("result");       // empty: the window stays open
    QTest::newRow("a listed port")
        << "ttyS0" << 2 << QString() << "btnOk" << QList<Answer>{} << "ttyUSB1";
    QTest::newRow("double-click on a port")
        << "ttyS0" << 1 << QString() << "double-click" << QList<Answer>{} << "ttyUSB0";
    // a device no list shows, as a pseudo-terminal; /dev/null is there on every machine
    QTest::newRow("a device path typed in") << "ttyS0" << -1 << "/dev/null"
                                            << "btnOk" << QList<Answer>{} << "/dev/null";
    QTest::newRow("a device typed that is not there: kept on Yes")
        << "ttyS0" << 1 << "  /dev/k904-none "
        << "btnOk" << QList<Answer>{Answer::Yes} << "/dev/k904-none";
    QTest::newRow("a device typed that is not there: No goes back to the field")
        << "ttyS0" << -1 << "/dev/k904-none"
        << "btnOk" << QList<Answer>{Answer::No} << "";
    QTest::newRow("a name typed that is not there")
        << "ttyS0" << 1 << "ttyK904"
        << "btnOk" << QList<Answer>{Answer::Yes} << "ttyK904";
    QTest::newRow("a port no longer present stays, unasked")
        << "ttyUSB9" << -1 << QString() << "btnOk" << QList<Answer>{} << "ttyUSB9";
    QTest::newRow("an empty field keeps the port") << "ttyS0" << -1 << ""
                                                   << "btnOk" << QList<Answer>{} << "ttyS0";
    QTest::newRow("Cancel keeps the port") << "ttyS0" << 2 << "/dev/k904-none"
                                           << "btnCancel" << QList<Answer>{} << "ttyS0";
}

// Clicking the row's second column must copy the device name into the field, and a double-click on
// it accepts the window. Typing first selects all, so the keys replace the text; an empty entry is
// made with Delete.
void SetPortTest::deviceChoice() {
    QFETCH(QString, portName);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, press);
    QFETCH(QList<Answer>, answer);
    QFETCH(QString, result);
    ScriptedMessages messages;
    // The scripted message box answers the "not there" question with these, in order.
    messages.answers.assign(answer.begin(), answer.end());
    AppSettings all;
    all.portName = portName;
    PortWindow d(all.portName, devices(), builtIn, nullptr, PortWindow::Picker::DeviceList);
    d.show();
    QTableWidget* t = table(d);
    if (row >= 0) {
        const QRect cell = t->visualItemRect(t->item(row, 1));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(deviceField(d)->text(), devices()[row].name);
        if (press == QLatin1String("double-click"))
            QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, cell.center());
    }
    if (!typed.isNull()) {
        deviceField(d)->selectAll();
        if (typed.isEmpty())
            QTest::keyClick(deviceField(d), Qt::Key_Delete);
        else
            QTest::keyClicks(deviceField(d), typed);
    }
    if (press != QLatin1String("double-click"))
        QTest::mouseClick(button(d, qPrintable(press)), Qt::LeftButton);
    if (!answer.isEmpty()) {
        const QString device = deviceField(d)->text().trimmed();
        // A name without '/' is looked for under /dev, so "ttyK904" is asked about as
        // "/dev/ttyK904"; trimming turns "  /dev/k904-none " into "/dev/k904-none".
        const QString location =
            device.startsWith(u'/') ? device : QStringLiteral("/dev/") + device;
        QCOMPARE(messages.texts, QStringList{QStringLiteral("The device %1 is not there. Do you "
                                                            "want to keep it as the port?")
                                                 .arg(location)});
    } else {
        QCOMPARE(messages.texts, QStringList());
    }
    // An empty result means the window stays open after No, and chosenPort then still gives the
    // setting.
    QCOMPARE(d.isVisible(), result.isEmpty());
    QCOMPARE(d.chosenPort(), result.isEmpty() ? portName : result);
}

// The fixture offers two ports; the script selects the second row and presses Ok, returning the
// result the window ended with.
void SetPortTest::choiceReachesStatusBarAndConfiguration() {
    ShellFixture f(true, {QStringLiteral("ttyUSB0"), QStringLiteral("ttyUSB1")});
    f.desktop.dialogScript = [](QDialog& d) {
        d.show();
        table(d)->selectRow(1);
        QTest::mouseClick(button(d, "btnOk"), Qt::LeftButton);
        return d.result();
    };
    f.frame->toolbarButton(command::CommunicationPort)->click();
    QCOMPARE(f.log, (QStringList{"end-cell-editing", "dialog:fSetPort"}));
    QCOMPARE(f.settings().portName(), QStringLiteral("ttyUSB1"));
    QCOMPARE(f.frame->statusPanels()->panelText(3), QStringLiteral("Port: ttyUSB1"));

    // Exiting writes the configuration, so the chosen port is read back from the Com key of the
    // SysInfo section.
    f.frame->action(command::Exit)->trigger();
    QVERIFY(!f.frame->isVisible());
    const IniFile config(f.programDir() + QStringLiteral("SysInfo.Ini"));
    QCOMPARE(config.readString(QStringLiteral("SysInfo"), QStringLiteral("Com"), {}),
             QStringLiteral("ttyUSB1"));
}

QTEST_MAIN(SetPortTest)
#include "tst_setport.moc"
