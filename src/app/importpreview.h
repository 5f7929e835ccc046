#pragma once

#include "model/channelcsv.h"
#include "model/image.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class WindowTexts;

// File > Import Channels: what a channel list would do to the image, before anything
// changes. One row per row of the file, with what the channel becomes, or why the row is
// skipped, and one per channel the list would empty; Import takes it all as one step.
class ImportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    ImportPreviewDialog(const Image& image, const BandLimits& band, int channelCount,
                        const QByteArray& csv, const QString& languageFile, bool translate,
                        QWidget* parent = nullptr);
    ~ImportPreviewDialog() override;

    // The import as the window shows it: by location or in file order, with or without
    // emptying unnamed channels.
    const CsvImport& Import() const { return import_; }

private:
    void Reload();
    void ShowRow(int r, const CsvRow& row);
    QString ResultText(const CsvRow& row) const;
    // A text this window puts together, in the current language.
    QString WindowText(const QString& key, const QString& english) const;

    const Image& image_;
    BandLimits band_;
    int channelCount_;
    QByteArray csv_;
    std::unique_ptr<WindowTexts> texts_;
    CsvImport import_;
    QLabel* summaryLabel_;
    QCheckBox* replaceCheck_;
    QCheckBox* inOrderCheck_;
    QSpinBox* firstChannelSpin_;
    QTableWidget* previewTable_;
    QPushButton* okButton_;
};
