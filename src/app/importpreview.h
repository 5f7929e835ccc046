#pragma once

#include "i18n/windowtexts.h"
#include "model/channelcsv.h"
#include "model/image.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

// File > Import Channels: what a channel list would do to the image, before anything
// changes. One row per channel of the radio, with what it becomes (kept, imported or
// removed) and the line of the list that decides it, then the rows of the list that name
// no channel, with why they are skipped; Import takes it all as one step.
class ImportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    ImportPreviewDialog(const Image& image, const BandLimits& band, int channelCount,
                        const QByteArray& csv, const WindowTexts& texts, QWidget* parent = nullptr);
    ~ImportPreviewDialog() override;

    // The import as the window shows it: by location or in file order, with or without
    // emptying unnamed channels.
    const CsvImport& import() const { return import_; }
    // Places the rows as given instead of as the list suggests: a paste lands in file
    // order from the channel it was pasted at.
    void place(const CsvPlacement& placement);

private:
    void reload();
    void showChannel(int r, const CsvChannel& channel);
    void showRow(int r, const CsvRow& row, const Channel* shown);
    QString resultText(const CsvRow& row) const;
    QString resultText(const CsvChannel& channel) const;
    // A text this window puts together, in the current language.
    QString windowText(const QString& key, const QString& english) const;

    const Image& image_;
    BandLimits band_;
    int channelCount_;
    QByteArray csv_;
    WindowTexts texts_; // the current language's (CurrentLanguage::texts())
    CsvImport import_;
    QLabel* summaryLabel_;
    QLabel* notesLabel_;
    QCheckBox* replaceCheck_;
    QCheckBox* inOrderCheck_;
    QSpinBox* firstChannelSpin_;
    QTableWidget* previewTable_;
    QPushButton* okButton_;
};
