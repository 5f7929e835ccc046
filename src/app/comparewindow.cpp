/*
 * Builds a modal dialog that lists the differences between the document and a data file. It has a
 * label naming the file and the count, a read-only table with one row per difference, and a Close
 * button that accepts the dialog. Each row's three cells come from describeDifference with the
 * current language's texts. The label's sentence is set only after translateForm has run, from the
 * language's "Same" or "Differs" text.
 */
#include "comparewindow.h"

#include "i18n/differencewords.h"
#include "i18n/languagekeys.h"
#include "i18n/windowtexts.h"
#include "i18nui/screenfit.h"
#include "i18nui/translate.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

CompareWindow::CompareWindow(const std::vector<Difference>& differences, const QString& fileName,
                             const WindowTexts& texts, QWidget* parent)
    : QDialog(parent) {
    // This object name is also the language section that translateForm and the Same/Differs
    // lookups below read.
    setObjectName(QLatin1String(langkey::Compare));
    setWindowTitle(QStringLiteral("Compare With"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    fileLabel_ = new QLabel(this);
    fileLabel_->setObjectName(QStringLiteral("lFile"));
    fileLabel_->setTextFormat(Qt::PlainText);
    // The row count is fixed here from the differences; an empty list gives a table with no rows.
    differencesTable_ = new QTableWidget(int(differences.size()), 3, this);
    differencesTable_->setObjectName(QStringLiteral("sgDiff"));
    differencesTable_->setHorizontalHeaderLabels(
        {QStringLiteral("Field"), QStringLiteral("This data"), QStringLiteral("The file")});
    differencesTable_->verticalHeader()->hide();
    differencesTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    differencesTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    differencesTable_->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < int(differences.size()); ++r) {
        // the field and its values as the windows that show them name them
        const DifferenceText d = describeDifference(differences[size_t(r)], texts);
        differencesTable_->setItem(r, 0, new QTableWidgetItem(d.field));
        differencesTable_->setItem(r, 1, new QTableWidgetItem(d.before));
        differencesTable_->setItem(r, 2, new QTableWidgetItem(d.after));
    }
    differencesTable_->resizeColumnsToContents();

    auto* btnClose = new QPushButton(QStringLiteral("&Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fileLabel_);
    layout->addWidget(differencesTable_, 1);
    layout->addLayout(row);
    fitToScreen(this, QSize(640, 480));

    // Whatever text translation gives the label, the setText below replaces it.
    translateForm(this, texts, false);
    const QString name = QDir::toNativeSeparators(fileName);
    const QString section = objectName();
    // Example: three differences from C:/data/a.dat give "3 differences from C:\data\a.dat:" on
    // Windows, since the path is converted to native separators; an empty list gives "No
    // differences from ...".
    const QString said =
        differences.empty()
            ? texts.text(section, QStringLiteral("Same"), QStringLiteral("No differences from %1."))
                  .arg(name)
            : texts
                  .text(section, QStringLiteral("Differs"),
                        QStringLiteral("%1 differences from %2:"))
                  .arg(QString::number(differences.size()), name);
    fileLabel_->setText(said);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
}
