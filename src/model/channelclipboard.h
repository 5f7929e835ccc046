#pragma once

#include "channelcsv.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Channels on the clipboard, as a spreadsheet takes them and gives them back: the rows of a
// channel list, with its column names in the first line. Copied channels go out twice,
// tab-separated (a spreadsheet pastes that as columns) and comma-separated (for programs
// that take a CSV file's text); a paste goes through the channel list import, so whatever
// the import reads (tab-, comma- or semicolon-separated text), a paste reads too.

// The MIME type of the comma-separated copy.
inline constexpr auto ChannelCsvMimeType = "text/csv";

// The channels, in the order given, as a channel list with `separator` (tab or comma)
// between fields. A channel not in use is a row with its location alone, which empties
// the channel it is pasted onto.
QString copiedChannels(const Image& image, const QList<int>& channels, QChar separator);

// A pasted channel list placed from channel `first` on, one row after the other, whatever
// its locations say; the image itself is not changed.
CsvImport pasteChannels(const Image& image, const QByteArray& list, const BandLimits& band,
                        int channelCount, int first);

// A paste the user should see before it happens: a row was skipped, or a value changed on
// the way in (a frequency snapped onto the raster).
bool pasteNeedsPreview(const CsvImport& import);

// The channels a paste lands on (imported or emptied), in order.
QList<int> pastedChannels(const CsvImport& import);
