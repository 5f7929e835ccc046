#include "aboutbox.h"

#include "artwork.h"
#include "i18n/languagekeys.h"
#include "i18nui/translate.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QtGlobal>

namespace {
constexpr int kWidth = 408;
constexpr int kHeight = 392; // tall enough for the notes, the licence included, without scrolling
// the notes and the Close button keep this far from the window's frame
constexpr int kMargin = 12;
constexpr int kTextLeft = 97;
constexpr int kTextWidth = kWidth - kTextLeft - kMargin;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 28;

// The notes box's lines, under the keys of the labels that carried them in older versions
// of the window: the language files keep these keys.
constexpr char kNoteLine1[] = "Label5.Caption";
constexpr char kNoteLine2[] = "Label6.Caption";
constexpr char kNoteLine3[] = "Label7.Caption";
// The licence and the toolkit the program runs on, at the end of the notes.
constexpr char kLicenceLine[] = "lLicense.Caption";
constexpr char kToolkitLine[] = "lQtVersion.Caption";

QPixmap applicationIcon() {
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull()) icon = QIcon(iconFile(QLatin1String("radio")));
    return icon.pixmap(32, 32);
}
} // namespace

AboutBox::AboutBox(const QString& title, const WindowTexts& texts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      title_(title), texts_(texts) {
    setObjectName(QLatin1String(langkey::AboutBox));
    setFixedSize(kWidth, kHeight);
    QFont small = font();
    small.setPixelSize(13);
    setFont(small);

    icon_ = new QLabel(this);
    icon_->setObjectName(QStringLiteral("ImApp"));
    icon_->setGeometry(35, 33, 32, 32);
    icon_->setPixmap(applicationIcon());
    // the icon keeps its clicks so that they do not reach the window and close it
    icon_->installEventFilter(this);

    addLabel("Label1", "1", kMargin);
    addLabel("Label2", "2", 34);
    addLabel("Label3", "3", 56);
    addLabel("Label8", "4", 78);
    addLabel("Label4", "5", 100);
    addLabel("Label9", "6", 122);

    notes_ = new QPlainTextEdit(this);
    notes_->setObjectName(QStringLiteral("Memo1"));
    notes_->setReadOnly(true);
    const int buttonTop = kHeight - kMargin - kButtonHeight;
    notes_->setGeometry(kMargin, 144, kWidth - 2 * kMargin, buttonTop - 8 - 144);

    closeButton_ = new QPushButton(QStringLiteral("&Close"), this);
    closeButton_->setObjectName(QStringLiteral("btnClose"));
    closeButton_->setGeometry(kWidth - kMargin - kButtonWidth, buttonTop, kButtonWidth,
                              kButtonHeight);
    closeButton_->setDefault(true);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);
}

QLabel* AboutBox::addLabel(const char* name, const char* text, int top) {
    auto* label = new QLabel(QString::fromUtf8(text), this);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(kTextLeft, top, kTextWidth, 20);
    return label;
}

void AboutBox::showEvent(QShowEvent* event) {
    showTexts();
    QDialog::showEvent(event);
}

void AboutBox::showTexts() {
    icon_->setPixmap(applicationIcon());
    WindowTextSource source(texts_);
    translate(source);
}

void AboutBox::translate(TextSource& source) {
    translateForm(this, source, false);
    setWindowTitle(title_);
    const QString section = objectName();
    const auto line = [&](const char* key, const char* placeholder) {
        return source.text(section, QLatin1String(key), QLatin1String(placeholder));
    };
    notes_->clear();
    for (const QString& text :
         {line(kNoteLine1, "7"), line(kNoteLine2, "8"), QString(), line(kNoteLine3, "9"), QString(),
          line(kLicenceLine, "This program is free software under the GNU General Public "
                             "License, version 3 or later (GPL-3.0-or-later), and comes with "
                             "no warranty."),
          line(kToolkitLine, "Qt %1").arg(QLatin1String(qVersion()))})
        notes_->appendPlainText(text);
    notes_->moveCursor(QTextCursor::Start);
}

void AboutBox::mousePressEvent(QMouseEvent* event) {
    // The labels pass their clicks on to the window, and so does the notes box with any
    // click it has no use for (a middle or right button, a click on its frame): those
    // must not close the window, or the notes could never be copied.
    event->accept();
    if (QWidget* under = childAt(event->position().toPoint());
        under && (under == notes_ || notes_->isAncestorOf(under)))
        return;
    reject();
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == icon_ && event->type() == QEvent::MouseButtonPress) return true;
    return QDialog::eventFilter(watched, event);
}
