#pragma once

#include "settingswindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
struct Setting;

// DTMF: the PTT ID codes sent at the begin and the end of a transmission, the side tone,
// and the stun function with its code. The speed and first-digit timings share the
// signalling bytes; the window keeps them in hidden selectors and stores them with the
// rest. Code edits take DTMF characters only, typed or pasted.
class DtmfWindow : public SettingsWindow {
    Q_OBJECT
public:
    explicit DtmfWindow(EditorHost& host);

protected:
    // The DTMF codes' edits.
    QWidget* addOwnControl(const Setting& s, QLabel* label) override;
    void loadFields() override;
    void loaded() override;

private:
    // "BOT" sends the begin code only, "EOT" the end code only, "BOTH" both; the code not
    // sent stays in the radio.
    void updateEnabling();

    QComboBox* pttIdBox_;
    QLineEdit* startCodeEdit_;
    QLineEdit* endCodeEdit_;
    struct Code {
        QLineEdit* edit;
        const Setting* setting;
    };
    std::vector<Code> codes_;
};
