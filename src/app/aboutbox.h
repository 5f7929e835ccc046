#pragma once

#include "i18n/windowtexts.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TextSource;

// The about box. Its lines hold only placeholder digits: every line it shows comes from
// the language file (section fFrmAbout), whatever the language index. The notes end with
// the licence and the Qt version, which show in English where the file has no words for
// them. A click on the window or one of its lines closes it; a click on the icon or the
// notes does not.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    // `title`: the program's name, which the window shows as its caption. `texts`: the
    // current language's (CurrentLanguage::texts()).
    AboutBox(const QString& title, const WindowTexts& texts, QWidget* parent = nullptr);
    // The window's texts from `source`: its lines by their names, and the notes box's
    // lines, which no component carries.
    void translate(TextSource& source);

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The texts of the current language.
    void showTexts();
    QLabel* addLabel(const char* name, const char* text, int top);

    QString title_;
    WindowTexts texts_;
    QLabel* icon_;
    QPlainTextEdit* notes_;
    QPushButton* closeButton_;
};
