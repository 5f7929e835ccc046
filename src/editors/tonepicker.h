#pragma once

#include <QDialog>
#include <QStringList>

class QGroupBox;
class QRadioButton;
class QTableWidget;
class TextSource;

// The tone picker ("Channel Tone Option"): a CTCSS tone or a DCS code, normal or
// inverted, picked from a table instead of typed. A double-click, or Enter, on a tone
// cell picks it and closes the dialog; SelectedTone is then "67.0", "D023N" or "D023I",
// and stays empty when the user closes the dialog without a pick.
class TonePicker : public QDialog {
    Q_OBJECT
public:
    // `translate`: a language other than the built-in English is selected.
    TonePicker(const QString& languageFile, bool translate, QWidget* parent = nullptr);

    const QString& SelectedTone() const { return selectedTone_; }

    // Reads the dialog's texts, the names of the three tone lists included, from `source`.
    void Translate(TextSource& source);

    QTableWidget* Table(int list) const;
    QRadioButton* Button(int list) const;

    // An entry of the tone list split at its dashes: "01-67.0-XZ" gives "01", "67.0",
    // "XZ"; "1-D023" gives "1", "D023", "D023"; the empty entry three empty parts.
    struct Parts {
        QString first, value, name;
    };
    static Parts SplitToneEntry(const QString& entry);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildComponents();
    void FillToneGrids();
    void ShowToneList(int list);
    void Pick(QTableWidget* table);

    QRadioButton* buttons_[3] = {};
    QTableWidget* tables_[3] = {};
    QGroupBox* toneGroup_ = nullptr;
    // the titles of the tone lists, in the order of the buttons
    QStringList toneKinds_{QStringLiteral("CTCSS"), QStringLiteral("DCS-N"),
                           QStringLiteral("DCS-I")};
    QString selectedTone_;
};
