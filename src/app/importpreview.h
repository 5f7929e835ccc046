#pragma once

#include "model/channelcsv.h"
#include "model/image.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;
class TWindowTexts;

// File > Import Channels: what a channel list would do to the image, before anything
// changes. One row per row of the file, with what the channel becomes, or why the row is
// skipped, and one per channel the list would empty; Import takes it all as one step.
class TImportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    TImportPreviewDialog(const Image& image, const BandLimits& band, int channelCount,
                    const QByteArray& csv, const QString& languageFile, bool translate,
                    QWidget* parent = nullptr);
    ~TImportPreviewDialog() override;

    // The import as the window shows it, with or without emptying unnamed channels.
    const TCsvImport& Import() const { return import_; }

private:
    void Reload();
    void ShowRow(int r, const TCsvRow& row);
    QString ResultText(const TCsvRow& row) const;
    // A text this window puts together, in the current language.
    QString WindowText(const QString& key, const QString& english) const;

    const Image& image_;
    BandLimits band_;
    int channelCount_;
    QByteArray csv_;
    std::unique_ptr<TWindowTexts> texts_;
    TCsvImport import_;
    QLabel* summaryLabel_;
    QCheckBox* replaceCheck_;
    QTableWidget* previewTable_;
    QPushButton* okButton_;
};
