#include "comparewindow.h"

#include "i18n/languagekeys.h"
#include "i18n/windowtexts.h"
#include "i18nui/translate.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TfCompare::TfCompare(const std::vector<TDifference>& differences, const QString& fileName,
                     const QString& languageFile, bool translate, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QLatin1String(langkey::Compare));
    setWindowTitle(QStringLiteral("Compare With"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const TWindowTexts texts(translate ? languageFile : QString());

    lFile_ = new QLabel(this);
    lFile_->setObjectName(QStringLiteral("lFile"));
    sgDiff_ = new QTableWidget(int(differences.size()), 3, this);
    sgDiff_->setObjectName(QStringLiteral("sgDiff"));
    sgDiff_->setHorizontalHeaderLabels(
        {QStringLiteral("Field"), QStringLiteral("This data"), QStringLiteral("The file")});
    sgDiff_->verticalHeader()->hide();
    sgDiff_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgDiff_->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgDiff_->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < int(differences.size()); ++r) {
        const TDifference& d = differences[size_t(r)];
        sgDiff_->setItem(r, 0, new QTableWidgetItem(d.field));
        sgDiff_->setItem(r, 1, new QTableWidgetItem(d.before));
        sgDiff_->setItem(r, 2, new QTableWidgetItem(d.after));
    }
    sgDiff_->resizeColumnsToContents();

    auto* btnClose = new QPushButton(QStringLiteral("&Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lFile_);
    layout->addWidget(sgDiff_, 1);
    layout->addLayout(row);
    resize(640, 480);

    if (translate) TranslateForm(this, languageFile, false);
    const QString name = QDir::toNativeSeparators(fileName);
    const QString section = objectName();
    const QString said =
        differences.empty()
            ? texts.Text(section, QStringLiteral("Same"), QStringLiteral("No differences from %1."))
                  .arg(name)
            : texts
                  .Text(section, QStringLiteral("Differs"),
                        QStringLiteral("%1 differences from %2:"))
                  .arg(QString::number(differences.size()), name);
    lFile_->setText(said);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
}
