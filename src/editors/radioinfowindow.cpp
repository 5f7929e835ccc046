/*
 * Shows the model, band, serial number and the two stored times in read-only edits filled by
 * loadFields, and lets the serial number be stored only in factory mode. addField makes each edit
 * and pairs it with its label in a new grid row. The bytes from the serial number to the end of
 * the image are watched, so an undo or redo touching them reloads every field.
 */
#include "radioinfowindow.h"

#include "characterfilter.h"
#include "editorhost.h"

#include "i18n/languagekeys.h"
#include "model/addresses.h"
#include "model/catalogue.h"
#include "model/document.h"
#include "model/settings.h"
#include "model/valuecodecs.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kSerialLength = 16;

// Read-only fields look like the window around them, not like something to type into.
void showReadOnly(QLineEdit* edit, bool readOnly) {
    edit->setReadOnly(readOnly);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base,
                     readOnly ? palette.color(QPalette::Button) : QPalette().color(QPalette::Base));
    edit->setPalette(palette);
}

QString dateTimeAt(const Image& image, int address) {
    // Reads DateTimeFieldSize bytes starting at address, so the address must leave that many bytes
    // in the image.
    return bytesToDateTime(
        std::span<const quint8>(image.data() + address, addr::DateTimeFieldSize));
}

} // namespace

RadioInfoWindow::RadioInfoWindow(EditorHost& host)
    : SettingsWindow(host, settingwindow::RadioInformation) {
    QGridLayout* grid = newGrid();
    grid->setColumnMinimumWidth(1, 220);
    modelEdit_ = addField("cxModel", addLabel(langkey::ModelLabel.key, langkey::ModelLabel.english), grid);
    bandEdit_ = addField("cxFreq", addLabel(langkey::BandLabel.key, langkey::BandLabel.english), grid);
    // Dereferenced without a check, so the settings table must hold the serial setting.
    const Setting& serial = *findSetting(setting::Serial);
    serialLabel_ = addLabel(settingLabelName(serial), QString::fromUtf8(serial.shown.labelText));
    serialEdit_ = addField(serial.shown.control, serialLabel_, grid);
    writeTimeEdit_ = addField("cxRadioTime", addLabel(langkey::WriteTimeLabel.key, langkey::WriteTimeLabel.english), grid);
    leaveFactoryTimeEdit_ =
        addField("cxLeaveTime", addLabel(langkey::LeaveFactoryTimeLabel.key,
                                                      langkey::LeaveFactoryTimeLabel.english), grid);
    // any characters, shown in upper case; punctuation is kept but reads back as a space
    serialEdit_->setValidator(
        new CharacterFilter([](QChar) { return true; }, kSerialLength, true, serialEdit_));
    // textEdited fires only for the user's typing, not for setText in loadFields, so loading never
    // stores a serial number.
    connect(serialEdit_, &QLineEdit::textEdited, this, &RadioInfoWindow::storeSerial);
    // the serial number, the write time and the leave-factory time end the image
    watch(addr::SerialNumber, addr::ImageSize - addr::SerialNumber);

    layOut(grid);
}

QLineEdit* RadioInfoWindow::addField(const char* name, QLabel* label, QGridLayout* grid) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    // Every field starts read-only; loadFields makes the serial field editable in factory mode.
    showReadOnly(edit, true);
    label->setBuddy(edit);
    addRow(grid, label, edit);
    return edit;
}

void RadioInfoWindow::loadFields() {
    const Image& image = host_.document().image();
    modelEdit_->setText(host_.document().model().name);
    bandEdit_->setText(host_.document().model().bandText);
    // Decided on every load rather than once at construction, so the serial field follows the
    // catalogue's current factory mode.
    showReadOnly(serialEdit_, !host_.catalogue().factoryMode());
    serialEdit_->setText(settingText(image, *findSetting(setting::Serial)));
    writeTimeEdit_->setText(dateTimeAt(image, addr::WriteTime));
    leaveFactoryTimeEdit_->setText(dateTimeAt(image, addr::LeaveFactoryTime));
}

void RadioInfoWindow::storeSerial(const QString& text) {
    // only the factory gives radios their serial numbers
    if (isLoading() || !host_.catalogue().factoryMode()) return;
    // The label's current text names the undo step, so the name follows the window's translation.
    store(::storeSerial(*findSetting(setting::Serial), text), serialLabel_->text());
}
