#pragma once

#include <QDateTime>
#include <QStatusBar>

class QLabel;
class QTimer;

// The main window's status bar: seven panels, of which 1 to 5 show the date, the clock,
// the serial port, the model and the band; panel 0 is kept empty and hidden.
class StatusPanels : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int PanelCount = 7;

    explicit StatusPanels(QWidget* parent = nullptr);

    // Panels 0 to 5: 0 stays empty, then the date, the time, `port` (already prefixed),
    // the model and the band.
    void refresh(const QDateTime& now, const QString& port, const QString& model,
                 const QString& band);
    // The clock: the time panel alone.
    void tick(const QDateTime& now);
    // A note in the last panel ("446.007 MHz is off the raster; 446.00625 MHz stored"),
    // until the next note or for ten seconds.
    void showNote(const QString& text);

    QString panelText(int panel) const;

    // The date as year, month and day with the separator of the regional settings
    // ("2024/05/01" where dates are written with "/").
    static QString dateText(const QDate& date);

private:
    QLabel* panels_[PanelCount];
    QTimer* noteTimer_ = nullptr;
};
