/*
 * Lets the user pick the serial port in one of two forms, chosen by the Picker passed to the
 * constructor: a grid of COM radio buttons, or a table of the present devices with a field where
 * any device can be typed. The constructor builds only that form, with English captions and no
 * data. The first showEvent fills it once: it sets the button captions from the translated prefix,
 * enables the buttons of present ports or fills the table rows, and marks the configured port. Ok
 * goes through acceptChoice, which sets chosenPort_ and accepts; Cancel rejects and leaves
 * chosenPort_ as the configured port.
 */
#include "portwindow.h"

#include "link/portname.h"

#include "i18n/currentlanguage.h"
#include "i18n/languagekeys.h"
#include "i18n/tag.h"
#include "i18nui/msgbox.h"
#include "i18nui/okcancel.h"
#include "i18nui/plaintext.h"
#include "i18nui/translate.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Column indices of the device table; ColumnCount, kept last, sizes both the table and each row's
// array of texts.
enum Column { PortColumn, DescriptionColumn, ManufacturerColumn, UsbIdColumn, ColumnCount };
}

// chosenPort_ starts as the configured port, so Cancel, or Ok with nothing picked, gives back the
// configured one.
PortWindow::PortWindow(const QString& configuredPort, const QList<PresentPort>& present,
                       const CurrentLanguage& language, QWidget* parent, Picker picker)
    : QDialog(parent), configuredPort_(configuredPort), chosenPort_(configuredPort),
      present_(present), language_(language), picker_(picker) {
    setObjectName(QLatin1String(langkey::Port));
    setWindowTitle(QStringLiteral("Communication Port"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // its caption is the window's own, set when shown
    portBox_ = new QGroupBox(QStringLiteral("Port"), this);
    portBox_->setObjectName(QStringLiteral("cxPort"));
    setTag(portBox_, tag::NotTranslated);
    if (picker_ == Picker::ComButtons)
        buildComButtons();
    else
        buildDeviceList();

    // The Ok and Cancel widgets come back as a row and are placed under the port box below.
    const OkCancelButtons buttons = makeOkCancelButtons(this);
    okButton_ = buttons.ok;
    cancelButton_ = buttons.cancel;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(14);
    layout->addWidget(portBox_);
    layout->addLayout(buttons.row);
    // SetFixedSize makes the window take its layout's size hint, so the user cannot resize it and
    // it follows the picker's own fixed or hinted size.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Ok goes through acceptChoice and not straight to accept, so the choice is read first and a
    // typed device that is absent can be questioned.
    connect(okButton_, &QPushButton::clicked, this, &PortWindow::acceptChoice);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

void PortWindow::buildComButtons() {
    auto* grid = new QGridLayout(portBox_);
    grid->setHorizontalSpacing(24);
    // the captions come when the window is shown; every column is as wide as "COM20"
    const int width = QRadioButton(QStringLiteral("COM20")).sizeHint().width();
    // Example: n = 7 lands in row 6 % 5 = 1, column 6 / 5 = 1; n = 20 lands in row 4, column 3.
    for (int n = 1; n <= ComButtonCount; ++n) {
        auto* button = new QRadioButton(portBox_);
        button->setObjectName(QStringLiteral("cxPort%1").arg(n));
        button->setMinimumWidth(width);
        // Every button starts disabled; fillOnFirstShow enables only those whose COM number is
        // among the present ports.
        button->setEnabled(false);
        // four columns of five, top to bottom
        grid->addWidget(button, (n - 1) % 5, (n - 1) / 5);
        comButtons_ << button;
    }
}

void PortWindow::buildDeviceList() {
    // The table starts with no rows; fillOnFirstShow adds one for each present port.
    portTable_ = new QTableWidget(0, ColumnCount, portBox_);
    portTable_->setObjectName(QStringLiteral("gvPorts"));
    portTable_->setHorizontalHeaderLabels({QStringLiteral("Port"), QStringLiteral("Description"),
                                           QStringLiteral("Manufacturer"),
                                           QStringLiteral("USB ID")});
    portTable_->verticalHeader()->hide();
    portTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    portTable_->setSelectionMode(QAbstractItemView::SingleSelection);
    portTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list for the device field and the buttons; the arrows pick a port
    portTable_->setTabKeyNavigation(false);
    portTable_->setWordWrap(false);
    // Rows are the font's height plus 8 pixels, whatever the style's default row height is.
    portTable_->verticalHeader()->setDefaultSectionSize(portTable_->fontMetrics().height() + 8);
    // what the system calls the device takes the room that is left
    portTable_->horizontalHeader()->setSectionResizeMode(DescriptionColumn, QHeaderView::Stretch);
    portTable_->horizontalHeader()->setHighlightSections(false);
    portTable_->setFixedSize(580, 200);

    deviceLabel_ = new QLabel(QStringLiteral("&Device:"), portBox_);
    deviceLabel_->setObjectName(QStringLiteral("lbDevice"));
    deviceEdit_ = new QLineEdit(portBox_);
    deviceEdit_->setObjectName(QStringLiteral("cxDevice"));
    deviceEdit_->setPlaceholderText(QStringLiteral("/dev/ttyUSB0"));
    // The buddy makes the "&Device:" shortcut, Alt+D, put the focus in the field.
    deviceLabel_->setBuddy(deviceEdit_);

    auto* device = new QHBoxLayout;
    device->addWidget(deviceLabel_);
    device->addWidget(deviceEdit_, 1);
    auto* layout = new QVBoxLayout(portBox_);
    layout->addWidget(portTable_);
    layout->addLayout(device);

    // A selected row copies its name into the field; a double-click accepts through the same check
    // that Ok uses.
    connect(portTable_, &QTableWidget::itemSelectionChanged, this, &PortWindow::showSelectedDevice);
    connect(portTable_, &QTableWidget::cellDoubleClicked, this, &PortWindow::acceptChoice);
}

void PortWindow::showEvent(QShowEvent* event) {
    // shown_ makes the fill run on the first show only, so showing the window again neither adds
    // rows a second time nor undoes what the user picked.
    if (!shown_) {
        shown_ = true;
        fillOnFirstShow();
    }
    QDialog::showEvent(event);
}

// Translates the whole form from `source`, then returns the lbName caption looked up under this
// window's object name, with "Port:" given as the default.
QString PortWindow::translate(TextSource& source) {
    translateForm(this, source, true);
    return translatedCaption(source, objectName(), QStringLiteral("lbName"),
                             QStringLiteral("Port:"));
}

void PortWindow::fillOnFirstShow() {
    // the buttons read "COM1".. in English; a language file names the prefix
    QString prefix = QStringLiteral("COM");
    // With no language chosen the captions and the "COM" prefix stay in English.
    if (language_.isChosen()) {
        WindowTextSource source(language_.texts());
        prefix = translate(source);
    }
    for (int n = 1; n <= comButtons_.size(); ++n)
        comButtons_[n - 1]->setText(prefix + QString::number(n));
    // The box takes the window title, which the translation above may have changed.
    portBox_->setTitle(windowTitle());

    // Example: a present "COM3" enables the third button. A configured "COM25" is out of range, so
    // no button is checked, and Ok without a click keeps "COM25".
    if (picker_ == Picker::ComButtons) {
        for (const PresentPort& port : present_)
            if (const auto n = comPortNumber(port.name); n && *n >= 1 && *n <= ComButtonCount)
                comButtons_[*n - 1]->setEnabled(true);
        // the configured port stays chosen even when it is not present now
        if (const auto n = comPortNumber(configuredPort_); n && *n >= 1 && *n <= ComButtonCount)
            comButtons_[*n - 1]->setChecked(true);
        return;
    }

    // Rows follow present_'s order, so a row index is also an index into present_;
    // showSelectedDevice relies on this.
    portTable_->setRowCount(int(present_.size()));
    for (int row = 0; row < present_.size(); ++row) {
        const PresentPort& port = present_[row];
        const QString texts[ColumnCount] = {port.name, port.description, port.manufacturer,
                                            usbIdText(port)};
        for (int c = 0; c < ColumnCount; ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            // The port cell's tooltip shows the port's location rather than its name; the other
            // cells repeat their own text, which may be cut off in the column.
            item->setToolTip(plainToolTip(c == PortColumn ? port.location : texts[c]));
            portTable_->setItem(row, c, item);
        }
    }
    // The description column stretches, so only the other three are sized: content width plus 12,
    // bounded to 90..180 pixels. For example 60 gives 90, 150 gives 162 and 200 gives 180.
    for (const int c : {PortColumn, ManufacturerColumn, UsbIdColumn}) {
        portTable_->resizeColumnToContents(c);
        portTable_->setColumnWidth(c, qBound(90, portTable_->columnWidth(c) + 12, 180));
    }
    // the configured port, by its name or by the device it stands for ("COM1" is ttyS0)
    const QString location = portSystemLocation(configuredPort_);
    // Under single selection each selectRow replaces the last one, so when several rows match, the
    // last of them ends up selected.
    for (int row = 0; row < present_.size(); ++row)
        if (present_[row].name == configuredPort_ || present_[row].location == location)
            portTable_->selectRow(row);
    // This has to follow the selection: selectRow fires showSelectedDevice, which writes the row's
    // name, and this line puts the configured text back (for example "COM1" where the row lists
    // its device).
    deviceEdit_->setText(configuredPort_);
    // with no port of the list chosen, the user most likely types one
    if (portTable_->selectedItems().isEmpty()) {
        deviceEdit_->selectAll();
        deviceEdit_->setFocus();
    } else {
        portTable_->setFocus();
    }
}

// With the selection cleared, the field keeps its text.
void PortWindow::showSelectedDevice() {
    const QList<QTableWidgetItem*> selected = portTable_->selectedItems();
    if (!selected.isEmpty()) deviceEdit_->setText(present_[selected.first()->row()].name);
}

// Buttons under one parent are auto-exclusive, so at most one is checked; with none checked
// chosenPort_ keeps its value. The stored name always uses "COM", whatever prefix the captions
// show.
void PortWindow::acceptChoice() {
    if (picker_ == Picker::ComButtons) {
        for (int n = 1; n <= comButtons_.size(); ++n)
            if (comButtons_[n - 1]->isChecked()) chosenPort_ = QStringLiteral("COM%1").arg(n);
    } else {
        const QString typed = deviceEdit_->text().trimmed();
        // a typed device that is not there would fail only at the next read; say so now,
        // but let the user keep it (a cable about to be plugged in, say)
        const bool listed = std::any_of(present_.cbegin(), present_.cend(),
                                        [&](const PresentPort& p) { return p.name == typed; });
        // The question comes only for a text that is not empty, differs from the configured port,
        // is not listed and names no existing device. Retyping the configured port asks nothing,
        // even when it is absent.
        if (!typed.isEmpty() && typed != configuredPort_ && !listed && !portDeviceExists(typed)) {
            const Language& messages = language_.messages();
            const QString text = QString(messages.keepMissingDevice).arg(portSystemLocation(typed));
            // Any answer but Yes leaves the window open, with the typed text selected for
            // correction.
            if (showMessage(messages, text, BoxKind::Question) != Answer::Yes) {
                deviceEdit_->setFocus();
                deviceEdit_->selectAll();
                return;
            }
        }
        // An empty field keeps chosenPort_, which is the configured port at this point.
        if (!typed.isEmpty()) chosenPort_ = typed;
    }
    accept();
}
