#pragma once

#include "i18n/windowtexts.h"
#include "model/imagediff.h"

#include <QDialog>

class QLabel;
class QTableWidget;

// File > Compare With: what differs between the document and a data file, one row per
// field, in the words `k904-cli diff` uses.
class CompareWindow : public QDialog {
    Q_OBJECT
public:
    // `texts`: the current language's (CurrentLanguage::texts()).
    CompareWindow(const std::vector<Difference>& differences, const QString& fileName,
                  const WindowTexts& texts, QWidget* parent = nullptr);

private:
    QLabel* fileLabel_;
    QTableWidget* differencesTable_;
};
