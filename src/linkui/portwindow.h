#pragma once

#include "link/portlist.h"

#include <QDialog>
#include <QList>

class CurrentLanguage;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TextSource;

// Setup > Communication Port: which serial port the radio hangs on. The window starts from
// the configured port and gives back the one chosen (chosenPort()); the caller keeps it in
// the configuration, whose file holds it as "Com".
//
// On Windows ports are "COM" and a number, and the window offers twenty buttons, COM1 to
// COM20, of which those present can be chosen; a higher port is set in the configuration
// file. Elsewhere ports are devices: the window lists those present with what the system
// knows about them (description, maker, USB ids) and takes any device path typed in, such
// as a pseudo-terminal's, which no port list shows.
class PortWindow : public QDialog {
    Q_OBJECT
public:
    enum class Picker { ComButtons, DeviceList };
#ifdef Q_OS_WIN
    static constexpr Picker NativePicker = Picker::ComButtons;
#else
    static constexpr Picker NativePicker = Picker::DeviceList;
#endif

    // `present`: the ports present now, as listPresentPortDetails() gives them.
    // `language`: the language the program speaks; the captions are translated once one
    // is chosen.
    PortWindow(const QString& configuredPort, const QList<PresentPort>& present,
               const CurrentLanguage& language, QWidget* parent = nullptr,
               Picker picker = NativePicker);

    // The port the user chose; the configured one until Ok was pressed, or when no port
    // was picked.
    const QString& chosenPort() const {
        return chosenPort_;
    }

    static constexpr int ComButtonCount = 20;

    // Reads the window's texts from `source` and returns the prefix of the COM buttons'
    // names.
    QString translate(TextSource& source);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildComButtons();
    void buildDeviceList();
    void fillOnFirstShow();
    void acceptChoice();
    void showSelectedDevice();

    QString configuredPort_;
    QString chosenPort_;
    QList<PresentPort> present_;
    const CurrentLanguage& language_;
    Picker picker_;
    bool shown_ = false;
    QGroupBox* portBox_;
    QList<QRadioButton*> comButtons_; // COM1 to COM20
    QTableWidget* portTable_ = nullptr;
    QLabel* deviceLabel_ = nullptr;
    QLineEdit* deviceEdit_ = nullptr;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
};
