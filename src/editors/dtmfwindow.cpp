/*
 * Builds the DTMF window from three setting groups: PTT ID and Stun are shown in frames, and
 * Encode is kept hidden. Each DTMF code gets its own line edit through addOwnControl. Each edit
 * takes DTMF characters, upper-cased, up to the setting's capacity, and a change is stored into
 * the document's image unless the window is loading. loadFields writes the image's codes back into
 * the edits, and loaded then sets which PTT ID code edits are enabled from the mode selector.
 */
#include "dtmfwindow.h"

#include "characterfilter.h"
#include "editorhost.h"

#include "i18n/languagekeys.h"
#include "i18n/tag.h"
#include "model/document.h"
#include "model/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

DtmfWindow::DtmfWindow(EditorHost& host) : SettingsWindow(host, settingwindow::Dtmf) {
    auto* pttFrame = new QGroupBox(QStringLiteral("PTT ID"), this);
    pttFrame->setObjectName(QStringLiteral("GroupPttId"));
    const std::vector<SettingRow> pttRows = addSettings("GroupPttId");
    pttIdBox_ = qobject_cast<QComboBox*>(rowOf(pttRows, setting::PttIdMode).control);
    startCodeEdit_ = qobject_cast<QLineEdit*>(rowOf(pttRows, setting::BotCode).control);
    endCodeEdit_ = qobject_cast<QLineEdit*>(rowOf(pttRows, setting::EotCode).control);
    QGridLayout* pttGrid = newGrid();
    addRows(pttGrid, pttRows);
    pttFrame->setLayout(pttGrid);

    auto* stunFrame = new QGroupBox(QStringLiteral("Stun"), this);
    stunFrame->setObjectName(QStringLiteral("GroupStun"));
    const std::vector<SettingRow> stunRows = addSettings("GroupStun");
    QGridLayout* stunGrid = newGrid();
    addRows(stunGrid, stunRows);
    stunFrame->setLayout(stunGrid);

    // the timings the radio keeps beside the codes; not offered, but stored with the rest
    auto* encodeFrame = new QGroupBox(QStringLiteral("Encode"), this);
    encodeFrame->setObjectName(QStringLiteral("GroupEncode"));
    QGridLayout* encodeGrid = newGrid();
    addRows(encodeGrid, addSettings("GroupEncode"));
    encodeFrame->setLayout(encodeGrid);
    encodeFrame->hide();

    // the enabling follows the PTT ID mode while loading too
    connect(pttIdBox_, &QComboBox::currentIndexChanged, this, &DtmfWindow::updateEnabling);
    // Both frames get the wider of their first labels' widths as the label column, so their
    // controls start at one x; each group must have a row.
    const int labelWidth = qMax(pttRows.front().label->sizeHint().width(),
                                stunRows.front().label->sizeHint().width());
    pttGrid->setColumnMinimumWidth(0, labelWidth);
    stunGrid->setColumnMinimumWidth(0, labelWidth);

    auto* controls = new QVBoxLayout;
    controls->addWidget(pttFrame);
    controls->addWidget(stunFrame);
    controls->addWidget(encodeFrame);
    layOut(controls);
}

QWidget* DtmfWindow::addOwnControl(const Setting& s, QLabel* label) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(s.shown.control));
    edit->setValidator(new CharacterFilter(&isDtmfCharacter, s.capacity, true, edit));
    // The code's digit bytes are half the capacity rounded up: a capacity of 5 gives 3.
    watch(s.address, 1);
    watch(s.digits, (s.capacity + 1) / 2);
    codes_.push_back({edit, &s});
    connect(edit, &QLineEdit::textChanged, this, [this, &s, label](const QString& text) {
        // The isLoading check keeps loadFields' setText from storing the loaded text back as an
        // edit.
        if (!isLoading()) store(storeDtmfCode(host_.document().image(), s, text), label->text());
    });
    return edit;
}

void DtmfWindow::loadFields() {
    const Image& image = host_.document().image();
    for (const Code& c : codes_) {
        c.edit->setText(settingText(image, *c.setting));
    }
}

void DtmfWindow::loaded() {
    // the mode may be the one the selector already showed, which signals no change
    updateEnabling();
}

void DtmfWindow::updateEnabling() {
    const int mode = pttIdBox_->currentIndex(); // 0 BOT, 1 EOT, 2 BOTH
    // Mode 0 (BOT) leaves only the start code editable, 1 (EOT) only the end code, 2 both.
    startCodeEdit_->setEnabled(mode != 1);
    endCodeEdit_->setEnabled(mode != 0);
}
