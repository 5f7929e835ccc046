#include "statuspanels.h"

#include <QLabel>
#include <QLocale>
#include <QTimer>

namespace {

// Design widths at 96 dots per inch; a panel grows when a translation needs more room.
constexpr int kWidths[StatusPanels::PanelCount] = {50, 80, 120, 120, 120, 120, 100};

QChar regionalDateSeparator() {
    const QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    for (QChar c : format)
        if (!c.isLetter() && !c.isSpace() && c != u'\'') return c;
    return u'/';
}

} // namespace

StatusPanels::StatusPanels(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("MainBar"));
    setSizeGripEnabled(false);
    // the panels have no component names: the translation step leaves the status bar alone
    for (int i = 0; i < PanelCount; ++i) {
        auto* panel = new QLabel(this);
        panel->setTextFormat(Qt::PlainText); // a port's name is whatever was typed
        panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        panel->setMinimumWidth(kWidths[i]);
        panel->setContentsMargins(4, 0, 4, 0);
        // the first panel never shows anything: hidden, it leaves no empty cell at the left
        if (i == 0) panel->hide();
        addWidget(panel, i == PanelCount - 1 ? 1 : 0);
        panels_[i] = panel;
    }
    noteTimer_ = new QTimer(this);
    noteTimer_->setSingleShot(true);
    noteTimer_->setInterval(10000);
    connect(noteTimer_, &QTimer::timeout, panels_[PanelCount - 1], &QLabel::clear);
}

void StatusPanels::showNote(const QString& text) {
    panels_[PanelCount - 1]->setText(text);
    noteTimer_->start();
}

QString StatusPanels::dateText(const QDate& date) {
    static const QChar separator = regionalDateSeparator();
    return date.toString(QStringLiteral("yyyy%1MM%1dd").arg(separator));
}

void StatusPanels::refresh(const QDateTime& now, const QString& port, const QString& model,
                           const QString& band) {
    panels_[0]->clear();
    panels_[1]->setText(dateText(now.date()));
    tick(now);
    panels_[3]->setText(port);
    panels_[4]->setText(model);
    panels_[5]->setText(band);
}

void StatusPanels::tick(const QDateTime& now) {
    panels_[2]->setText(now.time().toString(QStringLiteral("HH:mm:ss")));
}

QString StatusPanels::panelText(int panel) const {
    return panels_[panel]->text();
}
