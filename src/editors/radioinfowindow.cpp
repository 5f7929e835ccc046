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
    return BytesToDateTime(
        std::span<const quint8>(image.data() + address, addr::DateTimeFieldSize));
}

} // namespace

RadioInfoWindow::RadioInfoWindow(EditorHost& host)
    : SettingsWindow(host, settingwindow::RadioInformation) {
    QGridLayout* grid = NewGrid();
    grid->setColumnMinimumWidth(1, 220);
    modelEdit_ = AddField("cxModel", AddLabel(langkey::ModelLabel, "Model Type"), grid);
    bandEdit_ = AddField("cxFreq", AddLabel(langkey::BandLabel, "Frequency[MHz]"), grid);
    const Setting& serial = *FindSetting(setting::Serial);
    serialLabel_ = AddLabel(SettingLabelName(serial), QString::fromUtf8(serial.shown.labelText));
    serialEdit_ = AddField(serial.shown.control, serialLabel_, grid);
    writeTimeEdit_ = AddField("cxRadioTime", AddLabel("LRadioTime", "Write Time"), grid);
    leaveFactoryTimeEdit_ =
        AddField("cxLeaveTime", AddLabel("LLeaveTime", "Leave Factory Time"), grid);
    // any characters, shown in upper case; punctuation is kept but reads back as a space
    serialEdit_->setValidator(
        new CharacterFilter([](QChar) { return true; }, kSerialLength, true, serialEdit_));
    connect(serialEdit_, &QLineEdit::textEdited, this, &RadioInfoWindow::StoreSerial);
    // the serial number, the write time and the leave-factory time end the image
    Watch(addr::SerialNumber, addr::ImageSize - addr::SerialNumber);

    LayOut(grid);
}

QLineEdit* RadioInfoWindow::AddField(const char* name, QLabel* label, QGridLayout* grid) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    showReadOnly(edit, true);
    label->setBuddy(edit);
    AddRow(grid, label, edit);
    return edit;
}

void RadioInfoWindow::LoadFields() {
    const Image& image = host_.document().image();
    modelEdit_->setText(host_.document().Model().name);
    bandEdit_->setText(host_.document().Model().bandText);
    showReadOnly(serialEdit_, !host_.catalogue().FactoryMode());
    serialEdit_->setText(SettingText(image, *FindSetting(setting::Serial)));
    writeTimeEdit_->setText(dateTimeAt(image, addr::WriteTime));
    leaveFactoryTimeEdit_->setText(dateTimeAt(image, addr::LeaveFactoryTime));
}

void RadioInfoWindow::StoreSerial(const QString& text) {
    // only the factory gives radios their serial numbers
    if (IsLoading() || !host_.catalogue().FactoryMode()) return;
    Store(::StoreSerial(*FindSetting(setting::Serial), text), serialLabel_->text());
}
