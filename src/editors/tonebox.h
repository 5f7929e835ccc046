#pragma once

#include <QComboBox>

// The selector of a QT/DQT tone: "None", then the tone choice list, and the user may type
// any tone ("67", "d023n"), which the channel operations store in the radio's form or
// refuse ("300", a tone the radio cannot hold).
// Only the first entry is a word, so a language file translates that one alone.
// Double-clicking it asks for the tone picker.
class ToneBox : public QComboBox {
    Q_OBJECT
public:
    explicit ToneBox(QWidget* parent = nullptr);

    // The tone as stored: empty for the first entry ("None" or its translation).
    QString toneText() const;
    // Shows a stored tone; the empty text shows the first entry.
    void setToneText(const QString& tone);
    // The entries of another box (its translated first entry included).
    void copyEntries(const QComboBox& other);

Q_SIGNALS:
    void pickRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
