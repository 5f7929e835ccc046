#pragma once

#include <QObject>
#include <QString>

class QKeyEvent;
class QLineEdit;
class QPoint;

// What a frequency or tone field lets in: "," becomes "." (a dealer's keyboard may have
// either), the digits, "." and the given letters pass, every other typed character is
// dropped. A paste (the paste key, the field's menu, the middle button) goes in whole,
// blanks around it trimmed: as typed when every character passes, else as it is, for the
// window to refuse when it is committed. Drops go on to the window. Keys without a character
// (arrows, Enter, Backspace, Escape) and the other editing keys pass untouched.
class KeyFilter : public QObject {
    Q_OBJECT
public:
    KeyFilter(QLineEdit* edit, const QString& letters);

    // Frequencies: digits and "." only.
    static void frequency(QLineEdit* edit);
    // Tone texts: also "D", "I" and "N" in either case ("D023N", "67.0").
    static void tone(QLineEdit* edit);

    // Whether the character may be typed into the field.
    bool passes(QChar c) const;
    // What of `text` the field lets in.
    QString filtered(const QString& text) const;
    // Pastes `text` at the cursor, over the selection.
    void paste(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPressed(const QKeyEvent& key);
    void showMenu(const QPoint& globalPos);

    QLineEdit* edit_;
    QString letters_;
};
