#pragma once

#include <QString>

struct TCore;

// Opening and saving the data file a verb works on, with the failure reported on
// standard error.

// Starts the core up and reads the file into it; false (reported) when it cannot be read.
bool OpenVerbDataFile(TCore& core, const QString& path);
// Saves the core's image to `path`, keeping the first eight header bytes as the file had
// them. False (reported) when it cannot be written.
bool SaveVerbDataFile(const TCore& core, const QString& path);
