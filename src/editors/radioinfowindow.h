#pragma once

#include "settingswindow.h"

class QLineEdit;

// Radio Information: the model and band the image is for, the serial number and the two
// times the radio keeps (the last write, and when it left the factory). The serial number
// can be edited only in factory mode.
class RadioInfoWindow : public SettingsWindow {
    Q_OBJECT
public:
    explicit RadioInfoWindow(EditorHost& host);

protected:
    void loadFields() override;

private:
    QLineEdit* addField(const char* name, QLabel* label, QGridLayout* grid);
    void storeSerial(const QString& text);

    QLineEdit* modelEdit_;
    QLineEdit* bandEdit_;
    QLineEdit* serialEdit_;
    QLineEdit* writeTimeEdit_;
    QLineEdit* leaveFactoryTimeEdit_;
    QLabel* serialLabel_ = nullptr;
};
