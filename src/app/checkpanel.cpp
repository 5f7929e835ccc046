/*
 * Shows the channel check's findings in a dockable list and runs the check again whenever the
 * document's bytes change or the document is replaced. setTexts words the caption and column
 * titles and then rechecks. The constructor's call with empty texts therefore fills the list once
 * with the built-in English words. Each row keeps its position in findings_, which choose reads on
 * a double-click to emit either a channel or a setting signal.
 */
#include "checkpanel.h"

#include "i18n/checktexts.h"
#include "i18n/languagekeys.h"
#include "i18n/windowtexts.h"
#include "i18nui/plaintext.h"
#include "model/document.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Holds each row's position in findings_, which choose reads back.
constexpr int kFindingRole = Qt::UserRole;

QIcon severityIcon(CheckSeverity severity) {
    QStyle* style = QApplication::style();
    switch (severity) {
    case CheckSeverity::Error:
        return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case CheckSeverity::Warning:
        return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case CheckSeverity::Note:
        return style->standardIcon(QStyle::SP_MessageBoxInformation);
    }
    // A severity outside the three cases gets no icon.
    return {};
}

} // namespace

CheckPanel::CheckPanel(const Document& document, QWidget* parent)
    : QDockWidget(parent), document_(document), texts_(std::make_unique<WindowTexts>()) {
    setObjectName(QLatin1String(langkey::Check));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    auto* body = new QWidget(this);
    // the panel's controls go unnamed: their texts come from its own section, not from
    // the main window's translation step
    summary_ = new QLabel(body);
    summary_->setTextFormat(Qt::PlainText);
    list_ = new QTreeWidget(body);
    list_->setColumnCount(3);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setWordWrap(false);
    list_->setAlternatingRowColors(true);
    list_->header()->setStretchLastSection(true);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->setSpacing(2);
    layout->addWidget(summary_);
    layout->addWidget(list_);
    setWidget(body);

    connect(list_, &QTreeWidget::itemDoubleClicked, this, &CheckPanel::choose);
    connect(&document_, &Document::bytesChanged, this, &CheckPanel::recheck);
    connect(&document_, &Document::replaced, this, &CheckPanel::recheck);
    setTexts({});
}

CheckPanel::~CheckPanel() = default;

void CheckPanel::setTexts(const WindowTexts& texts) {
    texts_ = std::make_unique<WindowTexts>(texts);
    const QString section = QLatin1String(langkey::Check);
    setWindowTitle(texts_->windowCaption(section, QStringLiteral("Check Channels")));
    // a screen reader names the findings as the panel's caption does
    list_->setAccessibleName(windowTitle());
    static const char* const kColumns[] = {"Severity", "Where", "Finding"};
    QStringList titles;
    // Each title is the language's entry at that position, with the English word where the
    // language has none.
    for (int i = 0; i < 3; ++i)
        titles << texts_->entry(section, QLatin1String(checkkey::Columns), i,
                                QLatin1String(kColumns[i]));
    list_->setHeaderLabels(titles);
    // Rebuilding the rows puts their severity words and sentences into the new language too.
    recheck();
}

void CheckPanel::recheck() {
    // the check reads 432 bytes: cheap enough to run on every change
    findings_ = checkImage(document_.data());
    fill();
}

void CheckPanel::fill() {
    summary_->setText(findingSummary(findings_, *texts_));
    // The old rows are deleted here; the new ones are gathered and added in one call.
    list_->clear();
    QList<QTreeWidgetItem*> items;
    for (int i = 0; i < findings_.size(); ++i) {
        const CheckFinding& f = findings_[i];
        auto* item = new QTreeWidgetItem({severityWord(f.severity, *texts_),
                                          findingTarget(f, *texts_), findingText(f, *texts_)});
        item->setIcon(0, severityIcon(f.severity));
        item->setToolTip(2, plainToolTip(item->text(2)));
        // A position rather than a pointer: findings_ is replaced on every recheck, and the rows
        // are rebuilt with it.
        item->setData(0, kFindingRole, i);
        items << item;
    }
    list_->addTopLevelItems(items);
    list_->resizeColumnToContents(0);
    list_->resizeColumnToContents(1);
}

void CheckPanel::choose(QTreeWidgetItem* item) {
    if (!item) return;
    const int index = item->data(0, kFindingRole).toInt();
    // A position outside the current findings emits nothing.
    if (index < 0 || index >= findings_.size()) return;
    const CheckFinding& f = findings_[index];
    // A channel number above zero names a channel; any other finding names a setting.
    if (f.channel > 0)
        Q_EMIT channelChosen(f.channel);
    else
        Q_EMIT settingChosen(f.setting);
}
