#pragma once

#include "fleetchoices.h"
#include "linkwindow.h"

#include "i18n/windowtexts.h"
#include "link/fleetrun.h"
#include "link/portlist.h"
#include "model/radiodata.h"

#include <QDialog>
#include <memory>
#include <utility>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

// Program > Fleet Write. Writes one saved document, the template, into many radios over
// several ports at once. The window lists the ports present, each with a check box, and
// takes typed device paths too; during a run each port's row shows what it is doing (waiting
// for a radio, reading, writing block n of 52, verified with the radio's serial number and
// unit ID, or why it failed), and the counters below add up the radios done, failed and
// refused. Every radio that ends is a row in the log, whose path the caller remembers.
//
// Start asks nothing once the choices are sound (a fleet run is meant to go on
// unattended), except when unit IDs are handed out that the radios would never send: no
// channel with PTT ID on, or a PTT ID mode that sends no code at the start.
// Stop ends every port between exchanges (a radio being written is finished and verified);
// pressed again it cuts the ports off at once, and a radio cut off mid-write is logged as
// half-written. The window cannot be closed while a run goes on.
class FleetWindow : public QDialog {
    Q_OBJECT
public:
    FleetWindow(const RadioData& fleetTemplate, const QString& templateFile,
                const CurrentLanguage& language, const QList<PresentPort>& present,
                const FleetChoices& choices, const LinkTimings& timings, quint32 baudRate,
                QWidget* parent = nullptr);
    ~FleetWindow() override;

    FleetChoices currentChoices() const;
    bool isRunning() const;
    // The run under way or last run; nullptr before Start.
    const FleetRun* run() const { return run_.get(); }

    // The line each port's links talk over; empty, the default, for the serial port.
    void setLinkLineMaker(LinkLineMaker makeLine) { makeLine_ = std::move(makeLine); }
    // The document written holds changes not saved to its file: the window and the log say so.
    void setTemplateUnsaved(bool unsaved);

    // Adds a port to the table, ticked; an existing row is ticked instead.
    void addPort(const QString& port);
    void start();
    void stop();

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showTemplate();
    QString templateLogName() const;
    // Unit IDs are asked for: true when the radios will send them, or when the user, told
    // what keeps them from it, starts all the same.
    bool unitIdsWillBeSent();
    void buildPortTable(const QList<PresentPort>& present, const QStringList& ticked);
    void addTypedPort();
    void chooseIdFile();
    void chooseLogFile();
    bool optionsFromChoices(FleetOptions& options);
    void showPort(int index, const FleetPortStatus& status);
    void showCounters(const FleetCounters& counters);
    void runFinished();
    void setEditable(bool editable);
    void say(const QString& text);
    QString stateText(const FleetPortStatus& status) const;
    QString resultText(const FleetPortStatus& status) const;
    int rowOfPort(const QString& port) const;
    void describeRow(int row);

    RadioData template_;
    QString templateFile_;
    bool templateUnsaved_ = false;
    const CurrentLanguage& language_;
    LinkTimings timings_;
    quint32 baudRate_;
    LinkLineMaker makeLine_;
    WindowTexts texts_; // the values below the controls: states, counters, messages
    std::unique_ptr<FleetRun> run_;
    QList<int> runRows_; // the table row of each port of the run
    bool shown_ = false;
    QString stopCaption_; // the Stop button's own, back after a run

    QLabel* templateLabel_;
    QTableWidget* portTable_;
    QLineEdit* typedPortEdit_;
    QPushButton* addPortButton_;
    QCheckBox* waitBox_;
    QLabel* countLabel_;
    QSpinBox* countSpin_;
    QCheckBox* unitIdBox_;
    QLineEdit* unitIdEdit_;
    QPushButton* unitIdFileButton_;
    QCheckBox* keepBox_;
    QCheckBox* noBackupBox_;
    QLineEdit* logEdit_;
    QPushButton* logFileButton_;
    QLabel* countersLabel_;
    QPushButton* startButton_;
    QPushButton* stopButton_;
    QPushButton* closeButton_;
};
