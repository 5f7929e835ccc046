#include "channelfixture.h"

#include "editors/channelcolumns.h"
#include "editors/channeleditor.h"
#include "editors/channelgrid.h"
#include "editors/channeltablemodel.h"
#include "editors/channeltablewindow.h"
#include "editors/dtmfwindow.h"
#include "editors/keyfunctionwindow.h"
#include "editors/optionalfunctionwindow.h"
#include "editors/passwordwindow.h"
#include "editors/radioinfowindow.h"
#include "editors/scanwindow.h"
#include "editors/voxwindow.h"
#include "model/addresses.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QtTest>

// A user who only looks: every control of every editor window is clicked into and tabbed
// through, on a new image and on one holding stored forms the windows would not write
// themselves. Nothing may change: no byte, no undo step, no unsaved mark.
namespace {

QByteArray hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Bytes a radio or an older file can hold and that the image normalisation keeps.
void craft(TestHost& host) {
    // channel 1: RX 446.00700 (off the raster), TX 399.00000 (below the band), RX tone
    // 2A 87 (shown D72AN, not octal), TX tone 00 00, an unusual mix of flags
    host.poke(addr::channelRecord(1), hex("00 07 60 44 00 00 90 39 2A 87 00 00 55 00 00 00"));
    // channel 2: in use without TX frequency
    host.poke(addr::channelRecord(2), hex("00 50 62 44 FF FF FF FF 85 08 FF FF 3C FF FF FF"));
    // channel 3: not in use, with the flags and tones a radio left behind
    host.poke(addr::channelRecord(3), hex("FF FF FF FF 00 00 60 44 70 06 23 80 08 00 00 00"));
    // FM scan lower bound 88.025 MHz (an odd count the window never writes)
    host.poke(addr::FmScanLower, hex("C1 0D"));
    // signalling byte with bits 6-7 set (a store of the DTMF window clears them), mode EOT
    host.poke(addr::DtmfSignalling, hex("C1"));
    // a begin-of-transmission code of odd length: "123"
    host.poke(addr::DtmfBotLength, hex("03"));
    host.poke(addr::DtmfBotCode, hex("12 3F"));
    // VOX gain byte 17 (above the list's nine levels, kept by the normalisation: OFF by
    // its bit 0), TX inhibit and the option flags with every bit set that they keep,
    // KEY-1 "Warm-Long" and KEY-2 the list's last-but-one entry
    host.poke(addr::VoxGain, hex("11"));
    host.poke(addr::TxInhibit, hex("FE"));
    host.poke(addr::OptionFlags, hex("FF"));
    host.poke(addr::Key1Function, hex("05"));
    host.poke(addr::Key2Function, hex("04"));
}

QByteArray imageBytes(const TestHost& host) {
    return host.bytes(0, addr::ImageSize);
}

void closePopups() {
    while (QWidget* popup = QApplication::activePopupWidget()) {
        QTest::keyClick(popup, Qt::Key_Escape);
        QCoreApplication::processEvents();
    }
}

// Controls a click focuses without changing them: fields, lists, the channel number.
// Buttons and check boxes change what they show when clicked, so they are tabbed only.
QList<QWidget*> clickable(QWidget* window) {
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::ClickFocus)) continue;
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractItemView*>(w)) continue;
        // the field inside an editable list or a spin box is clicked through its owner
        if (qobject_cast<QComboBox*>(w->parentWidget()) ||
            qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
            continue;
        controls << w;
    }
    return controls;
}

void clickThrough(QWidget* window) {
    for (QWidget* control : clickable(window)) {
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
        QCoreApplication::processEvents();
        closePopups();
    }
}

void tabThrough(QWidget* window, int presses) {
    window->setFocus();
    for (int i = 0; i < presses; ++i) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : window, Qt::Key_Tab);
        QCoreApplication::processEvents();
        closePopups();
    }
}

} // namespace

class FocusWalkTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestHost> host;
    std::unique_ptr<NotedMessages> messages;
    QByteArray before;

    void verifyNothingChanged() {
        QCOMPARE(imageBytes(*host).toHex(' '), before.toHex(' '));
        QVERIFY2(!host->document().canUndo(), qPrintable(host->document().undoText()));
        QVERIFY(!host->document().isModified());
        QCOMPARE(messages->texts, QStringList());
    }

    template <typename W> std::unique_ptr<W> show() {
        auto window = std::make_unique<W>(*host);
        window->show();
        QApplication::setActiveWindow(window.get());
        [&] { QVERIFY(QTest::qWaitForWindowActive(window.get())); }();
        return window;
    }

    template <typename W> void walkWindow() {
        auto window = show<W>();
        clickThrough(window.get());
        tabThrough(window.get(), 2 * window->template findChildren<QWidget*>().size());
        window.reset();
        verifyNothingChanged();
    }

private Q_SLOTS:
    void initTestCase_data() {
        QTest::addColumn<bool>("crafted");
        QTest::newRow("new image") << false;
        QTest::newRow("crafted image") << true;
    }
    void init() {
        QFETCH_GLOBAL(bool, crafted);
        host = std::make_unique<TestHost>();
        messages = std::make_unique<NotedMessages>();
        if (crafted) craft(*host);
        before = imageBytes(*host);
    }
    void cleanup() {
        messages.reset();
        host.reset();
    }

    void channelTableCells() {
        auto window = show<ChannelTableWindow>();
        ChannelGrid* grid = window->grid();
        ChannelTableModel* model = window->model();
        // clicking a cell opens its editor (a fixed list drops down); the next click
        // closes it again
        for (int row = 0; row < model->rowCount(); ++row)
            for (int column = chcol::RxFreq; column < chcol::Count; ++column) {
                if (grid->isColumnHidden(column)) continue;
                const QModelIndex index = model->index(row, column);
                grid->scrollTo(index);
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                                  grid->visualRect(index).center());
                QCoreApplication::processEvents();
                closePopups();
            }
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(model->index(0, chcol::Number)).center());
        // F2 opens a cell for typing, Tab leaves it for the next
        grid->setCurrentIndex(model->index(0, chcol::RxFreq));
        grid->setFocus();
        const auto focused = [&] {
            if (!QApplication::focusWidget()) {
                // offscreen, a closed list can stay the active window
                QApplication::setActiveWindow(window.get());
                grid->setFocus();
            }
            return QApplication::focusWidget();
        };
        for (int i = 0; i < model->rowCount() * chcol::Count; ++i) {
            QTest::keyClick(focused(), Qt::Key_F2);
            closePopups();
            QTest::keyClick(focused(), Qt::Key_Tab);
            QCoreApplication::processEvents();
        }
        window.reset();
        verifyNothingChanged();
    }

    void channelEditWindow() {
        for (int channel : {1, 2, 3}) {
            host->selection().select(channel);
            auto window = show<ChannelEditor>();
            clickThrough(window.get());
            tabThrough(window.get(), 40);
            QCOMPARE(host->selection().current(), channel);
            window.reset();
            verifyNothingChanged();
        }
    }

    void keyWindow() { walkWindow<KeyFunctionWindow>(); }
    void optionWindow() { walkWindow<OptionalFunctionWindow>(); }
    void voxWindow() { walkWindow<VoxWindow>(); }
    void scanWindow() { walkWindow<ScanWindow>(); }
    void dtmfWindow() { walkWindow<DtmfWindow>(); }
    void radioInformationWindow() { walkWindow<RadioInfoWindow>(); }
    void passwordWindow() { walkWindow<PasswordWindow>(); }
};

QTEST_MAIN(FocusWalkTest)
#include "tst_focuswalk.moc"
