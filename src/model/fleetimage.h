#pragma once

#include "radiodata.h"
#include "unitids.h"

#include <vector>

// What one radio of a fleet receives: the template's image with what belongs to that
// radio kept. The serial number at 0x180-0x18F is always the radio's own, so that a fleet
// does not end up with one serial number. Optionally the radio also keeps its own bytes
// wherever the program interprets nothing (calibration or factory data the windows never
// show), and gets a PTT ID of its own.

struct ByteRange {
    int first = 0;
    int size = 0;
    bool contains(int address) const { return address >= first && address < first + size; }
};

// The ranges the program's windows edit, normalise or stamp: the channels, the settings,
// the DTMF codes, the model identity, the serial number and the two times.
const std::vector<ByteRange>& interpretedRanges();
bool isInterpreted(int address);

// The image to write into a radio that sent `radioImage`.
Image fleetImageFor(const RadioData& fleetTemplate, const Image& radioImage,
                    bool keepUninterpreted);

// Puts the serial number of the radio that sent `radioImage` into `image`: every write
// keeps the radio's own, so that radios written from one file do not all claim one serial.
void keepRadioSerial(Image& image, const Image& radioImage);

// Why unit IDs written into radios of this template would never be sent. A radio sends its
// BOT code at the start of a transmission only on a channel with PTT ID on, and only when
// the PTT ID mode is BOT or BOTH.
struct UnitIdReach {
    bool noChannelWithPttId = false; // no channel in use has PTT ID on
    bool modeSendsNoBot = false;     // the PTT ID mode is EOT: only the end is sent
    bool sent() const { return !noChannelWithPttId && !modeSendsNoBot; }
};
UnitIdReach unitIdsReach(const RadioData& fleetTemplate);

// Stores the ID as the DTMF window stores typed codes: the BOT code with its length and,
// when the ID has one, the EOT code with its length. An empty ID changes nothing.
void applyUnitId(Image& image, const UnitId& id);
