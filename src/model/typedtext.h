#pragma once

#include "frequency.h"
#include "tones.h"

#include <QString>
#include <QtGlobal>

// What a frequency or a tone text means, wherever it comes from: a channel table cell, the
// channel edit window, `k904-cli set` or a channel list. One place decides, so the same
// text gets the same outcome everywhere.

// A frequency in MHz as a person writes it: digits with one decimal mark ("." or ",", a
// dealer's keyboard may have either), blanks around it ignored. Signs, exponents ("1e3"),
// units, words ("nan", "inf") and a second mark ("1.2.3") make it no frequency.
struct TypedFrequency {
    enum Kind {
        Empty,   // nothing but blanks: no frequency (a window clears the field's value)
        Invalid, // not a frequency at all
        Number,
    };
    Kind kind = Empty;
    qint64 tenHz = 0; // Number: in 10 Hz steps, the unit the radio stores; rounded to the
                      // nearest step, and capped far above any band so that it never wraps
};

TypedFrequency parseFrequencyText(const QString& text);

// Moves a frequency down onto the nearest point of the 5 kHz or 6.25 kHz raster.
qint64 snapTenHz(qint64 tenHz);

// A QT/DQT tone as a person writes it: a CTCSS tone in Hz ("67", "67.0", "67,0"), a DCS
// code "D" + three octal digits + "N" (normal) or "I" (inverted), in either case, or no
// tone (empty, "None", or the word the current language shows for it).
struct TypedTone {
    enum Kind {
        None,
        Invalid,
        Ctcss, // `inRange` tells whether it lies in 30.0-290.0 Hz, the tones the radio
               // holds (a tone outside is refused, never moved to an end)
        Dcs,
    };
    Kind kind = None;
    Tone tone; // the tone read, also when out of range; none when Invalid
    bool inRange = true;
};

TypedTone parseToneText(const QString& text, const QString& noneWord = {});
