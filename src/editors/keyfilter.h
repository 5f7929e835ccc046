#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

// What a frequency or tone field lets through as the user types: "," becomes "." (a
// dealer's keyboard may have either), the digits, "." and the given letters pass, every
// other character is dropped. Keys without a character (arrows, Enter, Backspace,
// Escape) and shortcuts pass untouched.
class TKeyFilter : public QObject {
    Q_OBJECT
public:
    TKeyFilter(QLineEdit* edit, const QString& letters);

    // Frequencies: digits and "." only.
    static void Frequency(QLineEdit* edit);
    // Tone texts: also "D", "I" and "N" in either case ("D023N", "67.0").
    static void Tone(QLineEdit* edit);

    // Whether the character may be typed into the field.
    bool Passes(QChar c) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* edit_;
    QString letters_;
};
