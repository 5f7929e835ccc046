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

DtmfWindow::DtmfWindow(EditorHost& host) : SettingsWindow(host, langkey::Dtmf, "DTMF") {
    auto* pttFrame = new QGroupBox(QStringLiteral("PTT ID"), this);
    pttFrame->setObjectName(QStringLiteral("GroupPttId"));
    QLabel* lPttID = AddLabel("LPttID", "PTT ID");
    pttIdBox_ = AddSelector("cxPttID", setting::PttIdMode, lPttID);
    QLabel* lEnt = AddLabel("LEnt", "Begin of Tx");
    startCodeEdit_ = AddCodeEdit("cxEnt", setting::BotCode, lEnt);
    QLabel* lEnd = AddLabel("LEnd", "End of Tx");
    endCodeEdit_ = AddCodeEdit("cxEnd", setting::EotCode, lEnd);
    QCheckBox* sideTone = AddCheckBox("cxSideTone", "DTMF Side Tone", setting::DtmfSideTone);
    QGridLayout* pttGrid = NewGrid();
    AddRow(pttGrid, lPttID, pttIdBox_);
    AddRow(pttGrid, lEnt, startCodeEdit_);
    AddRow(pttGrid, lEnd, endCodeEdit_);
    pttGrid->addWidget(sideTone, pttGrid->rowCount(), 1);
    pttFrame->setLayout(pttGrid);

    auto* stunFrame = new QGroupBox(QStringLiteral("Stun"), this);
    stunFrame->setObjectName(QStringLiteral("GroupStun"));
    QLabel* lStunType = AddLabel("LStunType", "Stun Type");
    QComboBox* cxStunType = AddSelector("cxStunType", setting::StunType, lStunType);
    QLabel* lStunCode = AddLabel("LStunCode", "Stun Code");
    QLineEdit* cxStunCode = AddCodeEdit("cxStunCode", setting::StunCode, lStunCode);
    QGridLayout* stunGrid = NewGrid();
    AddRow(stunGrid, lStunType, cxStunType);
    AddRow(stunGrid, lStunCode, cxStunCode);
    stunFrame->setLayout(stunGrid);

    // the timings the radio keeps beside the codes; not offered, but stored with the rest
    auto* encodeFrame = new QGroupBox(QStringLiteral("Encode"), this);
    encodeFrame->setObjectName(QStringLiteral("GroupEncode"));
    QLabel* lSpeed = AddLabel("LSpeed", "DTMF Speed[digit/s]");
    QComboBox* cxSpeed = AddSelector("cxSpeed", setting::DtmfSpeed, lSpeed, tag::NotTranslated);
    QLabel* lFirstTime = AddLabel("LFirstTime", "First Digit Time[ms]");
    QComboBox* cxFirstTime =
        AddSelector("cxFirstTime", setting::FirstDigitTime, lFirstTime, tag::NotTranslated);
    QLabel* lFirstDelay = AddLabel("LFirstDelay", "First Digit Delay[ms]");
    QComboBox* cxFirstDelay =
        AddSelector("cxFirstDelay", setting::FirstDigitDelay, lFirstDelay, tag::NotTranslated);
    QGridLayout* encodeGrid = NewGrid();
    AddRow(encodeGrid, lSpeed, cxSpeed);
    AddRow(encodeGrid, lFirstTime, cxFirstTime);
    AddRow(encodeGrid, lFirstDelay, cxFirstDelay);
    encodeFrame->setLayout(encodeGrid);
    encodeFrame->hide();

    // the enabling follows the PTT ID mode while loading too
    connect(pttIdBox_, &QComboBox::currentIndexChanged, this, &DtmfWindow::UpdateEnabling);
    const int labelWidth = qMax(lPttID->sizeHint().width(), lStunType->sizeHint().width());
    pttGrid->setColumnMinimumWidth(0, labelWidth);
    stunGrid->setColumnMinimumWidth(0, labelWidth);

    auto* controls = new QVBoxLayout;
    controls->addWidget(pttFrame);
    controls->addWidget(stunFrame);
    controls->addWidget(encodeFrame);
    LayOut(controls);
}

QLineEdit* DtmfWindow::AddCodeEdit(const char* name, const char* setting, QLabel* label) {
    const Setting& s = *FindSetting(QLatin1String(setting));
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    edit->setValidator(new CharacterFilter(&IsDtmfCharacter, s.capacity, true, edit));
    label->setBuddy(edit);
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
