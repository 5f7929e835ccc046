#include "linkwindow.h"

#include "i18n/language.h"
#include "i18nui/msgbox.h"
#include "i18nui/okcancel.h"
#include "i18nui/translate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

LinkWindow::LinkWindow(const CurrentLanguage& language, const LinkTimings& timings,
                       LinkRunner* runner, const QString& name, const QString& caption,
                       QWidget* parent)
    : QDialog(parent), language_(language), runner_(runner) {
    setObjectName(name);
    setWindowTitle(caption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    runner_->setParent(this);

    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("pBar"));
    progressBar_->setRange(0, runner_->totalBlocks());
    progressBar_->setValue(0);
    const OkCancelButtons buttons = makeOkCancelButtons(this);
    okButton_ = buttons.ok;
    cancelButton_ = buttons.cancel;
    // until the port is open there is nothing to start
    okButton_->setEnabled(false);

    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(20, 20, 20, 14);
    layout_->setSpacing(18);
    layout_->addWidget(progressBar_);
    layout_->addLayout(buttons.row);
    fitToContents();

    closeTimer_.setObjectName(QStringLiteral("CloseTime"));
    closeTimer_.setSingleShot(true);
    closeTimer_.setInterval(timings.closeDelay);

    connect(okButton_, &QPushButton::clicked, this, [this] { startRun(true); });
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(&closeTimer_, &QTimer::timeout, this, &LinkWindow::closeAfterResult);
    connect(runner_, &LinkRunner::progress, this, [this](int done, int total) {
        progressBar_->setRange(0, total);
        progressBar_->setValue(done);
    });
    connect(runner_, &LinkRunner::finished, this, &LinkWindow::runFinished);
}

LinkWindow::~LinkWindow() = default;

void LinkWindow::addOptions(QWidget* options) {
    layout_->insertWidget(1, options);
    fitToContents();
}

void LinkWindow::fitToContents() {
    // a wrapped line needs the height of its lines at the width the window gets, which in
    // a language without spaces between words is more than the size hint says
    // the texts may have changed since the layouts last measured them, and a button in
    // Chinese is taller than in English
    for (QLayout* inner : layout_->findChildren<QLayout*>())
        inner->invalidate();
    layout_->invalidate();
    const int width = qMax(380, sizeHint().width());
    const int height = hasHeightForWidth() ? heightForWidth(width) : sizeHint().height();
    setFixedSize(width, qMax(height, sizeHint().height()));
}

void LinkWindow::addHeading(QWidget* heading) {
    layout_->insertWidget(0, heading);
    fitToContents();
}

void LinkWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_) return;
    shown_ = true;
    translateOnFirstShow();
}

void LinkWindow::translateOnFirstShow() {
    if (language_.isChosen()) translateForm(this, language_.texts(), false);
    textsTranslated();
    // the port opens once the window is on screen, so that a message about it has a
    // window to stand over
    QTimer::singleShot(0, this, &LinkWindow::openRadioPort);
}

void LinkWindow::openRadioPort() {
    if (!isVisible()) return;
    // on failure the runner has already given its result, and the window closes
    if (runner_->open()) okButton_->setEnabled(true);
}

void LinkWindow::setNotice(const QString& text) {
    if (!notice_) {
        notice_ = new QLabel(this);
        notice_->setObjectName(QStringLiteral("lNotice"));
        notice_->setTextFormat(Qt::PlainText);
        notice_->setWordWrap(true);
        layout_->insertWidget(layout_->count() - 1, notice_);
    }
    notice_->setText(text);
    notice_->setVisible(!text.isEmpty());
    fitToContents();
}

void LinkWindow::startRun(bool ask) {
    if (runner_->isRunning()) return;
    if (ask && !startQuestion_.isEmpty() &&
        showMessage(messages(), startQuestion_, BoxKind::WarningQuestion) != Answer::Yes)
        return;
    okButton_->setEnabled(false);
    progressBar_->setValue(0);
    runStarting();
    runner_->start();
}

void LinkWindow::readyAgain() {
    progressBar_->setValue(0);
    okButton_->setEnabled(true);
}

void LinkWindow::runFinished(const LinkResult& result) {
    // a cancelled run belongs to a window that is already closing
    if (result.kind == LinkResult::Cancelled) return;
    if (result.ok()) progressBar_->setValue(progressBar_->maximum());
    runEnded(result);
    if (showResult(result, linkResultText(messages(), result))) {
        // the user asked for the same run again at once; it was asked about already
        startRun(false);
        return;
    }
    switch (result.after) {
    case LinkResult::CloseWindow:
        closeResult_ = result.ok() ? Accepted : Rejected;
        closeTimer_.start();
        break;
    case LinkResult::StayOpen:
        okButton_->setEnabled(false);
        break;
    case LinkResult::ReadyAgain:
        readyAgain();
        break;
    }
}

void LinkWindow::runEnded(const LinkResult&) {}

bool LinkWindow::showResult(const LinkResult& result, const QString& text) {
    if (!text.isEmpty())
        showMessage(messages(), text, result.ok() ? BoxKind::Information : BoxKind::Error);
    return false;
}

void LinkWindow::closeAfterResult() {
    done(closeResult_);
}

void LinkWindow::done(int result) {
    closeTimer_.stop();
    // no end frame: the radio gives up on its own
    if (runner_->isRunning()) runner_->cancel();
    runner_->close();
    QDialog::done(result);
}
