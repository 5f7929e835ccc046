#pragma once

#include "language.h"

#include "model/datafile.h"

// Why a file could not be read or written, in the language of `texts`: the system's own
// words, or the program's when the path names something that is not a file or the file
// is larger than its kind may be.
QString describeFileResult(const FileResult& result, const Language& texts);

// The text to show for a data file that could not be read or written, in the language of
// `texts`: the system's words for a file error, "ModError" for an unknown model.
QString describeDataFileResult(const DataFileResult& result, const Language& texts);
