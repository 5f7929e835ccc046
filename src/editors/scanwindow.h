#pragma once

#include "settingswindow.h"

class QLabel;
class QLineEdit;
struct Setting;

// Scan Information: how the radio scans its channels, and the frequency range of the FM
// broadcast receiver's scan. A bound typed into an FM edit is corrected when the user
// leaves the edit or presses Enter, and the corrected bound is stored.
class ScanWindow : public SettingsWindow {
    Q_OBJECT
public:
    explicit ScanWindow(EditorHost& host);

protected:
    void loadFields() override;

private:
    QLineEdit* addBoundEdit(const Setting& s);
    // The bound as the edit shows it, or as the image holds it when the edit holds no
    // number.
    double shown(const QLineEdit* edit, const Setting& s) const;
    // A bound the user changed and committed: corrected against the other bound and
    // stored. A text that is no number, or a bound that would equal the other one, is
    // put back to what the image keeps, with a message; nothing is stored.
    void validate(bool lowerBound);

    QLabel* boundLabel_;
    QLineEdit* fmLowerEdit_;
    QLineEdit* fmUpperEdit_;
};
