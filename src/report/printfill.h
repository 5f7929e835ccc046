#pragma once

#include "i18n/windowtexts.h"
#include "printtables.h"

class Language;
struct RadioData;

// Fills the print tables with what the windows show for the image, in the order of the
// printout: the radio information window gives the page header; the key function window
// KEY-1 and the VOX window gain and delay (one group); the optional function window gives
// no row; the channel table an empty opening row and six rows for each channel in use.
// Labels and headings are the windows' texts in the language of `texts`, the channel
// heading is the message texts "Channel" and "Info". Whatever the tables held before is
// gone.
void fillPrintTables(PrintTables& tables, const RadioData& data, const Language& messages,
                     const WindowTexts& texts);
