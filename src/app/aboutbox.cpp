#include "aboutbox.h"

#include "i18nui/translate.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace {
constexpr int kTextLeft = 97;
constexpr int kTextWidth = 408 - kTextLeft - 8;

QPixmap applicationIcon() {
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull()) icon = QIcon(QStringLiteral(":/icons/radio.svg"));
    return icon.pixmap(32, 32);
}
} // namespace

TAboutBox::TAboutBox(const QString& title, const QString& languageFile, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      title_(title), languageFile_(languageFile) {
    setObjectName(QStringLiteral("fFrmAbout"));
    setFixedSize(408, 269);
    QFont small = font();
    small.setPixelSize(13);
    setFont(small);

    icon_ = new QLabel(this);
    icon_->setObjectName(QStringLiteral("ImApp"));
    icon_->setGeometry(35, 33, 32, 32);
    icon_->setPixmap(applicationIcon());
    // the icon keeps its clicks so that they do not reach the window and close it
    icon_->installEventFilter(this);

    AddLabel(this, "Label1", "1", 10);
    AddLabel(this, "Label2", "2", 32);
    AddLabel(this, "Label3", "3", 54);
    AddLabel(this, "Label8", "4", 76);
    AddLabel(this, "Label4", "5", 99);
    AddLabel(this, "Label9", "6", 120);

    auto* hiddenLines = new QWidget(this);
    hiddenLines->setObjectName(QStringLiteral("Panel1"));
    hiddenLines->hide();
    noteLines_[0] = AddLabel(hiddenLines, "Label5", "7", 0);
    noteLines_[1] = AddLabel(hiddenLines, "Label6", "8", 0);
    noteLines_[2] = AddLabel(hiddenLines, "Label7", "9", 0);

    notes_ = new QPlainTextEdit(this);
    notes_->setObjectName(QStringLiteral("Memo1"));
    notes_->setReadOnly(true);
    notes_->setGeometry(5, 140, 398, 125);
}

QLabel* TAboutBox::AddLabel(QWidget* parent, const char* name, const char* text, int top) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(kTextLeft, top, kTextWidth, 20);
    return label;
}

void TAboutBox::showEvent(QShowEvent* event) {
    ShowTexts();
    QDialog::showEvent(event);
}

void TAboutBox::ShowTexts() {
    icon_->setPixmap(applicationIcon());
    TranslateForm(this, languageFile_, false);
    setWindowTitle(title_);
    notes_->clear();
    for (const QString& line :
         {noteLines_[0]->text(), noteLines_[1]->text(), QString(), noteLines_[2]->text()})
        notes_->appendPlainText(line);
}

void TAboutBox::mousePressEvent(QMouseEvent* event) {
    // The labels pass their clicks on to the window, and so does the notes box with any
    // click it has no use for (a middle or right button, a click on its frame): those
    // must not close the window, or the notes could never be copied.
    event->accept();
    if (QWidget* under = childAt(event->position().toPoint());
        under && (under == notes_ || notes_->isAncestorOf(under)))
        return;
    reject();
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == icon_ && event->type() == QEvent::MouseButtonPress) return true;
    return QDialog::eventFilter(watched, event);
}
