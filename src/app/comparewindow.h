#pragma once

#include "model/imagediff.h"

#include <QDialog>

class QLabel;
class QTableWidget;

// File > Compare With: what differs between the document and a data file, one row per
// field, in the words `k904-cli diff` uses.
class TfCompare : public QDialog {
    Q_OBJECT
public:
    TfCompare(const std::vector<TDifference>& differences, const QString& fileName,
              const QString& languageFile, bool translate, QWidget* parent = nullptr);

private:
    QLabel* lFile_;
    QTableWidget* sgDiff_;
};
