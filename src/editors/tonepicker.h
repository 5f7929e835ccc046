#pragma once

#include "i18n/windowtexts.h"

#include <QDialog>
#include <QStringList>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QWidget;
class TextSource;

// The tone picker ("Channel Tone Option"): no tone, a CTCSS tone or a DCS code, normal or
// inverted, picked from a table instead of typed. It opens on the channel's tone, chosen
// and marked in its table (or on None), and returns what the user chose; the caller stores
// it, and only when it differs from the tone the channel has.
class TonePicker : public QDialog {
    Q_OBJECT
public:
    // The lists, in the order of their buttons' ids.
    enum List { Ctcss, DcsNormal, DcsInverted, NoTone, ListCount };

    // `currentTone`: the channel's tone as stored ("67.0", "D023N"; empty for none).
    // `texts`: the current language's (CurrentLanguage::texts()).
    TonePicker(const QString& currentTone, const WindowTexts& texts, QWidget* parent = nullptr);

    // What the user chose with Ok, Enter or a double-click on a tone: the tone text, or the
    // empty text for None. Nothing when the dialog was cancelled or closed.
    const std::optional<QString>& pickedTone() const { return pickedTone_; }

    // Reads the dialog's texts, the names of the three tone lists included, from `source`.
    void translate(TextSource& source);

    QTableWidget* table(List list) const;
    QRadioButton* button(List list) const;
    QPushButton* okButton() const { return okButton_; }
    // The legend's line that names the channel's tone.
    QLabel* currentToneLabel() const { return currentLabel_; }
    // The list shown now.
    List shownList() const;
    // True for the cell that holds the channel's tone.
    static bool isCurrentTone(const QTableWidget* table, int row, int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildComponents();
    QWidget* buildLegend();
    void fillToneGrids();
    void markCurrentTone();
    void showToneList(int list);
    void updateChoice();
    // The tone the visible list offers now, or nothing when its current cell is no tone.
    std::optional<QString> highlightedTone() const;
    void choose();
    void pickCell(QTableWidget* table);

    QRadioButton* buttons_[ListCount] = {};
    QTableWidget* tables_[NoTone] = {};
    QWidget* legendEntries_[5] = {}; // index, CTCSS tone, code, DCS number, DCS code
    QGroupBox* toneGroup_ = nullptr;
    QLabel* currentLabel_ = nullptr;
    QPushButton* okButton_ = nullptr;
    // the titles of the tone lists, in the order of the buttons
    QStringList toneKinds_{QStringLiteral("CTCSS"), QStringLiteral("DCS-N"),
                           QStringLiteral("DCS-I"), QStringLiteral("None")};
    QString currentTemplate_ = QStringLiteral("The channel's tone now: %1");
    QString currentTone_;
    std::optional<QString> pickedTone_;
};
