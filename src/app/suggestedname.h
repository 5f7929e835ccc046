#pragma once

#include <QDateTime>
#include <QString>

class Document;

// The name the save and export dialogs offer, so that a dealer's folder fills with names
// that say which radio each file is for instead of "1.dat", "2.dat": the name of the file
// the data came from, or else the model, the radio's serial number when it has one and
// the day, with `extension` (".dat", ".csv", ".pdf"). Characters no file name may hold
// are left out.
QString suggestedFileName(const Document& document, const QDateTime& now, const QString& extension);
