#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;

// The about box. It holds only placeholder digits: every line it shows comes from the
// language file (section fFrmAbout), whatever the language index. A click on the window
// or one of its lines closes it; a click on the icon or the notes does not.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    // `title`: the program's name, which the window shows as its caption.
    TAboutBox(const QString& title, const QString& languageFile, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The texts of the language file, and the notes box filled from its three lines.
    void ShowTexts();
    QLabel* AddLabel(QWidget* parent, const char* name, const char* text, int top);

    QString title_;
    QString languageFile_;
    QLabel* icon_;
    // Never shown: the notes box's three lines, under the keys the language files have.
    QLabel* noteLines_[3];
    QPlainTextEdit* notes_;
};
