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
    const std::vector<SettingRow> pttRows = AddSettings("GroupPttId");
    pttIdBox_ = qobject_cast<QComboBox*>(RowOf(pttRows, setting::PttIdMode).control);
    startCodeEdit_ = qobject_cast<QLineEdit*>(RowOf(pttRows, setting::BotCode).control);
    endCodeEdit_ = qobject_cast<QLineEdit*>(RowOf(pttRows, setting::EotCode).control);
    QGridLayout* pttGrid = NewGrid();
    AddRows(pttGrid, pttRows);
    pttFrame->setLayout(pttGrid);

    auto* stunFrame = new QGroupBox(QStringLiteral("Stun"), this);
    stunFrame->setObjectName(QStringLiteral("GroupStun"));
    const std::vector<SettingRow> stunRows = AddSettings("GroupStun");
    QGridLayout* stunGrid = NewGrid();
    AddRows(stunGrid, stunRows);
    stunFrame->setLayout(stunGrid);

    // the timings the radio keeps beside the codes; not offered, but stored with the rest
    auto* encodeFrame = new QGroupBox(QStringLiteral("Encode"), this);
    encodeFrame->setObjectName(QStringLiteral("GroupEncode"));
    QGridLayout* encodeGrid = NewGrid();
    AddRows(encodeGrid, AddSettings("GroupEncode"));
    encodeFrame->setLayout(encodeGrid);
    encodeFrame->hide();

    // the enabling follows the PTT ID mode while loading too
    connect(pttIdBox_, &QComboBox::currentIndexChanged, this, &DtmfWindow::UpdateEnabling);
    const int labelWidth = qMax(pttRows.front().label->sizeHint().width(),
                                stunRows.front().label->sizeHint().width());
    pttGrid->setColumnMinimumWidth(0, labelWidth);
    stunGrid->setColumnMinimumWidth(0, labelWidth);

    auto* controls = new QVBoxLayout;
    controls->addWidget(pttFrame);
    controls->addWidget(stunFrame);
    controls->addWidget(encodeFrame);
    LayOut(controls);
}

QWidget* DtmfWindow::AddOwnControl(const Setting& s, QLabel* label) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(s.shown.control));
    edit->setValidator(new CharacterFilter(&IsDtmfCharacter, s.capacity, true, edit));
    Watch(s.address, 1);
    Watch(s.digits, (s.capacity + 1) / 2);
    codes_.push_back({edit, &s});
    connect(edit, &QLineEdit::textChanged, this, [this, &s, label](const QString& text) {
        if (!IsLoading()) Store(StoreDtmfCode(host_.document().image(), s, text), label->text());
    });
    return edit;
}

void DtmfWindow::LoadFields() {
    const Image& image = host_.document().image();
    for (const Code& c : codes_) {
        c.edit->setText(SettingText(image, *c.setting));
    }
}

void DtmfWindow::Loaded() {
    // the mode may be the one the selector already showed, which signals no change
    UpdateEnabling();
}

void DtmfWindow::UpdateEnabling() {
    const int mode = pttIdBox_->currentIndex(); // 0 BOT, 1 EOT, 2 BOTH
    startCodeEdit_->setEnabled(mode != 1);
    endCodeEdit_->setEnabled(mode != 0);
}
